// The failure number a call ends the run with, for tests of the host's file
// services.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "host/run_end.h"

// The failure number the call ends the run with; 0 when it returns.
inline int FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.kind, EndKind::Failed);
    return end.exitCode;
  }
  return 0;
}
