// Builds the writer of the format chosen for a run.
#include "writer/make_writer.h"

#include "writer/html/html_writer.h"
#include "writer/odt_available.h"
#include "writer/wp42_writer.h"
#include "writer/wp5_writer.h"
#ifdef ZIRNO_HAVE_ODT
#include "writer/odt_writer.h"
#endif

bool CanWrite(DocumentFormat format) { return format != DocumentFormat::Odt || kOdtAvailable; }

const char* PackageFor(DocumentFormat) { return kOdtBuildPackage; }

std::unique_ptr<DocumentWriter> MakeWriter(DocumentFormat format, ByteFile& file, Console& console,
                                           std::string_view outlineName) {
  switch (format) {
    case DocumentFormat::Html: return std::make_unique<HtmlWriter>(file, console, outlineName);
    case DocumentFormat::Wp5: return std::make_unique<Wp5Writer>(file, console);
#ifdef ZIRNO_HAVE_ODT
    case DocumentFormat::Odt: return std::make_unique<OdtWriter>(file, console);
#else
    case DocumentFormat::Odt: break;
#endif
    case DocumentFormat::Wp42: break;
  }
  return std::make_unique<Wp42Writer>(file, console);
}
