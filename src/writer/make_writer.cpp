// Builds the writer of the format chosen for a run.
#include "writer/make_writer.h"

#include "writer/wp42_writer.h"
#include "writer/wp5_writer.h"

std::unique_ptr<DocumentWriter> MakeWriter(DocumentFormat format, ByteFile& file, Console& console) {
  switch (format) {
    case DocumentFormat::Wp5: return std::make_unique<Wp5Writer>(file, console);
    case DocumentFormat::Wp42: break;
  }
  return std::make_unique<Wp42Writer>(file, console);
}
