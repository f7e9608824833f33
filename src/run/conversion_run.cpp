// Opens both files, settles the settings, picks the document's writer and
// runs the conversion, then closes the files and reports completion.
#include "run/conversion_run.h"

#include "conversion/conversion_context.h"
#include "conversion/driver.h"
#include "run/file_names.h"
#include "run/run_context.h"
#include "settings/settle_settings.h"
#include "writer/make_writer.h"

DocumentFormat FormatFor(const ConversionSettings& settings, const ShortString&) {
  return settings.Version == WpVersion::Wp50 ? DocumentFormat::Wp5 : DocumentFormat::Wp42;
}

void RunConversion(RunContext& ctx) {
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
