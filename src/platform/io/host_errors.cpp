/*
 * Sorts errno values into the codes an IoError carries and throws them with strerror's text after
 * the detail. The errno value is a parameter, so a caller can save it before cleanup that may
 * change it. Values without a case become deviceIoError.
 */
#include "platform/io/host_errors.h"

#include <cerrno>
#include <cstring>

#include "platform/io/io_error.h"

namespace catlabel {

int errorCodeFor(int hostErrno, bool onDirectoryComponent) {
  switch (hostErrno) {
    case ENOENT:
      // The flag matters for ENOENT alone; ENOTDIR is pathNotFound either way.
      return onDirectoryComponent ? errorCode::pathNotFound : errorCode::fileNotFound;
    case ENOTDIR:
      return errorCode::pathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return errorCode::permissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return errorCode::diskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EISDIR:
    case ELOOP:
      return errorCode::badFileName;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return errorCode::diskNotReady;
    default:
      return errorCode::deviceIoError;
  }
}

void throwHostError(int hostErrno, const std::string& detail, bool onDirectoryComponent) {
  throw IoError(errorCodeFor(hostErrno, onDirectoryComponent), detail + ": " + std::strerror(hostErrno));
}

}  // namespace catlabel
