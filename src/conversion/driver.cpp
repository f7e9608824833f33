// The conversion driver: set-up, the title area, and the main loop that
// tells the document where headings and paragraphs begin and end, how each
// is placed and spaced, and where the title's centred lines stand. It alone
// tells the document of footnotes and of the points a stop keeps.
#include "conversion/driver.h"

#include <algorithm>
#include <string>

#include "conversion/at_commands.h"
#include "conversion/conversion_context.h"
#include "conversion/document_bytes.h"
#include "conversion/footnotes.h"
#include "conversion/heading_line.h"
#include "conversion/marks.h"
#include "conversion/transform.h"
#include "host/run_end.h"
#include "text/whole_number.h"

namespace {

// A line that holds nothing but its return byte; a one-character piece before
// a footnote is text.
bool IsBareReturn(const ShortString& line) {
  return line.Len() == 1 && (line[1] == kHardReturnByte || line[1] == kSoftReturnByte);
}

// An empty line of the outline. What is left of a line after a footnote's
// end is none: the footnote stood there, so it goes on the paragraph.
bool IsBlankLine(const DeliveredLine& line) { return IsBareReturn(*line.text) && !line.followsFootnote; }

bool HasReturnByte(const ShortString& line) {
  return !line.Empty() && (line.Last() == kHardReturnByte || line.Last() == kSoftReturnByte);
}

// Removes the columns before column from; a short line keeps its return byte.
void DeleteColumnsBefore(ShortString& line, int from) {
  line.Delete(1, std::min(from - 1, line.Len() - (HasReturnByte(line) ? 1 : 0)));
}

void WriteReturn(ConversionContext& cc, std::uint8_t returnByte) {
  if (returnByte == kSoftReturnByte) cc.writer.LineBreak();
  else cc.writer.ParagraphBreak();
}

FlowLayout CurrentLayout(const ConversionContext& cc) { return LayoutOf(cc.settings, cc.flows.inFootnote); }

void BringSpacingTo(ConversionContext& cc, int spacing) {
  std::int16_t& written = cc.flows.Current().spacingWritten;
  if (written == spacing) return;
  cc.writer.LineSpacing(spacing);
  written = static_cast<std::int16_t>(spacing);
}

ReaderContext ReaderOf(ConversionContext& cc) { return {cc.reader, cc.in, cc.settings, cc.console}; }

// A footnote grows with each line and is checked before the next, so that
// one that would never fit its format does not gather the rest of the file
// in memory first. The stop names the line last delivered.
void CheckFootnoteFits(ConversionContext& cc) {
  const std::string_view tooLong = cc.writer.FootnoteTooLong();
  if (!tooLong.empty()) StopAtOrBefore(cc.console, tooLong, cc.driver.line.number);
}

// A footnote's first line goes on in the paragraph that holds it.
void OpenFootnote(ConversionContext& cc) {
  cc.writer.FootnoteBegin();
  cc.flows.footnote.atParagraphStart = false;
  cc.flows.inFootnote = true;
}

void CloseFootnote(ConversionContext& cc) {
  cc.writer.FootnoteEnd();
  cc.flows.inFootnote = false;
}

// The next line of the outline. The document hears here, and only here, of
// the footnotes and paragraph ends that the reader finds, each before the
// line that it comes with is converted.
bool NextLine(ConversionContext& cc) {
  DeliveredLine& line = cc.driver.line;
  ReaderContext rc = ReaderOf(cc);
  if (cc.flows.inFootnote && !cc.reader.inputEnded) CheckFootnoteFits(cc);
  if (!TakeLine(rc, line)) return false;
  if (line.followsFootnote) CloseFootnote(cc);
  if (line.opensFootnote) OpenFootnote(cc);
  FinishLine(rc, line);
  // The point a stopped run keeps: it comes once the reader has found that
  // the line just delivered is a paragraph's last, before that line is
  // converted. A stop keeps what the document had given to the file at such
  // a point (see DocumentWriter::Stopped).
  if (line.endOfParagraph) cc.writer.KeepPoint();
  return true;
}

// Every five leading blanks become a tab ahead of the line's text; all of
// them leave the line.
int LeadingTabs(ConversionContext& cc) { return StripLeadingCount(*cc.driver.line.text, kBlank) / 5; }

// A stop at a heading names its line, so that it can be found in a long outline.
[[noreturn]] void StopAtHeading(ConversionContext& cc, const char* message) {
  ConsoleWriteLine(cc.console, std::string("\a") + message);
  ConsoleWriteLine(cc.console, "line " + std::to_string(cc.driver.line.number) + " in structured file.");
  Abort(cc.console);
}

int ReadLevel(ConversionContext& cc) {
  const ShortString& line = *cc.driver.line.text;
  // The return byte is not part of the level: ".HEAD 1" and its return is level 1.
  const int usable = HasReturnByte(line) ? line.Len() - 1 : line.Len();
  ShortString levelText(3);
  for (int col = kFirstLevelColumn; col <= kLastLevelColumn && col <= usable; ++col) levelText.Append(line[col]);
  StripTrailing(levelText, kBlank);
  auto level = ParseWholeNumber(levelText.View());
  if (!level) StopAtHeading(cc, "error reading level number");
  return *level;
}

void StartHeading(ConversionContext& cc) {
  DriverState& d = cc.driver;
  const ConversionSettings& s = cc.settings;
  d.inHeading = true;
  cc.flows.Current().atParagraphStart = false;
  BringSpacingTo(cc, s.headingSpacing);
  int level = ReadLevel(cc) - (d.keepLevels ? 0 : 1);
  if (level > cc.writer.MaxLevel()) StopAtHeading(cc, "too many outline levels");
  // Level 0 while levels are lowered, or a minus sign, would be a negative level.
  d.headingLevel = std::max(level, 0);
  HeadingStart heading;
  heading.level = d.headingLevel;
  heading.numbering = s.numbering == NumberingMode::Fixed ? Numbering::Fixed : Numbering::Automatic;
  heading.protect = CurrentLayout(cc).protectHeadings;
  heading.numberIndent = s.headingsIndented ? d.headingLevel : 0;
  DeleteColumnsBefore(*d.line.text, HeadingTextColumn(*d.line.text));
  heading.firstLineTabs = LeadingTabs(cc);
  cc.writer.HeadingBegin(heading);
}

void StartParagraph(ConversionContext& cc) {
  Flow& flow = cc.flows.Current();
  const FlowLayout layout = CurrentLayout(cc);
  flow.atParagraphStart = false;
  BringSpacingTo(cc, layout.textSpacing);
  ParagraphLook look;
  if (layout.textIndented) look.headingIndent = cc.driver.headingLevel;
  look.block = flow.indent.mode;
  if (look.block != IndentMode::None) look.blockStops = flow.indent.count;
  look.firstLineTabs = LeadingTabs(cc);
  cc.writer.ParagraphBegin(look);
}

// A heading ends with its paragraph in main text, also one begun in a
// footnote.
void EndParagraph(ConversionContext& cc) {
  DriverState& d = cc.driver;
  cc.flows.Current().atParagraphStart = true;
  if (d.inHeading && !cc.flows.inFootnote) {
    cc.writer.HeadingEnd();
    d.inHeading = false;
  } else {
    cc.writer.ParagraphEnd();
  }
}

void ConvertLine(ConversionContext& cc) {
  DriverState& d = cc.driver;
  if (d.line.isHeading) StartHeading(cc);
  if (d.line.isAtCommand) {
    ApplyAtCommand(cc);
    return;
  }
  if (!IsBlankLine(d.line) && cc.flows.Current().atParagraphStart) StartParagraph(cc);
  // A heading with no text still ends its paragraph below.
  if (IsBlankLine(d.line) && !d.line.isHeading) {
    WriteReturn(cc, (*d.line.text)[1]);
    return;
  }
  TransformLine(cc, *d.line.text);
  if (d.line.endOfParagraph) EndParagraph(cc);
}

void MainLoop(ConversionContext& cc) {
  do {
    ConvertLine(cc);
  } while (NextLine(cc));
}

void TitleBodyLine(ConversionContext& cc) {
  DriverState& d = cc.driver;
  // An empty piece, as before a footnote that begins the title line, writes
  // nothing and begins no paragraph.
  if (d.line.text->Empty()) return;
  bool& atStart = cc.flows.Current().atParagraphStart;
  if (atStart) {
    atStart = false;
    ParagraphLook look;
    look.firstLineTabs = LeadingTabs(cc);
    cc.writer.ParagraphBegin(look);
  }
  TransformLine(cc, *d.line.text);
  if (!d.line.endOfParagraph) return;
  atStart = true;
  cc.writer.ParagraphEnd();
}

// A line of the outline is one centred line, whatever footnotes cut it into
// pieces: the centre code before its first piece, its leading blanks
// dropped, and the centre's end after the hard return of its last. A part
// of a long line cut inside a word is a centred line of its own.
void CentredTitlePiece(ConversionContext& cc) {
  DriverState& d = cc.driver;
  ShortString& piece = *d.line.text;
  if (!d.centreOpen) {
    cc.writer.CentredLineBegin();
    StripLeading(piece, kBlank);
    d.centreOpen = true;
  }
  const bool endsLine = d.line.runsOn || HasReturnByte(piece);
  if (d.line.runsOn) piece.Append(kHardReturnByte);
  else if (endsLine) piece[piece.Len()] = kHardReturnByte;
  TransformLine(cc, piece);
  if (!endsLine) return;
  cc.writer.CentredLineEnd();
  d.centreOpen = false;
  // A line that begins with a footnote is centred from before its footnote,
  // which the reader opens as it delivers the line.
  if (NextOpensFootnote(cc.reader)) {
    cc.writer.CentredLineBegin();
    d.centreOpen = true;
  }
}

// The centred title goes on to the first empty line. A centred line goes on
// to its return, so what its footnotes hold, and the line a footnote's close
// leaves empty, never end it. False when the input ends among its lines.
bool CenterTitle(ConversionContext& cc) {
  DriverState& d = cc.driver;
  if (cc.settings.headingSpacing == 2) {
    cc.writer.LineSpacing(2);
    cc.flows.Current().spacingWritten = 2;
  }
  while (d.centreOpen || (!d.line.isHeading && !IsBareReturn(*d.line.text))) {
    if (!cc.flows.inFootnote) CentredTitlePiece(cc);
    else TitleBodyLine(cc);
    if (!NextLine(cc)) return false;
  }
  return true;
}

// A title line without text is an empty line, ended by a hard return.
void TakeTitleText(ShortString& line) {
  DeleteColumnsBefore(line, TitleTextColumn(line));
  if (IsBareReturn(line)) line[1] = kHardReturnByte;
}

// The title and the text before the first heading; false when the input ends
// there. Command lines are not recognised here: they are converted as text.
bool TitleArea(ConversionContext& cc) {
  DriverState& d = cc.driver;
  d.line.isHeading = false;
  TakeTitleText(*d.line.text);
  if (cc.settings.centerTitle && !CenterTitle(cc)) return false;
  while (IsBareReturn(*d.line.text)) {
    WriteReturn(cc, (*d.line.text)[1]);
    if (!NextLine(cc)) return false;
  }
  if (!d.line.isHeading) BringSpacingTo(cc, CurrentLayout(cc).textSpacing);
  while (!d.line.isHeading) {
    TitleBodyLine(cc);
    if (!NextLine(cc)) return false;
  }
  return true;
}

void CheckFirstLine(ConversionContext& cc) {
  ReaderContext rc = ReaderOf(cc);
  if (!ReadFirstLine(rc) || !IsHeadingLine(cc.reader.Raw())) {
    ConsoleWriteLine(cc.console, "Input is not a structured file.");
    Abort(cc.console);
  }
}

// A first line with 0 in column 7 is the title unless the user said there is
// none; then its levels are used as written.
bool BeginsWithTitle(ConversionContext& cc) {
  const ShortString& first = *cc.driver.line.text;
  const bool levelZero = first.Len() >= kFirstLevelColumn && first[kFirstLevelColumn] == '0';
  const TitleChoice said = cc.settings.title;
  const bool title = said == TitleChoice::Title || (levelZero && said != TitleChoice::NoTitle);
  if (levelZero && !title) cc.driver.keepLevels = true;
  return title;
}

// A Ctrl-Z ends the outline, as it ends a DOS text file; text after it, as
// where two files were joined, is not read, and the user is told.
void WarnOfTextAfterEndMark(ConversionContext& cc) {
  if (!TextAfterEndMark(cc.in)) return;
  const std::int64_t line = cc.reader.rawLineNumber + (cc.in.markStartsLine ? 1 : 0);
  ConsoleWriteLine(cc.console,
                   "Text after the end-of-file mark (Ctrl-Z) at line " + std::to_string(line) + " was not read.");
}

// What is still open is closed before the document is finished: a footnote
// first, since a centred line was begun in main text and must close after
// the footnote's end. A heading still open is the writer's to close.
void FinishDocument(ConversionContext& cc) {
  WarnOfTextAfterEndMark(cc);
  ReaderContext rc = ReaderOf(cc);
  if (EndOpenFootnote(rc)) {
    CheckFootnoteFits(cc);
    CloseFootnote(cc);
  }
  if (cc.driver.centreOpen) {
    cc.writer.ParagraphBreak();
    cc.writer.CentredLineEnd();
  }
  cc.writer.Finish();
}

}  // namespace

void ConvertStructuredFile(ConversionContext& cc) {
  ConsoleWriteLine(cc.console, "Beginning to read Structured File");
  if (cc.in.decoder) {
    const DocumentWriter& writer = cc.writer;
    PrepareCodePage(cc.in.decoder->page, cc.settings, [&writer](char32_t c) { return writer.ShowsCharacter(c); });
  }
  CheckFirstLine(cc);
  // From here on a stop keeps what the document has gathered.
  cc.writer.Begin();
  NextLine(cc);
  if (!BeginsWithTitle(cc) || TitleArea(cc)) MainLoop(cc);
  FinishDocument(cc);
}
