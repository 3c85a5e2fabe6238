#pragma once
// A developer-package identifier names a published App: two parts joined by one "-", each made of
// lowercase ASCII letters, digits and "_", not starting or ending with "_" and without "__":
// "acme-units" and "acme_labs-unit_conv2" are; "acme", "a-b-c", "Acme-units", "_a-b" are not.

#include <string_view>

bool is_developer_package_identifier(std::string_view text);
