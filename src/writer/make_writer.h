// The one place where a document format becomes its writer, as its row in
// the format table says.
#pragma once

#include <memory>
#include <string_view>

#include "host/console.h"
#include "host/files.h"
#include "writer/document_formats.h"
#include "writer/document_writer.h"

// Whether this build can write the format.
bool CanWrite(DocumentFormat format);
// The package to install and build with, for a format this build lacks.
std::string_view PackageFor(DocumentFormat format);
// Stops the run, naming the package, when this build cannot write the
// format; before any file is touched, a run asked for it leaves none behind.
void RefuseUnbuiltFormat(DocumentFormat format, Console& console);

// The writer of the format. A format this build lacks is refused as
// RefuseUnbuiltFormat refuses it: no other format's writer stands in.
// outlineName names the outline for a format that shows it when the outline
// has no title of its own (a page's title); language is the language tag of
// a format that records it.
std::unique_ptr<DocumentWriter> MakeWriter(DocumentFormat format, ByteFile& file, Console& console,
                                           std::string_view outlineName = {}, std::string_view language = "en");
