#include "output/guarded_sink.h"

#include "core/step_runner.h"

namespace catlabel {

std::size_t GuardedSink::writeSome(std::string_view bytes) {
  std::string_view rest = bytes;
  runAtStep(program_, step_, [&] {
    while (!rest.empty()) rest.remove_prefix(inner_.writeSome(rest));
  });
  return bytes.size();
}

}  // namespace catlabel
