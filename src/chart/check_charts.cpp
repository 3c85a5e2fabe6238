// Not checked yet: passes.
#include "chart/check_charts.h"

Status check_charts(const Schema&) { return std::nullopt; }
