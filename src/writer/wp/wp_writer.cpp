// What both WordPerfect writers write alike: a character without a code,
// and the end of a failed run, what it keeps of the buffer.
#include "writer/wp/wp_writer.h"

#include "host/run_end.h"
#include "writer/wp/transliteration.h"

void WpWriter::WriteTransliteration(char32_t c) {
  if (const auto text = TransliterationOf(c)) return Text(*text);
  Append(out_, static_cast<std::uint8_t>('?'));
}

// A failure keeps everything gathered, as far as the file still takes it;
// a stop keeps only the blocks given to the file at paragraph ends.
void WpWriter::Failed() {
  try {
    WritePending(out_);
  } catch (const RunEnd&) {
  }
}
