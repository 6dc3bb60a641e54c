#pragma once
// libqrencode, loaded the first time a label's code is drawn: most runs draw
// none, and mapping it was part of every start.
#include <qrencode.h>

namespace catlabel {

struct QrLibrary {
  decltype(&::QRcode_encodeData) encodeData;
  decltype(&::QRcode_free) free;
};

// Loaded once. Where the library cannot be loaded, no code can be made
// (encodeData gives none), so a label is printed without its code, as one
// whose text is too long for a code.
const QrLibrary& qrLibrary();

}  // namespace catlabel
