// Reads an OPML outline with code that shares nothing with ZIRNO's writer:
// a strict check of the markup ZIRNO writes, and its outline elements.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Empty when the outline is whole: the XML declaration, one opml element
// with a head holding a title and a body holding one outline element at
// least, every element closed in the order opened, attributes quoted, only
// the character references ZIRNO writes, UTF-8 without control characters,
// nothing after </opml>.
std::string OpmlProblem(std::string_view document);

struct OpmlOutline {
  int depth = 0;  // 1 for an outline right in the body
  std::string text;
  std::string note;  // "_note", references decoded: "&#10;" is a line end
};

// Every outline element, in document order; the head's title in title.
std::vector<OpmlOutline> ReadOpml(std::string_view document, std::string* title = nullptr);
