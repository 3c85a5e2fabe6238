#pragma once
// The groups of channel roles and of resolved kinds that the chart rules reason about. Roles are
// the channel vocabulary's words; kinds are values of a resolved `Type`.

#include <array>
#include <string_view>

#include "attributes/chart_vocabulary.h"

namespace chart_roles {

using chart_vocabulary::contains;

// Roles that feed no scale; every other role is scale-bearing.
inline constexpr std::array<std::string_view, 5> kScaleless = {"text", "tooltip", "detail", "order", "key"};
// Roles that any number of fields of one chart may carry; every other role is single-field.
inline constexpr std::array<std::string_view, 2> kMultiField = {"tooltip", "detail"};
inline constexpr std::array<std::string_view, 4> kSecondary = {"x2", "y2", "theta2", "radius2"};
inline constexpr std::array<std::string_view, 3> kPaint = {"color", "fill", "stroke"};
inline constexpr std::array<std::string_view, 10> kSizeLike = {"theta",   "theta2",        "radius",
                                                                "radius2", "opacity",       "fillOpacity",
                                                                "strokeOpacity", "size",    "angle",
                                                                "strokeWidth"};
inline constexpr std::array<std::string_view, 6> kDiscreteOnly = {"xOffset", "yOffset", "row",
                                                                   "column",  "shape",   "strokeDash"};
// Positional and facet roles, the only ones a band or point scale may serve.
inline constexpr std::array<std::string_view, 6> kBandable = {"x", "y", "xOffset", "yOffset", "row", "column"};

inline constexpr std::array<std::string_view, 8> kDiscreteKinds = {
    "String", "Boolean", "Enumeration", "Device", "VirtualDevice", "User", "Endpoint", "LanDevice"};
inline constexpr std::array<std::string_view, 3> kContinuousKinds = {"Number", "DateTime", "TimeOnly"};

inline bool is_scale_bearing(std::string_view role) { return !contains(kScaleless, role); }
inline bool is_single_field(std::string_view role) { return !contains(kMultiField, role); }
inline bool is_secondary(std::string_view role) { return contains(kSecondary, role); }
inline bool is_paint(std::string_view role) { return contains(kPaint, role); }

// A secondary role shares the class (and so the scale) of its primary: x2 is of class x.
inline std::string_view channel_class(std::string_view role) {
  if (role == "x2") return "x";
  if (role == "y2") return "y";
  if (role == "theta2") return "theta";
  if (role == "radius2") return "radius";
  return role;
}

}  // namespace chart_roles
