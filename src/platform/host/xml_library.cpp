#include "platform/host/xml_library.h"

#include <dlfcn.h>

namespace catlabel {

namespace {

// The soname of every libxml2 2.x.
constexpr const char* libraryName = "libxml2.so.2";

template <typename Pointer>
bool bind(void* handle, const char* name, Pointer& pointer) {
  pointer = reinterpret_cast<Pointer>(dlsym(handle, name));
  return pointer != nullptr;
}

}  // namespace

XmlLibrary loadXmlLibrary(const char* soname) {
  XmlLibrary library;
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    library.failure = std::string(soname) + " cannot be loaded: " + dlerror();
    return library;
  }
  bool complete = bind(handle, "xmlReadFile", library.readFile);
  complete = bind(handle, "xmlFreeDoc", library.freeDoc) && complete;
  complete = bind(handle, "xmlDocGetRootElement", library.docGetRootElement) && complete;
  complete = bind(handle, "xmlGetProp", library.getProp) && complete;
  complete = bind(handle, "xmlFree", library.free) && complete;
  if (!complete) library.failure = std::string(soname) + " lacks a function the program needs";
  return library;
}

const XmlLibrary& xmlLibrary() {
  static const XmlLibrary library = loadXmlLibrary(libraryName);
  return library;
}

}  // namespace catlabel
