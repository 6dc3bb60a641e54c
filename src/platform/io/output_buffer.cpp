#include "platform/io/output_buffer.h"

#include <algorithm>

namespace catlabel {

void PendingOutput::flush() {
  // A flush can end in a box whose wait flushes again; a copy of the list
  // keeps that safe.
  const std::vector<OutputBuffer*> buffers = buffers_;
  for (OutputBuffer* buffer : buffers) buffer->flush();
}

OutputBuffer::OutputBuffer(ByteSink& inner, PendingOutput& pending) : inner_(inner), pending_(pending) {
  held_.reserve(capacity);
  pending_.buffers_.push_back(this);
}

OutputBuffer::~OutputBuffer() {
  std::vector<OutputBuffer*>& buffers = pending_.buffers_;
  buffers.erase(std::remove(buffers.begin(), buffers.end(), this), buffers.end());
}

std::size_t OutputBuffer::writeSome(std::string_view bytes) {
  if (held_.size() - sent_ + bytes.size() > capacity) flush();
  if (bytes.size() >= capacity) return inner_.writeSome(bytes);
  held_.append(bytes);
  return bytes.size();
}

void OutputBuffer::flush() {
  if (flushing_) return;
  flushing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{flushing_};
  while (sent_ < held_.size()) sent_ += inner_.writeSome(std::string_view(held_).substr(sent_));
  held_.clear();
  sent_ = 0;
}

}  // namespace catlabel
