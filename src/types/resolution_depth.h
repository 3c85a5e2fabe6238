#pragma once
// Type resolution recurses once per nested type (`Option<Vec<T>>`) and once per definition that a
// field leads into. Both count towards one depth, which ends the walk with an error before the
// stack runs out: any single type the front end accepts resolves well within it, and a chain of
// definitions nested inside each other over a hundred times deep is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/generation_error.h"
#include "types/walk_context.h"

inline constexpr std::uint32_t kMaxResolutionDepth = 512;

// One level of resolution for as long as it lives; `exceeded` holds the error when the level is one
// too many (the level still counts until the guard ends).
class ResolutionLevel {
 public:
  ResolutionLevel(WalkContext& context, std::string_view type) : depth_(context.resolution_depth) {
    if (++depth_ > kMaxResolutionDepth)
      exceeded = make_error("Type " + std::string(type) + " is nested too deeply: more than " +
                            std::to_string(kMaxResolutionDepth) + " levels of nested types and definitions");
  }
  ~ResolutionLevel() { --depth_; }
  ResolutionLevel(const ResolutionLevel&) = delete;
  ResolutionLevel& operator=(const ResolutionLevel&) = delete;

  Status exceeded;

 private:
  std::uint32_t& depth_;
};
