#pragma once
// One exported function of the package.

#include <string>
#include <vector>

#include "model/attribute.h"
#include "model/type_entry.h"

struct ExportedFunction {
  std::string NativeName;
  std::vector<TypeEntry> Parameters;
  AttributeList Attributes;
  std::string DisplayName;
  std::string Description;
  std::string StringResourcesConst;  // name of the constant holding the function's string resources
  std::string Permissions;           // name of the permissions constant, while the function is read
  PropertyMap DocumentProperties;
  OrderedStrings Strings;            // the function's string resources, for the document
};
