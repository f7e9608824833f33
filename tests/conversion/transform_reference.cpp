// The multi-pass transformation the one-pass one replaced, kept to prove them equal.
#include <string>
#include <vector>
// Character transformation: a delivered line of the structured file in, each
// of its marks decided and told to the document writer with its text.

#include "conversion/conversion_context.h"
#include "conversion/marks.h"

namespace {

enum class UnitKind : std::uint8_t {
  Text, Hyphen, SoftHyphen, HardSpace, SectionSign, ParagraphSign, BoldOn, BoldOff, Raise, Lower,
  UnderlineOn, UnderlineOff, HardReturn, SoftReturn,
};
struct TransformUnit {
  std::uint8_t byte;
  UnitKind kind;
};
using Units = std::vector<TransformUnit>;

struct ReferenceState {
  bool UnderlineOpen[2] = {false, false};
  std::vector<TransformUnit> units;
  std::string text;
};
ReferenceState& State() {
  static ReferenceState state;
  return state;
}

bool IsText(const Units& units, std::size_t i, std::uint8_t c) {
  return i < units.size() && units[i].kind == UnitKind::Text && units[i].byte == c;
}

// The return bytes are decided from the start: no step may take them for
// marks or characters.
void LoadUnits(Units& units, const ShortString& line) {
  units.clear();
  for (int pos = 1; pos <= line.Len(); ++pos) {
    const std::uint8_t c = line[pos];
    const UnitKind kind = c == HardReturnByte   ? UnitKind::HardReturn
                          : c == SoftReturnByte ? UnitKind::SoftReturn
                                                : UnitKind::Text;
    units.push_back({c, kind});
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
      units[kept++] = {SoftHyphenMark, UnitKind::SoftHyphen};
      ++i;
    } else if (IsText(units, i, SoftHyphenMark)) {
      units[kept++] = {SoftHyphenMark, UnitKind::SoftHyphen};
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
      unit.kind = UnitKind::Hyphen;
    } else if (unit.byte == KeepHyphenMark) {
      unit.byte = Hyphen;
    }
  }
}

// Signs, bold and the script marks are read before the underline
// characters, so that those can never take their bytes.
UnitKind SignOrAttribute(std::uint8_t c) {
  switch (c) {
    case SectionMark:
    case SectionMarkHigh: return UnitKind::SectionSign;
    case ParagraphMark:
    case ParagraphMarkHigh: return UnitKind::ParagraphSign;
    case BoldOnMark: return UnitKind::BoldOn;
    case BoldOffMark: return UnitKind::BoldOff;
    case RaiseMark: return UnitKind::Raise;
    case LowerMark: return UnitKind::Lower;
    default: return UnitKind::Text;
  }
}

void MarkSignsAndAttributes(Units& units) {
  for (TransformUnit& unit : units)
    if (unit.kind == UnitKind::Text) unit.kind = SignOrAttribute(unit.byte);
}

// The hyphen written for 0xF6 comes after the dash step and so stays plain.
void MarkHardSpacesAndPlainHyphens(Units& units) {
  for (TransformUnit& unit : units) {
    if (unit.kind != UnitKind::Text) continue;
    if (unit.byte == HardSpaceMark) {
      unit.kind = UnitKind::HardSpace;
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

// A run of plain text goes to the writer in one piece.
void FlushText(ConversionContext& cc) {
  if (State().text.empty()) return;
  cc.writer.Text(State().text);
  State().text.clear();
}

// Any byte that no step took for a mark is a character of the outline.
void WriteCharacter(ConversionContext& cc, std::uint8_t c) {
  if (c < FirstHighByte) {
    State().text.push_back(static_cast<char>(c));
    return;
  }
  FlushText(cc);
  if (c == NoBreakSpace) cc.writer.HardSpace();
  else cc.writer.Character(c);
}

// Underline codes alternate strictly, going on from the state of the current
// context: an on code while on gets an off code before it, an off code while
// off an on code.
void WriteUnderline(ConversionContext& cc, bool on) {
  bool& open = State().UnderlineOpen[cc.reader.InFootnote != 0];
  if (open == on) {
    if (on) cc.writer.AttributeOff(Attribute::Underline);
    else cc.writer.AttributeOn(Attribute::Underline);
  }
  if (on) cc.writer.AttributeOn(Attribute::Underline);
  else cc.writer.AttributeOff(Attribute::Underline);
  open = on;
}

void WriteMark(ConversionContext& cc, UnitKind kind) {
  DocumentWriter& w = cc.writer;
  switch (kind) {
    case UnitKind::Hyphen: w.Hyphen(); break;
    case UnitKind::SoftHyphen: w.SoftHyphen(); break;
    case UnitKind::HardSpace: w.HardSpace(); break;
    case UnitKind::SectionSign: w.SignCharacter(Sign::Section); break;
    case UnitKind::ParagraphSign: w.SignCharacter(Sign::Paragraph); break;
    case UnitKind::BoldOn: w.AttributeOn(Attribute::Bold); break;
    case UnitKind::BoldOff: w.AttributeOff(Attribute::Bold); break;
    case UnitKind::Raise: w.Script(ScriptMark::Raise); break;
    case UnitKind::Lower: w.Script(ScriptMark::Lower); break;
    case UnitKind::UnderlineOn: WriteUnderline(cc, true); break;
    case UnitKind::UnderlineOff: WriteUnderline(cc, false); break;
    case UnitKind::HardReturn: w.HardReturn(); break;
    case UnitKind::SoftReturn: w.SoftReturn(); break;
    case UnitKind::Text: break;
  }
}

void WriteUnits(ConversionContext& cc) {
  for (const TransformUnit& unit : State().units) {
    UnitKind kind = unit.kind;
    if (kind == UnitKind::Text && unit.byte == UnderlineOnMark) kind = UnitKind::UnderlineOn;
    if (kind == UnitKind::Text && unit.byte == UnderlineOffMark) kind = UnitKind::UnderlineOff;
    if (kind == UnitKind::Text) {
      WriteCharacter(cc, unit.byte);
      continue;
    }
    FlushText(cc);
    WriteMark(cc, kind);
  }
  FlushText(cc);
}

}  // namespace

void ResetReferenceTransform() { State() = ReferenceState{}; }

void ReferenceTransformLine(ConversionContext& cc, const ShortString& line) {
  ReferenceState& t = State();
  LoadUnits(t.units, line);
  DashStep(t.units);
  MarkSignsAndAttributes(t.units);
  MarkHardSpacesAndPlainHyphens(t.units);
  MarkUnderlineCharacters(t.units, cc.settings.UnderlineOnFlag, cc.settings.UnderlineOffFlag);
  WriteUnits(cc);
}
