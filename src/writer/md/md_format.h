// The table of formats' row of Markdown.
#pragma once

#include "writer/document_formats.h"
#include "writer/md/md_writer.h"

inline constexpr FormatRow kMdFormat = {
    .format = DocumentFormat::Md,
    .name = "md",
    .title = "Markdown",
    .dosTitle = "Markdown",
    .extensions = {"md", ""},
    .dosExtension = "",
    .help = "Markdown with footnotes",
    .dosChoice = "",
    .buildPackage = "",
    .unixOnly = true,
    .make = Make<MdWriter>};
