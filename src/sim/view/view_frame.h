// The pieces of the view frame that both programs share: the tangent the perspective and the
// panel use, the shift of a coordinate and the turn of a pair. The frame itself is each
// program's own (program_interface.h).
#pragma once
#include "sim/run/dim.h"

namespace sim::SIM_NS {

real TAN(real x);
void MOVECENTER(real& c, real d);
void TURN(real& a, real& b, real phi);

}  // namespace sim::SIM_NS
