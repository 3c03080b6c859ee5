#include "transfer/prn_glob.h"

#include <cmath>

namespace {
double faktorX = 1.0, faktorY = 1.0;
int RundeHalbZuGerade(double wert) { return static_cast<int>(std::nearbyint(wert)); }
}  // namespace

int DruckX(double v) { return RundeHalbZuGerade(v * faktorX); }
int DruckY(double v) { return RundeHalbZuGerade(v * faktorY); }
