// The components that DOS refuses: reserved characters, control characters,
// colons and device names; and that such names are never found or made.
#include "host/dos_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/files.h"
#include "host/output_file.h"
#include "support/process_runner.h"

namespace {

TEST(DosRefusesComponent, RefusesWhatDosRefusesAndNothingElse) {
  const std::string refused[] = {
      "*.WP", "A?.WP", "A<B.WP", "A>B", "A|B.WP", "A\"B", "A+B", "A=B", "A;B", "A,B", "A[B]", ":X.WP", "A:B",
      std::string("A\x01.WP"), std::string("A\x1F"), std::string("A\0B", 3), "CON", "con", "NUL.WP", "Prn.txt",
      "AUX", "COM1", "COM4.DAT", "LPT1", "LPT3.X", "NUL.",
  };
  for (const std::string& name : refused) EXPECT_TRUE(DosRefusesComponent(name)) << name;
  const std::string accepted[] = {
      "OUT.WP", "A-B_C.TXT", "A~1", "$X.#", "CONS.WP", "XCON", "COM5", "COM", "LPT4", "LPT", "NULL",
      "AUX1.TXT", "A B", "\x82\xE9.TXT", "{A}.(B)", "A!@%^&'`",
  };
  for (const std::string& name : accepted) EXPECT_FALSE(DosRefusesComponent(name)) << name;
}

// Host entries with names DOS refuses stay out of reach, and nothing of such
// a name is created.
TEST(DosRefusedNames, AreNotFoundAndCannotBeCreated) {
  TempDir tmp;
  std::filesystem::create_directory(tmp / "con");
  for (const char* host : {"*.wp", "a?.wp", "nul.wp", "con/a.txt"}) WriteFile(tmp / host, "host file");
  Drives drives;
  drives.folder['C' - 'A'] = tmp.path;
  struct Case {
    const char* dosName;
    int failure;
  };
  const Case cases[] = {
      {"C:\\*.WP", 2}, {"C:\\A?.WP", 2}, {"C:\\NUL.WP", 2}, {"C:\\CON\\A.TXT", 3}, {"C:\\A|B.WP", 2}, {"C:\\:X.WP", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dosName);
    EXPECT_EQ(ResolveExisting(drives, c.dosName).failure, c.failure);
    EXPECT_EQ(ResolveNew(drives, c.dosName).failure, c.failure);
    ByteFile f;
    int failure = 0;
    EXPECT_FALSE(CreateByteFile(f, drives, c.dosName, failure));
    EXPECT_FALSE(OpenByteFileRead(f, drives, c.dosName, failure));
  }
  std::size_t entries = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(tmp.path); it != decltype(it)(); ++it) ++entries;
  EXPECT_EQ(entries, 5u);
  EXPECT_EQ(ReadFile(tmp / "*.wp"), "host file");
}

}  // namespace
