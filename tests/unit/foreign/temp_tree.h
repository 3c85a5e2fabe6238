#pragma once
// A directory tree built for one test under the system's temporary directory and removed with it.
// Paths given to its functions are relative to its root.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace temp_tree {

class TempTree {
 public:
  TempTree() {
    std::random_device random;
    root_ = std::filesystem::temp_directory_path() / ("kas-tree-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(root_);
    // The canonical form, so that paths the walk makes canonical compare equal to ours.
    root_ = std::filesystem::canonical(root_);
  }
  ~TempTree() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  std::string path(const std::string& relative = "") const {
    // Written with the system's separators, as the walk joins them.
    return relative.empty() ? root_.string() : (root_ / std::filesystem::path(relative).make_preferred()).string();
  }
  void file(const std::string& relative, const std::string& content = "") const {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << content;
  }
  void directory(const std::string& relative) const { std::filesystem::create_directories(root_ / relative); }
  void link(const std::string& relative, const std::string& target) const {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::filesystem::create_symlink(target, root_ / relative);
  }

 private:
  std::filesystem::path root_;
};

}  // namespace temp_tree
