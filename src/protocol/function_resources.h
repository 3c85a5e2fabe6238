#pragma once
// A function's string resources and permissions:
//   const STRINGS: &[(&str, &str)] = &[("camera", "Takes the photo")];
//   const PERMS: &[&str] = &["camera"];
//   #[kestrion_string_resources(STRINGS)]
//   #[kestrion_permissions(PERMS)]
//   pub fn snap() {}
// Every permission needs a non-blank reason among the string resources.

#include "model/exported_function.h"
#include "base/generation_error.h"
#include "syntax/parse.h"

// Replaces the records that name constants of `root` by what the constants hold: the
// "StringResources" record by the sorted resource keys (none when there are no resources), the
// "Permissions" record by the permission names. Keeps the constants' names in
// `StringResourcesConst` and `Permissions`, and the resources in `Strings` for the document.
Status apply_function_resources(const syntax::ParsedFile& root, ExportedFunction& function);
