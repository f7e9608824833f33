// UTF-8 outlines through the program as a process, in every format: each
// character reaches the document as itself where the format holds it, as
// WordPerfect's own character or a transliteration where it does not, and
// "?" with one warning only where neither exists. No character becomes a
// mark of the outline.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/byte_notation.h"
#include "support/format_cases.h"
#include "support/odt_reader.h"
#include "support/unix_folder.h"
#include "support/wpd_reader.h"
#include "writer/make_writer.h"

namespace {

struct TextCase {
  const char* what;
  std::string text;  // one paragraph of the outline, in UTF-8
  std::vector<std::string> options;
  // What OpenDocument and the page hold: the text exactly, unless given.
  std::string unicode;
  std::string wp5Text;   // what wpd2text reads of the 5.0 document
  std::string wp5Bytes;  // bytes the 5.0 document holds, as Bytes() reads them
  std::string wp42Bytes;
  int wp5Replaced;  // characters that became "?" in 5.0, and in 4.2
  int wp42Replaced;
};

// x and 300 Chinese characters in one word, longer than a line's part: most
// of them travel as carried sequences, which a cut must not split.
std::string LongWord() {
  std::string word = "x";
  for (char32_t c = 0x4E00; c < 0x4E00 + 300; ++c) {
    word += static_cast<char>(0xE0 | (c >> 12));
    word += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    word += static_cast<char>(0x80 | (c & 0x3F));
  }
  return word;
}

// Letters whose code page 437 bytes are the outline program's marks; signs;
// characters code page 437 lacks; a combining accent; underline characters.
const TextCase kCases[] = {
    {"letters whose bytes are marks", "K\xC3\xB6ln \xC3\xB2 \xC2\xA3 \xC2\xA5 \xCF\x80 \xCE\xA6 \xC3\xB7 \xE2\x89\x88 \xC2\xB7",
     {}, "", "K\xC3\xB6ln \xC3\xB2 \xC2\xA3 \xC2\xA5 \xCF\x80 \xCE\xA6 \xC3\xB7 \xE2\x89\x88 \xC2\xB7",
     "'K' C0 3F 01 C0 'ln ' C0 41 01 C0 20 C0 0B 04 C0 20 C0 0C 04 C0 20 C0 21 08 C0 20 C0 2C 08 C0 20 C0 08 06 C0 20"
     " C0 0D 06 C0 20 C0 01 01 C0",
     "'K' E1 94 E1 'ln ' E1 95 E1 20 E1 9C E1 20 E1 9D E1 20 E1 E3 E1 20 E1 E8 E1 20 E1 F6 E1 20 E1 F7 E1 20 E1 FA E1",
     0, 0},
    {"characters beyond code page 437",
     "\xE2\x80\x94 \xE2\x80\x93 \xE2\x80\x9C\xE2\x80\x9D \xE2\x80\x98\xE2\x80\x99 \xE2\x80\xA6 \xE2\x82\xAC \xE2\x84\xA2 "
     "\xCE\xB3 \xC5\x90 \xE4\xB8\xAD",
     {}, "",
     "\xE2\x80\x94 \xE2\x80\x93 \xE2\x80\x9C\xE2\x80\x9D \xE2\x80\x98\xE2\x80\x99 \xE2\x80\xA6 \xE2\x82\xAC \xE2\x84\xA2 "
     "\xCE\xB3 \xC5\x90 ?",
     "C0 22 04 C0 20 C0 21 04 C0 20 C0 20 04 C0 C0 1F 04 C0 20 C0 0B 02 C0 C0 13 02 C0 20 C0 38 04 C0 20 C0 48 04 C0"
     " 20 C0 29 04 C0 20 C0 07 08 C0 20 C0 A2 01 C0 ' ?'",
     "'-- - ' 22 22 20 27 27 ' ... EUR (TM) ? O ?'", 1, 2},
    {"a byte-order mark before the first line", "\xEF\xBB\xBF" "plain", {}, "plain", "plain", "'plain'", "'plain'",
     0, 0},
    {"the signs, a no-break space and a soft hyphen", "\xC2\xA7" "1 \xC2\xB6" "2 a\xC2\xA0" "b co\xC2\xAD" "op", {},
     "", "", "C0 06 04 C0 '1 ' C0 05 04 C0 '2 a' A0 'b co' AC 'op'", "E1 15 E1 '1 ' E1 14 E1 '2 a' A0 'b co' AC 'op'",
     0, 0},
    {"a letter and a combining accent are one letter", "Cafe\xCC\x81", {}, "Caf\xC3\xA9", "Caf\xC3\xA9",
     "'Caf' C0 29 01 C0", "'Caf' E1 82 E1", 0, 0},
    {"the default underline characters", "a \xE2\x8C\xA0under\xE2\x8C\xA1 b", {}, "a under b", "a under b",
     "'a ' C3 0E C3 'under' C4 0E C4 ' b'", "'a ' 94 'under' 95 ' b'", 0, 0},
    {"underline characters given as characters", "a \xE2\x86\x92under\xE2\x86\x90 \xE2\x8C\xA0 b",
     {"--underline=\xE2\x86\x92,\xE2\x86\x90"}, "a under \xE2\x8C\xA0 b", "a under \xE2\x8C\xA0 b",
     "'a ' C3 0E C3 'under' C4 0E C4 20 C0 00 07 C0 ' b'", "'a ' 94 'under' 95 20 E1 F4 E1 ' b'", 0, 0},
    {"a long word of characters past the free bytes", LongWord(), {}, "", "x" + std::string(300, '?'), "'x' 3F 3F 3F",
     "'x' 3F 3F 3F", 300, 300},
};

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// A byte-order mark in a case's text is put where an editor writes it,
// before the first line.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

std::string Outline(const std::string& text) {
  if (text.rfind(kByteOrderMark, 0) == 0) return kByteOrderMark + Outline(text.substr(3));
  return ".HEAD 1  Head\r\n\r\n" + text + "\r\n";
}

// The character references that ZIRNO writes, read back.
std::string WithReferencesRead(std::string text) {
  const std::pair<const char*, const char*> references[] = {
      {"&nbsp;", "\xC2\xA0"}, {"&shy;", "\xC2\xAD"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [name, character] : references)
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
      text.replace(at, std::string(name).size(), character);
  return text;
}

// The text of markup as a reader sees it: the elements left out, the
// blanks and character references that ZIRNO writes read back.
std::string TextOf(std::string markup) {
  // OpenDocument writes a blank that follows an element as an element.
  for (std::size_t at = markup.find("<text:s/>"); at != std::string::npos; at = markup.find("<text:s/>", at))
    markup.replace(at, 9, " ");
  std::string text;
  bool inTag = false;
  for (const char ch : markup) {
    if (ch == '<') inTag = true;
    else if (ch == '>') inTag = false;
    else if (!inTag) text += ch;
  }
  return WithReferencesRead(text);
}

bool Holds(const std::string& document, const std::string& bytes) { return document.find(bytes) != std::string::npos; }

// The count of the warning of characters that became "?"; 0 without it.
int ReplacedIn(const std::string& err) {
  const std::string warning = "warning: ";
  for (std::size_t at = err.find(warning); at != std::string::npos; at = err.find(warning, at + 1))
    if (std::isdigit(static_cast<unsigned char>(err[at + warning.size()]))) return std::stoi(err.substr(at + warning.size()));
  return 0;
}

class UnicodeText : public testing::TestWithParam<TextCase> {};

// The text a reader finds in a document that holds characters as Unicode:
// a package's main part, a page's or Markdown's text, an outline's
// attributes as they stand.
std::string UnicodeTextOf(DocumentFormat format, const std::string& path) {
  switch (format) {
    case DocumentFormat::Odt: return TextOf(PackagePart(path, "content.xml"));
    case DocumentFormat::Docx: {
      // A Word document writes the soft hyphen as an element of its own.
      std::string part = PackagePart(path, "word/document.xml");
      for (std::size_t at = part.find("<w:softHyphen/>"); at != std::string::npos; at = part.find("<w:softHyphen/>", at))
        part.replace(at, 15, "\xC2\xAD");
      return TextOf(part);
    }
    case DocumentFormat::Opml: return WithReferencesRead(ReadFile(path));
    default: return TextOf(ReadFile(path));
  }
}

TEST_P(UnicodeText, ReachesEveryFormat) {
  const TextCase& c = GetParam();
  UnixFolder f;
  f.Write("in.txt", Outline(c.text));
  const std::string unicode = c.unicode.empty() ? c.text : c.unicode;
  for (const FormatCase& format : WrittenFormats()) {
    SCOPED_TRACE(format.name);
    const DocumentFormat kind = format.row->format;
    const std::string out = "out." + std::string(format.row->extensions[0]);
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"--to", std::string(format.row->name), "in.txt", "-o", out});
    const ProcessResult r = f.Run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const int replaced = kind == DocumentFormat::Wp5 ? c.wp5Replaced : kind == DocumentFormat::Wp42 ? c.wp42Replaced : 0;
    EXPECT_EQ(ReplacedIn(r.err), replaced) << r.err;
    if (kind == DocumentFormat::Wp5) {
      const std::string wp5Text = RunWpdTool("wpd2text", f / out).out;
      EXPECT_EQ(wp5Text, "Head\n\n" + (c.wp5Text.empty() ? unicode : c.wp5Text) + "\n");
      EXPECT_TRUE(Holds(ReadFile(f / out), Bytes(c.wp5Bytes)));
    } else if (kind == DocumentFormat::Wp42) {
      EXPECT_TRUE(Holds(ReadFile(f / out), Bytes(c.wp42Bytes)));
    } else {
      const std::string text = UnicodeTextOf(kind, f / out);
      EXPECT_TRUE(Holds(text, unicode)) << text;
    }
    if (kind == DocumentFormat::Html && Holds(c.wp5Bytes, "C3 0E C3")) {
      EXPECT_TRUE(Holds(ReadFile(f / out), "<u>under</u>"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, UnicodeText, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                           std::string name;
                           for (const char ch : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace

namespace {

// The configuration file names underline characters in UTF-8 as the command
// line does, and each outline matches them in its own encoding: a UTF-8
// outline by its characters, a code page 437 one by their bytes.
TEST(UnicodeUnderline, ConfigurationCharactersMatchEachOutlineInItsEncoding) {
  UnixFolder f;
  f.Write("zirno.cnf", " 1 \xE2\x8C\xA0\r\n 2 \xE2\x86\x90\r\n");
  f.Write("utf8.txt", ".HEAD 1  A\r\n\r\nan \xE2\x8C\xA0under\xE2\x86\x90 word \xC3\xA9\r\n");
  f.Write("cp437.txt", ".HEAD 1  A\r\n\r\nan \xF4under\xF5 word \x82\r\n");
  ASSERT_EQ(f.Run({"--to", "wp5", "utf8.txt"}).exitCode, 0);
  ASSERT_EQ(f.Run({"--to", "wp5", "cp437.txt"}).exitCode, 0);
  EXPECT_TRUE(Holds(ReadFile(f / "utf8.wp5"), Bytes("'an ' C3 0E C3 'under' C4 0E C4 ' word ' C0 29 01 C0")));
  // ← has no code page 437 byte: a code page 437 outline cannot hold it, so
  // its underlining runs on to the paragraph's end, as an unclosed one does.
  EXPECT_TRUE(Holds(ReadFile(f / "cp437.wp5"), Bytes("'an ' C3 0E C3 'under' C0 01 07 C0 ' word ' C0 29 01 C0")));
  // The DOS face reads the same file as code page 437 bytes, as it always
  // did: both lines' first byte is 0xE2, the same underline character.
  const ProcessResult dos = f.Run({"1", "cp437.txt", "dos.wp5", "/xR=50", "/TI=N", "/IH=N", "/ST=1"});
  EXPECT_EQ(dos.exitCode, 3);
  EXPECT_TRUE(Holds(dos.out, "Turn on and turn off underlining flags must be different")) << dos.out;
}

}  // namespace
