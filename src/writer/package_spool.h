// A package part's text, compressed as it is written and kept until the
// package can take it: a part whose head (OpenDocument's automatic styles)
// is known only once its text is whole. It stays in memory while it is
// small, then goes to a scratch file of the host's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/files.h"
#include "writer/package/parallel_deflate.h"

struct PackageSpool {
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

void OpenSpool(PackageSpool& s);
void SpoolText(PackageSpool& s, std::string_view text);
// Ends the compressed stream; nothing more can be spooled.
void FinishSpool(PackageSpool& s);
// The compressed text in pieces, in order, once it is finished.
void ReadSpool(PackageSpool& s, const std::function<void(std::string_view)>& take);
// Frees the stream and the scratch file; safe at any point.
void CloseSpool(PackageSpool& s);

// Compressed as a head that the spool's stream can follow: the two make one
// compressed stream of the head's text and then the spool's.
std::string CompressHead(std::string_view text);
// The CRC-32 of the head's text followed by the spool's.
std::uint32_t CombinedCrc(std::string_view head, const PackageSpool& s);
