#include "foreign/candidate_files.h"

#include <initializer_list>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "base/log.h"
#include "base/utf8.h"
#include "platform/files.h"
#include "platform/environment.h"
#include "foreign/manifest.h"
#include "foreign/path_names.h"
#include "foreign/project_root.h"

namespace {

struct WalkItem {
  std::string directory;
  std::string crate_name;
  // The canonical form of `directory` when it is known without asking the system: a directory
  // entered by its own name (not through a link) from a directory whose canonical form is known.
  // Resolving every path afresh would cost a system call per component of every directory.
  std::optional<std::string> canonical;
};

// A name that is not UTF-8 counts as the empty name, which is walked (".\xff" is).
bool is_walked_directory(std::string_view name) {
  return !text::is_valid_utf8(name) || (name != "target" && !name.starts_with('.'));
}

// Lists `directory`: its Rust files join the candidates under `crate_name`, its subdirectories
// are pushed onto `stack` with the same name.
void take_directory(const WalkItem& item, const std::string& crate_name, std::vector<WalkItem>& stack,
                    CandidateFiles& out) {
  const std::string& directory = item.directory;
  std::optional<std::vector<platform::DirectoryEntry>> entries = platform::list_directory(directory);
  if (!entries) return;
  for (platform::DirectoryEntry& entry : *entries) {
    if (entry.kind == platform::EntryKind::Directory) {
      if (!is_walked_directory(entry.name)) continue;
      std::optional<std::string> canonical;
      if (!entry.is_link && item.canonical) canonical = join_path(*item.canonical, entry.name);
      stack.push_back(WalkItem{join_path(directory, entry.name), crate_name, std::move(canonical)});
    } else if (entry.kind == platform::EntryKind::RegularFile && has_rs_extension(entry.name)) {
      add_candidate(out, join_path(directory, entry.name), crate_name);
    }
  }
}

// Whether the item's directory was walked already; records it otherwise, and makes sure that the
// item knows its canonical form. A directory that cannot be made canonical counts under its path
// as given.
bool seen_before(WalkItem& item, std::unordered_set<std::string>& visited) {
  if (!item.canonical) item.canonical = platform::canonical_path(item.directory);
  return !visited.insert(item.canonical ? *item.canonical : item.directory).second;
}

// The path dependencies of one manifest that are directories, joined to `directory`.
std::vector<std::string> get_path_dependencies(const std::string& directory, const std::string& manifest) {
  log_line("[DEBUG] get_path_dependencies: reading " + quoted_path(manifest));
  std::optional<std::vector<std::string>> entries = read_path_dependencies(manifest);
  if (!entries) {
    log_line("[DEBUG] get_path_dependencies: failed to read " + quoted_path(manifest));
    return {};
  }
  std::vector<std::string> kept;
  for (const std::string& entry : *entries) {
    std::string joined = join_path(directory, entry);
    log_line("[DEBUG] get_path_dependencies: found path entry = " + quoted_path(entry) +
             ", absolute path = " + quoted_path(joined));
    if (platform::is_directory(joined)) {
      kept.push_back(std::move(joined));
    } else {
      log_line("[DEBUG] get_path_dependencies: path " + quoted_path(joined) + " is not a directory");
    }
  }
  return kept;
}

std::string quoted_list(const std::vector<std::string>& paths) {
  std::string list = "[";
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (i != 0) list.append(", ");
    list.append(quoted_path(paths[i]));
  }
  list.push_back(']');
  return list;
}

void walk_project(const std::string& root, CandidateFiles& out) {
  std::optional<std::string> root_name = read_package_name(join_path(root, "Cargo.toml"));
  std::vector<WalkItem> stack{WalkItem{root, root_name ? *root_name : std::string("local"), root}};
  std::unordered_set<std::string> visited;
  while (!stack.empty()) {
    WalkItem item = std::move(stack.back());
    stack.pop_back();
    if (seen_before(item, visited)) continue;
    log_line("[DEBUG] populate_candidate_files: visiting directory = " + quoted_path(item.directory));

    const std::string manifest = join_path(item.directory, "Cargo.toml");
    const bool has_manifest = platform::entry_exists(manifest);
    std::string crate_name = std::move(item.crate_name);
    if (has_manifest)
      if (std::optional<std::string> name = read_package_name(manifest)) crate_name = std::move(*name);

    take_directory(item, crate_name, stack, out);
    if (!has_manifest) continue;
    std::vector<std::string> dependencies = get_path_dependencies(item.directory, manifest);
    log_line("[DEBUG] populate_candidate_files: Cargo.toml in " + quoted_path(item.directory) +
             " has path dependencies = " + quoted_list(dependencies));
    for (std::string& dependency : dependencies) stack.push_back(WalkItem{std::move(dependency), crate_name, {}});
  }
}

// One cached package, walked silently; it reads no manifest and follows no path dependency.
void walk_package(const std::string& directory, const std::string& crate_name, CandidateFiles& out) {
  std::vector<WalkItem> stack{WalkItem{directory, crate_name, {}}};
  std::unordered_set<std::string> visited;
  while (!stack.empty()) {
    WalkItem item = std::move(stack.back());
    stack.pop_back();
    if (seen_before(item, visited)) continue;
    take_directory(item, item.crate_name, stack, out);
  }
}

std::vector<std::string> subdirectory_names(const std::string& directory) {
  std::vector<std::string> names;
  if (std::optional<std::vector<platform::DirectoryEntry>> entries = platform::list_directory(directory))
    for (platform::DirectoryEntry& entry : *entries)
      if (entry.kind == platform::EntryKind::Directory) names.push_back(std::move(entry.name));
  return names;
}

struct CacheLocations {
  std::optional<std::string> registry_sources;
  std::optional<std::string> git_checkouts;
};

CacheLocations find_cache_locations(const CacheHomes& homes) {
  CacheLocations found;
  // The components are joined one by one, so that each takes the system's separator.
  auto locate = [](const std::optional<std::string>& base, std::initializer_list<std::string_view> tail,
                   std::optional<std::string>& slot) {
    if (slot || !base) return;
    std::string path = *base;
    for (std::string_view component : tail) path = join_path(path, component);
    if (platform::path_exists(path)) slot = std::move(path);
  };
  locate(homes.cargo_home, {"registry", "src"}, found.registry_sources);
  locate(homes.cargo_home, {"git", "checkouts"}, found.git_checkouts);
  locate(homes.home, {".cargo", "registry", "src"}, found.registry_sources);
  locate(homes.home, {".cargo", "git", "checkouts"}, found.git_checkouts);
  return found;
}

// Every registry can hold a copy of the package: each is walked, in listing order. `registries`
// are the registry directories, listed once for all packages.
void walk_registry_package(const LockPackage& package, const std::vector<std::string>& registries,
                           CandidateFiles& out) {
  const std::string directory_name = package.name + "-" + package.version;
  for (const std::string& registry : registries) {
    std::string directory = join_path(registry, directory_name);
    if (platform::path_exists(directory)) walk_package(directory, package.name, out);
  }
}

// "git+https://host/owner/repo.git#0123abcd" is checked out under <checkouts>/repo-<hash>/<a prefix
// of 0123abcd>. `checkouts` are the names in the checkout directory, listed once for all packages.
void walk_git_package(const LockPackage& package, const std::string& git_checkouts,
                      const std::vector<std::string>& checkouts, CandidateFiles& out) {
  std::string_view source = *package.source;
  std::size_t hash = source.find('#');
  std::string_view location = source.substr(0, hash);
  std::size_t slash = location.rfind('/');
  if (slash == std::string_view::npos) return;
  std::string_view repository = location.substr(slash + 1);
  if (repository.ends_with(".git")) repository.remove_suffix(4);
  std::string_view commit = hash == std::string_view::npos ? std::string_view() : source.substr(hash + 1);
  if (commit.empty()) return;

  const std::string checkout_prefix = std::string(repository) + "-";
  for (const std::string& checkout : checkouts) {
    if (!checkout.starts_with(checkout_prefix)) continue;
    const std::string checkout_directory = join_path(git_checkouts, checkout);
    for (const std::string& revision : subdirectory_names(checkout_directory))
      if (commit.starts_with(revision)) walk_package(join_path(checkout_directory, revision), package.name, out);
  }
}

void walk_dependency_packages(const std::string& root, const CacheHomes& homes, CandidateFiles& out) {
  const std::string lock_path = join_path(root, "Cargo.lock");
  if (!platform::entry_exists(lock_path)) return;
  std::vector<LockPackage> packages = read_lock_packages(lock_path);
  if (packages.empty()) return;
  const CacheLocations caches = find_cache_locations(homes);
  std::optional<std::vector<std::string>> registries;
  std::optional<std::vector<std::string>> checkouts;
  for (const LockPackage& package : packages) {
    if (!package.source) continue;
    if (package.source->starts_with("registry+") && caches.registry_sources) {
      if (!registries) {
        registries = subdirectory_names(*caches.registry_sources);
        for (std::string& registry : *registries) registry = join_path(*caches.registry_sources, registry);
      }
      walk_registry_package(package, *registries, out);
    } else if (package.source->starts_with("git+") && caches.git_checkouts) {
      if (!checkouts) checkouts = subdirectory_names(*caches.git_checkouts);
      walk_git_package(package, *caches.git_checkouts, *checkouts, out);
    }
  }
}

}  // namespace

void add_candidate(CandidateFiles& candidates, std::string path, std::string_view crate_name) {
  // Files come in runs of one crate: a name equal to the last one is not stored again.
  if (candidates.crate_names.empty() || candidates.crate_names.back() != crate_name)
    candidates.crate_names.emplace_back(crate_name);
  candidates.files.push_back(std::move(path));
  candidates.file_crates.push_back(static_cast<std::uint32_t>(candidates.crate_names.size() - 1));
}

const std::string& candidate_crate(const CandidateFiles& candidates, std::size_t index) {
  return candidates.crate_names[candidates.file_crates[index]];
}

const std::string* find_candidate_crate(const CandidateFiles& candidates, std::string_view path) {
  for (std::size_t i = candidates.files.size(); i-- > 0;)
    if (candidates.files[i] == path) return &candidate_crate(candidates, i);
  return nullptr;
}

CacheHomes read_cache_homes() { return CacheHomes{platform::environment_variable("CARGO_HOME"), platform::environment_variable("HOME")}; }

CandidateFiles collect_candidate_files(const std::optional<std::string>& entry_path, const CacheHomes& homes) {
  CandidateFiles out;
  if (entry_path) {
    log_line("[DEBUG] populate_candidate_files: entry_path_str = " + quoted_path(*entry_path));
    std::optional<std::string> found = find_project_root(*entry_path);
    std::optional<std::string> root = found ? platform::canonical_path(*found) : std::nullopt;
    if (root) {
      log_line("[DEBUG] populate_candidate_files: project_root = " + quoted_path(*root));
      walk_project(*root, out);
      walk_dependency_packages(*root, homes, out);
    }
  }
  log_line("[DEBUG] populate_candidate_files: total candidate files = " + std::to_string(out.files.size()));
  return out;
}
