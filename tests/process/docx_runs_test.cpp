// Word documents through the Unix face as a user meets them: a stopped
// outline leaves the old document, footnotes past what memory keeps come
// back whole from the temporary folder, the title's words are the
// document's title, and the DOS face keeps to its own formats.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/unix_folder.h"

namespace {

// The part's text as unzip gives it.
std::string Part(const UnixFolder& f, const std::string& document, const std::string& part) {
  return RunTool({"unzip", "-p", f / document, part}).out;
}

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

TEST(DocxRuns, AStoppedOutlineLeavesTheOldDocument) {
  UnixFolder f;
  f.Write("broken.txt", ".HEAD 1  A\r\nsee@** a note\r\nmore @** text\r\n");
  f.Write("broken.docx", "the old document");
  const ProcessResult r = f.Run({"--to", "docx", "broken.txt"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "zirno: broken.txt:3: missing footnote delimiter at or before this line\n");
  EXPECT_EQ(ReadFile(f / "broken.docx"), "the old document");
}

// Footnotes of letters that hardly compress outgrow what memory keeps of
// them, and go to a temporary file until the end.
TEST(DocxRuns, ManyFootnotesComeBackWholeFromTheTemporaryFile) {
  std::mt19937 random(29);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::string outline = ".HEAD 1  Notes\r\n\r\n";
  const int notes = 3000;
  for (int i = 1; i <= notes; ++i) {
    std::string word;
    for (int j = 0; j < 200; ++j) word += static_cast<char>(letter(random));
    outline += "Text " + std::to_string(i) + "@** Note " + std::to_string(i) + " " + word + ".\\ on.\r\n";
  }
  UnixFolder f;
  f.Write("notes.txt", outline);
  const ProcessResult r = f.Run({"notes.txt", "-o", "notes.docx"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string footnotes = Part(f, "notes.docx", "word/footnotes.xml");
  EXPECT_EQ(Count(footnotes, "<w:footnoteRef/>"), static_cast<std::size_t>(notes));
  EXPECT_NE(footnotes.find("Note 3000 "), std::string::npos);
  EXPECT_EQ(footnotes.substr(footnotes.size() - 14), "</w:footnotes>");
  EXPECT_EQ(RunTool({"sh", "-c", "unzip -p \"$0\" word/footnotes.xml | xmllint --noout - && echo well formed",
                     f / "notes.docx"})
                .out,
            "well formed\n");
  EXPECT_EQ(Count(Part(f, "notes.docx", "word/document.xml"), "<w:footnoteReference "),
            static_cast<std::size_t>(notes));
}

TEST(DocxRuns, TheTitlesWordsAreTheDocumentsTitle) {
  struct Case {
    const char* outline;
    const char* properties;  // what docProps/core.xml holds of the title
  } cases[] = {
      {".HEAD 0  Tom & Jerry <on> \"Stage\"\r\nSecond   line\r\n\r\nText.\r\n",
       "<dc:title>Tom &amp; Jerry &lt;on&gt; &quot;Stage&quot; Second line</dc:title>"},
      {".HEAD 0  Caf\xC3\xA9 \xE2\x80\x94 Titel\r\n\r\n.HEAD 1  Not the title\r\n", "<dc:title>Caf\xC3\xA9 \xE2\x80\x94 Titel</dc:title>"},
      {".HEAD 1  A heading first\r\n\r\nText.\r\n", "<cp:coreProperties"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outline);
    UnixFolder f;
    f.Write("t.txt", c.outline);
    ASSERT_EQ(f.Run({"t.txt", "-o", "t.docx"}).exitCode, 0);
    const std::string core = Part(f, "t.docx", "docProps/core.xml");
    EXPECT_NE(core.find(c.properties), std::string::npos) << core;
    if (std::string(c.properties) == "<cp:coreProperties") {
      EXPECT_EQ(core.find("dc:title"), std::string::npos) << core;
    }
  }
}

// The DOS face's names have three letters of extension at most: a .DOCX
// output is refused there as every other long name is, and .DOC is
// WordPerfect as before.
TEST(DocxRuns, TheDosFaceWritesNoWordDocument) {
  UnixFolder f;
  f.Write("in.txt");
  const ProcessResult longName = f.Run({"1", "IN.TXT", "OUT.DOCX", "/TI=N", "/IH=N", "/ST=1"});
  EXPECT_NE(longName.out.find("OUT.DOCX is not a valid filename"), std::string::npos) << longName.out;
  EXPECT_FALSE(FileExists(f / "OUT.DOCX"));
  ASSERT_EQ(f.Run({"1", "IN.TXT", "OUT.DOC", "/TI=N", "/IH=N", "/ST=1", "/xR=50"}).exitCode, 0);
  EXPECT_TRUE(IsWp5(ReadFile(f / "OUT.DOC")));
}

}  // namespace
