// The small escaping writer of the page: outline text and attribute values
// in, HTML text out.
#pragma once

#include <string>
#include <string_view>

#include "writer/html/html_markup.h"

// Bytes below 0x80 as text: <, > and & escaped, the tab kept, and the other
// control bytes dropped, since HTML text cannot hold them. Returns the last
// byte kept, or 0 when none was.
char AppendHtmlText(Markup& out, std::string_view bytes);
// A value for an attribute in double quotes: the text's escapes and ".
void AppendHtmlAttribute(std::string& out, std::string_view utf8);
