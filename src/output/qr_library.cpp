#include "output/qr_library.h"

#include <dlfcn.h>

namespace catlabel {

namespace {

// The soname of libqrencode 3.9 and later.
constexpr const char* libraryName = "libqrencode.so.4";

template <typename Function>
bool bind(void* handle, const char* name, Function& function) {
  function = handle ? reinterpret_cast<Function>(dlsym(handle, name)) : nullptr;
  return function != nullptr;
}

QrLibrary load() {
  QrLibrary library{};
  void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
  const bool complete =
      bind(handle, "QRcode_encodeData", library.encodeData) && bind(handle, "QRcode_free", library.free);
  if (complete) return library;
  library.encodeData = [](int, const unsigned char*, int, QRecLevel) -> QRcode* { return nullptr; };
  library.free = [](QRcode*) {};
  return library;
}

}  // namespace

const QrLibrary& qrLibrary() {
  static const QrLibrary library = load();
  return library;
}

}  // namespace catlabel
