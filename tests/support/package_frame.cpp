// Reads the ZIP records that frame a package: the first local header, the
// end of the central directory, and each directory entry's name.
#include "support/package_frame.h"

#include <cstdint>
#include <vector>

namespace {

// Signatures and record sizes of the ZIP format.
constexpr std::uint32_t kLocalHeader = 0x04034B50;
constexpr std::uint32_t kDirectoryEntry = 0x02014B50;
constexpr std::uint32_t kDirectoryEnd = 0x06054B50;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kDirectoryEntrySize = 46;
// The end record is taken to carry no archive comment, so it must be exactly the last 22 bytes.
constexpr std::size_t kDirectoryEndSize = 22;

const std::string_view kMediaType = "application/vnd.oasis.opendocument.text";
const std::vector<std::string_view> kParts = {"mimetype", "content.xml", "styles.xml", "meta.xml",
                                              "META-INF/manifest.xml"};
const std::vector<std::string_view> kDocxParts = {
    "[Content_Types].xml", "_rels/.rels",        "word/_rels/document.xml.rels", "word/styles.xml",  "word/settings.xml",
    "word/document.xml",   "word/footnotes.xml", "word/numbering.xml",           "docProps/core.xml"};

// Builds a little-endian number from its last byte down: 50 4B 03 04 gives 0x04034B50. The caller
// must have checked that at + bytes stays within b.
std::uint32_t Le(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

std::string FirstPartProblem(std::string_view p) {
  if (p.size() < kLocalHeaderSize || Le(p, 0, 4) != kLocalHeader) return "no local header at the start";
  const std::size_t nameLength = Le(p, 26, 2);
  // The name and the extra field stand between header and data: "mimetype" without an extra field
  // puts the data at 30 + 8 + 0 = 38.
  const std::size_t data = kLocalHeaderSize + nameLength + Le(p, 28, 2);
  if (data + kMediaType.size() > p.size() || p.substr(kLocalHeaderSize, nameLength) != "mimetype")
    return "the first part is not mimetype";
  if (Le(p, 8, 2) != 0) return "mimetype is compressed";
  // A stored part's compressed size equals its length, so the header itself must already give the
  // 39 bytes of the media type.
  if (Le(p, 18, 4) != kMediaType.size() || p.substr(data, kMediaType.size()) != kMediaType)
    return "mimetype does not hold the media type of text";
  return {};
}

std::string DirectoryProblem(std::string_view p, const std::vector<std::string_view>& parts) {
  if (p.size() < kDirectoryEndSize) return "too short for a package";
  const std::size_t end = p.size() - kDirectoryEndSize;
  if (Le(p, end, 4) != kDirectoryEnd) return "no end record at the end";
  if (Le(p, end + 10, 2) != parts.size()) return "the directory does not list the parts";
  std::size_t at = Le(p, end + 16, 4);
  if (at + Le(p, end + 12, 4) != end) return "the directory does not reach the end record";
  for (std::string_view part : parts) {
    if (at + kDirectoryEntrySize > end || Le(p, at, 4) != kDirectoryEntry) return "a directory entry is broken";
    const std::size_t nameLength = Le(p, at + 28, 2);
    if (p.substr(at + kDirectoryEntrySize, nameLength) != part) return "the parts are not in their order";
    at += kDirectoryEntrySize + nameLength + Le(p, at + 30, 2) + Le(p, at + 32, 2);
  }
  return at == end ? std::string() : "the directory holds more than its entries";
}

}  // namespace

std::string PackageFrameProblem(std::string_view package) {
  if (std::string problem = FirstPartProblem(package); !problem.empty()) return problem;
  return DirectoryProblem(package, kParts);
}

std::string DocxFrameProblem(std::string_view package) {
  if (package.size() < kLocalHeaderSize || Le(package, 0, 4) != kLocalHeader) return "no local header at the start";
  return DirectoryProblem(package, kDocxParts);
}
