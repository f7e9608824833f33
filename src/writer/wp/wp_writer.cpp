// The ends of a WordPerfect run: what a stop and a failure keep of the buffer.
#include "writer/wp/wp_writer.h"

#include "host/run_end.h"

// A stop keeps the blocks given to the file at paragraph ends, not what was
// gathered since.
void WpWriter::Stopped() {
  try {
    WriteGiven(out_);
  } catch (const RunEnd&) {
  }
}

// A failure keeps everything gathered, as far as the file still takes it.
void WpWriter::Failed() {
  try {
    WritePending(out_);
  } catch (const RunEnd&) {
  }
}
