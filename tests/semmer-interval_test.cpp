#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "grammar.hpp"
#include "run.hpp"

namespace {

std::string interval(const std::string& input) { return answer("semmer-interval", input); }

// semmer-memo reads its instance from the file semmer.in.
std::string memo(const std::string& file) { return answer("semmer-memo", "", {{"semmer.in", file}}); }

TEST(SemmerInterval, GrammarCounts) {
  for (const auto& c : grammar_counts())
    EXPECT_EQ(interval(instance(c.pattern, c.k)), std::string(c.count) + "\n") << c.pattern << " k = " << c.k;
  // The largest n the tables hold.
  EXPECT_EQ(interval(instance(std::string(508, '?'), 0)), "677550409\n");
  EXPECT_EQ(interval(instance(std::string(508, '?'), 2)), "257736416\n");
}

TEST(SemmerInterval, Examples) {
  const std::pair<std::string, const char*> cases[] = {
      {"0 0", "0\n"},
      {"0 0 ()", "0\n"},
      {"1 0 (", "0\n"},
      {"1 5 ?", "0\n"},
      {"4 1 (?\?)", "2\n"},
      {"-4 1 (?\?)", "2\n"},  // the sign is skipped
      {"n=4 k=1 (?\?)", "2\n"},
      {"4\n1\n(?\?)\n", "2\n"},
      {"4 1(?\?)", "0\n"},  // the "(" after k is consumed with it
      {"4 1", "0\n"},      // no token
      {"0 7", "0\n"},
      {"4 1 (?", "0\n"},            // token shorter than n
      {"2 0 ()()", "1\n"},          // token longer than n
      {"2 1 ()a", "1\n"},           // a foreign byte past n ...
      {"4 1 (a?)", "0\n"},          // ... and within 1..n
      {"4 4 (**)", "1\n"},          // k of n or more counts as k = n
      {"4 1000 (**)", "1\n"},
      {"6 6 ??????", "17\n"},
      {"6 2147483641 ??????", "17\n"},
      {"4 2147483643 (?\?)", "3\n"},  // the largest k for n = 4
      {"5 1 (*())" + std::string(4995, '?'), "1\n"},  // read as far as the table holds
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(interval(in), out) << "input: " << in.substr(0, 40);
}

TEST(SemmerInterval, DiffersFromTheMemoisedCounterOnlyAtTheEdges) {
  const struct {
    const char* in;
    const char* memo;
    const char* interval;
  } cases[] = {
      {"0 0", "1\n", "0\n"},            // the empty range
      {"-4 1 (?\?)", "1\n", "2\n"},      // memo reads -4, this program 4
      {"-3 0 ()", "1\n", "0\n"},
      {"4 1(?\?)", "0\n", "0\n"},        // both readers consume the byte after k
      {"4 1 (?\?)", "2\n", "2\n"},
      {"1 0 (", "0\n", "0\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(memo(c.in), c.memo) << "input: " << c.in;
    EXPECT_EQ(interval(c.in), c.interval) << "input: " << c.in;
  }
}

// A pattern of about `len` characters: a valid sequence with one byte in
// `every` turned into "?" (so its count is at least 1), or, now and then,
// any bytes of "()*?".
std::string pattern_of(std::mt19937& g, int len, int k, unsigned every) {
  std::string p;
  if (g() % 4 == 0) {
    for (int i = 0; i < len; ++i) p += "()*?"[g() % 4];
  } else {
    p = sequence_of(g, len, std::min(k, 6));
    for (char& c : p)
      if (g() % every == 0) c = '?';
  }
  return p;
}

TEST(SemmerInterval, AgreesWithTheMemoisedCounter) {
  std::mt19937 rng(1103);
  auto agree = [](const std::string& p, int k) {
    const int n = static_cast<int>(p.size());
    if (k < 0) k = 2147483647 - n;  // the largest k this program holds
    const std::string in = instance(p, k);
    EXPECT_EQ(interval(in), memo(in)) << "n = " << n << " k = " << k << " " << p;
  };
  for (int t = 0; t < 100; ++t) {
    const unsigned pick = rng() % 8;
    const int k = pick == 0 ? 1000 : rng() % 6;
    agree(pattern_of(rng, 1 + rng() % 40, k, 2 + rng() % 6), pick == 1 ? -1 : k);
  }
  // A few at full size, with many or few "?".
  const struct {
    int len, k;  // k = -1: the largest
    unsigned every;
  } large[] = {{504, 3, 3}, {320, 1, 40}, {260, -1, 8}, {504, 0, 2}};
  for (const auto& c : large) agree(pattern_of(rng, c.len, c.k < 0 ? 6 : c.k, c.every), c.k);
}

TEST(SemmerInterval, RefusesInputBeyondItsCapacity) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "semmer-interval: input ends before the first digit of n\n"},
      {" \n -x", "semmer-interval: input ends before the first digit of n\n"},
      {"5", "semmer-interval: input ends before the first digit of k\n"},
      {"5 -", "semmer-interval: input ends before the first digit of k\n"},
      {"2147483648 0 ()", "semmer-interval: n is above the largest number of 2147483647\n"},
      {std::string(5000, '9'), "semmer-interval: n is above the largest number of 2147483647\n"},
      {"4 2147483648 (?\?)", "semmer-interval: k is above the largest number of 2147483647\n"},
      {"4 99999999999 (?\?)", "semmer-interval: k is above the largest number of 2147483647\n"},
      {"509 0 ()", "semmer-interval: n = 509 is above the capacity of 508\n"},
      {"2147483647 0", "semmer-interval: n = 2147483647 is above the capacity of 508\n"},
      {"4 2147483644 (?\?)", "semmer-interval: k = 2147483644 is above the capacity of 2147483643\n"},
      {"508 2147483647 ()", "semmer-interval: k = 2147483647 is above the capacity of 2147483139\n"},
  };
  for (const auto& [in, err] : cases) {
    ::Run r = run("semmer-interval", in);
    expect_refused(r, "semmer-interval");
    EXPECT_EQ(r.err, err) << "input: " << in.substr(0, 40);
  }
}

}  // namespace
