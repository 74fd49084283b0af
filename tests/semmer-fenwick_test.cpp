#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "run.hpp"

namespace {

const long long P = 1000000007;

std::string fenwick(const std::string& in) { return answer("semmer-fenwick", in); }

// The acceptance rule, checked directly on positions 1..n of `token` (bytes
// past its end are zero): begins with "(", ends with ")", never below depth
// 0, ends at depth 0, every run of stars at most k long and inside
// parentheses, no other byte.
bool accepted(int n, int k, const std::string& token) {
  if (n < 1 || static_cast<int>(token.size()) < n) return false;
  const std::string t = token.substr(0, n);
  if (t.front() != '(' || t.back() != ')') return false;
  int depth = 0, run = 0;
  for (char c : t) {
    if (c == '(') ++depth, run = 0;
    else if (c == ')') --depth, run = 0;
    else if (c == '*') ++run;
    else return false;
    if (depth < 0 || run > (k > 0 ? k : 0) || (run > 0 && depth == 0)) return false;
  }
  return depth == 0;
}

// Random walk from "(" back to depth 0, with runs of stars at any depth,
// depth 0 included; then, now and then, `wild` of the characters made "?" and
// one made something else.
std::string pattern(std::mt19937& gen, unsigned wild) {
  std::string t = "(";
  int depth = 1;
  while (t.size() + depth < 12 && (depth > 0 ? gen() % 8 != 0 : gen() % 3 == 0)) {
    const unsigned r = gen() % 6;
    if (r < 2) t += '(', ++depth;
    else if (r < 4 && depth > 0) t += ')', --depth;
    else t += std::string(1 + gen() % 3, '*');
  }
  t += std::string(depth, ')');
  for (char& c : t)
    if (gen() % 10 < wild) c = '?';
  if (gen() % 4 == 0) t[gen() % t.size()] = "()*a"[gen() % 4];
  return t;
}

// The same walk as the program with one plain counter per run length instead
// of the Fenwick trees, all modulo P: its answer must be the program's,
// modulo P (the program keeps signed remainders of partial sums, so only the
// residues can agree).
long long residue(int n, int k, const std::string& token) {
  std::string s(n > 0 ? n + 1 : 1, '\0');
  for (int i = 1; i <= n && i <= static_cast<int>(token.size()); ++i) s[i] = token[i - 1];
  if (n < 1 || (s[1] != '(' && s[1] != '?')) return 0;
  const int runs = k > 0 ? k : 0;
  using Layer = std::vector<std::vector<long long>>;  // [depth][0..runs]
  Layer o(n + 2, std::vector<long long>(1)), c = o;  // ends in "(", in ")"
  Layer r2(n + 2, std::vector<long long>(runs + 1)), r3 = r2;  // star runs
  o[1][0] = 1;
  auto total = [&](const Layer& r, int j) {
    long long t = 0;
    for (long long x : r[j]) t += x;
    return t % P;
  };
  for (int i = 2; i <= n; ++i) {
    Layer no(n + 2, std::vector<long long>(1)), nc = no;
    Layer n2(n + 2, std::vector<long long>(runs + 1)), n3 = n2;
    const bool any = s[i] == '?';
    if (s[i] == '(' || any)
      for (int j = 1; j <= n; ++j)
        no[j][0] = (o[j - 1][0] + c[j - 1][0] + total(r2, j - 1) + (any ? total(r3, j + 1) : 0)) % P;
    if (s[i] == ')' || any)
      for (int j = 0; j < n; ++j)
        nc[j][0] = (o[j + 1][0] + c[j + 1][0] + total(r2, j + 1) + (any ? total(r3, j + 1) : 0)) % P;
    if (s[i] == '*' || any)
      for (int j = 0; j <= n; ++j)
        for (int l = 1; l <= runs; ++l) {
          if (j > 0) n2[j][l] = (r2[j][l - 1] + (l == 1 ? o[j][0] + c[j][0] : 0)) % P;
          n3[j][l] = (r3[j][l - 1] + (l == 1 ? c[j][0] : 0)) % P;
        }
    o = no, c = nc, r2 = n2, r3 = n3;
  }
  return c[0][0];
}

TEST(SemmerFenwick, Examples) {
  auto qs = [](int m) { return std::string(m, '?'); };
  const std::pair<std::string, std::string> cases[] = {
      {"2 0 ()", "1"},          {"2 503 ()", "1"},        {"2 0 ??", "1"},
      {"3 0 (*)", "0"},         {"3 1 (*)", "1"},         {"4 1 (**)", "0"},
      {"4 2 (**)", "1"},        {"5 1 ()*()", "0"},       {"5 2 ()*()", "0"},
      {"5 1 (()*)", "1"},       {"5 1 (*())", "1"},       {"6 1 ((*)*)", "1"},
      {"6 2 (*()*)", "1"},      {"7 1 (*)*(*)", "0"},     {"4 0 ????", "2"},
      {"4 1 ????", "2"},        {"4 2 ????", "3"},        {"6 0 ??????", "5"},
      {"6 1 ??????", "11"},     {"6 2 ??????", "17"},     {"8 2 (?*??*?)", "8"},
      // Its only accepted completion is "(()*)"; the last "?" also counts
      // the run after ")" a second time.
      {"5 1 (()*?", "2"},       {"5 0 (()*?", "0"},
      {"10 3 " + qs(10), "947"},                          {"30 0 " + qs(30), "9694845"},
      {"3 1 *()", "0"},         {"2 1 )(", "0"},          {"1 1 (", "0"},
      {"1 1 ?", "0"},           {"0 1 (", "0"},           {"-7 1 ()", "0"},
      {"4 1 ()", "0"},          {"2 1 ()((", "1"},        {"4 3 (a))", "0"},
      {"3 0 (()", "0"},         {"4 0 ())(", "0"},        {"4 -1 ()()", "1"},
      {"3 -1 (*)", "0"},        {"3\n1\n(*)\n", "1"},     {"", "0"},
      {"4 1", "0"},
      // Signed remainders: a negative result, and amounts past 32 bits.
      {"27 4 " + qs(27), "-4336206"},                     {"69 8 " + qs(69), "228882887"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(fenwick(in), out) << "input: " << in;
}

TEST(SemmerFenwick, WithoutQuestionMarksPrintsWhetherAccepted) {
  std::mt19937 gen(5150);
  for (int trial = 0; trial < 160; ++trial) {
    const std::string token = pattern(gen, 0);
    const int len = static_cast<int>(token.size());
    int n = len;
    if (gen() % 8 == 0) n = len - 1 - static_cast<int>(gen() % 2);  // characters past n
    if (gen() % 12 == 0) n = len + 1;                               // token short of n
    const int k = static_cast<int>(gen() % 5) - 1;
    const std::string in = std::to_string(n) + " " + std::to_string(k) + " " + token;
    EXPECT_EQ(fenwick(in), accepted(n, k, token) ? "1" : "0") << "input: " << in;
  }
}

TEST(SemmerFenwick, ResiduesMatchPlainRunCounters) {
  std::mt19937 gen(7321);
  for (int trial = 0; trial < 90; ++trial) {
    const std::string token = pattern(gen, 2 + gen() % 5);
    const int n = static_cast<int>(token.size());
    const int k = static_cast<int>(gen() % 6) - 1;
    const std::string in = std::to_string(n) + " " + std::to_string(k) + " " + token;
    const long long got = std::stoll(fenwick(in));
    EXPECT_EQ((got % P + P) % P, residue(n, k, token)) << "input: " << in;
  }
  // Long enough for the counts to be reduced, with wide run trees.
  for (const auto& [n, k] : {std::pair{69, 8}, {40, 5}, {60, 31}, {27, 4}}) {
    const std::string token(n, '?');
    const std::string in = std::to_string(n) + " " + std::to_string(k) + " " + token;
    const long long got = std::stoll(fenwick(in));
    EXPECT_EQ((got % P + P) % P, residue(n, k, token)) << "input: " << in;
  }
}

TEST(SemmerFenwick, FullSizeTables) {
  // Depth and slot indices at the ends of the table, and a token that runs
  // past the Pattern, which is read no further than it holds.
  const std::string deep = "(*" + std::string(250, '(') + std::string(251, ')');
  const std::pair<std::string, std::string> cases[] = {
      {"503 1 " + deep, "1"},
      {"503 0 " + deep, "0"},
      {"503 1 " + deep + std::string(300, ')'), "1"},
      {"2 1 ()" + std::string(700, '('), "1"},
      {"10 503 (********)", "1"},
      {"10 503 ()********", "0"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(fenwick(in), out) << "input: " << in.substr(0, 40);
}

TEST(SemmerFenwick, RefusesInputBeyondItsCapacity) {
  for (const char* in : {"504 0 ()", "2147483647 1 ()", "2 504 ()", "504 504 ??", "2 -2 ()",
                         "2 -1000000 ()", "-3 -2 ()"})
    expect_refused(run("semmer-fenwick", in), "semmer-fenwick");
}

}  // namespace
