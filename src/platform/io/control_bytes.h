#pragma once
// Bytes that would act as commands where text is written out.
#include <string>

namespace catlabel {

// Text from a disk with its control bytes (below 32, and 127) as "_": in the
// report file or at the printer they would act as commands.
std::string controlBytesReplaced(std::string text);

}  // namespace catlabel
