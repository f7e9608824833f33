// The Unix face's encodings through the program as a process: UTF-8 that
// was code page 437 once read as the bytes of its characters, a byte-order
// mark, characters without a byte, UTF-16 refused, and auto telling the
// encodings apart, also in a pipe.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/unix_folder.h"
#include "support/wpd_reader.h"

namespace {

// A byte-order mark, an accented letter, an em dash and curly quotes (whose
// bytes would be underline and bold marks in code page 437), a character no
// code page has, and a section sign.
const std::string kUtf8 =
    "\xEF\xBB\xBF.HEAD 1  Caf\xC3\xA9 \xE2\x80\x94 \xE2\x80\x9Cquoted\xE2\x80\x9D\r\n\r\n"
    "Text \xE4\xB8\xAD and \xC2\xA7 4.\r\n";
// The same outline as the outline program writes it, "?" where UTF-8 had
// a character that code page 437 lacks.
const std::string kCp437 = ".HEAD 1  Caf\x82 ? ?quoted?\r\n\r\nText ? and \x15 4.\r\n";

std::string Converted(const UnixFolder& f, const std::string& name, std::vector<std::string> options = {}) {
  options.insert(options.end(), {"-q", "--to", "wp5", name, "-o", name + ".wp5"});
  EXPECT_EQ(f.Run(options).exitCode, 0) << name;
  return ReadFile(f / (name + ".wp5"));
}

TEST(UnixEncoding, Utf8WithMarksBecomesTheCodePage437OutlineItStandsFor) {
  UnixFolder f;
  f.Write("utf8.txt", kUtf8);
  f.Write("cp437.txt", kCp437);
  const std::string expected = Converted(f, "cp437.txt", {"--encoding=cp437"});
  EXPECT_EQ(Converted(f, "utf8.txt", {"--encoding=utf-8-marks"}), expected);
  // The marks stay marks: ö and ò underline, as the outline program meant.
  f.Write("marks.txt", ".HEAD 1  A\r\n\r\nan \xC3\xB6underlined\xC3\xB2 word\r\n");
  f.Write("marks437.txt", ".HEAD 1  A\r\n\r\nan \x94underlined\x95 word\r\n");
  EXPECT_EQ(Converted(f, "marks.txt", {"--encoding=utf-8-marks"}),
            Converted(f, "marks437.txt", {"--encoding=cp437"}));
  // Read by libwpd, the characters are there and no mark became a code.
  Converted(f, "utf8.txt", {"--encoding=utf-8-marks"});
  const std::string text = RunWpdTool("wpd2text", f / "utf8.txt.wp5").out;
  EXPECT_EQ(text, "Caf\xC3\xA9 ? ?quoted?\n\nText ? and \xC2\xA7 4.\n");
  const std::string raw = RunWpdTool("wpd2raw", f / "utf8.txt.wp5").out;
  EXPECT_EQ(raw.find("Underline"), std::string::npos);
  EXPECT_EQ(raw.find("Bold"), std::string::npos);
  // Read as code page 437, the byte-order mark is no .HEAD.
  const ProcessResult cp437 = f.Run({"--encoding=cp437", "utf8.txt", "--to", "wp5"});
  EXPECT_EQ(cp437.err, "zirno: utf8.txt:1: not a structured file: its first line does not begin with .HEAD\n");
  EXPECT_EQ(cp437.exitCode, 1);
}

TEST(UnixEncoding, OneWarningNamesTheFirstCharacterThatBecameAQuestionMarkAndHowManyThereWere) {
  UnixFolder f;
  f.Write("utf8.txt", kUtf8);
  const ProcessResult marks = f.Run({"--encoding=utf-8-marks", "utf8.txt", "--to", "wp5"});
  EXPECT_EQ(marks.err,
            "zirno: utf8.txt:1:15: warning: 4 characters without a code page 437 byte, or not UTF-8, became \"?\"; "
            "the first stands here\n");
  EXPECT_EQ(marks.exitCode, 0);
  // As UTF-8 text only the Chinese character is beyond 5.0, and beyond 4.2
  // it has no transliteration either; a page shows it.
  EXPECT_EQ(f.Run({"utf8.txt", "--to", "wp5"}).err,
            "zirno: utf8.txt:3:6: warning: 1 character that WordPerfect 5.0 cannot show, or not UTF-8, became \"?\"; "
            "the first stands here\n");
  EXPECT_EQ(f.Run({"utf8.txt", "--to", "html"}).err, "");
  f.Write("one.txt", ".HEAD 1  A\r\n\r\nfirst\rsecond \xE4\xB8\xAD \xFF\r\n");
  EXPECT_EQ(f.Run({"--encoding=utf-8", "one.txt", "--to", "wp42"}).err,
            "zirno: one.txt:4:8: warning: 2 characters that WordPerfect 4.2 cannot show, or not UTF-8, became \"?\"; "
            "the first stands here\n"
            "zirno: warning: the first time WordPerfect 4.2 loads a document made here, do an extended search for "
            "something not in it (such as qqqq), or a spelling check's word count\n");
}

// Text in UTF-16 is refused before anything is written: read as code page
// 437 or UTF-8 it would be a document of "?" and NUL bytes.
TEST(UnixEncoding, Utf16IsRefusedWithAClearMessage) {
  UnixFolder f;
  for (const char* mark : {"\xFF\xFE", "\xFE\xFF"}) {
    f.Write("wide.txt", std::string(mark) + std::string(".\0H\0E\0A\0D\0", 10));
    for (const char* encoding : {"--encoding=auto", "--encoding=utf-8"}) {
      SCOPED_TRACE(encoding);
      const ProcessResult r = f.Run({encoding, "wide.txt", "--to", "html"});
      EXPECT_EQ(r.err, "zirno: wide.txt: the outline is UTF-16 (it begins with a byte-order mark); save it as UTF-8\n");
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_FALSE(std::filesystem::exists(f / "wide.htm"));
    }
  }
}

// Auto reads UTF-8 only when the whole text is UTF-8; a code page 437 byte
// anywhere, even after many megabytes, keeps every byte as it stands.
TEST(UnixEncoding, AutoTakesUtf8OnlyForTextThatIsUtf8ThroughoutFromAFileAndFromAPipe) {
  UnixFolder f;
  const std::string filler = std::string(3 * 1024 * 1024, 'a') + "\r\n";
  struct Case {
    std::string what;
    std::string outline;
    const char* readsAs;
  };
  const Case cases[] = {
      {"UTF-8 without a mark", ".HEAD 1  Caf\xC3\xA9\r\n\r\ntext\r\n", "utf-8"},
      {"code page 437", ".HEAD 1  Caf\x82 \x94under\x95\r\n", "cp437"},
      {"ASCII", ".HEAD 1  Cafe\r\n", "cp437"},
      {"UTF-8, then code page 437 megabytes later", ".HEAD 1  Caf\xC3\xA9\r\n\r\n" + filler + "Caf\x82\r\n", "cp437"},
      {"UTF-8 after megabytes of ASCII", ".HEAD 1  A\r\n\r\n" + filler + "Caf\xC3\xA9\r\n", "utf-8"},
      {"UTF-8 before and after megabytes of ASCII", ".HEAD 1  Caf\xC3\xA9\r\n\r\n" + filler + "Caf\xC3\xA9\r\n",
       "utf-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Write("in.txt", c.outline);
    const std::string expected = Converted(f, "in.txt", {std::string("--encoding=") + c.readsAs});
    EXPECT_EQ(Converted(f, "in.txt"), expected);
    const ProcessResult piped = RunTool({"sh", "-c", "cd \"$1\" && cat in.txt | \"$2\" -q --to wp5 - > piped.wp5",
                                         "sh", f.dir.path, ZIRNO_BINARY});
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(ReadFile(f / "piped.wp5"), expected);
  }
}

}  // namespace
