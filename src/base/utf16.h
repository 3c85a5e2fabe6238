#pragma once
// UTF-16 as Windows hands out texts (command line, environment, file names): possibly ill-formed,
// with unpaired surrogates. Converting to UTF-8 replaces each unpaired surrogate with U+FFFD, as
// Rust's `String::from_utf16_lossy` does.

#include <string>
#include <string_view>

namespace text {

std::string utf16_to_utf8_lossy(std::u16string_view s);

// Well-formed UTF-16 for UTF-8 text; each maximal invalid UTF-8 subsequence becomes U+FFFD.
std::u16string utf8_to_utf16(std::string_view s);

}  // namespace text
