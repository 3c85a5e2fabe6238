#pragma once
// The words of the chart attributes, each list in its canonical order: joined texts (channel roles,
// scale properties) follow these orders, not the order of the source.

#include <array>
#include <string_view>

namespace chart_vocabulary {

inline constexpr std::array<std::string_view, 8> kMarks = {"point", "line", "area", "bar",
                                                           "rect",  "rule", "arc",  "text"};
inline constexpr std::array<std::string_view, 3> kCompositions = {"layer", "hconcat", "vconcat"};

inline constexpr std::array<std::string_view, 28> kChannelRoles = {
    "x",           "x2",        "y",       "y2",          "xOffset",     "yOffset",       "theta",
    "theta2",      "radius",    "radius2", "color",       "fill",        "stroke",        "opacity",
    "fillOpacity", "strokeOpacity", "size", "shape",      "angle",       "strokeWidth",   "strokeDash",
    "text",        "tooltip",   "detail",  "order",       "key",         "row",           "column"};

// Keys as stored; the source spells the scale type `kind`.
inline constexpr std::array<std::string_view, 8> kScaleKeys = {"id",  "type", "min",     "max",
                                                               "mid", "zero", "reverse", "guide"};

inline constexpr std::array<std::string_view, 10> kScaleTypes = {
    "linear", "log", "symlog", "sqrt", "time", "utc", "ordinal", "band", "point", "identity"};

// Position of `word` in `list`, or list.size() when absent.
template <std::size_t N>
constexpr std::size_t index_of(const std::array<std::string_view, N>& list, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (list[i] == word) return i;
  }
  return N;
}

template <std::size_t N>
constexpr bool contains(const std::array<std::string_view, N>& list, std::string_view word) {
  return index_of(list, word) < N;
}

}  // namespace chart_vocabulary
