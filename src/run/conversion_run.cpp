// Opens both files, settles the settings, picks the document's writer and
// runs the conversion, then closes the files and reports completion.
#include "run/conversion_run.h"

#include "conversion/conversion_context.h"
#include "conversion/driver.h"
#include "host/dos_names.h"
#include "run/file_names.h"
#include "run/run_context.h"
#include "settings/settle_settings.h"
#include "writer/make_writer.h"

namespace {

bool NamesOpenDocument(const ShortString& outputName) {
  const std::string_view name = outputName.View();
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && EqualIgnoringCase(name.substr(dot + 1), "ODT");
}

}  // namespace

DocumentFormat FormatFor(const ConversionSettings& settings, const ShortString& outputName) {
  if (NamesOpenDocument(outputName)) return DocumentFormat::Odt;
  return settings.Version == WpVersion::Wp50 ? DocumentFormat::Wp5 : DocumentFormat::Wp42;
}

void RunConversion(RunContext& ctx) {
  // A format this build lacks is refused before any file is touched; the
  // name alone decides that, before the settings are settled.
  if (NamesOpenDocument(ctx.OutputName)) RefuseUnbuiltFormat(DocumentFormat::Odt, ctx.console);
  OpenFiles(ctx);
  SettleSettings({ctx.params, ctx.drives, ctx.console}, ctx.settings);
  ctx.writer = MakeWriter(FormatFor(ctx.settings, ctx.OutputName), ctx.OutFile, ctx.console);
  ConversionContext cc{ctx.settings, ctx.InFile, *ctx.writer, ctx.console, {}, {}, {}, {}};
  ConvertStructuredFile(cc);
  CloseTextInput(ctx.InFile);
  CloseByteFile(ctx.OutFile);
  ConsoleWriteLine(ctx.console, "\aDONE");
  ctx.writer->ShowFinishNotice();
}
