#include "cli/envelope.h"

#include <string_view>

#include "model/document_writer.h"
#include "model/pretty_json.h"
#include "model/schema_writer.h"
#include "platform/streams.h"

namespace {

// Each text is written already escaped as the content of its JSON string, so the envelope costs
// no second pass over the texts. The block lives on the stack: a large allocation here would
// first sort the many small chunks the run's freed syntax tree left behind.
void build_envelope(const Schema& schema, ByteSink sink) {
  JsonBlock<JsonForm::kInString> block(sink);
  block.put("{\"schema\":\"");
  write_schema(block, schema);
  block.put("\",\"document\":\"");
  write_checked_document(block, schema);
  block.put("\"}");
  block.flush();
}

// Standard output: after the first failed write, nothing more is written.
struct StreamTarget {
  int fd = -1;
  int error = 0;
};

void write_to_stream(void* target, std::string_view bytes) {
  auto& stream = *static_cast<StreamTarget*>(target);
  if (stream.error == 0) stream.error = platform::write_all(stream.fd, bytes);
}

}  // namespace

std::string write_envelope(const Schema& schema) {
  std::string out;
  build_envelope(schema, append_to(out));
  return out;
}

int write_envelope(int fd, const Schema& schema) {
  StreamTarget stream{fd, 0};
  build_envelope(schema, {write_to_stream, &stream});
  return stream.error;
}
