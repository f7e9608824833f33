#include "settings/settle_settings.h"

#include "run/run_context.h"

void SettleSettings(RunContext&) {}
