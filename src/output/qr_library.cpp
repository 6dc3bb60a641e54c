#include "output/qr_library.h"

#include <dlfcn.h>

#include "platform/io/library_symbols.h"

namespace catlabel {

namespace {

// The soname of libqrencode 3.9 and later.
constexpr const char* libraryName = "libqrencode.so.4";

QrLibrary load() {
  QrLibrary library{};
  void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
  const bool complete =
      bindSymbol(handle, "QRcode_encodeData", library.encodeData) && bindSymbol(handle, "QRcode_free", library.free);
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
