#pragma once
// Helpers that cut stored attribute values out of an argument text. They work on the canonical
// attribute rendering, so quotes, escapes and spaces are handled as plain characters unless a helper
// says otherwise.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Trim; strip backslashes, then double quotes, then apostrophes, then backslashes again from both
// ends; trim. Escapes inside are kept as written.
std::string strip_value(std::string_view t);

// Strip double quotes, then apostrophes, from both ends; trim.
std::string unquote_value(std::string_view t);

// The value of `key` in `t` with every space character removed: after the first "key=" or, failing
// that, the first "key:", up to the next comma, through strip_value. Absent when neither occurs.
std::optional<std::string> extract_keyed_value(std::string_view t, std::string_view key);

// The value of the string literal that fills the trimmed text, or strip_value of it.
std::string literal_or_stripped(std::string_view t);

// The items of an enumeration list: `"a", "b"`, `["a", "b"]` or `values = ["a", "b"]`, each item
// trimmed and unquoted, empty items dropped.
std::vector<std::string> parse_enum_values(std::string_view t);
