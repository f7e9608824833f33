// Whole numbers given as text: blanks, sign, decimal or "$" hexadecimal, and
// nothing after them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/whole_number.h"

namespace {

// Runs ParseWholeNumber over texts it must read as a 32-bit value and texts it must refuse with
// nullopt.
struct NumberCase {
  std::string text;
  std::optional<std::int32_t> expected;
};

// Hexadecimal may fill all 32 bits, so $FFFFFFFF is the pattern of -1, while decimal must stay in
// the signed range: 2147483648 is refused.
TEST(WholeNumber, ReadsDecimalAndDollarHexadecimal) {
  const NumberCase cases[] = {
      {"1", 1},          {"+1", 1},           {"02", 2},
      {"$2", 2},         {"-5", -5},          {"  7", 7},
      {"$ff", 255},      {"$FF", 255},        {"-$10", -16},
      {"+$1a", 26},      {"0", 0},            {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},             {"$7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},  // a 32-bit hexadecimal constant
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(ParseWholeNumber(c.text), c.expected);
  }
}

// Blanks may lead, but may not stand after the sign or the digits, and a tab is no blank. The sign
// comes before the "$", so "-$10" reads and "$-1" does not.
TEST(WholeNumber, RefusesAnythingElse) {
  const std::string cases[] = {
      "",     " ",   "+",    "-",    "$",    "+$",  "x",          "1.5",         "1 ",
      "1x",   "12a", "$g",   "0x10", "- 1",  "+-1", "$-1",        "\t1",         "1e3",
      "2147483648", "-2147483649", "$100000000", "99999999999999999999", "３",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE("\"" + text + "\"");
    EXPECT_EQ(ParseWholeNumber(text), std::nullopt);
  }
}

}  // namespace
