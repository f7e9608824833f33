// The names that DOS's file system refuses: one component of a name in, and
// whether DOS would refuse to find or create an entry of that name.
#pragma once

#include <string_view>

// True for a component with a wildcard, a reserved character (* ? < > | " +
// = ; , [ ]), a control character or a colon, and for the device names
// CON, PRN, AUX, NUL, COM1-COM4 and LPT1-LPT3, with any extension.
bool DosRefusesComponent(std::string_view component);
