// Sub- and superscripts for the formats that keep their state: a raise or
// lower mark in, what it opens or closes out.
#pragma once

#include "host/console.h"
#include "writer/document_writer.h"

// One state for main text and footnotes alike.
enum class ScriptState { Normal, Subscript, Superscript };

enum class ScriptStep { SuperscriptOn, SubscriptOn, SuperscriptOff, SubscriptOff, Dropped };

// Raise and lower open a super- or subscript, or close the one the other
// opened. A second opening of the same kind is dropped with a warning.
ScriptStep StepScript(ScriptState& state, ScriptMark mark, Console& console);
