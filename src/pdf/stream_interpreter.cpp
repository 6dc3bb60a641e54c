#include "pdf/stream_interpreter.h"

#include "pdf/dot_matrix_interpreter.h"
#include "pdf/pcl_interpreter.h"

namespace catlabel::pdf {

std::unique_ptr<StreamInterpreter> makeInterpreter(StreamKind kind, PrintedPages& pages, Notices& notices) {
  if (kind == StreamKind::pcl) return std::make_unique<PclInterpreter>(pages, notices);
  return std::make_unique<DotMatrixInterpreter>(pages, notices);
}

}  // namespace catlabel::pdf
