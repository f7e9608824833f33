// The names that DOS's file system refuses: one component of a name in, and
// whether DOS would refuse to find or create an entry of that name.
#pragma once

#include <string_view>

#include "text/ascii_case.h"

// DOS names ignore the case of ASCII letters, and only of those.
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

// True for a component with a wildcard, a reserved character (* ? < > | " +
// = ; , [ ]), a control character or a colon, and for the device names
// CON, PRN, AUX, NUL, COM1-COM4 and LPT1-LPT3, with any extension.
bool DosRefusesComponent(std::string_view component);
