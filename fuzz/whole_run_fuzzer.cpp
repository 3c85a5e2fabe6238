// The whole run, in process, on one root file: the input becomes src/lib.rs of a scratch project
// whose HOME and CARGO_HOME are the project itself, so that nothing outside it is read or written.
// Every rule and writer the input reaches runs; the log lines are dropped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "base/log.h"
#include "cli/generate.h"

namespace {

std::string g_root_file;

void drop_line(const char*) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path project =
      std::filesystem::temp_directory_path() / ("kas_whole_run_" + std::to_string(::getpid()));
  std::filesystem::create_directories(project / "src");
  std::ofstream(project / "Cargo.toml") << "[package]\nname = \"fuzzed-app\"\n";
  ::setenv("HOME", project.c_str(), 1);
  ::setenv("CARGO_HOME", project.c_str(), 1);
  g_root_file = (project / "src" / "lib.rs").string();
  install_log_sink(drop_line);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(g_root_file, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  (void)generate(g_root_file);
  return 0;
}
