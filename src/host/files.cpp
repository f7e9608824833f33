#include "host/files.h"

bool OpenTextInput(TextInput&, const Drives&, std::string_view, int& failure) { failure = 2; return false; }
void OpenTextInputMemory(TextInput& in, std::string_view text) { in.memory = text; in.open = true; }
bool TextInputAtEnd(TextInput&) { return true; }
int ReadLinePart(TextInput&, std::uint8_t*, int, bool& lineEnded) { lineEnded = true; return 0; }
void CloseTextInput(TextInput& in) { in.open = false; }
bool OpenByteFileRead(ByteFile&, const Drives&, std::string_view, int& failure) { failure = 2; return false; }
bool CreateByteFile(ByteFile&, const Drives&, std::string_view, int& failure) { failure = 5; return false; }
void UseMemoryFile(ByteFile& f, std::string* data) { f.memory = data; f.open = true; }
std::int64_t ByteFileSize(ByteFile&) { return 0; }
void ReadBlock(ByteFile&, void*, std::size_t) {}
void WriteBlock(ByteFile&, const void*, std::size_t) {}
void CloseByteFile(ByteFile& f) { f.open = false; }
void CloseByteFileQuietly(ByteFile& f) { f.open = false; }
bool ProbeReadWrite(const Drives&, std::string_view, std::int32_t&) { return false; }
int FailureNumber(int, int otherwise) { return otherwise; }
