// The DOS failure number for each host error number that has one.
#include "host/failures.h"

#include <cerrno>

int FailureNumber(int hostErrno, int otherwise) {
  switch (hostErrno) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
      return kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kShortWrite;
    default:
      return otherwise;
  }
}
