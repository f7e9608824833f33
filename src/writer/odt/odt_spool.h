// The text of an OpenDocument document, compressed as it is converted and
// kept until the end: the package needs its automatic styles ahead of the
// text, and only the end of the text knows them all. It stays in memory
// while it is small, then goes to a scratch file of the host's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/files.h"
#include "writer/package/parallel_deflate.h"

struct OdtSpool {
  DeflateStream stream;
  std::string kept;      // compressed bytes not yet in the scratch file
  ByteFile scratch;      // open once the compressed text outgrew memory
  std::uint64_t spilled = 0;  // compressed bytes in the scratch file
  std::uint64_t size = 0;     // the text's bytes as they came
  std::uint32_t crc = 0;      // their CRC-32, as the package records it
  bool finished = false;
  // The scratch file failed to take or give the text: it cannot be whole.
  bool broken = false;
};

void OpenSpool(OdtSpool& s);
void SpoolText(OdtSpool& s, std::string_view text);
// Ends the compressed stream; nothing more can be spooled.
void FinishSpool(OdtSpool& s);
// The compressed text in pieces, in order, once it is finished.
void ReadSpool(OdtSpool& s, const std::function<void(std::string_view)>& take);
// Frees the stream and the scratch file; safe at any point.
void CloseSpool(OdtSpool& s);

// Compressed as a head that the spool's stream can follow: the two make one
// compressed stream of the head's text and then the spool's.
std::string CompressHead(std::string_view text);
// The CRC-32 of the head's text followed by the spool's.
std::uint32_t CombinedCrc(std::string_view head, const OdtSpool& s);
