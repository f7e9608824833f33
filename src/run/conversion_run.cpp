// Opens both files, settles the settings, picks the document's writer and
// runs the conversion, then puts the document in place and reports completion.
#include "run/conversion_run.h"

#include <optional>
#include <string>
#include <string_view>

#include "conversion/conversion_context.h"
#include "conversion/driver.h"
#include "host/output_file.h"
#include "host/run_end.h"
#include "run/file_names.h"
#include "run/run_context.h"
#include "settings/settle_settings.h"
#include "writer/make_writer.h"

namespace {

// The output's extension that chooses a format of its own, in any case; any
// other extension gets the WordPerfect version the settings name.
std::optional<DocumentFormat> FormatNamedBy(const ShortString& outputName) {
  const std::string_view name = outputName.View();
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const FormatRow* named = FormatOfDosExtension(name.substr(dot + 1));
  if (!named) return std::nullopt;
  return named->format;
}

// The outline's file name without its drive and folders, for a page's title.
std::string_view OutlineName(const ShortString& inputName) {
  const std::string_view name = inputName.View();
  const std::size_t slash = name.find_last_of("\\:");
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

DocumentFormat FormatFor(const ConversionSettings& settings, const ShortString& outputName) {
  if (const std::optional<DocumentFormat> named = FormatNamedBy(outputName)) return *named;
  return settings.version == WpVersion::Wp50 ? DocumentFormat::Wp5 : DocumentFormat::Wp42;
}

void RunConversion(RunContext& ctx) {
  // A format this build lacks is refused before any file is touched; the
  // name alone decides that, before the settings are settled.
  const std::optional<DocumentFormat> named = FormatNamedBy(ctx.outputName);
  if (named) RefuseUnbuiltFormat(*named, ctx.console);
  OpenFiles(ctx);
  SettleSettings({ctx.params, ctx.drives, ctx.console}, ctx.settings);
  ctx.writer = MakeWriter(FormatFor(ctx.settings, ctx.outputName), ctx.outFile, ctx.console, OutlineName(ctx.inputName),
                          ctx.settings.language);
  ConversionContext cc{ctx.settings, ctx.inFile, *ctx.writer, ctx.console, {}, {}, {}, {}};
  ConvertStructuredFile(cc);
  CloseTextInput(ctx.inFile);
  // "DONE" tells that the document is in place.
  CommitOutput(ctx.outFile);
  ConsoleWriteLine(ctx.console, "\aDONE");
  ctx.writer->ShowFinishNotice();
}
