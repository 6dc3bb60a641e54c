#include "output/guarded_sink.h"

#include "core/step_runner.h"

namespace catlabel {

std::size_t GuardedSink::writeSome(std::string_view bytes) {
  std::string_view rest = bytes;
  runAtStep(program_, step_, [&] {
    while (!rest.empty()) {
      const std::size_t taken = inner_.writeSome(rest);
      if (taken > 0) lastByte_ = static_cast<unsigned char>(rest[taken - 1]);
      rest.remove_prefix(taken);
    }
  });
  return bytes.size();
}

}  // namespace catlabel
