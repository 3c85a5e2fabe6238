#pragma once
// The analysed package as the package walker returns it.

#include <string>
#include <vector>

#include "model/attribute.h"
#include "model/exported_function.h"
#include "model/type_entry.h"

struct Schema {
  std::vector<TypeEntry> Types;
  std::vector<ExportedFunction> Functions;
  AttributeList Attributes;
  std::string DisplayName;
  std::string Description;
  PropertyMap DocumentProperties;
};
