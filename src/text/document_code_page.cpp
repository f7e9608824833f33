// Lends the free bytes of a document to its characters, and numbers the
// characters that come after the free bytes are spent.
#include "text/document_code_page.h"

#include "text/utf8_cp437.h"

namespace {

constexpr int kFirstHighByte = 0x80;
constexpr int kLastHighByte = 0xFE;

// An underline character beyond ASCII takes its code page 437 byte where
// that is free, else the first free byte; either way the byte is no longer
// free, so that no character is lent it.
int LendUnderline(DocumentCodePage& page, char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  const int own = Cp437ByteOf(c);
  int byte = own >= kFirstHighByte && own <= kLastHighByte && page.free[static_cast<std::size_t>(own)] ? own : -1;
  for (int b = kFirstHighByte; byte < 0 && b <= kLastHighByte; ++b)
    if (page.free[static_cast<std::size_t>(b)]) byte = b;
  // Every high byte a mark or taken: the character cannot be told apart.
  if (byte < 0) return -1;
  page.free[static_cast<std::size_t>(byte)] = false;
  page.characters[static_cast<std::size_t>(byte)] = c;
  return byte;
}

bool Lendable(const DocumentCodePage& page, int b) {
  const auto at = static_cast<std::size_t>(b);
  return page.free[at] && page.characters[at] == 0 && b != page.carrier;
}

std::uint32_t Lend(DocumentCodePage& page, char32_t c) {
  int byte = Cp437ByteOf(c);
  if (byte < kFirstHighByte || byte > kLastHighByte || !Lendable(page, byte)) {
    while (page.nextFree <= kLastHighByte && !Lendable(page, page.nextFree)) ++page.nextFree;
    byte = page.nextFree <= kLastHighByte ? page.nextFree : -1;
  }
  if (byte >= 0) {
    page.characters[static_cast<std::size_t>(byte)] = c;
    return static_cast<std::uint32_t>(byte);
  }
  const std::size_t room = page.digits.size() * page.digits.size();
  if (page.carried.size() >= room) return kReplaced;
  page.carried.push_back(c);
  return kCarried + static_cast<std::uint32_t>(page.carried.size() - 1);
}

std::uint32_t& CodeSlot(DocumentCodePage& page, char32_t c) {
  return c < page.directCodes.size() ? page.directCodes[c] : page.codes[c];
}

}  // namespace

void SettleCodePage(DocumentCodePage& page) {
  page.underlineOnByte = LendUnderline(page, page.underlineOnCharacter);
  page.underlineOffByte = LendUnderline(page, page.underlineOffCharacter);
  page.carrier = 0;
  page.digits.clear();
  // The carrier is the last free byte, the digits all the others.
  for (int b = kLastHighByte; b >= kFirstHighByte; --b) {
    if (!page.free[static_cast<std::size_t>(b)]) continue;
    if (page.carrier == 0) page.carrier = static_cast<std::uint8_t>(b);
    else page.digits.insert(page.digits.begin(), static_cast<std::uint8_t>(b));
  }
  page.digitValue.fill(0);
  for (std::size_t i = 0; i < page.digits.size(); ++i) page.digitValue[page.digits[i]] = static_cast<std::uint8_t>(i + 1);
}

std::uint32_t CodeOf(DocumentCodePage& page, char32_t c) {
  std::uint32_t& slot = CodeSlot(page, c);
  if (slot == 0) slot = page.shows && !page.shows(c) ? kReplaced : Lend(page, c);
  return slot;
}

char32_t CarriedCharacter(const DocumentCodePage& page, std::uint8_t high, std::uint8_t low) {
  const int h = page.digitValue[high];
  const int l = page.digitValue[low];
  if (h == 0 || l == 0) return 0;
  const auto n = static_cast<std::size_t>(h - 1) * page.digits.size() + static_cast<std::size_t>(l - 1);
  return n < page.carried.size() ? page.carried[n] : 0;
}
