// Which components of a name DOS refuses: reserved characters and the names
// of its devices, which no file on a DOS disk can carry.
#include "host/dos_names.h"

#include <array>

namespace {

constexpr std::string_view kReservedCharacters = "*?<>|\"+=;,[]:";
constexpr char kFirstPrintable = 0x20;

constexpr std::array<std::string_view, 11> kDeviceNames = {
    "CON", "PRN", "AUX", "NUL", "COM1", "COM2", "COM3", "COM4", "LPT1", "LPT2", "LPT3",
};

bool IsDeviceName(std::string_view base) {
  for (std::string_view device : kDeviceNames)
    if (EqualIgnoringCase(base, device)) return true;
  return false;
}

}  // namespace

bool DosRefusesComponent(std::string_view component) {
  for (char c : component) {
    // Bytes from 0x80 are code-page characters, which DOS names may hold.
    if (static_cast<unsigned char>(c) < kFirstPrintable) return true;
    if (kReservedCharacters.find(c) != std::string_view::npos) return true;
  }
  // A device keeps its name whatever extension follows: NUL.WP is NUL.
  return IsDeviceName(component.substr(0, component.find('.')));
}
