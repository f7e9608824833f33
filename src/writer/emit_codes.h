// Appends the WordPerfect codes that carry a value: spacing, 5.0 tabs and
// centring, and any fixed code of the tables.
#pragma once

#include <array>
#include <cstdint>

#include "writer/out_buffer.h"

struct RunContext;

template <std::size_t N>
void EmitCode(RunContext& ctx, const std::array<std::uint8_t, N>& code) {
  EmitBytes(ctx, code.data(), static_cast<int>(N));
}

// The spacing code of the version being written: 1 single, 2 double.
void EmitSpacing(RunContext& ctx, int spacing);
void EmitWp5Spacing(RunContext& ctx, std::uint8_t whole, std::uint8_t fraction);
void EmitWp5Center(RunContext& ctx);
// n tab codes; none for n of 0 or less.
void EmitWp5Tabs(RunContext& ctx, int n);
// n 4.2 tab characters; none for n of 0 or less.
void EmitWp42Tabs(RunContext& ctx, int n);
// The codes of the version being written: n tabs (none for n of 0 or less),
// an indent, a left-and-right indent, the end of indenting, the centre code,
// block protection on or off.
void EmitTabs(RunContext& ctx, int n);
void EmitIndent(RunContext& ctx);
void EmitLeftRightIndent(RunContext& ctx);
void EmitIndentEnd(RunContext& ctx);
void EmitCenter(RunContext& ctx);
void EmitProtect(RunContext& ctx, bool on);
// The paragraph number code of the version being written, at a level byte.
void EmitParagraphNumber(RunContext& ctx, std::uint8_t level);
