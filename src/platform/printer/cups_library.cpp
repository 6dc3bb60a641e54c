#include "platform/printer/cups_library.h"

#include <dlfcn.h>

namespace catlabel {

namespace {

constexpr const char* libraryName = "libcups.so.2";

struct Loaded {
  CupsLibrary library{};
  std::string failure;
};

template <typename Function>
bool bind(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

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
      bind(handle, "cupsGetNamedDest", l.getNamedDest) && bind(handle, "cupsFreeDests", l.freeDests) &&
      bind(handle, "cupsGetOption", l.getOption) && bind(handle, "cupsCreateJob", l.createJob) &&
      bind(handle, "cupsStartDocument", l.startDocument) &&
      bind(handle, "cupsWriteRequestData", l.writeRequestData) &&
      bind(handle, "cupsFinishDocument", l.finishDocument) && bind(handle, "cupsCancelJob2", l.cancelJob) &&
      bind(handle, "cupsLastErrorString", l.lastErrorString) && bind(handle, "cupsServer", l.server) &&
      bind(handle, "ippPort", l.port) && bind(handle, "cupsEncryption", l.encryption) &&
      bind(handle, "httpConnect2", l.connect) && bind(handle, "httpClose", l.close);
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
