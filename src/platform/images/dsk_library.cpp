#include "platform/images/dsk_library.h"

#include <dlfcn.h>

#include "platform/io/library_symbols.h"

namespace catlabel {

namespace {

// The soname of libdsk 1.4 and later.
constexpr const char* libraryName = "libdsk.so.4";

DskLibrary load() {
  DskLibrary library{};
  // Never closed: a drive may be open until the program ends.
  void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
  bool complete = bindSymbol(handle, "dsk_open", library.open);
  complete = bindSymbol(handle, "dsk_close", library.close) && complete;
  complete = bindSymbol(handle, "dsk_getgeom", library.getgeom) && complete;
  complete = bindSymbol(handle, "dsk_lread", library.lread) && complete;
  if (complete) return library;
  // The caller's handle is cleared as well, so it doesn't keep an indeterminate value after the
  // failure.
  library.open = [](DSK_PDRIVER* self, const char*, const char*, const char*) -> dsk_err_t {
    *self = nullptr;
    return DSK_ERR_NODRVR;
  };
  library.close = [](DSK_PDRIVER*) -> dsk_err_t { return DSK_ERR_OK; };
  library.getgeom = [](DSK_PDRIVER, DSK_GEOMETRY*) -> dsk_err_t { return DSK_ERR_NODRVR; };
  library.lread = [](DSK_PDRIVER, const DSK_GEOMETRY*, void*, dsk_lsect_t) -> dsk_err_t { return DSK_ERR_NODRVR; };
  return library;
}

}  // namespace

const DskLibrary& dskLibrary() {
  static const DskLibrary library = load();
  return library;
}

}  // namespace catlabel
