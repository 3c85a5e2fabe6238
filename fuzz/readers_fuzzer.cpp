// Any text through the line readers of Cargo.toml and Cargo.lock: the package name, the crate name,
// the path dependencies and the lock records. Each value they return is cut from one line of the
// text, so each must occur in it (the crate name with "-" written as "_" excepted).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "foreign/manifest.h"

namespace {

void expect_in(std::string_view text, std::string_view value) {
  if (text.find(value) == std::string_view::npos) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!text::is_valid_utf8(text)) return 0;  // the readers see only files that are valid UTF-8
  if (std::optional<std::string> name = package_name_in(text)) expect_in(text, *name);
  if (std::optional<std::string> crate = crate_name_in(text))
    if (crate->find('-') != std::string::npos) __builtin_trap();
  for (const std::string& path : path_dependencies_in(text)) expect_in(text, path);
  for (const LockPackage& package : lock_packages_in(text)) {
    expect_in(text, package.name);
    expect_in(text, package.version);
    if (package.source) expect_in(text, *package.source);
  }
  return 0;
}
