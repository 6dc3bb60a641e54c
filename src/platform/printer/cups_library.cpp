#include "platform/printer/cups_library.h"

#include <dlfcn.h>

#include "platform/io/library_symbols.h"

namespace catlabel {

namespace {

constexpr const char* libraryName = "libcups.so.2";

struct Loaded {
  CupsLibrary library{};
  std::string failure;
};

Loaded load() {
  Loaded loaded;
  // Never closed: its connections and caches live until the program ends.
  void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    loaded.failure = std::string(libraryName) + " cannot be loaded: " + (why ? why : "unknown reason");
    return loaded;
  }
  CupsLibrary& l = loaded.library;
  const bool complete =
      bindSymbol(handle, "cupsGetNamedDest", l.getNamedDest) && bindSymbol(handle, "cupsFreeDests", l.freeDests) &&
      bindSymbol(handle, "cupsGetOption", l.getOption) && bindSymbol(handle, "cupsCreateJob", l.createJob) &&
      bindSymbol(handle, "cupsStartDocument", l.startDocument) &&
      bindSymbol(handle, "cupsWriteRequestData", l.writeRequestData) &&
      bindSymbol(handle, "cupsFinishDocument", l.finishDocument) && bindSymbol(handle, "cupsCancelJob2", l.cancelJob) &&
      bindSymbol(handle, "cupsLastErrorString", l.lastErrorString) && bindSymbol(handle, "cupsServer", l.server) &&
      bindSymbol(handle, "ippPort", l.port) && bindSymbol(handle, "cupsEncryption", l.encryption) &&
      bindSymbol(handle, "httpConnect2", l.connect) && bindSymbol(handle, "httpClose", l.close);
  if (!complete) loaded.failure = std::string(libraryName) + " lacks a function the program needs";
  return loaded;
}

}  // namespace

const CupsLibrary* cupsLibrary(std::string& why) {
  static const Loaded loaded = load();
  why = loaded.failure;
  return loaded.failure.empty() ? &loaded.library : nullptr;
}

}  // namespace catlabel
