// The streamed XML writer: escaping, dropped control characters, empty and
// nested elements, a start tag put in later, and UTF-8 encoding.
#include "writer/xml_writer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs small sequences of XmlWriter calls, each on a fresh writer, and compares the text gathered
// in out with the exact XML expected. The cases are rows of a table, each with a name, the calls
// and the result, so a new one needs no new test body. UTF-8 encoding is checked by itself at the
// end.
struct XmlCase {
  const char* name;
  std::function<void(XmlWriter&)> write;
  const char* xml;
};

// GoogleTest finds this by overload lookup and prints the name in place of the raw bytes of the
// case.
void PrintTo(const XmlCase& c, std::ostream* os) { *os << c.name; }

class XmlWriting : public testing::TestWithParam<XmlCase> {};

TEST_P(XmlWriting, Output) {
  XmlWriter x;
  GetParam().write(x);
  EXPECT_EQ(x.out, GetParam().xml);
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlWriting,
    testing::Values(
        XmlCase{"MarkupCharactersEscaped", [](XmlWriter& x) { XmlOpen(x, "p"), XmlText(x, "a<b>&\"c\" ]]>"), XmlClose(x); },
                "<p>a&lt;b&gt;&amp;&quot;c&quot; ]]&gt;</p>"},
        XmlCase{"ControlCharactersDroppedTabAndLineEndsKept",
                [](XmlWriter& x) { XmlOpen(x, "p"), XmlText(x, std::string_view("\x01" "a\x0B\tb\x00\r\nc\x1F", 10)), XmlClose(x); },
                "<p>a\tb\r\nc</p>"},
        XmlCase{"AttributeValueEscaped",
                [](XmlWriter& x) { XmlOpen(x, "e"), XmlAttribute(x, "v", "\"<&>\x02"), XmlClose(x); },
                "<e v=\"&quot;&lt;&amp;&gt;\"/>"},
        XmlCase{"EmptyAndNestedElements",
                [](XmlWriter& x) { XmlOpen(x, "a"), XmlEmpty(x, "b"), XmlOpen(x, "c"), XmlText(x, "t"), XmlCloseAll(x); },
                "<a><b/><c>t</c></a>"},
        XmlCase{"EmptyTextKeepsTheStartTagOpen",
                [](XmlWriter& x) { XmlOpen(x, "a"), XmlText(x, ""), XmlAttribute(x, "k", "v"), XmlClose(x); },
                "<a k=\"v\"/>"},
        XmlCase{"StartTagPutInAroundWhatFollowsIt",
                [](XmlWriter& x) {
                  XmlOpen(x, "body");
                  // Place and depth are taken while only body is open. The p put in there later
                  // therefore encloses note, and the one XmlClose after it ends note, leaving "
                  // after" inside p.
                  std::size_t at = XmlContentOffset(x);
                  std::size_t depth = x.open.size();
                  XmlOpen(x, "note"), XmlText(x, "n");
                  XmlOpenAt(x, at, depth, "p", {{"style", "P1"}, {"level", "2"}});
                  XmlClose(x), XmlText(x, " after"), XmlCloseAll(x);
                },
                "<body><p style=\"P1\" level=\"2\"><note>n</note> after</p></body>"}),
    [](const testing::TestParamInfo<XmlCase>& info) { return std::string(info.param.name); });

// Long text is checked many bytes at a time: a byte that needs care is
// found wherever it falls, and the bytes from 0x80 up pass as they are.
TEST(XmlTextAnywhere, EachSpecialByteIsFoundAtEveryPlace) {
  struct Special {
    char byte;
    const char* written;
  };
  const Special specials[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"},
                              {'\x01', ""},    {'\x1F', ""},   {'\t', "\t"},  {'\n', "\n"}};
  const std::string high = "\xC3\xA9\x7F\xFF";
  for (const Special& s : specials) {
    for (std::size_t length : {1u, 15u, 16u, 17u, 31u, 32u, 33u, 50u}) {
      for (std::size_t at = 0; at < length; ++at) {
        std::string text = high + std::string(length, 'a');
        std::string xml = text;
        text[high.size() + at] = s.byte;
        xml.replace(high.size() + at, 1, s.written);
        XmlWriter x;
        XmlText(x, text);
        ASSERT_EQ(x.out, xml) << "byte " << int{s.byte} << " at " << at << " of " << length;
      }
    }
  }
}

TEST(Utf8, EncodesOneToFourBytes) {
  std::string s;
  // One character for each length, 1 + 2 + 3 + 4 bytes, appended to the same string.
  for (char32_t c : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600'}) AppendUtf8(s, c);
  EXPECT_EQ(s, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

}  // namespace
