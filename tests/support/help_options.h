// The long options that a text (the help) names, found by a plain scan.
#pragma once

#include <cctype>
#include <string>
#include <vector>

struct NamedOption {
  std::string name;      // without its dashes
  bool noForm = false;   // written "--[no-]name"
};

// Every "--name" and "--[no-]name" of the text, in its order.
inline std::vector<NamedOption> LongOptionsOf(const std::string& text) {
  std::vector<NamedOption> options;
  const std::string noForm = "[no-]";
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
    std::size_t start = at + 2;
    NamedOption option;
    if (text.compare(start, noForm.size(), noForm) == 0) {
      option.noForm = true;
      start += noForm.size();
    }
    std::size_t end = start;
    while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
    if (end - start < 2 || text[start] == '-') continue;
    option.name = text.substr(start, end - start);
    options.push_back(option);
  }
  return options;
}
