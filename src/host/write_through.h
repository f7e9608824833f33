// A whole document, made in a file of the host's temporary folder, copied
// into a target that must stay the file it is: a device, a FIFO, a document
// with more than one name, or one whose folder lets no other file take its
// place. A regular target gets room for the whole document first, without a
// byte of it changing, so that a full disk or the file-size limit keeps the
// old document; it is then locked, so that two runs never mix, and the
// signals that end a run wait until the copy is done.
#pragma once

// Copies every byte of from, from its start, to where to stands; 0, or the
// host's error number. changed tells whether a byte was written.
int CopyFileBytes(int from, int to, bool& changed);

// Copies the whole of spool into target; 0, or the host's error number.
// changed tells whether the target had changed by then.
int CopyDocumentInto(int spool, int target, bool& changed);
