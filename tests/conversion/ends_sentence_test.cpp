// The line-end decision on pairs of lines.
#include <gtest/gtest.h>

#include <memory>

#include "conversion/ends_sentence.h"

namespace {

// Checks whether a line's end is also a sentence's end, judged from that line and the start of the
// next. Each case holds both lines and the expected answer, and the single test runs them all
// under default settings. The lines carry their trailing blank, as the function is given it.
struct SentenceCase {
  const char* line;
  const char* next;
  bool endsSentence;
};

void PrintTo(const SentenceCase& c, std::ostream* os) { *os << "'" << c.line << "' / '" << c.next << "'"; }

class EndsSentenceCases : public testing::TestWithParam<SentenceCase> {};

TEST_P(EndsSentenceCases, Decides) {
  const UnderlineBytes underline{0xF4, 0xF5};
  ShortString line(255, GetParam().line), next(255, GetParam().next);
  EXPECT_EQ(EndsSentence(underline, line, next), GetParam().endsSentence);
}

// A full stop before "Then" ends the sentence, before "then" it does not, and a quote or
// parenthesis after the stop changes nothing. A digit may start a sentence, as in "$5. " before
// "1990", but "U.S.C. " before "101" is no end. Tabs before the next word do not hide its small
// letter.
INSTANTIATE_TEST_SUITE_P(
    Pairs, EndsSentenceCases,
    testing::Values(SentenceCase{"It ended. ", "Then", true}, SentenceCase{"It ended. ", "then", false},
                    SentenceCase{"It ended. ", "then it went", false},
                    SentenceCase{"It ended.\" ", "Then", true}, SentenceCase{"It ended.) ", "Then", true},
                    SentenceCase{"It ended ", "Then", false}, SentenceCase{"see 35 U.S.C. ", "101 et seq", false},
                    SentenceCase{"It cost $5. ", "1990", true}, SentenceCase{"Go! ", "\xF4Then", true},
                    SentenceCase{"Go! ", "\tthen", false}, SentenceCase{"Why? ", "\t\t", true},
                    SentenceCase{". ", "5", true}, SentenceCase{"\" ", "Then", false},
                    SentenceCase{"'\") ", "Then", false}, SentenceCase{"See U.S. ", "\xE8 5", false},
                    SentenceCase{"It ended\xF5. ", "Then", true}, SentenceCase{"It ended.\xF5 ", "Then", true},
                    // Several words on the next line: still a sentence end.
                    SentenceCase{"It ended. ", "Then it went on", true}));

}  // namespace
