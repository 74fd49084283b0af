#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "run.hpp"

namespace {

std::string layers(const std::string& in) { return answer("semmer-layers", in); }

// Completions of positions 1..n of `token` (bytes past its end are zero) that
// begin with "(", end with ")", stay at depth 0 or more, end at depth 0 and
// have no run of stars longer than k; the count wrapped to a signed 32 bits.
int32_t enumerate(int n, int k, const std::string& token) {
  std::string t(n > 0 ? n : 0, '\0');
  for (int i = 0; i < n && i < static_cast<int>(token.size()); ++i) t[i] = token[i];
  std::vector<int> open;
  for (int i = 0; i < n; ++i)
    if (t[i] == '?') open.push_back(i);
  uint32_t count = 0;
  uint64_t ways = 1;
  for (size_t q = 0; q < open.size(); ++q) ways *= 3;
  for (uint64_t w = 0; w < ways; ++w) {
    std::string c = t;
    uint64_t v = w;
    for (int at : open) c[at] = "()*"[v % 3], v /= 3;
    if (n < 1 || c[0] != '(' || c[n - 1] != ')') continue;
    const int longest = k > 0 ? k : 0;  // k = -1 allows no star, as k = 0
    int depth = 0, run = 0;
    bool ok = true;
    for (char ch : c) {
      if (ch == '(') ++depth, run = 0;
      else if (ch == ')') --depth, run = 0;
      else if (ch == '*') ++run;
      else ok = false;
      if (depth < 0 || run > longest) ok = false;
    }
    if (ok && depth == 0) ++count;
  }
  return static_cast<int32_t>(count);
}

TEST(SemmerLayers, Examples) {
  const std::string q25(25, '?');
  const std::pair<std::string, std::string> cases[] = {
      {"2 0 ()", "1"},          {"2 503 ()", "1"},        {"2 0 ??", "1"},
      {"3 0 (*)", "0"},         {"3 1 (*)", "1"},         {"4 1 (**)", "0"},
      {"4 2 (**)", "1"},        {"5 1 ()*()", "1"},       {"5 0 ()*()", "0"},
      {"6 1 (*()*)", "1"},      {"4 0 ????", "2"},        {"4 1 ????", "2"},
      {"4 2 ????", "3"},        {"6 0 ??????", "5"},      {"6 1 ??????", "11"},
      {"6 2 ??????", "17"},     {"8 2 (?*??*?)", "11"},   {"10 3 ??????????", "779"},
      {"3 1 *()", "0"},         {"2 1 )(", "0"},          {"1 1 (", "0"},
      {"1 1 ?", "0"},           {"0 1 (", "0"},           {"-7 1 ()", "0"},
      {"4 1 ()", "0"},          {"2 1 ()((", "1"},        {"4 3 (a))", "0"},
      {"4\n1\n(?\?)\n", "2"},    {"", "0"},                {"4 1", "0"},
      {"4 -1 ()()", "1"},       {"3 -1 (*)", "0"},
      // With k of -2 or less nothing of a layer is cleared, so what position
      // i - 2 left stays where position i writes nothing.
      {"4 -2 (())", "2"},       {"4 -1 (())", "1"},       {"4 0 (())", "1"},
      {"6 -2 (()())", "3"},     {"6 -1000000 (()())", "3"},
      // 3787707322 completions, less 2^32.
      {"25 25 " + q25, "-507259974"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(layers(in), out) << "input: " << in;
}

// A random pattern of up to about 12 characters: mostly a string that walks
// from "(" back to depth 0 with runs of stars, some of its characters made
// "?" and now and then one made something else, so that counts of all sizes
// come up; otherwise bytes drawn at random.
std::string pattern(std::mt19937& gen) {
  std::string t;
  if (gen() % 4 == 0) {
    const int len = 1 + static_cast<int>(gen() % 11);
    for (int i = 0; i < len; ++i) t += "()*?a"[gen() % 5];
    return t;
  }
  int depth = 0;
  t += '(', ++depth;
  while (t.size() + depth < 12 && (depth > 0 ? gen() % 8 != 0 : gen() % 3 == 0)) {
    const unsigned r = gen() % 5;
    if (r < 2 || depth == 0) t += '(', ++depth;
    else if (r < 4) t += ')', --depth;
    else t += std::string(1 + gen() % 3, '*');
  }
  t += std::string(depth, ')');
  for (char& c : t)
    if (gen() % 5 < 2) c = '?';
  if (gen() % 4 == 0) t[gen() % t.size()] = "()*a"[gen() % 4];
  return t;
}

TEST(SemmerLayers, CountsLikeEnumeratingTheCompletions) {
  std::mt19937 gen(20240611);
  for (int trial = 0; trial < 160; ++trial) {
    const std::string token = pattern(gen);
    const int len = static_cast<int>(token.size());
    int n = len;
    if (gen() % 8 == 0) n = len - 1 - static_cast<int>(gen() % 2);  // characters past n
    if (gen() % 12 == 0) n = len + 1;                               // token short of n
    const int k = static_cast<int>(gen() % 6) - 1;
    const std::string in = std::to_string(n) + (gen() % 2 ? " " : "\n") +
                           std::to_string(k) + " " + token;
    EXPECT_EQ(layers(in), std::to_string(enumerate(n, k, token))) << "input: " << in;
  }
}

TEST(SemmerLayers, FullSizeTables) {
  // Depth and slot indices at the ends of the tables, and a token that runs
  // past the Pattern, which is read no further than it holds.
  const std::string deep = "(*" + std::string(250, '(') + std::string(251, ')');
  const std::pair<std::string, std::string> cases[] = {
      {"503 1 " + deep, "1"},
      {"503 0 " + deep, "0"},
      {"503 1 " + deep + std::string(300, ')'), "1"},
      {"2 1 ()" + std::string(700, '('), "1"},
      {"10 503 (********)", "1"},
      {"10 503 (*?\?*?**?)", std::to_string(enumerate(10, 503, "(*?\?*?**?)"))},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(layers(in), out) << "input: " << in.substr(0, 40);
}

TEST(SemmerLayers, RefusesInputBeyondItsCapacity) {
  for (const char* in : {"504 0 ()", "2147483647 1 ()", "2 504 ()", "504 504 ??"})
    expect_refused(run("semmer-layers", in), "semmer-layers");
}

}  // namespace
