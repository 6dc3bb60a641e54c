// The ZOO member reader on any bytes.
#include "archive_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return catlabel::fuzzing::readWholeArchive("FUZZ.ZOO", data, size);
}
