// The variable codes and the 5.0 prefix, byte for byte as a reader of the
// format checks them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "run/run_context.h"
#include "support/conversion_harness.h"
#include "writer/emit_codes.h"
#include "writer/wp5_prefix.h"
#include "writer/wp_codes.h"

namespace {

std::string Emitted(bool wp5, const std::function<void(RunContext&)>& emit) {
  auto ctx = std::make_unique<RunContext>();
  ctx->driver.WritingWp5 = wp5;
  emit(*ctx);
  return Hex(std::string_view(reinterpret_cast<const char*>(ctx->out.OutBuf.data()),
                              static_cast<size_t>(ctx->out.OutPos - 1)));
}

struct CodeCase {
  const char* name;
  bool wp5;
  std::function<void(RunContext&)> emit;
  const char* hex;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class Codes : public testing::TestWithParam<CodeCase> {};

TEST_P(Codes, Bytes) { EXPECT_EQ(Emitted(GetParam().wp5, GetParam().emit), GetParam().hex); }

INSTANTIATE_TEST_SUITE_P(
    Emitters, Codes,
    testing::Values(
        CodeCase{"Spacing2Wp42", false, [](RunContext& c) { EmitSpacing(c, 2); }, "C1 00 04 C1"},
        CodeCase{"Spacing1Wp42", false, [](RunContext& c) { EmitSpacing(c, 1); }, "C1 00 02 C1"},
        CodeCase{"Spacing2Wp5", true, [](RunContext& c) { EmitSpacing(c, 2); },
                 "D0 02 08 00 00 00 00 02 08 00 02 D0"},
        CodeCase{"Spacing1Wp5", true, [](RunContext& c) { EmitSpacing(c, 1); },
                 "D0 02 08 00 00 00 00 01 08 00 02 D0"},
        CodeCase{"ThreeWp5Tabs", true, [](RunContext& c) { EmitWp5Tabs(c, 3); },
                 "C1 00 00 00 00 00 00 00 C1 C1 00 00 00 00 00 00 00 C1 C1 00 00 00 00 00 00 00 C1"},
        CodeCase{"NoWp5Tabs", true, [](RunContext& c) { EmitWp5Tabs(c, 0); }, ""},
        CodeCase{"CenterLeavesTheTabCode", true,
                 [](RunContext& c) {
                   EmitWp5Center(c);
                   EmitWp5Tabs(c, 1);
                 },
                 "C1 E0 00 00 00 00 00 00 C1 C1 00 00 00 00 00 00 00 C1"},
        CodeCase{"ParagraphNumber81Wp42", false, [](RunContext& c) { EmitParagraphNumber(c, 0x81); },
                 "EF 81 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 EF"},
        CodeCase{"ParagraphNumber81Wp5", true, [](RunContext& c) { EmitParagraphNumber(c, 0x81); },
                 "D8 01 18 00 81 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 18 00 01 D8"}));

TEST(Wp5Prefix, SixtySixBytes) {
  EXPECT_EQ(Hex(Code(BuildWp5Prefix())),
            "FF 57 50 43 42 00 00 00 01 0A 00 00 00 00 00 00 FB FF 05 00 32 00 00 00 00 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

TEST(Wp5Prefix, OneHeadingFollowsAtOffset66) {
  ConversionResult r = ConvertInMemory(".HEAD 1  A\r\n", Wp5);
  ASSERT_GT(r.document.size(), 66u);
  EXPECT_EQ(r.document.substr(0, 66), Code(BuildWp5Prefix()));
  EXPECT_EQ(Hex(r.document.substr(66, 4)), "D8 01 18 00");
}

TEST(Wp5Prefix, Wp42HasNone) {
  ConversionResult r = ConvertInMemory(".HEAD 1  A\r\n");
  EXPECT_EQ(Hex(r.document.substr(0, 2)), "EF 00");
}

}  // namespace
