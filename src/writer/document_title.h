// The document's title for the formats that name it in a head of their own
// (a page's title, an outline file's title): the words of the outline's
// title lines, or the outline's name where it has none.
#pragma once

#include <string>
#include <string_view>

// A name as UTF-8: a host name that is UTF-8 stays as it is, and a DOS
// name's high bytes are code page 437 characters.
std::string NameAsUtf8(std::string_view name);

// Adds the title's UTF-8 text to gathered, enough of it for TitleText;
// ascii drops what is beyond ASCII.
void GatherTitle(std::string& gathered, std::string_view utf8, bool ascii = false);

// The gathered words with one blank between them, cut at a character; the
// outline's name, or "Outline", when nothing was gathered.
std::string TitleText(std::string_view gathered, std::string_view outlineName);
