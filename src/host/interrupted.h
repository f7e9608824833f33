// Host calls made again when a signal interrupts them: a call in, its result
// out once it was not interrupted.
#pragma once

#include <cerrno>

inline bool CallFailed(long result) { return result < 0; }
inline bool CallFailed(const void* result) { return result == nullptr; }

// An interrupted call has done nothing, and the signal (Ctrl-C, a stop and
// continue) is no failure of the file. errno is cleared first, since some
// calls (readdir) tell their end from a failure only by it.
template <typename Call>
auto RetryInterrupted(Call call) {
  for (;;) {
    errno = 0;
    auto result = call();
    if (errno != EINTR || !CallFailed(result)) return result;
  }
}
