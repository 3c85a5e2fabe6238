/*
 * Checks that write_envelope wraps the schema text and the document text, each as a JSON string,
 * in one compact object with keys "schema" and "document", both as a returned string and as bytes
 * written to a descriptor. The expected value is rebuilt from the same writers the envelope
 * combines, and an invalid descriptor checks the returned error code.
 */
#include "cli/envelope.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "model/document_builder.h"
#include "model/document_writer.h"
#include "model/json_string.h"
#include "model/schema_writer.h"

namespace {
// Rewinds first because the write leaves the offset at the end, then reads until read returns zero
// or an error.
std::string read_back(int fd) {
  std::string out;
  char chunk[1 << 16];
  ssize_t n;
  ::lseek(fd, 0, SEEK_SET);
  while ((n = ::read(fd, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<std::size_t>(n));
  return out;
}

// A schema whose texts cross many blocks at every kind of piece, with every kind of escape in
// names, values, property keys and string resources, non-ASCII and invalid UTF-8 (the envelope
// keeps those bytes as they are), and strings longer than a block.
Schema large_schema() {
  const std::string odd[] = {"tab\there", "quote\"d", "back\\slash", std::string("nul\0x", 5), "\x01\x1f",
                             "caf\xc3\xa9", "bad \xff\xc3 end", "", "a", "abc", "sixteen bytes!!!"};
  Schema schema;
  // Each table takes the texts at its own offsets into odd, so the escapes land in different
  // pieces from one entry to the next.
  for (int i = 0; i < 3000; ++i) {
    TypeEntry field = make_builtin_entry(i * 2 + 1, "Number");
    field.NativeName = odd[i % std::size(odd)] + std::to_string(i);
    field.NativeType = odd[(i + 3) % std::size(odd)];
    add_attribute(field.Attributes, "NumberMin", odd[(i + 5) % std::size(odd)]);
    field.Description = "Field " + odd[(i + 7) % std::size(odd)];
    TypeEntry table = make_builtin_entry(i * 2, "Table", {field});
    table.NativeName = "T" + std::to_string(i);
    table.DocumentProperties.edit()["key " + odd[i % std::size(odd)]] = odd[(i + 1) % std::size(odd)];
    schema.Types.push_back(std::move(table));
  }
  std::string long_text;
  while (long_text.size() < 200000) long_text += "line \"" + std::to_string(long_text.size()) + "\"\n\x02";
  add_attribute(schema.Attributes, "Long", long_text);
  schema.Description = long_text;

  return schema;
}
}  // namespace

TEST(Envelope, HoldsBothTextsAsJsonStrings) {
  const Schema schema = large_schema();
  const std::string schema_text = write_schema(schema);
  const auto document_text = write_document(build_document(schema));
  ASSERT_TRUE(document_text.ok());
  // Guards the purpose of large_schema: below this size the text would no longer cross many
  // blocks.
  ASSERT_GT(schema_text.size(), std::size_t{1} << 20);
  const std::string expected =
      "{\"schema\":" + json_string(schema_text) + ",\"document\":" + json_string(*document_text) + "}";
  // EXPECT_TRUE on == avoids printing megabytes of text when the comparison fails.
  EXPECT_TRUE(write_envelope(schema) == expected);

  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(write_envelope(::fileno(file), schema), 0);
  EXPECT_TRUE(read_back(::fileno(file)) == expected);
  std::fclose(file);
}

TEST(Envelope, SmallRecordsAndWriteErrors) {
  EXPECT_EQ(write_envelope(Schema{}),
            R"({"schema":"{\n  \"Types\": [],\n  \"Functions\": [],\n  \"Attributes\": []\n}",)"
            R"("document":"{\n  \"DocumentVersion\": \"0.0.1\",\n  \"Locale\": \"en\",\n)"
            R"(  \"DisplayName\": \"Kestrion Package\",\n  \"Description\": \"\",\n  \"List\": [],\n)"
            R"(  \"Types\": []\n}"})");
#ifdef _WIN32
  constexpr int kBadStream = 6;  // ERROR_INVALID_HANDLE
#else
  // The descriptor form returns the system error code, which differs by platform for a bad handle.
  constexpr int kBadStream = EBADF;
#endif
  EXPECT_EQ(write_envelope(-1, Schema{}), kBadStream);
  EXPECT_EQ(write_envelope(-1, large_schema()), kBadStream);
}
