// A symbolic link in a sticky folder that anyone may write (/tmp) leads a
// run to its file only when the link is the user's or the folder owner's, as
// the kernel's rule for such links has it, whatever that rule is set to: a
// link another user planted there, to a file or to nothing yet, is refused,
// and the file it names is neither replaced nor made. The DOS face, which
// finds a name in any case, refuses such a link under another spelling too.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/other_user.h"
#include "support/unix_folder.h"

namespace {

const std::string kVictim = "the victim's own file";
const std::string kRefused = "cannot create: a symbolic link that another user owns in a shared folder is not followed";

struct PlantedCase {
  const char* name;
  bool linkIsOthers;    // else root's, the user of the run
  bool folderIsOthers;  // the shared folder's owner
  bool dangling;        // the link leads to a file not there yet
  bool followed;
};

void PrintTo(const PlantedCase& c, std::ostream* os) { *os << c.name; }

class PlantedLinks : public testing::TestWithParam<PlantedCase> {};

// The shared folder "share" in a folder of root's, and the victim's file
// beside it; the link share/report.wp5 leads to it.
struct SharedFolder {
  UnixFolder f;
  std::string share = f / "share";
  std::string victim = f / "victim.wp5";

  SharedFolder(const PlantedCase& c, const OtherUser& other, const std::string& linkName) {
    f.Write("in.txt");
    f.Write("share/in.txt");
    EXPECT_EQ(chmod(share.c_str(), 01777), 0);
    if (c.folderIsOthers) {
      EXPECT_EQ(chown(share.c_str(), other.uid, other.gid), 0);
    }
    if (!c.dangling) WriteFile(victim, kVictim);
    const std::string link = share + "/" + linkName;
    EXPECT_EQ(symlink(victim.c_str(), link.c_str()), 0);
    if (c.linkIsOthers) {
      EXPECT_EQ(lchown(link.c_str(), other.uid, other.gid), 0);
    }
  }

  void ExpectVictimUntouched(const PlantedCase& c) const {
    if (c.dangling) EXPECT_FALSE(FileExists(victim)) << "the dangling link made its file";
    else EXPECT_EQ(ReadFile(victim), kVictim);
  }
};

TEST_P(PlantedLinks, UnixFace) {
  const PlantedCase& c = GetParam();
  const OtherUser other = ThrowawayUser();
  if (!other.missing.empty()) GTEST_SKIP() << other.missing;
  SharedFolder s(c, other, "report.wp5");
  const ProcessResult r = s.f.Run({"in.txt", "-o", "share/report.wp5"});
  if (c.followed) {
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(IsWp5(ReadFile(s.victim)));
    EXPECT_TRUE(std::filesystem::is_symlink(s.share + "/report.wp5"));
  } else {
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "zirno: share/report.wp5: " + kRefused + "\n");
    s.ExpectVictimUntouched(c);
  }
}

// The link is spelt rEpOrT.wP5; the run asks for REPORT.WP5.
TEST_P(PlantedLinks, DosFaceUnderAnotherSpelling) {
  const PlantedCase& c = GetParam();
  const OtherUser other = ThrowawayUser();
  if (!other.missing.empty()) GTEST_SKIP() << other.missing;
  SharedFolder s(c, other, "rEpOrT.wP5");
  const ProcessResult r = RunZirno({"1", "IN.TXT", "REPORT.WP5", "/TI=N", "/IH=N", "/ST=1", "/xR=50"}, "",
                                   {{"ZIRNO_DRIVE_C", s.share}}, s.share);
  if (c.followed) {
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(IsWp5(ReadFile(s.victim)));
  } else {
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.out.find("\aCannot create output file. Disk probably full.\n"), std::string::npos) << r.out;
    s.ExpectVictimUntouched(c);
  }
  EXPECT_EQ(FolderEntries(s.share), (std::set<std::string>{"in.txt", "rEpOrT.wP5"}));
}

INSTANTIATE_TEST_SUITE_P(
    Shared, PlantedLinks,
    testing::Values(PlantedCase{"AnotherUsersLinkToAFile", true, false, false, false},
                    PlantedCase{"AnotherUsersDanglingLink", true, false, true, false},
                    PlantedCase{"TheUsersOwnLink", false, false, false, true},
                    PlantedCase{"TheUsersOwnDanglingLink", false, false, true, true},
                    PlantedCase{"TheFolderOwnersLink", true, true, false, true}),
    [](const testing::TestParamInfo<PlantedCase>& info) { return std::string(info.param.name); });

}  // namespace
