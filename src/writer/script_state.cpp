// The sub- and superscript state that WordPerfect 5.0 and OpenDocument share,
// with the warnings for a script opened twice.
#include "writer/script_state.h"

ScriptStep StepScript(ScriptState& state, ScriptMark mark, Console& console) {
  const bool raise = mark == ScriptMark::Raise;
  switch (state) {
    case ScriptState::Subscript:
      if (!raise) {
        ConsoleWriteLine(console, "Double Subscripting.  Probable error. Check file.");
        return ScriptStep::Dropped;
      }
      state = ScriptState::Normal;
      return ScriptStep::SubscriptOff;
    case ScriptState::Superscript:
      if (raise) {
        ConsoleWriteLine(console, "DoubleSuperscipring. Probably error. Check file.");
        return ScriptStep::Dropped;
      }
      state = ScriptState::Normal;
      return ScriptStep::SuperscriptOff;
    case ScriptState::Normal:
      break;
  }
  state = raise ? ScriptState::Superscript : ScriptState::Subscript;
  return raise ? ScriptStep::SuperscriptOn : ScriptStep::SubscriptOn;
}
