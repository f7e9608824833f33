// Character transformation: a delivered line of the structured file in, the
// bytes of its WordPerfect 4.2 or 5.0 text out, with every mark made a code.
#include "conversion/transform.h"

#include <algorithm>
#include <array>

#include "host/console.h"
#include "run/run_context.h"
#include "writer/wp_codes.h"

namespace {

using Units = std::vector<TransformUnit>;

// Marks of the structured file.
constexpr std::uint8_t Blank = 0x20;
constexpr std::uint8_t Hyphen = 0x2D;
constexpr std::uint8_t CommandChar = 0x40;  // "@-" is a soft hyphen
// Holds a hyphen that must stay plain while the dash step decides the others.
// The byte itself in the outline is taken as such a hyphen too.
constexpr std::uint8_t KeepHyphenMark = 0x01;
constexpr std::uint8_t SoftHyphenMark = 0xF7;
constexpr std::uint8_t PlainHyphenMark = 0xF6;
constexpr std::uint8_t HardSpaceMark = 0xFA;
constexpr std::uint8_t SectionMark = 0x15;
constexpr std::uint8_t ParagraphMark = 0x14;
constexpr std::uint8_t SectionMarkHigh = 0xE8;
constexpr std::uint8_t ParagraphMarkHigh = 0xE3;
// Bold, raise and lower are the outline's bytes for WordPerfect 4.2's own
// codes, and so are the two fixed underline marks.
constexpr std::uint8_t BoldOnMark = 0x9D;
constexpr std::uint8_t BoldOffMark = 0x9C;
constexpr std::uint8_t RaiseMark = 0xBE;
constexpr std::uint8_t LowerMark = 0xBF;
constexpr std::uint8_t UnderlineOnMark = Wp42UnderlineOn;
constexpr std::uint8_t UnderlineOffMark = Wp42UnderlineOff;
// Bytes from here on are characters of code page 437 unless they are marks.
constexpr std::uint8_t FirstHighByte = 0x80;
// The outline's no-break space, written as WordPerfect's hard space.
constexpr std::uint8_t NoBreakSpace = 0xFF;

constexpr std::uint8_t ScriptNormal = 0;
constexpr std::uint8_t InSubscript = 1;
constexpr std::uint8_t InSuperscript = 2;

bool IsText(const Units& units, std::size_t i, std::uint8_t c) {
  return i < units.size() && units[i].kind == UnitKind::Text && units[i].byte == c;
}

template <std::size_t N>
void AppendCode(Units& to, const std::array<std::uint8_t, N>& code) {
  for (std::uint8_t b : code) to.push_back({b, UnitKind::Code});
}

// The return bytes are codes from the start: no step may take them for marks
// or characters.
void LoadUnits(Units& units, const ShortString& line) {
  units.clear();
  for (int pos = 1; pos <= line.Len(); ++pos) {
    std::uint8_t c = line[pos];
    bool code = c == HardReturn || c == SoftReturn;
    units.push_back({c, code ? UnitKind::Code : UnitKind::Text});
  }
}

// Every run of two or more hyphens is held: "--" pairs first, then each
// hyphen that follows two held ones.
void HoldHyphenRuns(Units& units) {
  for (std::size_t i = 0; i + 1 < units.size(); ++i) {
    if (IsText(units, i, Hyphen) && IsText(units, i + 1, Hyphen)) {
      units[i].byte = units[i + 1].byte = KeepHyphenMark;
      ++i;
    }
  }
  for (std::size_t i = 0; i + 2 < units.size(); ++i) {
    if (IsText(units, i, KeepHyphenMark) && IsText(units, i + 1, KeepHyphenMark) &&
        IsText(units, i + 2, Hyphen)) {
      units[i + 2].byte = KeepHyphenMark;
      i += 2;
    }
  }
}

void MarkSoftHyphens(Units& units) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (IsText(units, i, CommandChar) && IsText(units, i + 1, Hyphen)) {
      units[kept++] = {SoftHyphenCode, UnitKind::Code};
      ++i;
    } else if (IsText(units, i, SoftHyphenMark)) {
      units[kept++] = {SoftHyphenCode, UnitKind::Code};
    } else {
      units[kept++] = units[i];
    }
  }
  units.resize(kept);
}

// A hyphen beside a blank is a dash, and one at either end of the line may
// be the first or last half of a word split elsewhere: all stay plain.
void HoldHyphensAtEdges(Units& units) {
  for (std::size_t i = 0; i + 1 < units.size(); ++i) {
    if (IsText(units, i, Blank) && IsText(units, i + 1, Hyphen)) units[i + 1].byte = KeepHyphenMark;
  }
  for (std::size_t i = 0; i + 1 < units.size(); ++i) {
    if (IsText(units, i, Hyphen) && IsText(units, i + 1, Blank)) units[i].byte = KeepHyphenMark;
  }
  if (IsText(units, 0, Hyphen)) units[0].byte = KeepHyphenMark;
  if (!units.empty() && IsText(units, units.size() - 1, Hyphen)) units.back().byte = KeepHyphenMark;
}

void DashStep(Units& units) {
  HoldHyphenRuns(units);
  MarkSoftHyphens(units);
  HoldHyphensAtEdges(units);
  for (TransformUnit& unit : units) {
    if (unit.kind != UnitKind::Text) continue;
    if (unit.byte == Hyphen) {
      unit = {HyphenCode, UnitKind::Code};
    } else if (unit.byte == KeepHyphenMark) {
      unit.byte = Hyphen;
    }
  }
}

// Raise and lower open a super- or subscript, or close the one the other
// opened. A second opening of the same kind is dropped with a warning.
void AppendScriptCode(RunContext& ctx, std::uint8_t mark, Units& to) {
  std::uint8_t& state = ctx.transform.ScriptState;
  bool raise = mark == RaiseMark;
  if (state == InSubscript) {
    if (raise) {
      AppendCode(to, Wp5SubscriptOff);
      state = ScriptNormal;
    } else {
      ConsoleWriteLine(ctx.console, "Double Subscripting.  Probable error. Check file.");
    }
  } else if (state == InSuperscript) {
    if (raise) {
      ConsoleWriteLine(ctx.console, "DoubleSuperscipring. Probably error. Check file.");
    } else {
      AppendCode(to, Wp5SuperscriptOff);
      state = ScriptNormal;
    }
  } else {
    AppendCode(to, raise ? Wp5SuperscriptOn : Wp5SubscriptOn);
    state = raise ? InSuperscript : InSubscript;
  }
}

// Returns false for a unit that this version keeps as it is.
bool AppendVersionCode(RunContext& ctx, std::uint8_t mark, Units& to) {
  bool wp5 = ctx.driver.WritingWp5;
  switch (mark) {
    case SectionMark:
    case SectionMarkHigh:
      if (wp5) AppendCode(to, Wp5SectionSign);
      else AppendCode(to, Wp42SectionSign);
      return true;
    case ParagraphMark:
    case ParagraphMarkHigh:
      if (wp5) AppendCode(to, Wp5ParagraphSign);
      else AppendCode(to, Wp42ParagraphSign);
      return true;
    case BoldOnMark:
      if (wp5) AppendCode(to, Wp5BoldOn);
      return wp5;
    case BoldOffMark:
      if (wp5) AppendCode(to, Wp5BoldOff);
      return wp5;
    case RaiseMark:
    case LowerMark:
      if (wp5) AppendScriptCode(ctx, mark, to);
      return wp5;
    default:
      return false;
  }
}

// Signs, and for 5.0 bold and scripts; the codes grow the line, so the
// result is built beside it.
void VersionStep(RunContext& ctx) {
  TransformState& t = ctx.transform;
  t.scratch.clear();
  for (const TransformUnit& unit : t.units) {
    if (unit.kind != UnitKind::Text || !AppendVersionCode(ctx, unit.byte, t.scratch)) t.scratch.push_back(unit);
  }
  t.units.swap(t.scratch);
}

// The hyphen written for 0xF6 comes after the dash step and so stays plain.
void MarkHardSpacesAndPlainHyphens(Units& units) {
  for (TransformUnit& unit : units) {
    if (unit.kind != UnitKind::Text) continue;
    if (unit.byte == HardSpaceMark) {
      unit = {HardSpaceCode, UnitKind::Code};
    } else if (unit.byte == PlainHyphenMark) {
      unit.byte = Hyphen;
    }
  }
}

void MarkUnderlineCharacters(Units& units, std::uint8_t on, std::uint8_t off) {
  for (TransformUnit& unit : units) {
    if (unit.kind != UnitKind::Text) continue;
    if (unit.byte == on) {
      unit.kind = UnitKind::UnderlineOn;
    } else if (unit.byte == off) {
      unit.kind = UnitKind::UnderlineOff;
    }
  }
}

void AppendUnderline(std::string& out, bool on, bool wp5) {
  if (!wp5) {
    out.push_back(static_cast<char>(on ? Wp42UnderlineOn : Wp42UnderlineOff));
    return;
  }
  const auto& code = on ? Wp5UnderlineOn : Wp5UnderlineOff;
  out.append(reinterpret_cast<const char*>(code.data()), code.size());
}

// Any byte that no step took for a mark is a character of the outline and
// is written as the same character.
void AppendCharacter(std::string& out, std::uint8_t c, bool wp5) {
  bool wp42Code = !wp5 && (c == BoldOnMark || c == BoldOffMark || c == RaiseMark || c == LowerMark);
  if (c < FirstHighByte || wp42Code) {
    out.push_back(static_cast<char>(c));
  } else if (c == NoBreakSpace) {
    out.push_back(static_cast<char>(HardSpaceCode));
  } else if (wp5) {
    const Wp5Char& ch = Wp5Cp437Chars[c - FirstHighByte];
    for (std::uint8_t b : {Wp5ExtendedChar, ch.number, ch.set, Wp5ExtendedChar}) out.push_back(static_cast<char>(b));
  } else {
    for (std::uint8_t b : {Wp42ExtendedChar, c, Wp42ExtendedChar}) out.push_back(static_cast<char>(b));
  }
}

// Makes the underline codes alternate strictly, going on from the state of
// the current context, and writes every unit as document bytes. An on code
// while on gets an off code before it, an off code while off an on code.
void WriteOutput(RunContext& ctx) {
  TransformState& t = ctx.transform;
  bool wp5 = ctx.driver.WritingWp5;
  bool& open = t.UnderlineOpen[ctx.reader.InFootnote != 0];
  t.output.clear();
  for (const TransformUnit& unit : t.units) {
    UnitKind kind = unit.kind;
    if (kind == UnitKind::Text && unit.byte == UnderlineOnMark) kind = UnitKind::UnderlineOn;
    if (kind == UnitKind::Text && unit.byte == UnderlineOffMark) kind = UnitKind::UnderlineOff;
    switch (kind) {
      case UnitKind::Code:
        t.output.push_back(static_cast<char>(unit.byte));
        break;
      case UnitKind::Text:
        AppendCharacter(t.output, unit.byte, wp5);
        break;
      case UnitKind::UnderlineOn:
        if (open) AppendUnderline(t.output, false, wp5);
        AppendUnderline(t.output, true, wp5);
        open = true;
        break;
      case UnitKind::UnderlineOff:
        if (!open) AppendUnderline(t.output, true, wp5);
        AppendUnderline(t.output, false, wp5);
        open = false;
        break;
    }
  }
}

}  // namespace

const std::string& TransformLine(RunContext& ctx, const ShortString& line) {
  TransformState& t = ctx.transform;
  LoadUnits(t.units, line);
  DashStep(t.units);
  VersionStep(ctx);
  MarkHardSpacesAndPlainHyphens(t.units);
  MarkUnderlineCharacters(t.units, ctx.settings.UnderlineOnFlag, ctx.settings.UnderlineOffFlag);
  WriteOutput(ctx);
  return t.output;
}
