// The two replacement passes over a byte string: which code bytes change, the
// order of the passes, the region's limits and the end of the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "underline/pco_changer.h"

namespace {

// Runs ReplaceUnderlineCodes over small byte strings in which 0x0F may become "~" and 0x10 may
// become "^", depending on the bytes that follow. Each case gives the input, a region by start and
// length, and the bytes expected. Replaced changes a copy in place, and the test compares both
// sides as hex. The buffer's size is passed apart from the region, so a region may run past the
// end of the bytes or begin beyond it.
struct ReplaceCase {
  const char* name;
  std::string in;
  std::size_t regionStart;
  std::size_t regionLength;
  std::string out;
};

// Built from numbers, a string can hold zero bytes, at which a plain literal would end.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

std::string Replaced(const ReplaceCase& c) {
  std::vector<std::uint8_t> buf(c.in.begin(), c.in.end());
  ReplaceUnderlineCodes(buf.data(), buf.size(), c.regionStart, c.regionLength);
  return std::string(buf.begin(), buf.end());
}

// Shows codes that do not print, so a failed case can be read: 0x0F and "a" become "0F 61 ".
std::string Hex(const std::string& s) {
  static const char* digits = "0123456789ABCDEF";
  std::string h;
  // The byte must be unsigned: where char is signed, 0xE4 would be negative and index before the
  // digits.
  for (unsigned char b : s) {
    h += digits[b >> 4];
    h += digits[b & 15];
    h += ' ';
  }
  return h;
}

// GoogleTest finds this through the type's namespace, so it must stay beside ReplaceCase; a
// failure then shows the case's name instead of the raw bytes of the struct.
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceUnderlineCodesTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceUnderlineCodesTest, ChangesTheBytesTheRulesName) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(Hex(Replaced(c)), Hex(c.out));
}

// Every case but the region cases runs over the whole string.
constexpr std::size_t kAll = 1000;

// A pass goes from left to right and judges each code by the bytes as they are then. In 0F 0F "a"
// the first 0F still sees a 0F and stays, and only the second changes. The region limits which
// codes may change, not what they look at: with start 0 and length 3, the 0x10 at index 2 counts
// the three zeros at 3 to 5. A look-ahead that the file's end cuts short changes nothing, so 10 00
// 00 stays. The names become parts of the test names, so each must be unique and without blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceUnderlineCodesTest,
    testing::Values(
        ReplaceCase{"TildeBeforeLetter", Bytes({0x0F, 'a'}), 0, kAll, "~a"},
        ReplaceCase{"TildeBeforeBlank", Bytes({0x0F, ' '}), 0, kAll, "~ "},
        ReplaceCase{"TildeBeforeHighByte", Bytes({0x0F, 0xE4}), 0, kAll, Bytes({'~', 0xE4})},
        ReplaceCase{"TildeNotBeforeLess", Bytes({0x0F, '<'}), 0, kAll, Bytes({0x0F, '<'})},
        ReplaceCase{"TildeBeforeTabAndLetter", Bytes({0x0F, 0x09, 'x'}), 0, kAll, Bytes({'~', 0x09, 'x'})},
        ReplaceCase{"TildeBeforeTabAndLess", Bytes({0x0F, 0x09, '<'}), 0, kAll, Bytes({'~', 0x09, '<'})},
        ReplaceCase{"TildeNotBeforeTabAnd01", Bytes({0x0F, 0x09, 0x01}), 0, kAll, Bytes({0x0F, 0x09, 0x01})},
        ReplaceCase{"TildeNotBeforeReturn", Bytes({0x0F, 0x0D, 'a'}), 0, kAll, Bytes({0x0F, 0x0D, 'a'})},
        ReplaceCase{"TildeNotBeforeZeros", Bytes({0x0F, 0, 0, 0}), 0, kAll, Bytes({0x0F, 0, 0, 0})},
        ReplaceCase{"CaretBeforeLetter", Bytes({0x10, 'b'}), 0, kAll, "^b"},
        ReplaceCase{"CaretNotBeforeLess", Bytes({0x10, '<'}), 0, kAll, Bytes({0x10, '<'})},
        ReplaceCase{"CaretBeforeThreeZeros", Bytes({0x10, 0, 0, 0}), 0, kAll, Bytes({'^', 0, 0, 0})},
        ReplaceCase{"CaretNotBeforeTwoZerosAndOne", Bytes({0x10, 0, 0, 1}), 0, kAll, Bytes({0x10, 0, 0, 1})},
        ReplaceCase{"CaretNotBeforeTabAndLetter", Bytes({0x10, 0x09, 'x'}), 0, kAll, Bytes({0x10, 0x09, 'x'})},
        ReplaceCase{"BothInOneRegion", Bytes({'A', 0x0F, 'b', 'C', 0x10, 'd'}), 0, kAll, "A~bC^d"},
        // Pass 1 turns the 0x0F into "~" before pass 2 looks at the 0x10.
        ReplaceCase{"CaretSeesPassOnesTilde", Bytes({0x10, 0x0F, 'a'}), 0, kAll, "^~a"},
        // 0x10 before 0x0F stays when that 0x0F itself stays.
        ReplaceCase{"CaretBeforeUnchangedTilde", Bytes({0x10, 0x0F, '<'}), 0, kAll, Bytes({0x10, 0x0F, '<'})},
        ReplaceCase{"TildeBeforeCaretStays", Bytes({0x0F, 0x10, 'a'}), 0, kAll, Bytes({0x0F, '^', 'a'})},
        ReplaceCase{"CodeRunOnlyLastChanges", Bytes({0x0F, 0x0F, 'a'}), 0, kAll, Bytes({0x0F, '~', 'a'})},
        // The look-ahead reads past the region's end, never past the file's.
        ReplaceCase{"LookAheadBeyondRegion", Bytes({0x0F, 'a', 0x10, 0, 0, 0}), 0, 3, Bytes({'~', 'a', '^', 0, 0, 0})},
        ReplaceCase{"TildeAtFileEnd", Bytes({'a', 0x0F}), 0, kAll, Bytes({'a', 0x0F})},
        ReplaceCase{"TildeTabAtFileEnd", Bytes({0x0F, 0x09}), 0, kAll, Bytes({0x0F, 0x09})},
        ReplaceCase{"CaretAtFileEnd", Bytes({0x10}), 0, kAll, Bytes({0x10})},
        ReplaceCase{"CaretOneZeroAtFileEnd", Bytes({0x10, 0}), 0, kAll, Bytes({0x10, 0})},
        ReplaceCase{"CaretTwoZerosAtFileEnd", Bytes({0x10, 0, 0}), 0, kAll, Bytes({0x10, 0, 0})},
        // Outside the region nothing changes.
        ReplaceCase{"BeforeRegionUnchanged", Bytes({0x0F, 'a', 0x10, 'b', 0x0F, 'c'}), 2, 3,
                    Bytes({0x0F, 'a', '^', 'b', '~', 'c'})},
        ReplaceCase{"AfterRegionUnchanged", Bytes({0x0F, 'a', 0x10, 'b'}), 0, 2, Bytes({'~', 'a', 0x10, 'b'})},
        ReplaceCase{"EmptyRegion", Bytes({0x0F, 'a', 0x10, 'b'}), 1, 0, Bytes({0x0F, 'a', 0x10, 'b'})},
        ReplaceCase{"RegionStartPastFileEnd", Bytes({0x0F, 'a'}), 2, 5, Bytes({0x0F, 'a'})},
        ReplaceCase{"RegionStartFarPastFileEnd", Bytes({0x0F, 'a'}), 0xFFFF, 1, Bytes({0x0F, 'a'})},
        ReplaceCase{"RegionCutAtFileEnd", Bytes({'x', 0x0F, 'a', 0x10}), 1, 0xFFFF, Bytes({'x', '~', 'a', 0x10})},
        ReplaceCase{"EmptyFile", "", 0, kAll, ""}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

}  // namespace
