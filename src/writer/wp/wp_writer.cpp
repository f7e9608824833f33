// The outline's events as the codes around WordPerfect paragraphs, a
// character without a code, and the end of a finished or failed run: what it
// keeps of the buffer.
#include "writer/wp/wp_writer.h"

#include "host/run_end.h"
#include "writer/wp/transliteration.h"

void WpWriter::WriteTransliteration(char32_t c) {
  if (const auto text = TransliterationOf(c)) return Text(*text);
  Append(out_, static_cast<std::uint8_t>('?'));
}

void WpWriter::Tabs(int n) {
  for (int i = 0; i < n; ++i) Put(codes_.tab);
}

// The number stands after the tabs of its level; the indent after it sets
// the heading's left margin, and the text's leading tabs follow.
void WpWriter::HeadingBegin(const HeadingStart& heading) {
  if (heading.protect) {
    Put(codes_.protectOn);
    placement_.protectionOpen = true;
  }
  Tabs(heading.numberIndent);
  ParagraphNumber(heading.level, heading.numbering);
  Put(codes_.indent);
  Tabs(heading.firstLineTabs);
}

// A heading's end comes in main text, after its paragraph's return.
void WpWriter::HeadingEnd() {
  Put(codes_.indentEnd);
  if (placement_.protectionOpen) Put(codes_.protectOff);
  placement_.protectionOpen = false;
}

void WpWriter::ParagraphBegin(const ParagraphLook& look) {
  WpFlowPlacement& flow = placement_.Current();
  flow.textIndented = look.headingIndent >= 0;
  if (flow.textIndented) {
    Tabs(look.headingIndent);
    Put(codes_.indent);
  }
  if (look.block != IndentMode::None) {
    const WpCode indent = look.block == IndentMode::Left ? codes_.indent : codes_.leftRightIndent;
    for (int i = 0; i < look.blockStops; ++i) Put(indent);
    flow.indentPending = true;
  }
  Tabs(look.firstLineTabs);
}

void WpWriter::ParagraphEnd() {
  WpFlowPlacement& flow = placement_.Current();
  if (!flow.textIndented && !flow.indentPending) return;
  Put(codes_.indentEnd);
  flow.indentPending = false;
}

// A footnote's first line goes on in the paragraph that holds it, and owes
// nothing that an earlier footnote's last paragraph left open: that one
// ended with its footnote.
void WpWriter::FootnoteBegin() {
  FootnoteOpen();
  placement_.footnote = {};
  placement_.inFootnote = true;
}

void WpWriter::FootnoteEnd() {
  FootnoteClose();
  placement_.inFootnote = false;
}

// A heading still open at the end has its protection switched off.
void WpWriter::Finish() {
  if (placement_.protectionOpen) Put(codes_.protectOff);
  WritePending(out_);
}

// A failure keeps everything gathered, as far as the file still takes it;
// a stop keeps only the blocks given to the file at paragraph ends.
void WpWriter::Failed() {
  try {
    WritePending(out_);
  } catch (const RunEnd&) {
  }
}
