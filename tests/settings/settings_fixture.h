// A fresh run context with a memory console and drive C on a temporary
// folder, for driving the settings routines in-process.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/run_end.h"
#include "run/run_context.h"
#include "settings/command_options.h"
#include "settings/config_file.h"
#include "settings/settle_settings.h"
#include "support/process_runner.h"

// The settings routines on a run's own sources.
inline void ReadOptions(RunContext& c) { ReadCommandOptions(c.params, c.console, c.settings); }
inline void ReadConfig(RunContext& c) { ReadConfigFile(c.drives, c.console, c.settings); }
inline void Settle(RunContext& c) { SettleSettings({c.params, c.drives, c.console}, c.settings); }

struct SettingsRun {
  TempDir dir;
  std::unique_ptr<RunContext> ctx = std::make_unique<RunContext>();

  // options follow the run mode and the two names; typed is what the user types.
  explicit SettingsRun(const std::vector<std::string>& options = {}, const std::string& typed = {}) {
    ctx->params = {"1", "IN.TXT", "OUT.WP"};
    ctx->params.insert(ctx->params.end(), options.begin(), options.end());
    ctx->drives.folder['C' - 'A'] = dir.path;
    ctx->drives.hostCwd = dir.path;
    ConsoleStartMemory(ctx->console, typed);
  }

  void WriteConfig(const std::string& contents, const std::string& name = "zirno.cnf") {
    WriteFile(dir / name, contents);
  }

  // The exit code when the routine ends the run, -1 when it returns.
  template <typename Routine>
  int Run(Routine routine) {
    try {
      routine(*ctx);
    } catch (const RunEnd& end) {
      pauses = end.pauses;
      return end.exitCode;
    }
    return -1;
  }
  // The end asks for the pause after a stop.
  bool pauses = false;

  const ConversionSettings& settings() const { return ctx->settings; }
  const std::string& screen() const { return ctx->console.output; }
};
