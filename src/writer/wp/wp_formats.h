// The table of formats' rows of WordPerfect 4.2 and 5.0.
#pragma once

#include "writer/document_formats.h"
#include "writer/wp/wp42_writer.h"
#include "writer/wp/wp5_writer.h"

inline constexpr FormatRow kWp42Format = {
    .format = DocumentFormat::Wp42,
    .name = "wp42",
    .title = "WordPerfect 4.2",
    .dosTitle = "WordPerfect 4.2",
    .extensions = {"wp", ""},
    .dosExtension = "",
    .help = "WordPerfect 4.2",
    .dosChoice = "/xR=42",
    .buildPackage = "",
    .make = Make<Wp42Writer>};

inline constexpr FormatRow kWp5Format = {
    .format = DocumentFormat::Wp5,
    .name = "wp5",
    .title = "WordPerfect 5.0",
    .dosTitle = "WordPerfect 5.0",
    .extensions = {"wp5", ""},
    .dosExtension = "",
    .help = "WordPerfect 5.0",
    .dosChoice = "/xR=50",
    .buildPackage = "",
    .make = Make<Wp5Writer>};
