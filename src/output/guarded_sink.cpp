#include "output/guarded_sink.h"

#include "errors/error_handler.h"

namespace catlabel {

void GuardedSink::write(std::string_view bytes) {
  if (const std::optional<int> next = runAtStep(program_, step_, [&] { inner_.write(bytes); }))
    throw ContinueAtStep{*next};
}

}  // namespace catlabel
