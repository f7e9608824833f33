// Run mode 1 from both names to "DONE": the files, the settings, the writer
// of the chosen format, the conversion and its end.
#pragma once

#include "settings/conversion_settings.h"
#include "text/short_string.h"
#include "writer/make_writer.h"

struct RunContext;

// The one choice of the document's format: OpenDocument when the completed
// output name's extension (after its last full stop) is ODT in any case,
// HTML when it is HTM, else the WordPerfect version the settings name.
DocumentFormat FormatFor(const ConversionSettings& settings, const ShortString& outputName);

// Returns after "DONE"; a stop ends the run instead.
void RunConversion(RunContext& ctx);
