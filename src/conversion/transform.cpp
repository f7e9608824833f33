#include "conversion/transform.h"

#include "run/run_context.h"

const std::string& TransformLine(RunContext& ctx, const ShortString& line, int) {
  ctx.transform.output.assign(line.View());
  return ctx.transform.output;
}
