// Run mode 1's conversion: the structured file's lines in, the document
// written through its writer.
#pragma once

struct ConversionContext;

// The conversion once both files are open and the settings are final.
// Returns when the document is finished; a stop ends the run instead.
void ConvertStructuredFile(ConversionContext& cc);
