// The end of a failed WordPerfect run: what it keeps of the buffer.
#include "writer/wp/wp_writer.h"

#include "host/run_end.h"

// A failure keeps everything gathered, as far as the file still takes it;
// a stop keeps only the blocks given to the file at paragraph ends.
void WpWriter::Failed() {
  try {
    WritePending(out_);
  } catch (const RunEnd&) {
  }
}
