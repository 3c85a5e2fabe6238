/*
 * Checks the rules of one chart field and records its single-field roles in the chart's
 * ChannelMap. fits decides, role by role, which kinds of field a role may show.
 * check_chart_channels applies the field-kind test, the count of scale-bearing roles, each role's
 * fit and the uniqueness of single-field roles in that order, returning at the first failure.
 */
#include "chart/chart_channels.h"

#include <string>

#include "chart/chart_roles.h"

using namespace chart_roles;

namespace {

bool fits(std::string_view role, const ChartField& field) {
  // x2 and y2 need a continuous field; a role in none of the tested groups, such as x, y, text or
  // tooltip, accepts any field.
  if (role == "x2" || role == "y2") return is_continuous_field(field);
  if (contains(kDiscreteOnly, role)) return is_discrete_field(field);
  if (contains(kSizeLike, role)) return is_quantitative(field);
  if (is_paint(role)) return is_quantitative(field) || has_discrete_type(field);
  return true;
}

}  // namespace

Status check_role_fits(std::string_view role, const ChartField& field) {
  if (fits(role, field)) return std::nullopt;
  return make_error("ChartChannel '" + std::string(role) + "' is incompatible with " + std::string(field.type) +
                    " field '" + field.entry->NativeName + "'");
}

Status check_chart_channels(const ChartField& field, ChannelMap& channels) {
  const InternedText name = field.entry->NativeName;
  if (!is_continuous_field(field) && !has_discrete_type(field))
    return make_error("ChartChannel on '" + name + "' requires a version-one chart scalar");

  int scale_bearing = 0;
  // Roles [x, tooltip] count 1 because tooltip is scaleless; [x, color] count 2 and fail.
  for (std::string_view role : field.roles)
    if (is_scale_bearing(role)) ++scale_bearing;
  if (scale_bearing > 1)
    return make_error("Field '" + name + "' may carry at most one scale-bearing ChartChannel role");

  for (std::string_view role : field.roles)
    if (Status misfit = check_role_fits(role, field)) return misfit;

  for (std::string_view role : field.roles) {
    // Multi-field roles (tooltip, detail) are never entered, so any number of fields may carry
    // them; a duplicate found here leaves this field's earlier single-field roles already in
    // `channels`.
    if (!is_single_field(role)) continue;
    if (find_channel(channels, role) != nullptr)
      return make_error("ChartChannel role '" + std::string(role) + "' may occur on only one field");
    channels.roles.emplace_back(role, field);
  }
  return std::nullopt;
}
