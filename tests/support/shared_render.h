// A suite whose documents its readers render once, in SetUpTestSuite, for
// all its cases. When a tool the render needs is missing the render is left
// out, and each case fails with the message that names the tool (a suite
// where only some cases read the render checks MissingTools in those).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/missing_tool.h"

template <class Suite, class Base = testing::Test>
class SharedRender : public Base {
 protected:
  // True when every tool is there; call it first in SetUpTestSuite and
  // render only then.
  static bool ToolsThere(const std::vector<std::string>& tools) {
    Missing().clear();
    for (const std::string& tool : tools)
      if (Missing().empty()) Missing() = MissingToolMessage(tool);
    return Missing().empty();
  }
  static const std::string& MissingTools() { return Missing(); }
  void SetUp() override {
    if (!Missing().empty()) GTEST_FAIL() << Missing();
  }

 private:
  static std::string& Missing() {
    static std::string missing;
    return missing;
  }
};
