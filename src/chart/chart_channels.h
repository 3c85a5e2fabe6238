#pragma once
// The channel rules of one chart field: a kind a chart can show, at most one scale-bearing role,
// each role suited to the field, and each single-field role on one field of the chart only.

#include "base/generation_error.h"
#include "chart/chart_field.h"

// Checks `field` and enters its single-field roles into `channels`.
Status check_chart_channels(const ChartField& field, ChannelMap& channels);

// Whether `role` may show `field`: the field's message when it may not.
Status check_role_fits(std::string_view role, const ChartField& field);
