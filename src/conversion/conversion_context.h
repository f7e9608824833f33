// Everything one conversion works with, created fresh for each run, so that
// tests and fuzzers can drive a conversion in-process over memory.
#pragma once

#include "conversion/driver_state.h"
#include "conversion/flow.h"
#include "conversion/line_reader.h"
#include "conversion/transform.h"
#include "host/console.h"
#include "host/files.h"
#include "settings/conversion_settings.h"
#include "writer/document_writer.h"

struct ConversionContext {
  // Final before the conversion starts; nothing in it changes afterwards.
  const ConversionSettings& settings;
  // The outline read, the document written, the console for the messages.
  TextInput& in;
  DocumentWriter& writer;
  Console& console;
  // Each stage's own state, written by that stage alone.
  ReaderState reader;
  DriverState driver;
  TransformState transform;
  // Main text and the footnote: the driver switches between them, and the
  // commands and the transformation change the current one.
  Flows flows;
};
