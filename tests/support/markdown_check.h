// What a Markdown document must be, whatever the outline: UTF-8 throughout,
// and each footnote mark of main text defined once, in order, after it.
#pragma once

#include <string>
#include <string_view>

// Empty when the document is sound; else what is wrong.
std::string MarkdownProblem(std::string_view document);
