#include "underline/pco_changer.h"

#include "run/run_context.h"

void ChangeUnderlineCodes(RunContext&) {}
void ReplaceUnderlineCodes(std::uint8_t*, std::size_t, std::size_t, std::size_t) {}
