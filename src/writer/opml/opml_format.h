// The table of formats' row of OPML outlines.
#pragma once

#include "writer/document_formats.h"
#include "writer/opml/opml_writer.h"

inline constexpr FormatRow kOpmlFormat = {
    .format = DocumentFormat::Opml,
    .name = "opml",
    .title = "OPML",
    .dosTitle = "OPML",
    .extensions = {"opml", ""},
    .dosExtension = "",
    .help = "an outline for outliners",
    .dosChoice = "",
    .buildPackage = "",
    .unixOnly = true,
    .make = MakeTitled<OpmlWriter>};
