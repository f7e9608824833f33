// The one place where a document format becomes its writer.
#pragma once

#include <memory>

#include "host/console.h"
#include "host/files.h"
#include "writer/document_writer.h"

enum class DocumentFormat { Wp42, Wp5 };

std::unique_ptr<DocumentWriter> MakeWriter(DocumentFormat format, ByteFile& file, Console& console);
