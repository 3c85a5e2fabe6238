#pragma once
// A developer-package identifier names the App that publishes a type: two parts joined by one "-",
// such as "acme-weather". Each part is non-empty, made of lowercase ASCII letters, digits and "_",
// neither begins nor ends with "_" and holds no "__".

#include <string_view>

bool is_developer_package_identifier(std::string_view text);
