#pragma once
// The functions and data of a library loaded on first use (dlopen), bound
// by name, so that a library a run never needs is never mapped.
#include <dlfcn.h>

namespace catlabel {

// False, and the pointer null, when the library (a null handle) or the
// name is missing.
template <typename Pointer>
bool bindSymbol(void* library, const char* name, Pointer& pointer) {
  pointer = library ? reinterpret_cast<Pointer>(dlsym(library, name)) : nullptr;
  return pointer != nullptr;
}

}  // namespace catlabel
