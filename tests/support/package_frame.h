// Checks the frame of an OpenDocument or Word package by the ZIP format's own
// records, without a ZIP library: cheap enough for every run of a fuzzer.
#pragma once

#include <string>
#include <string_view>

// Empty when the package begins with its "mimetype" part, stored and
// holding the media type of text, and ends with a directory of the five
// parts, in their order, that fills the file up to its end record; else
// what is wrong. For packages below 4 GB, whose records need no ZIP64.
std::string PackageFrameProblem(std::string_view package);
// Empty when a Word package begins with a local header and ends with a
// directory of its nine parts, in their order; else what is wrong.
std::string DocxFrameProblem(std::string_view package);
