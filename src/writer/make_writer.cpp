// Builds the writer of the format chosen for a run.
#include "writer/make_writer.h"

#include <string>

#include "host/run_end.h"

bool CanWrite(DocumentFormat format) { return RowOf(format).make != nullptr; }

std::string_view PackageFor(DocumentFormat format) { return RowOf(format).buildPackage; }

namespace {

[[noreturn]] void StopUnbuilt(DocumentFormat format, Console& console) {
  ConsoleWriteLine(console, "\aThis ZIRNO was built without " + std::string(RowOf(format).dosTitle) + " output; install " +
                                std::string(PackageFor(format)) + " and build it again.");
  Abort(console);
}

}  // namespace

void RefuseUnbuiltFormat(DocumentFormat format, Console& console) {
  if (!CanWrite(format)) StopUnbuilt(format, console);
}

std::unique_ptr<DocumentWriter> MakeWriter(DocumentFormat format, ByteFile& file, Console& console,
                                           std::string_view outlineName, std::string_view language) {
  // A format this build lacks has no writer to stand in for it.
  if (!CanWrite(format)) StopUnbuilt(format, console);
  return RowOf(format).make(file, console, outlineName, language);
}
