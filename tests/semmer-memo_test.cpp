#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "grammar.hpp"
#include "run.hpp"

namespace {

// semmer-memo reads its instance from the file semmer.in.
std::string memo(const std::string& file) { return answer("semmer-memo", "", {{"semmer.in", file}}); }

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

TEST(SemmerMemo, GrammarCounts) {
  for (const auto& c : grammar_counts())
    EXPECT_EQ(memo(instance(c.pattern, c.k)), std::string(c.count) + "\n") << c.pattern << " k = " << c.k;

  const std::pair<const char*, const char*> inputs[] = {
      {"2 0 ()()", "1\n"},    // positions past n are never read
      {"3 0 ()", "0\n"},      // position 3 is the terminating zero
      {"4 1 (a?)", "0\n"},    // a foreign byte within 1..n
      {"2 1 ()a", "1\n"},     // ... and past n
      {"4\n1\n(?\?)\n", "2\n"},
      {"4 1", "0\n"},         // no token at all
  };
  for (const auto& [in, out] : inputs) EXPECT_EQ(memo(in), out) << "input: " << in;
}

// The grammar taken literally, on one completion c (0-based) with runs of at
// most k stars.
class Grammar {
 public:
  Grammar(const std::string& c, int k) : c_(c), k_(k) {
    std::memset(memo_, -1, sizeof memo_);
  }

  // c[a..b] is one or more units with 0..k stars between neighbours.
  bool sequence(int a, int b) {
    if (a >= b) return false;
    signed char& m = memo_[0][a][b];
    if (m < 0) {
      m = unit(a, b);
      for (int e = a + 1; !m && e < b; ++e) {  // a first unit on a..e
        if (!unit(a, e)) continue;
        for (int d = e + 1; !m && d < b && d - e - 1 <= k_; ++d) {  // the rest from d
          if (sequence(d, b)) m = 1;
          if (c_[d] != '*') break;
        }
      }
    }
    return m;
  }

  // c[a..b] is "(" inside ")", the inside empty, stars, a valid sequence, or
  // stars on one side of one.
  bool unit(int a, int b) {
    if (a >= b || c_[a] != '(' || c_[b] != ')') return false;
    signed char& m = memo_[1][a][b];
    if (m < 0) {
      const int lo = a + 1, hi = b - 1;
      m = lo > hi || (hi - lo + 1 <= k_ && stars(lo, hi)) || sequence(lo, hi);
      for (int x = 1; !m && x <= k_ && lo + x <= hi; ++x)
        m = (stars(lo, lo + x - 1) && sequence(lo + x, hi)) ||
            (sequence(lo, hi - x) && stars(hi - x + 1, hi));
    }
    return m;
  }

 private:
  bool stars(int a, int b) const {
    for (int i = a; i <= b; ++i)
      if (c_[i] != '*') return false;
    return true;
  }

  const std::string& c_;
  int k_;
  signed char memo_[2][16][16];
};

// The same set by its four conditions: ends, balance, runs of stars, and no
// pair whose inside holds a parenthesis and begins and ends with a star.
bool conditions(const std::string& c, int k) {
  const int n = static_cast<int>(c.size());
  if (n < 2 || c[0] != '(' || c[n - 1] != ')') return false;
  std::vector<int> open;
  int run = 0;
  for (int i = 0; i < n; ++i) {
    run = c[i] == '*' ? run + 1 : 0;
    if (run > k) return false;
    if (c[i] == '(') open.push_back(i);
    if (c[i] == ')') {
      if (open.empty()) return false;
      const int a = open.back();
      open.pop_back();
      if (i - a >= 4 && c[a + 1] == '*' && c[i - 1] == '*' &&
          c.substr(a + 1, i - a - 1).find_first_of("()") != std::string::npos)
        return false;
    }
  }
  return open.empty();
}

// Counts the completions of `pattern` that are one valid sequence.
long long brute(const std::string& pattern, int k) {
  std::vector<int> holes;
  for (int i = 0; i < static_cast<int>(pattern.size()); ++i)
    if (pattern[i] == '?') holes.push_back(i);
  std::string c = pattern;
  long long count = 0;
  for (std::vector<int> digit(holes.size() + 1, 0); digit.back() == 0;) {
    for (size_t j = 0; j < holes.size(); ++j) c[holes[j]] = "()*"[digit[j]];
    const int n = static_cast<int>(c.size());
    const bool valid = Grammar(c, k).sequence(0, n - 1);
    EXPECT_EQ(valid, conditions(c, k)) << c << " k = " << k;
    count += valid;
    size_t j = 0;
    while (j < holes.size() && digit[j] == 2) digit[j++] = 0;
    ++digit[j];
  }
  return count;
}

TEST(SemmerMemo, MatchesBruteForceOnSmallPatterns) {
  std::mt19937 rng(1101);
  for (int t = 0; t < 200; ++t) {
    const int k = rng() % 8 == 0 ? 1000 : rng() % 5;
    std::string p;
    if (t % 2) {  // any pattern, "?" weighted 0 to 3 against each of the others
      const int n = 1 + rng() % 12;
      const unsigned holes = rng() % 4;
      for (int i = 0; i < n; ++i) p += "()*????"[rng() % (3 + holes)];
    } else {  // a valid sequence under a few "?", now and then a changed byte
      p = sequence_of(rng, 2 + rng() % 11, std::min(k, 3));
      for (char& c : p)
        if (rng() % 3 == 0) c = rng() % 6 ? '?' : "()*"[rng() % 3];
    }
    for (size_t i = 0, h = 0; i < p.size(); ++i)  // at most 3^8 completions
      if (p[i] == '?' && ++h > 8) p[i] = "()*"[rng() % 3];
    EXPECT_EQ(memo(instance(p, k)), std::to_string(brute(p, k)) + "\n") << p << " k = " << k;
  }
}

TEST(SemmerMemo, RefusesInputBeyondItsCapacity) {
  expect_refused(run("semmer-memo", "", {{"semmer.in", "600 0 ()"}}), "semmer-memo");
  expect_refused(run("semmer-memo", "", {{"semmer.in", "2 -1 ()"}}), "semmer-memo");
  expect_refused(run("semmer-memo", "2 0 ()"), "semmer-memo");  // no semmer.in
}

TEST(SemmerMemo, RefusalsNameTheLimit) {
  const std::pair<const char*, const char*> cases[] = {
      {"505 0 ()", "semmer-memo: n = 505 is above the capacity of 504\n"},
      {"2147483647 0", "semmer-memo: n = 2147483647 is above the capacity of 504\n"},
      {"2 -1 ()", "semmer-memo: k = -1 is below the least k of 0\n"},
      {"3 -2147483648 (*)", "semmer-memo: k = -2147483648 is below the least k of 0\n"},
  };
  for (const auto& [in, err] : cases) {
    ::Run r = run("semmer-memo", "", {{"semmer.in", in}});
    expect_refused(r, "semmer-memo");
    EXPECT_EQ(r.err, err) << "input: " << in;
  }
  ::Run r = run("semmer-memo", "2 0 ()");
  expect_refused(r, "semmer-memo");
  EXPECT_EQ(r.err, "semmer-memo: cannot open semmer.in\n");
}

TEST(SemmerMemo, EdgesInsideItsCapacity) {
  std::string pairs;
  for (int i = 0; i < 2500; ++i) pairs += "()";
  const std::pair<std::string, const char*> cases[] = {
      // A negative k does not matter where no range is counted.
      {"1 -5 (", "0\n"},
      {"0 -5", "1\n"},
      {"-7 -7 ()", "1\n"},
      // A token past the table is read as far as the table holds.
      {"5 1 (*())" + std::string(4995, '?'), "1\n"},
      {"5 0 (*())" + std::string(4995, '?'), "0\n"},
      {"504 0 " + pairs, "1\n"},
      {"504 0 " + std::string(504, '('), "0\n"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(memo(in), out) << "input: " << in.substr(0, 40);
}

}  // namespace
