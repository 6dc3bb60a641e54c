/*
 * Loads libxml2 at run time and binds the functions the program uses into a table, recording in
 * `failure` why that did not work.
 */
#include "platform/host/xml_library.h"

#include <dlfcn.h>

#include "platform/io/library_symbols.h"

namespace catlabel {

namespace {

// The soname of every libxml2 2.x.
constexpr const char* libraryName = "libxml2.so.2";

}  // namespace

XmlLibrary loadXmlLibrary(const char* soname) {
  XmlLibrary library;
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    library.failure = std::string(soname) + " cannot be loaded: " + dlerror();
    return library;
  }
  bool complete = bindSymbol(handle, "xmlReadFile", library.readFile);
  // The bind stands before the && so that it runs even when an earlier one failed.
  complete = bindSymbol(handle, "xmlFreeDoc", library.freeDoc) && complete;
  complete = bindSymbol(handle, "xmlDocGetRootElement", library.docGetRootElement) && complete;
  complete = bindSymbol(handle, "xmlGetProp", library.getProp) && complete;
  complete = bindSymbol(handle, "xmlFree", library.free) && complete;
  if (!complete) library.failure = std::string(soname) + " lacks a function the program needs";
  return library;
}

const XmlLibrary& xmlLibrary() {
  // Initialised by the first call, even with several threads; a failed load is kept as well and
  // not tried again.
  static const XmlLibrary library = loadXmlLibrary(libraryName);
  return library;
}

}  // namespace catlabel
