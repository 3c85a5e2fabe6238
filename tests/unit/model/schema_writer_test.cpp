/*
 * Pins the exact JSON text that write_schema produces: two-space indentation, a fixed key order,
 * empty arrays written as [] and no trailing newline. The expected strings also show which fields
 * never reach the output: display names, descriptions and document properties. ForeignSchema is
 * written only on the entry that sets it.
 */
#include "model/schema_writer.h"

#include <gtest/gtest.h>

TEST(SchemaWriter, EmptySchemaIsFiveLines) {
  EXPECT_EQ(write_schema(Schema{}),
            "{\n"
            "  \"Types\": [],\n"
            "  \"Functions\": [],\n"
            "  \"Attributes\": []\n"
            "}");
}

TEST(SchemaWriter, TypeTreesFunctionsAndAttributes) {
  // make_builtin_entry(1, "Number") yields ID 1, Type Number and BuiltinType true, as the expected
  // child entry shows.
  TypeEntry field = make_builtin_entry(1, "Number");
  field.NativeName = "speed";
  field.NativeType = "u8";
  add_attribute(field.Attributes, "NumberMin", "0");
  field.DisplayName = "Speed";           // document only
  field.Description = "line\nbreak";     // document only
  field.DocumentProperties["unit"] = "m";

  TypeEntry table;
  // A negative ID is written as a plain signed number.
  table.ID = -3;
  table.NativeName = "Reading";
  table.Type = "Table";
  table.BuiltinType = true;
  table.ForeignSchema = "x";
  table.Children.push_back(field);

  // ID and BuiltinType are left unset, so the output shows their defaults 0 and false.
  TypeEntry param;
  param.NativeName = "r";
  param.Type = "Reading";
  param.NativeType = "Reading";

  Schema schema;
  schema.Types.push_back(table);
  ExportedFunction report;
  report.NativeName = "report";
  report.Parameters.push_back(param);
  schema.Functions.push_back(report);
  add_attribute(schema.Attributes, "TypesOnly", "true");
  schema.DisplayName = "ignored";

  EXPECT_EQ(write_schema(schema), R"({
  "Types": [
    {
      "ID": -3,
      "NativeName": "Reading",
      "Type": "Table",
      "BuiltinType": true,
      "Children": [
        {
          "ID": 1,
          "NativeName": "speed",
          "Type": "Number",
          "BuiltinType": true,
          "Children": [],
          "Attributes": [
            {
              "Name": "NumberMin",
              "Value": "0"
            }
          ],
          "NativeType": "u8"
        }
      ],
      "Attributes": [],
      "NativeType": "",
      "ForeignSchema": "x"
    }
  ],
  "Functions": [
    {
      "NativeName": "report",
      "Parameters": [
        {
          "ID": 0,
          "NativeName": "r",
          "Type": "Reading",
          "BuiltinType": false,
          "Children": [],
          "Attributes": [],
          "NativeType": "Reading"
        }
      ],
      "Attributes": []
    }
  ],
  "Attributes": [
    {
      "Name": "TypesOnly",
      "Value": "true"
    }
  ]
})");
}

TEST(SchemaWriter, StringsAreEscaped) {
  Schema schema;
  add_attribute(schema.Attributes, "Default", "say \"hi\"\t\\");
  // Only a substring is checked: the quotes, the tab and the backslash must appear in their
  // backslash-escaped JSON forms.
  EXPECT_NE(write_schema(schema).find(R"("Value": "say \"hi\"\t\\")"), std::string::npos);
}
