// The table of formats' row of web pages.
#pragma once

#include "writer/document_formats.h"
#include "writer/html/html_writer.h"

inline constexpr FormatRow kHtmlFormat = {
    .format = DocumentFormat::Html,
    .name = "html",
    .title = "HTML",
    .dosTitle = "HTML",
    .extensions = {"htm", "html"},
    .dosExtension = "HTM",
    .help = "a web page",
    .dosChoice = "",
    .buildPackage = "",
    .make = MakeNamed<HtmlWriter>};
