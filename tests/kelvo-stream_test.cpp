/*
 * Runs the kelvo-stream program and compares the pick strings it prints, one line of L and R for a
 * case that has an answer and no line for a case that has none. Fixed inputs cover the formats,
 * the largest case and the refusals. Random inputs use kelvo-search as the reference, so a failure
 * there can come from either program.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "run.hpp"

namespace {

std::string stream(const std::string& in) { return answer("kelvo-stream", in); }

TEST(KelvoStream, Examples) {
  // For the values 1 2 1 2 the answer LLRL takes 1 and 2 from the left, 2 from the right and then
  // the remaining 1, which reads 1 2 2 1. An n of 0 still prints its empty line, unlike a case
  // without an answer.
  const std::pair<const char*, const char*> cases[] = {
      {"1 0", "\n"},
      {"1 1 1 1", "LL\n"},
      {"1 1 1 2", ""},
      {"1 2 1 2 1 2", "LLRL\n"},
      {"1 2 1 1 2 2", "LRRL\n"},
      {"1 2 1 2 2 1", "LLLL\n"},
      {"1 2 -5 7 7 -5", "LLLL\n"},
      {"1 3 1 2 3 1 2 3", "LLLRRL\n"},
      {"1 3 1 2 3 3 1 2", "LLLLRL\n"},
      {"1 3 1 1 2 3 2 3", "RRLLLL\n"},
      {"1 3 3 2 1 2 1 3", ""},
      {"1 4 4 1 2 4 3 1 2 3", "LRLLRRRL\n"},
      {"3 2 1 2 1 2 1 1 2 3 1 2 3 3 1 2", "LLRL\nLLLLRL\n"},
      {"2\n3\t1 2 3 3 2 1\n\n1 5 5\n", "LLLLLL\nLL\n"},
      {"0", ""},
      {"0 1 1", ""},
      {"", ""},
      {" \n\t", ""},
      {"2 0 1 4 4 -1 x", "\nLL\n"},  // nothing after the last case is read
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(stream(in), out) << "input: " << in;
}

// At the capacity: 112 values, the first pick string accepted.
TEST(KelvoStream, HoldsTheLargestCase) {
  std::string in = "1 56";
  for (int i = 0; i < 112; ++i) in += " -3";
  EXPECT_EQ(stream(in), std::string(112, 'L') + "\n");
}

// On inputs of several cases kelvo-stream prints kelvo-search's lines, less
// its "-1" lines.
TEST(KelvoStream, AgreesWithKelvoSearch) {
  std::mt19937 rng(5150);
  for (int input = 0; input < 8; ++input) {
    std::ostringstream in;
    const int t = 40;
    in << t << "\n";
    for (int c = 0; c < t; ++c) {
      const int n = rng() % 7;
      const int alphabet = 1 + rng() % 3;
      in << n << "\n";
      // The cast comes before the subtraction because rng() yields an unsigned value: 0 - 1 would
      // wrap to a huge number instead of giving -1.
      for (int i = 0; i < 2 * n; ++i) in << static_cast<int>(rng() % alphabet) - 1 << (i % 5 == 4 ? "\n" : " ");
      in << "\n";
    }
    const auto s = run("kelvo-search", in.str());
    ASSERT_EQ(s.status, 0) << s.err;
    std::istringstream lines(s.out);
    std::string want, line;
    // getline drops the newline, so it is put back. Empty lines must stay, since they are the
    // answers of cases with n = 0.
    while (std::getline(lines, line))
      if (line != "-1") want += line + "\n";
    ASSERT_EQ(stream(in.str()), want) << "input: " << in.str();
  }
}

TEST(KelvoStream, RefusesBadInput) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 57", "kelvo-stream: n = 57 is above the capacity of 56\n"},
      {"1 -1", "kelvo-stream: n = -1 is below the least n of 0\n"},
      {"-2 1 1 1", "kelvo-stream: number of cases = -2 is below the least number of cases of 0\n"},
      {"1 2 1 2 1", "kelvo-stream: input ends before value 4 of case 1\n"},
      {"3 1 5 5 1 2 2", "kelvo-stream: input ends before n of case 3\n"},
      {"2 1 5 5 1 6 x", "kelvo-stream: input stops being numbers before value 2 of case 2\n"},
      {"1 y", "kelvo-stream: input stops being numbers before n of case 1\n"},
      // a later case refused: the earlier ones print nothing either
      {"2 1 5 5 57", "kelvo-stream: n = 57 is above the capacity of 56\n"},
  };
  for (const auto& [in, err] : cases) {
    const auto r = run("kelvo-stream", in);
    expect_refused(r, "kelvo-stream");
    EXPECT_EQ(r.err, err) << "input: " << in;
  }
}

}  // namespace
