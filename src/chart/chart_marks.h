#pragma once
// The rules of a chart as a whole, once each row field has passed its own: the channels its mark
// needs, the position family it draws in, the ranges of bars, areas, rectangles and rules, and the
// bands that offsets subdivide.

#include <string_view>

#include "base/generation_error.h"
#include "chart/chart_field.h"

Status check_chart_marks(std::string_view mark, const ChannelMap& channels);
