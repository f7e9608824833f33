// Reads the configuration file line by line into the conversion settings, or
// stops the run at its first bad line.
#include "settings/config_file.h"

#include "host/files.h"
#include "host/run_end.h"
#include "settings/setting_keys.h"

namespace {

constexpr int kKeyFieldLength = 3;
constexpr int kSubLetter = 1;
constexpr int kKeyLetter = 2;

// Closes the file on every way out, a bad line and a read failure included.
struct OpenConfigFile {
  TextInput in;
  ~OpenConfigFile() { CloseTextInput(in); }
};

// One part of the current line into field, up to max characters.
bool ReadField(TextInput& in, ShortString& field, int max) {
  bool lineEnded = false;
  field.SetLength(ReadLinePart(in, &field[1], max, lineEnded));
  return lineEnded;
}

// Characters past the value field are ignored.
void SkipRestOfLine(TextInput& in) {
  ShortString rest;
  while (!ReadField(in, rest, kLineCapacity)) {
  }
}

[[noreturn]] void ReportBadConfigLine(Console& con, const ShortString& keyField, const ShortString& valueField) {
  ConsoleWriteLine(con, "\aError in configuration file.  Bad line is:");
  ConsoleWriteLine(con, keyField.Str() + valueField.Str());
  EndRun(3, EndKind::Stopped);
}

void TakeConfigLine(Console& con, ConversionSettings& s, const ShortString& keyField, ShortString& valueField) {
  if (keyField.Len() < kKeyLetter) ReportBadConfigLine(con, keyField, valueField);
  ShortString letters = keyField;
  UpperString(letters);
  SettingKey key = FindSettingKey(letters[kKeyLetter], letters[kSubLetter]);
  if (key == SettingKey::None || key == SettingKey::ConfigFile) ReportBadConfigLine(con, keyField, valueField);
  if (IsGiven(s, key)) return;
  if (!ApplySettingValue(con, s, key, valueField, ValueSource::ConfigLine)) ReportBadConfigLine(con, keyField, valueField);
  if (key == SettingKey::Version) s.versionInConfigFile = true;
  // Underline characters and the version stay open to later lines; only an
  // option fixes them for good.
  if (key != SettingKey::UnderlineOn && key != SettingKey::UnderlineOff && key != SettingKey::Version)
    MarkGiven(s, key);
}

}  // namespace

void ReadConfigFile(const Drives& drives, Console& con, ConversionSettings& settings) {
  OpenConfigFile file;
  int failure = 0;
  if (!OpenTextInput(file.in, drives, settings.configFileName.View(), failure)) {
    // Only a file that is not there is no error: one that is there but cannot
    // be opened would silently lose its settings.
    if (failure == kFileNotFound || failure == kPathNotFound) return;
    FailRun(failure);
  }
  std::int64_t lineNumber = 0;
  ReadConfigLines(file.in, con, settings, lineNumber);
}

void ReadConfigLines(TextInput& in, Console& con, ConversionSettings& settings, std::int64_t& lineNumber) {
  ShortString keyField{kKeyFieldLength};
  ShortString valueField{kLineCapacity};
  for (lineNumber = 1; !TextInputAtEnd(in); ++lineNumber) {
    valueField.SetLength(0);
    if (!ReadField(in, keyField, kKeyFieldLength) && !ReadField(in, valueField, kLineCapacity)) SkipRestOfLine(in);
    if (keyField.Empty()) continue;
    TakeConfigLine(con, settings, keyField, valueField);
  }
}
