// Run mode 2 as a user runs it: a .PCO file on drive C, the program started
// from the command line or the menu, the copy, the console and the exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/process_runner.h"
#include "support/pco_file.h"

namespace {

constexpr std::size_t kHeaderSize = 0x90;

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// A header that holds code bytes of its own, which must never change, and
// names the region it is given.
std::string Header(std::size_t regionStart, std::size_t regionEnd) {
  std::string header(kHeaderSize, '\0');
  header.replace(0x10, 2, Bytes({0x0F, 'A'}));
  header.replace(0x20, 4, Bytes({0x10, 0, 0, 0}));
  PutPcoWord(header, kPcoRegionStartField, regionStart);
  PutPcoWord(header, kPcoRegionEndField, regionEnd);
  return header;
}

// Text region, then trailing bytes that lie after the region's end.
const std::string kRegion = Bytes({0x0F, 'a', 0x10, 'b', 0x0F, '<', 0x10, 0x0F, 'c', 0x0F, 0x09, 0x01, 0x10, 0, 0});
const std::string kChangedRegion = Bytes({'~', 'a', '^', 'b', 0x0F, '<', '^', '~', 'c', 0x0F, 0x09, 0x01, '^', 0, 0});
const std::string kTrailer = Bytes({0, 0x0F, 'z', 0x10, 'y'});

const std::string kPco = Header(kHeaderSize, kHeaderSize + kRegion.size() - 1) + kRegion + kTrailer;
const std::string kChangedPco = Header(kHeaderSize, kHeaderSize + kRegion.size() - 1) + kChangedRegion + kTrailer;

struct PcoFolder {
  TempDir dir;
  std::map<std::string, std::string> Env() const { return {{"ZIRNO_DRIVE_C", dir.path}}; }
  ProcessResult Run(const std::vector<std::string>& args, const std::string& typed = {}) const {
    return RunZirno(args, typed, Env(), dir.path);
  }
};

// The console ends with the bell and "Done." after "Reading input file".
void ExpectDone(const ProcessResult& r) {
  EXPECT_EQ(r.exitCode, 0) << r.out;
  std::size_t reading = r.out.find("Reading input file\n");
  ASSERT_NE(reading, std::string::npos) << r.out;
  EXPECT_EQ(r.out.substr(reading), "Reading input file\n\aDone.\n");
}

TEST(PcoChangerProcess, CommandLineWritesTheChangedCopy) {
  PcoFolder f;
  WriteFile(f.dir / "in.pco", kPco);
  ProcessResult r = f.Run({"2", "IN.PCO", "OUT.PCO"});
  ExpectDone(r);
  EXPECT_EQ(ReadFile(f.dir / "OUT.PCO"), kChangedPco);
  EXPECT_EQ(ReadFile(f.dir / "in.pco"), kPco);
}

TEST(PcoChangerProcess, MenuWritesTheChangedCopy) {
  PcoFolder f;
  WriteFile(f.dir / "in.pco", kPco);
  ProcessResult r = f.Run({}, "2\nIN.PCO\nOUT.PCO\n");
  ExpectDone(r);
  EXPECT_EQ(ReadFile(f.dir / "OUT.PCO"), kChangedPco);
  EXPECT_EQ(ReadFile(f.dir / "in.pco"), kPco);
}

TEST(PcoChangerProcess, LowerCaseExtensionIsAccepted) {
  PcoFolder f;
  WriteFile(f.dir / "in.pco", kPco);
  ProcessResult r = f.Run({"2", "in.pco", "out.pco"});
  ExpectDone(r);
  EXPECT_EQ(ReadFile(f.dir / "out.pco"), kChangedPco);
}

TEST(PcoChangerProcess, OptionsAndConfigurationFileTakeNoPart) {
  PcoFolder f;
  WriteFile(f.dir / "in.pco", kPco);
  WriteFile(f.dir / "zirno.cnf", "this is no configuration line\r\n");
  ProcessResult r = f.Run({"2", "IN.PCO", "OUT.PCO", "/R=99", "F=NONE.CNF", "nonsense"});
  ExpectDone(r);
  EXPECT_EQ(ReadFile(f.dir / "OUT.PCO"), kChangedPco);
}

// The whole file is held, changed and written, up to its very last byte; a
// code byte there has nothing after it and stays.
TEST(PcoChangerProcess, FileOfExactly65536BytesIsProcessedWhole) {
  PcoFolder f;
  std::string in = Header(kHeaderSize, 0xFFFF) + std::string(65536 - kHeaderSize, 'x');
  in.replace(0xFFFB, 5, Bytes({0x10, 0x0F, 'a', 'b', 0x0F}));
  std::string expected = in;
  expected.replace(0xFFFB, 5, Bytes({'^', '~', 'a', 'b', 0x0F}));
  WriteFile(f.dir / "big.pco", in);
  ProcessResult r = f.Run({"2", "BIG.PCO", "OUT.PCO"});
  ExpectDone(r);
  std::string out = ReadFile(f.dir / "OUT.PCO");
  EXPECT_EQ(out.size(), 65536u);
  EXPECT_TRUE(out == expected);
}

// The header words are taken as they stand; the region never reaches past
// the file's bytes and an inverted one changes nothing.
struct RegionCase {
  const char* name;
  std::size_t regionStart;
  std::size_t regionEnd;
  std::string expectedBody;  // the bytes after the header
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class PcoRegionProcess : public testing::TestWithParam<RegionCase> {};

TEST_P(PcoRegionProcess, CopiesTheFileWithItsRegionChanged) {
  const RegionCase& c = GetParam();
  PcoFolder f;
  std::string in = Header(c.regionStart, c.regionEnd) + kRegion;
  WriteFile(f.dir / "in.pco", in);
  ProcessResult r = f.Run({"2", "IN.PCO", "OUT.PCO"});
  ExpectDone(r);
  EXPECT_EQ(ReadFile(f.dir / "OUT.PCO"), Header(c.regionStart, c.regionEnd) + c.expectedBody);
}

// At the file's end the closing 0x10 has only two zero bytes after it.
INSTANTIATE_TEST_SUITE_P(
    Regions, PcoRegionProcess,
    testing::Values(RegionCase{"Inverted", kHeaderSize + 4, kHeaderSize + 1, kRegion},
                    RegionCase{"StartsPastTheEnd", 0xFFFF, 0xFFFF, kRegion},
                    RegionCase{"ReachesPastTheEnd", kHeaderSize, 0xFFFF,
                               Bytes({'~', 'a', '^', 'b', 0x0F, '<', '^', '~', 'c', 0x0F, 0x09, 0x01, 0x10, 0, 0})},
                    RegionCase{"SingleByte", kHeaderSize + 2, kHeaderSize + 2,
                               Bytes({0x0F, 'a', '^', 'b', 0x0F, '<', 0x10, 0x0F, 'c', 0x0F, 0x09, 0x01, 0x10, 0,
                                      0})}),
    [](const testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.name); });

// Each refusal: a bell and its message on one line, the three bells of the
// stop, exit code 3, the input untouched; the output is absent or empty.
struct RefusalCase {
  const char* name;
  std::string inputPath;  // below the drive's folder
  std::string input;
  std::vector<std::string> args;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class PcoRefusalProcess : public testing::TestWithParam<RefusalCase> {};

TEST_P(PcoRefusalProcess, StopsWithItsMessage) {
  const RefusalCase& c = GetParam();
  PcoFolder f;
  std::filesystem::create_directories(std::filesystem::path(f.dir / c.inputPath).parent_path());
  WriteFile(f.dir / c.inputPath, c.input);
  ProcessResult r = f.Run(c.args);
  EXPECT_EQ(r.exitCode, 3) << r.out;
  std::string tail = "\a" + c.message + "\n\a\a\a\n";
  ASSERT_GE(r.out.size(), tail.size()) << r.out;
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
  EXPECT_EQ(r.out.find("Reading input file"), std::string::npos);
  EXPECT_EQ(ReadFile(f.dir / c.inputPath), c.input);
  // No refusal leaves an output behind, not even the empty one it created.
  EXPECT_FALSE(FileExists(f.dir / "OUT.PCO"));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PcoRefusalProcess,
    testing::Values(
        RefusalCase{"WrongExtension", "in.txt", kPco, {"2", "IN.TXT", "OUT.PCO"}, "Input must be a .PCO file. Aborting."},
        // The extension is taken after the first full stop of the whole path.
        RefusalCase{"FullStopInFolderName", "my.dir/in.pco", kPco, {"2", "MY.DIR/IN.PCO", "OUT.PCO"},
                    "Input must be a .PCO file. Aborting."},
        RefusalCase{"WrongExtensionBeforeTooBig", "big.txt", std::string(65537, 'x'), {"2", "BIG.TXT", "OUT.PCO"},
                    "Input must be a .PCO file. Aborting."},
        RefusalCase{"OneByteTooBig", "big.pco", Header(kHeaderSize, 0xFFFF) + std::string(65537 - kHeaderSize, 'x'),
                    {"2", "BIG.PCO", "OUT.PCO"}, "Sorry. File is bigger than 65536 bytes."},
        // Without both header words whole there is no region to change.
        RefusalCase{"ShorterThanItsHeaderWords", "short.pco", Header(0, 1).substr(0, 0x8B),
                    {"2", "SHORT.PCO", "OUT.PCO"}, "Sorry. File is too short to be a .PCO file."},
        RefusalCase{"EmptyFile", "empty.pco", "", {"2", "EMPTY.PCO", "OUT.PCO"},
                    "Sorry. File is too short to be a .PCO file."},
        RefusalCase{"OutputInMissingFolder", "in.pco", kPco, {"2", "IN.PCO", "NOWHERE/OUT.PCO"},
                    "Cannot create output file."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A file that ends right after its header words is long enough; here its
// region is the header itself.
TEST(PcoChangerProcess, FileOfJustItsHeaderWordsIsProcessed) {
  PcoFolder f;
  std::string in = Header(0, 0x8B).substr(0, 0x8C);
  std::string expected = in;
  expected[0x10] = '~';
  expected[0x20] = '^';
  WriteFile(f.dir / "in.pco", in);
  ExpectDone(f.Run({"2", "IN.PCO", "OUT.PCO"}));
  EXPECT_EQ(ReadFile(f.dir / "OUT.PCO"), expected);
}

}  // namespace
