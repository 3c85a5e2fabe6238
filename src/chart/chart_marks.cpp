/*
 * Checks a whole chart's mark against the ChannelMap built field by field. check_chart_marks
 * applies in order the secondary-pair rules, the channels each mark needs together with the range
 * rules of bar, rect and area, the Cartesian or polar position family, the ban on endpoints for
 * point, line and text, and the offset bands, returning the first error. The helpers read the map
 * only through find_channel, so a role counts as present only if a field entered it as a
 * single-field role.
 */
#include "chart/chart_marks.h"

#include <array>
#include <string>
#include <utility>

namespace {

bool has(const ChannelMap& channels, std::string_view role) { return find_channel(channels, role) != nullptr; }

bool has_any(const ChannelMap& channels, std::initializer_list<std::string_view> roles) {
  for (std::string_view role : roles)
    if (has(channels, role)) return true;
  return false;
}

// An axis is discrete when a field on it is treated as categories, and log when its scale is.
bool axis_discrete(const ChannelMap& channels, std::string_view role) {
  // An absent axis is neither discrete, log nor quantitative, so callers that need the axis must
  // test for it separately.
  const ChartField* field = find_channel(channels, role);
  return field != nullptr && is_discrete_field(*field);
}

bool axis_log(const ChannelMap& channels, std::string_view role) {
  const ChartField* field = find_channel(channels, role);
  return field != nullptr && scale_type(*field) == "log";
}

bool axis_quantitative(const ChannelMap& channels, std::string_view role) {
  const ChartField* field = find_channel(channels, role);
  return field != nullptr && is_quantitative(*field);
}

Status require(std::string_view mark, const ChannelMap& channels, std::string_view role) {
  if (has(channels, role)) return std::nullopt;
  return make_error("Chart mark '" + std::string(mark) + "' requires ChartChannel '" + std::string(role) + "'");
}

Status require_xy(std::string_view mark, const ChannelMap& channels) {
  if (Status missing = require(mark, channels, "x")) return missing;
  return require(mark, channels, "y");
}

// A secondary channel extends its primary's range, so it needs the primary, on the same kind of
// values; x2 and y2 also need a continuous primary axis to extend.
Status check_secondary_pairs(const ChannelMap& channels) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kPairs = {
      {{"x2", "x"}, {"y2", "y"}, {"theta2", "theta"}, {"radius2", "radius"}}};
  for (const auto& [secondary, primary] : kPairs) {
    const ChartField* s = find_channel(channels, secondary);
    const ChartField* p = find_channel(channels, primary);
    const std::string names = "'" + std::string(secondary) + "'";
    if (s != nullptr && p == nullptr)
      return make_error("ChartChannel " + names + " requires '" + std::string(primary) + "'");
    // `p` cannot be null here, because the check above returned whenever `s` exists without `p`; a
    // DateOnly Number x with a plain Number x2 fails on the date_only flag.
    if (s != nullptr && (s->type != p->type || s->date_only != p->date_only))
      return make_error("ChartChannel " + names + " must use the same scalar type as '" + std::string(primary) + "'");
    // A String x with a Number x2 fails here even though x2 itself passed its role check as
    // continuous.
    if (s != nullptr && (secondary == "x2" || secondary == "y2") && axis_discrete(channels, primary))
      return make_error("ChartChannel " + names + " requires continuous '" + std::string(primary) + "'");
  }
  return std::nullopt;
}

Status check_rect(const ChannelMap& channels) {
  // Each axis is ranged by its secondary endpoint or banded by being discrete: String x with
  // Number y and y2 passes, while Number x and Number y without x2 fail.
  const bool x_ranged = has(channels, "x2") || axis_discrete(channels, "x");
  const bool y_ranged = has(channels, "y2") || axis_discrete(channels, "y");
  if (x_ranged && y_ranged) return std::nullopt;
  return make_error("Chart mark 'rect' requires each axis to be ranged or banded");
}

// A bar spans a range on one axis at least: given by x2 or y2, or from zero along its
// quantitative axis when the other axis is discrete.
Status check_bar(const ChannelMap& channels) {
  const bool xd = axis_discrete(channels, "x");
  const bool yd = axis_discrete(channels, "y");
  const bool hx2 = has(channels, "x2");
  const bool hy2 = has(channels, "y2");
  const bool xq = axis_quantitative(channels, "x");
  const bool yq = axis_quantitative(channels, "y");
  if (hx2 && hy2) {
    if (xd || yd) return make_error("Chart mark 'bar' with x2 and y2 requires continuous x and y");
    return std::nullopt;
  }
  if (hx2) {
    // x2 needs a non-discrete x and a y that is discrete or a plain number, so a DateTime y on no
    // band or point scale fails, being neither.
    if (xd || !(yd || yq))
      return make_error(
          "Chart mark 'bar' with x2 requires continuous x and either discrete y or quantitative Number y");
    // Past the check above, a non-discrete y is quantitative, so only a measured y is tested for a
    // log scale.
    if (!yd && axis_log(channels, "y")) return make_error("Histogram Chart mark 'bar' cannot use a log y scale");
    return std::nullopt;
  }
  if (hy2) {
    // Unlike the x2 case, y is only required to be non-discrete, not quantitative.
    if (!xd || yd) return make_error("Chart mark 'bar' with y2 requires discrete x and continuous y");
    return std::nullopt;
  }
  // With no secondary endpoint, exactly one axis must be categories and the other a plain number:
  // String x with Number y measures along y, while Number x with Number y fails; x_measures needs
  // a discrete y and y_measures a non-discrete one, so both cannot hold.
  const bool x_measures = yd && !xd && xq;
  const bool y_measures = xd && !yd && yq;
  if (!x_measures && !y_measures)
    return make_error("One-sided Chart mark 'bar' requires one discrete and one quantitative axis");
  if (axis_log(channels, x_measures ? "x" : "y"))
    return make_error("One-sided Chart mark 'bar' cannot use a log quantitative scale");
  return std::nullopt;
}

Status check_mark_requirements(std::string_view mark, const ChannelMap& channels) {
  if (mark == "point" || mark == "line") return require_xy(mark, channels);
  if (mark == "area") {
    if (Status missing = require_xy(mark, channels)) return missing;
    const bool hx2 = has(channels, "x2");
    const bool hy2 = has(channels, "y2");
    // With x2 or y2 an area spans a range; only the baseline case, with neither, is refused a log
    // y scale.
    if (hx2 && hy2) return make_error("Chart mark 'area' may use x2 or y2, not both");
    if (!hx2 && !hy2 && axis_log(channels, "y"))
      return make_error("Baseline Chart mark 'area' cannot use a log y scale");
    return std::nullopt;
  }
  if (mark == "bar" || mark == "rect") {
    if (Status missing = require_xy(mark, channels)) return missing;
    return mark == "rect" ? check_rect(channels) : check_bar(channels);
  }
  if (mark == "rule") {
    if (Status missing = require_xy(mark, channels)) return missing;
    if (!has_any(channels, {"x2", "y2"})) return make_error("Chart mark 'rule' requires x2 or y2");
    return std::nullopt;
  }
  if (mark == "arc") {
    if (Status missing = require(mark, channels, "theta")) return missing;
    if (Status missing = require(mark, channels, "theta2")) return missing;
    // theta and theta2 are both required, while radius and radius2 must appear together or not at
    // all.
    if (has(channels, "radius") != has(channels, "radius2"))
      return make_error("Chart mark 'arc' requires both radius and radius2");
    return std::nullopt;
  }
  if (mark == "text") {
    if (Status missing = require_xy(mark, channels)) return missing;
    return require(mark, channels, "text");
  }
  // A mark name not tested above has no required channels.
  return std::nullopt;
}

Status check_position_family(std::string_view mark, const ChannelMap& channels) {
  if (mark == "arc") {
    // arc is the only polar mark; every other mark, unknown ones included, is treated as Cartesian
    // and may not carry polar roles.
    if (has_any(channels, {"x", "x2", "y", "y2", "xOffset", "yOffset"}))
      return make_error("Chart mark 'arc' cannot carry Cartesian position channels");
    return std::nullopt;
  }
  if (has_any(channels, {"theta", "theta2", "radius", "radius2"}))
    return make_error("Chart mark '" + std::string(mark) + "' cannot carry polar position channels");
  return std::nullopt;
}

// An offset subdivides the band of its axis: a discrete axis of a bar or rect, or any axis on an
// explicit band scale.
Status check_offsets(std::string_view mark, const ChannelMap& channels) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kOffsets = {
      {{"xOffset", "x"}, {"yOffset", "y"}}};
  for (const auto& [offset, axis] : kOffsets) {
    if (!has(channels, offset)) continue;
    if (Status missing = require(mark, channels, axis)) return missing;
    // The require call above has returned unless the axis is present, so this dereference is
    // valid.
    const ChartField& field = *find_channel(channels, axis);
    // has_discrete_type, not is_discrete_field, is tested, so a Number x on a point or ordinal
    // scale under a bar does not count as a band, while a band scale does for any mark.
    const bool band = (has_discrete_type(field) && (mark == "bar" || mark == "rect")) || scale_type(field) == "band";
    if (!band)
      return make_error("ChartChannel '" + std::string(offset) + "' requires a discrete " + std::string(axis) +
                        " band");
  }
  return std::nullopt;
}

}  // namespace

Status check_chart_marks(std::string_view mark, const ChannelMap& channels) {
  // The order decides which message a chart with several faults reports: x2 without x is reported
  // by the pair rule before any mark requirement.
  if (Status failed = check_secondary_pairs(channels)) return failed;
  if (Status failed = check_mark_requirements(mark, channels)) return failed;
  if (Status failed = check_position_family(mark, channels)) return failed;
  // point, line and text draw at single positions, so x2 or y2 is refused even after their
  // requirements have passed.
  if ((mark == "point" || mark == "line" || mark == "text") && has_any(channels, {"x2", "y2"}))
    return make_error("Chart mark '" + std::string(mark) + "' cannot carry secondary endpoints");
  return check_offsets(mark, channels);
}
