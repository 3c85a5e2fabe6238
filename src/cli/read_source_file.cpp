/*
 * Reads the root file whole and turns each failure into one message naming the decoded path: first
 * a system error, then a file that is not regular, then bytes that are not UTF-8.
 */
#include "cli/read_source_file.h"

#include "base/utf8.h"
#include "platform/files.h"
#include "platform/os_error.h"

namespace {

GenerationError read_failure(const std::string& path_text, const std::string& reason) {
  return make_error("Failed to read file '" + path_text + "': " + reason);
}

}  // namespace

Result<std::string> read_source_file(const std::string& path, const std::string& path_text) {
  platform::FileContents contents = platform::read_file(path);
  // A system error returns before the other checks, so a failed read never reports the file's
  // kind.
  if (contents.error != 0) return read_failure(path_text, platform::os_error_text(contents.error));
  if (contents.not_regular_file) return read_failure(path_text, "not a regular file");
  if (!text::is_valid_utf8(contents.bytes)) return read_failure(path_text, "stream did not contain valid UTF-8");
  return std::move(contents.bytes);
}
