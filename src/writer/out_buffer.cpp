#include "writer/out_buffer.h"

#include "run/run_context.h"

void EmitText(RunContext&, std::string_view) {}
void EmitBytes(RunContext&, const void*, int) {}
void FlushOutput(RunContext&) {}
void WritePendingOutput(RunContext&) {}
