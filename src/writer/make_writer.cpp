// Builds the writer of the format chosen for a run.
#include "writer/make_writer.h"

#include <string>

#include "host/run_end.h"
#include "writer/html/html_writer.h"
#include "writer/odt_available.h"
#include "writer/wp/wp42_writer.h"
#include "writer/wp/wp5_writer.h"
#ifdef ZIRNO_HAVE_ODT
#include "writer/odt/odt_writer.h"
#endif

bool CanWrite(DocumentFormat format) { return format != DocumentFormat::Odt || kOdtAvailable; }

const char* PackageFor(DocumentFormat) { return kOdtBuildPackage; }

namespace {

[[noreturn]] void StopUnbuilt(DocumentFormat format, Console& console) {
  ConsoleWriteLine(console, std::string("\aThis ZIRNO was built without OpenDocument output; install ") +
                                PackageFor(format) + " and build it again.");
  Abort(console);
}

}  // namespace

void RefuseUnbuiltFormat(DocumentFormat format, Console& console) {
  if (!CanWrite(format)) StopUnbuilt(format, console);
}

std::unique_ptr<DocumentWriter> MakeWriter(DocumentFormat format, ByteFile& file, Console& console,
                                           std::string_view outlineName, std::string_view language) {
  switch (format) {
    case DocumentFormat::Wp42: return std::make_unique<Wp42Writer>(file, console);
    case DocumentFormat::Wp5: return std::make_unique<Wp5Writer>(file, console);
#ifdef ZIRNO_HAVE_ODT
    case DocumentFormat::Odt: return std::make_unique<OdtWriter>(file, console, outlineName, language);
#else
    case DocumentFormat::Odt: break;
#endif
    case DocumentFormat::Html: return std::make_unique<HtmlWriter>(file, console, outlineName, language);
  }
  // A format this build lacks has no writer to stand in for it.
  StopUnbuilt(format, console);
}
