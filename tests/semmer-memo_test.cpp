#include <gtest/gtest.h>

#include "run.hpp"

namespace {

std::string memo(const std::string& file) {
  Run r = run("semmer-memo", "", {{"semmer.in", file}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  return r.out;
}

TEST(SemmerMemo, Examples) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 0 (", "0\n"},         {"0 0", "1\n"},         {"-3 0 ()", "1\n"},
      {"", "1\n"},              {"2 0 ()", "1\n"},      {"2 0()", "0\n"},
      {"5 1 ()*()", "1\n"},     {"5 0 ()*()", "0\n"},   {"6 2 (*()*)", "0\n"},
      {"4 100 (**)", "1\n"},    {"2 0 ()()", "1\n"},    {"3 0 ()", "0\n"},
      {"8 2 (?*??*?)", "9\n"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(memo(in), out) << "input: " << in;
}

TEST(SemmerMemo, RefusesInputBeyondItsCapacity) {
  expect_refused(run("semmer-memo", "", {{"semmer.in", "600 0 ()"}}), "semmer-memo");
  expect_refused(run("semmer-memo", "", {{"semmer.in", "2 -1 ()"}}), "semmer-memo");
  expect_refused(run("semmer-memo", "2 0 ()"), "semmer-memo");  // no semmer.in
}

}  // namespace
