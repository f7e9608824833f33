// Checks that a document body is a well-formed sequence of the WordPerfect
// codes the converter writes, so that a stray byte from the outline or a
// broken size field shows up without a reader.
#pragma once

#include <string>
#include <string_view>

// Empty when well formed; otherwise what is wrong and at which offset.
std::string CheckWp5Body(std::string_view body);
std::string CheckWp42Body(std::string_view body);
