#pragma once
// The state one generation run shares between the walk, type resolution and the foreign-type
// search. Created by `generate`, passed by reference, freed when `generate` returns.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "syntax/parse.h"
#include "types/builtin_types.h"
#include "types/type_registry.h"

struct WalkContext {
  // The root source file's path as given on the command line (lossily decoded), used to find
  // Cargo.toml and the package caches.
  std::optional<std::string> entry_path;
  BuiltinTypeTable builtins;
  std::vector<std::string> derive_names{"KestrionAvroDecode", "kestrion::KestrionAvroDecode",
                                        "KestrionExport", "kestrion::KestrionExport"};
  TypeRegistry registry;
  // A name re-exported by a top-level `pub use` of the root file -> the identifier it re-exports.
  std::map<std::string, std::string, std::less<>> reexports;
  // Source files of other crates that may define a type; absent until first needed.
  std::optional<std::vector<std::string>> candidate_files;
  std::map<std::string, std::string, std::less<>> candidate_packages;  // file path -> package name
  // Candidate files parsed so far, by path; a null entry records a file that could not be parsed.
  std::map<std::string, std::unique_ptr<syntax::ParsedFile>, std::less<>> parsed_files;
};
