/*
 * Validates the ChartScale record of one chart field in four stages, and each stage stops at its
 * first error. First, the field must have exactly one scale-bearing role, and that role must not
 * be secondary. Second, the declared scale type must suit the field's value kind and that role.
 * Third, the explicit min, max and mid bounds must be ordered and fit the type. Fourth, the flags
 * and bounds must fit the role. Later stages take the role found by the first stage, so
 * check_chart_scale must run it before the others.
 */
#include "chart/chart_scales.h"

#include <array>
#include <optional>
#include <string>

#include "attributes/chart_arguments.h"
#include "chart/chart_roles.h"

using namespace chart_roles;

namespace {

// The roles an identity scale may serve, and those of them that need the values to be texts.
constexpr std::array<std::string_view, 13> kIdentityRoles = {
    "theta", "radius",  "color", "fill",        "stroke",     "opacity",
    "fillOpacity", "strokeOpacity", "size", "shape", "angle", "strokeWidth", "strokeDash"};
// Every entry here also appears in kIdentityRoles. check_scale_type tests that list first, so a
// role added only here would fail before the String check is reached.
constexpr std::array<std::string_view, 5> kIdentityTextRoles = {"color", "fill", "stroke", "shape", "strokeDash"};

// Linear scan with exact byte comparison; an empty list always yields false.
bool is_one_of(std::string_view st, std::initializer_list<std::string_view> types) {
  for (std::string_view t : types)
    if (st == t) return true;
  return false;
}

// A stored scale number: the attribute reader keeps only canonical, finite decimal texts, which
// all read back.
std::optional<double> scale_number(const OrderedStrings& scale, std::string_view key) {
  // An absent key yields nullopt, so callers treat a missing bound as no constraint rather than as
  // zero.
  const std::string* text = scale.find(key);
  if (text == nullptr) return std::nullopt;
  return decimal_value(*text);
}

// The one scale-bearing role the scale serves; its error when there is none or it is secondary.
Result<std::string_view> scaled_role(const ChartField& field) {
  // Used only to name the field in error messages.
  const InternedText name = field.entry->NativeName;
  std::optional<std::string_view> role;
  int count = 0;
  // Counts every scale-bearing role and keeps the last one seen. The kept role only matters when
  // the count is one. For example, roles {x, color} give a count of two and an error, and a field
  // with no scale-bearing role gives a count of zero.
  for (std::string_view r : field.roles) {
    if (!is_scale_bearing(r)) continue;
    role = r;
    ++count;
  }
  if (count != 1)
    return make_error("ChartScale on '" + name + "' requires exactly one scale-bearing ChartChannel role");
  // Runs after the count check, so `role` is always set here.
  if (is_secondary(*role))
    return make_error("Secondary ChartChannel '" + std::string(*role) + "' on '" + name + "' cannot carry ChartScale");
  return *role;
}

// Type and flag rules: which scale types suit the field's kind and role.
Status check_scale_type(const ChartField& field, std::string_view role) {
  const InternedText name = field.entry->NativeName;
  // An empty type means none was declared; every type rule is then skipped, and the default type a
  // field would get is not checked here.
  const std::string_view st = scale_type(field);
  // A std::string copy so the type can be concatenated into messages.
  const std::string type(st);
  if (st.empty()) return std::nullopt;
  // Formatted text only has categorical scales; for example, "linear" on such a field fails here.
  if (field.formatted_text && !is_one_of(st, {"ordinal", "band", "point"}))
    return make_error("FormattedText ChartScale on '" + name + "' requires ordinal, band, or point");
  if (field.date_only && !is_one_of(st, {"time", "utc", "band", "point"}))
    return make_error("DateOnly ChartScale on '" + name + "' requires time, utc, band, or point");
  // Identity scales pass values through unchanged, so domain keys are refused and guide must be
  // exactly "none". For example, identity on "size" with a Number field passes, while identity on
  // "color" with a Number field fails the String rule.
  if (st == "identity") {
    for (std::string_view key : {"min", "max", "mid", "zero", "reverse"})
      if (field.scale.find(key) != nullptr) return make_error("Identity ChartScale cannot declare domain properties");
    const std::string* guide = field.scale.find("guide");
    if (guide == nullptr || *guide != "none") return make_error("Identity ChartScale requires guide=none");
    if (!contains(kIdentityRoles, role))
      return make_error("Identity ChartScale is not valid for ChartChannel '" + std::string(role) + "'");
    if (contains(kIdentityTextRoles, role) && field.type != "String")
      return make_error("Identity ChartScale for '" + std::string(role) + "' requires String");
  }
  // date_only is a flag separate from `type`, so a date-only field passes whatever its type text
  // is.
  if ((st == "time" || st == "utc") && !field.date_only && field.type != "DateTime")
    return make_error("Temporal ChartScale on '" + name + "' requires DateTime or DateOnly");
  if (st == "ordinal" && field.type == "DateTime")
    return make_error("DateTime ChartScale on '" + name + "' requires time, utc, band, or point");
  if (field.type == "TimeOnly" && is_one_of(st, {"ordinal", "band", "point"}))
    return make_error("TimeOnly ChartScale on '" + name + "' requires linear");
  // A date-only field is refused even when its type is Number.
  if (is_one_of(st, {"log", "symlog", "sqrt"}) && (field.date_only || field.type != "Number"))
    return make_error(type + " ChartScale on '" + name + "' requires Number");
  return std::nullopt;
}

// Domain rules: the explicit bounds are ordered and suit the scale type.
Status check_scale_domain(const ChartField& field) {
  const InternedText name = field.entry->NativeName;
  const std::string_view st = scale_type(field);
  const std::optional<double> min = scale_number(field.scale, "min");
  const std::optional<double> max = scale_number(field.scale, "max");
  const std::optional<double> mid = scale_number(field.scale, "mid");
  // Equal bounds pass; for example, min=10 with max=5 fails.
  if (min && max && *min > *max) return make_error("ChartScale min must not exceed max on '" + name + "'");
  // mid is compared only with the bounds that are present. For example, min=0 with mid=-1 fails,
  // but mid=-1 with no min passes this check.
  if (mid && ((min && *min > *mid) || (max && *max < *mid)))
    return make_error("ChartScale mid must lie within its explicit domain on '" + name + "'");
  // These loops run for every scale type but only fire for log and sqrt. For example, a log scale
  // with min=0 fails, while a sqrt scale with min=0 passes the second loop.
  for (const std::optional<double>& value : {min, max, mid}) {
    if (value && st == "log" && *value <= 0)
      return make_error("Log ChartScale values on '" + name + "' must be positive");
  }
  for (const std::optional<double>& value : {min, max, mid}) {
    if (value && st == "sqrt" && *value < 0)
      return make_error("Sqrt ChartScale values on '" + name + "' must be non-negative");
  }
  return std::nullopt;
}

// Rules that tie the scale to its role: zero, band and point scales, paint, bounds and mid.
Status check_scale_use(const ChartField& field, std::string_view role) {
  const InternedText name = field.entry->NativeName;
  const std::string_view st = scale_type(field);
  const std::string type(st);
  // Only the key's presence is tested, so any stored value of zero counts as declaring it.
  const bool zero = field.scale.find("zero") != nullptr;
  if (zero && (field.date_only || field.type != "Number"))
    return make_error("ChartScale zero on '" + name + "' requires Number");
  if (zero && is_one_of(st, {"log", "time", "utc", "ordinal", "band", "point", "identity"}))
    return make_error("ChartScale type '" + type + "' cannot declare zero");
  // Band and point scales are limited to the roles in kBandable.
  if (is_one_of(st, {"band", "point"}) && !contains(kBandable, role))
    return make_error("ChartScale type '" + type + "' requires a discrete positional or facet channel");
  if (is_paint(role) && is_one_of(st, {"time", "utc", "band", "point"}))
    return make_error("Paint channel '" + std::string(role) + "' cannot use ChartScale type '" + type + "'");
  // Identity counts as categorical here, so it is refused bounds and mid along with ordinal, band
  // and point.
  const bool categorical = is_one_of(st, {"ordinal", "band", "point", "identity"});
  // Either bound alone is enough to require a non-categorical scale on a continuous field.
  if ((field.scale.find("min") != nullptr || field.scale.find("max") != nullptr) &&
      (categorical || !is_continuous_field(field)))
    return make_error("ChartScale domain bounds on '" + name +
                      "' require a continuous quantitative or temporal scale");
  // mid is only accepted on a Number field in a paint role with a non-categorical scale.
  if (field.scale.find("mid") != nullptr && (field.type != "Number" || !is_paint(role) || categorical))
    return make_error("ChartScale mid on '" + name + "' requires a continuous quantitative paint channel");
  return std::nullopt;
}

}  // namespace

Status check_chart_scale(const ChartField& field) {
  // Fields without a scale pass without any role lookup.
  if (!field.has_scale) return std::nullopt;
  Result<std::string_view> role = scaled_role(field);
  if (!role) return std::move(role).error();
  // The stages run in a fixed order, so a field that breaks several rules reports the type rule
  // first, then the domain rule, then the use rule.
  if (Status failed = check_scale_type(field, *role)) return failed;
  if (Status failed = check_scale_domain(field)) return failed;
  return check_scale_use(field, *role);
}
