// The outline's number labels, as every format that shows them spells them.
#include <gtest/gtest.h>

#include "writer/outline_numbers.h"

namespace {

TEST(OutlineNumbers, EachLevelSpellsItsCountInItsOwnStyle) {
  struct Case {
    int level;
    int count;
    const char* label;
  };
  const Case cases[] = {{0, 1, "I."},     {0, 4000, "4000."}, {1, 27, "AA."},  {2, 12, "12."},
                        {3, 28, "ab."},   {4, 10, "(10)"},    {5, 27, "(aa)"}, {6, 4, "iv)"},
                        {7, 2, "b)"},     {8, 3, "(iii)"},    {9, 2, "(ii)"},
                        // A deeper level than any is labelled as the deepest.
                        {12, 1, "(i)"},   {-1, 2, "II."}};
  for (const Case& c : cases) EXPECT_EQ(NumberLabel(c.level, c.count), c.label) << "level " << c.level;
}

}  // namespace
