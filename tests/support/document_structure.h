// Checks that a document body is a well-formed sequence of the WordPerfect
// codes the converter writes, so that a stray byte from the outline or a
// broken size field shows up without a reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Empty when well formed; otherwise what is wrong and at which offset.
std::string CheckWp5Body(std::string_view body);
std::string CheckWp42Body(std::string_view body);

// The paragraph structure of a document body, the same for both versions:
// its returns, its paragraph codes (tab, indents and their end, spacing,
// protection, centring, paragraph numbers with their level byte) and its
// footnotes' boundaries, one name each; text and attributes left out.
std::vector<std::string> ParagraphStructure5(std::string_view body);
std::vector<std::string> ParagraphStructure42(std::string_view body);
