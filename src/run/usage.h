// What a lone --help, -h, /? or --version asks for: the usage text of both
// faces or the version line, shown instead of a run.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The text to print for the parameters, or nothing when they ask for a run.
std::optional<std::string> InfoRequested(const std::vector<std::string>& params);

std::string UsageText();
std::string VersionLine();
