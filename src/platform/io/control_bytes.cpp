/*
 * Swaps bytes one for one; the unsigned cast spares bytes from 128 up.
 */
#include "platform/io/control_bytes.h"

namespace catlabel {

std::string controlBytesReplaced(std::string text) {
  for (char& byte : text)
    if (static_cast<unsigned char>(byte) < 32 || byte == 127) byte = '_';
  return text;
}

}  // namespace catlabel
