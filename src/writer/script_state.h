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

// A look of text held as four flags (underline, bold, superscript,
// subscript), as the formats that write each run with its look keep it.
template <class Look>
void SwitchAttribute(Look& look, Attribute attribute, bool on) {
  (attribute == Attribute::Underline ? look.underline : look.bold) = on;
}

// A line end inside a paragraph: the words of two lines flow on with one
// blank between them, once the paragraph holds text; a line that ends at a
// soft hyphen goes on in the same word.
template <class Flow>
bool LineFlowsOn(const Flow& f) {
  return f.written && f.hasText && !f.softHyphenLast;
}

template <class Look>
void StepLookScript(Look& look, ScriptState& state, ScriptMark mark, Console& console) {
  switch (StepScript(state, mark, console)) {
    case ScriptStep::SuperscriptOn: look.superscript = true; break;
    case ScriptStep::SubscriptOn: look.subscript = true; break;
    case ScriptStep::SuperscriptOff: look.superscript = false; break;
    case ScriptStep::SubscriptOff: look.subscript = false; break;
    case ScriptStep::Dropped: break;
  }
}
