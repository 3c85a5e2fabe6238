#pragma once
// The state one generation run shares between the walk, type resolution and the foreign-type
// search. Created by `generate`, passed by reference, freed when `generate` returns.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foreign/candidate_files.h"
#include "syntax/parse.h"
#include "types/builtin_types.h"
#include "types/type_items.h"
#include "types/type_registry.h"

// A registry key that the walk left behind when it moved the entries into the schema, with what the
// exported-name rule asks of its entry.
struct RegisteredName {
  std::string key;
  bool published_elsewhere = false;  // the entry carries "FullyQualifiedName"
};

struct WalkContext {
  // The root source file's path as given on the command line (lossily decoded), used to find
  // Cargo.toml and the package caches.
  std::optional<std::string> entry_path;
  BuiltinTypeTable builtins;
  std::vector<std::string> derive_names{"KestrionAvroDecode", "kestrion::KestrionAvroDecode",
                                        "KestrionExport", "kestrion::KestrionExport"};
  TypeRegistry registry;
  // Filled when the walk moves the registry's entries into the schema, in registration order.
  std::vector<RegisteredName> registered_names;
  // A name re-exported by a top-level `pub use` of the root file -> the identifier it re-exports.
  std::map<std::string, std::string, std::less<>> reexports;
  // Source files of the project and its dependencies that may define a type, with the crate each
  // belongs to; absent until the first name that the current file does not define.
  std::optional<CandidateFiles> candidates;
  // Candidate files parsed so far, by path; each stays in place for the rest of the run.
  std::map<std::string, std::unique_ptr<syntax::ParsedFile>, std::less<>> parsed_files;
  // Candidate files that failed to parse: a later search reads them again for its text tests but
  // does not parse them again.
  std::unordered_set<std::string> unparsable_files;

  // Type items of each source file searched so far (the root file and parsed candidates, which
  // stay in place for the whole run), built on the first lookup in that file.
  std::unordered_map<const syntax::File*, TypeItemIndex> type_items;
  // Type aliases whose target is being resolved, by file and identifier, with the registry's size
  // when the resolution began. An alias is registered only after its target; meeting it again
  // while nothing new has been registered means its target leads back to it without end.
  std::map<std::pair<const syntax::File*, std::string_view>, std::size_t> aliases_in_progress;
  // The schema text that the walk wrote to the log when it finished, which is also the text of the
  // output's "schema" member: the schema is written once per run.
  std::string schema_text;
  // How many type resolutions and definition analyses are running inside each other right now.
  std::uint32_t resolution_depth = 0;
};
