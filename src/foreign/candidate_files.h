#pragma once
// The source files that may define a type the root file does not: the project's own tree (with its
// workspace members and the path dependencies its Cargo.toml files name), then the sources of every
// package of Cargo.lock found in the registry source cache or the git checkout cache, in lock
// order. Each file is assigned the crate name of the package it belongs to.
//
// Directories are walked depth first from a stack, so the entries of a directory are visited in
// reverse listing order and a path dependency, pushed last, is walked before the subdirectories.
// Directories named "target" or starting with "." are not entered. Links are followed; a set of
// canonical directories per walk stops a link cycle or a path-dependency cycle.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The crate of each file is kept beside it, as an index into a short table of names, rather than
// in a map keyed by a second copy of every path: a cache of thousands of packages lists tens of
// thousands of files, and only a found type ever asks for its file's crate.
struct CandidateFiles {
  std::vector<std::string> files;  // in walk order; a file reached twice is listed twice
  std::vector<std::uint32_t> file_crates;  // per file, an index into `crate_names`
  std::vector<std::string> crate_names;
};

// Appends `path`, belonging to `crate_name`.
void add_candidate(CandidateFiles& candidates, std::string path, std::string_view crate_name);

// The crate of the file at `index`.
const std::string& candidate_crate(const CandidateFiles& candidates, std::size_t index);

// The crate last assigned to `path` (that of its last occurrence), or null when it is no candidate.
const std::string* find_candidate_crate(const CandidateFiles& candidates, std::string_view path);

// The two environment variables that locate the package caches, as raw strings.
struct CacheHomes {
  std::optional<std::string> cargo_home;  // CARGO_HOME
  std::optional<std::string> home;        // HOME
};

CacheHomes read_cache_homes();

// Walks the project of `entry_path` (the root source file) and the cached packages of its lock
// file, writing the "[DEBUG] populate_candidate_files" and "[DEBUG] get_path_dependencies" lines
// of the project walk. Without an entry path, a project root or a canonical form of it, the list is
// empty.
CandidateFiles collect_candidate_files(const std::optional<std::string>& entry_path, const CacheHomes& homes);
