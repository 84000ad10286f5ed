// The view helpers that both programs share.
#include <cmath>

#include "sim/view/turn.h"
#include "sim/view/view_frame.h"

namespace sim::SIM_NS {

real TAN(real x) { return std::sin(x) / std::cos(x); }

void MOVECENTER(real& c, real d) { c = c - d; }

void TURN(real& a, real& b, real phi) { Rotation(phi).apply(a, b); }

}  // namespace sim::SIM_NS
