// The outline's title as plain words, gathered from the title's text as a
// writer meets it, for the formats that name a document by its title.
#pragma once

#include <string>
#include <string_view>

struct DocumentTitle {
  std::string gathered;
};

// Adds text of the title: control bytes are dropped and a tab is a blank.
// With ascii, bytes beyond ASCII are dropped too (they are the outline's
// marks, not its characters).
void NoteTitle(DocumentTitle& title, std::string_view utf8, bool ascii = false);

// The title's words with one blank between them, cut at a character so that
// it holds at most limit bytes; empty when the title had no words.
std::string TitleWords(const DocumentTitle& title, std::size_t limit);

// A name as UTF-8: a host name that is UTF-8 stays as it is, and a DOS
// name's high bytes are code page 437 characters.
std::string NameAsUtf8(std::string_view name);
