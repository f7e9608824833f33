// What a package says of itself in meta.xml and of its text's language in
// styles.xml: the outline's title, else its name, and the language tag.
#include <gtest/gtest.h>

#include <string>

#include "support/conversion_harness.h"
#include "support/odt_reader.h"
#include "support/process_runner.h"
#include "writer/odt_available.h"

namespace {

constexpr const char* kDc = "//*[local-name()='meta']/*[namespace-uri()='http://purl.org/dc/elements/1.1/'";

struct Package {
  std::string meta;
  std::string styles;
};

Package Convert(const std::string& outline, const std::string& language = "en") {
  const ConversionResult r =
      ConvertInMemory(outline, DocumentFormat::Odt, [&](ConversionSettings& s) { s.language = language; });
  EXPECT_EQ(r.exitCode, 0) << r.console;
  TempDir dir;
  WriteFile(dir / "IN.odt", r.document);
  return {PackagePart(dir / "IN.odt", "meta.xml"), PackagePart(dir / "IN.odt", "styles.xml")};
}

std::string Dc(const Package& p, const std::string& name) {
  return XPathString(p.meta, std::string(kDc) + " and local-name()='" + name + "']");
}
std::string DcCount(const Package& p, const std::string& name) {
  return XPathString(p.meta, "count(" + std::string(kDc) + " and local-name()='" + name + "'])");
}

// The default paragraph style's text properties, attribute by name.
std::string DefaultLanguage(const Package& p, const std::string& attribute) {
  return XPathString(p.styles,
                     "string(//*[local-name()='default-style']/*[local-name()='text-properties']/@*[name()='" +
                         attribute + "'])");
}

class OdtMetadata : public testing::Test {
 protected:
  void SetUp() override {
    if (!kOdtAvailable) GTEST_SKIP() << "this build writes no OpenDocument";
  }
};

TEST_F(OdtMetadata, TheTitleIsTheOutlinesTitleWithItsLinesJoined) {
  const Package p = Convert(
      ".HEAD 0   Riverside  Walking\tClub\r\nSpring newsletter\r\n\r\n.HEAD 1  Walks\r\n\r\nWe meet at nine.\r\n");
  EXPECT_TRUE(WellFormedXml(p.meta)) << p.meta;
  EXPECT_EQ(Dc(p, "title"), "Riverside Walking Club Spring newsletter");
  EXPECT_EQ(DcCount(p, "title"), "1");
}

TEST_F(OdtMetadata, TheTitleHoldsItsCharactersAndNoFootnote) {
  const Package p = Convert(".HEAD 0   Caf\x82 & <Bar>@** A note.\\ \x15 2\r\n\r\n.HEAD 1  One\r\n");
  EXPECT_EQ(Dc(p, "title"), "Caf\xC3\xA9 & <Bar> \xC2\xA7 2");
}

TEST_F(OdtMetadata, WithoutATitleTheOutlinesNameStandsForIt) {
  const Package p = Convert(".HEAD 1  Walks\r\n\r\nWe meet at nine.\r\n");
  EXPECT_EQ(Dc(p, "title"), "IN.TXT");
}

TEST_F(OdtMetadata, TheLanguageTagGoesToTheMetadataAndTheDefaultStyle) {
  struct Case {
    const char* tag;
    const char* language;
    const char* country;
    const char* whole;
  };
  const Case cases[] = {
      {"en", "en", "", ""},
      {"de-CH", "de", "CH", ""},
      {"es-419", "es", "419", ""},
      {"sr-Latn-RS", "sr", "", "sr-Latn-RS"},
  };
  for (const Case& c : cases) {
    const Package p = Convert(".HEAD 1  Walks\r\n", c.tag);
    EXPECT_EQ(Dc(p, "language"), c.tag);
    EXPECT_EQ(DefaultLanguage(p, "fo:language"), c.language) << c.tag;
    EXPECT_EQ(DefaultLanguage(p, "fo:country"), c.country) << c.tag;
    EXPECT_EQ(DefaultLanguage(p, "style:rfc-language-tag"), c.whole) << c.tag;
  }
}

}  // namespace
