#include "syntax/normalise_source.h"

#include <gtest/gtest.h>

TEST(NormaliseSource, OnlyStarBlockCommentsChange) {
  struct Case {
    std::string in;
    std::string out;  // empty: unchanged
  };
  const Case cases[] = {
      {"/*\n * Speed\n */\nstruct A;", "/**\n * Speed\n */\nstruct A;"},
      {"/* * x */", "/** * x */"},
      {"/*\xe2\x80\x83* x */", "/**\xe2\x80\x83* x */"},  // U+2003 EM SPACE is white space
      {"/* plain */", ""},
      {"/**/", ""},
      {"/* */", ""},
      {"/**/ /* */", ""},
      {"/*   */ x", ""},
      {"/** doc */", ""},
      {"/*** stars */", ""},
      {"/*! inner */", ""},
      {"/*", ""},
      {"/*  ", ""},
      {"/* *", "/** *"},
      // Nesting: the outer comment ends at the matching close, so the star comment after it counts.
      {"/* a /* * b */ c */ /* * d */", "/* a /* * b */ c */ /** * d */"},
      // Comment starts inside literals and line comments are not comments.
      {"\"/* * x */\" /* * y */", "\"/* * x */\" /** * y */"},
      {"\"\\\"/* * x */\"", ""},
      {"r#\"a\" /* * x */ \"# /* * y */", "r#\"a\" /* * x */ \"# /** * y */"},
      {"br\"/* * x\" /* * y */", "br\"/* * x\" /** * y */"},
      {"// /* * x\n/* * y */", "// /* * x\n/** * y */"},
      {"'\"' /* * x */", "'\"' /** * x */"},
      {"'\\'' /* * x */ '\"'", "'\\'' /** * x */ '\"'"},
      {"'\\u{1_F600}' \"/* * x */\"", ""},
      {"b'\"' /* * x */", "b'\"' /** * x */"},
      {"'\xc3\xa9' /* * x */", "'\xc3\xa9' /** * x */"},
      // A lifetime is not a character literal, so the quote after it still opens a string.
      {"fn f<'a>(x: &'a str) { \"/* * x */\" }", ""},
      {"&'a \"/* * x */\"", ""},
      // A lone quote at the end of a line does not look at the next line.
      {"'\n' /* * x */", "'\n' /** * x */"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(normalise_source(c.in), c.out.empty() ? c.in : c.out) << c.in;
}

TEST(NormaliseSource, LongLinesOfLifetimesStayLinear) {
  std::string line;
  for (int i = 0; i < 200000; ++i) line += "&'a ";
  EXPECT_EQ(normalise_source(line), line);
}
