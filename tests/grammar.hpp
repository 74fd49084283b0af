// What the tests of both grammar counters (semmer-memo and semmer-interval)
// share: the input of a pattern, the known counts of the grammar, and random
// valid sequences for patterns whose count is not trivially zero.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// The pattern input for a pattern of n characters.
inline std::string instance(const std::string& pattern, int k) {
  return std::to_string(pattern.size()) + " " + std::to_string(k) + " " + pattern;
}

struct GrammarCount {
  std::string pattern;
  int k;
  const char* count;
};

// Counts of the grammar that both counters must print, each with a newline.
inline std::vector<GrammarCount> grammar_counts() {
  return {
      {"??", 0, "1"},         {"???", 1, "1"},        {"????", 1, "2"},
      {"????", 2, "3"},       {"(*)", 0, "0"},        {"(*)", 1, "1"},
      {"(**)", 1, "0"},       {"(**)", 2, "1"},       {"()*()", 0, "0"},
      {"()*()", 1, "1"},      {"()**()", 1, "0"},     {"()**()", 2, "1"},
      {"(*())", 1, "1"},      {"(()*)", 1, "1"},      {"*()", 1, "0"},
      {"??????", 2, "16"},    {"(?*??*?)", 2, "9"},
      // Stars on both sides of the inner pair, whatever k.
      {"(*()*)", 0, "0"},     {"(*()*)", 1, "0"},     {"(*()*)", 2, "0"},
      {"(*()*)", 3, "0"},     {"(*()*)", 6, "0"},     {"(*()*)", 1000, "0"},
      // n "?" with k = 0: the balanced strings, Catalan numbers.
      {std::string(2, '?'), 0, "1"},    {std::string(4, '?'), 0, "2"},
      {std::string(6, '?'), 0, "5"},    {std::string(8, '?'), 0, "14"},
      {std::string(10, '?'), 0, "42"},  {std::string(30, '?'), 0, "9694845"},
      {std::string(200, '?'), 0, "558488487"},
      {std::string(200, '?'), 3, "934190850"},
  };
}

inline std::string sequence_of(std::mt19937& g, int len, int k);

// A random unit of at most `len` characters (about that many) whose runs of
// stars are at most k long.
inline std::string unit_of(std::mt19937& g, int len, int k) {
  const int inner = len - 2;
  const unsigned kind = g() % 4;
  if (inner >= 1 && inner <= k && kind == 0) return "(" + std::string(inner, '*') + ")";
  if (inner < 2) return "()";
  const int x = k > 0 && kind >= 2 ? std::min(1 + static_cast<int>(g() % k), inner - 2) : 0;
  const std::string body = sequence_of(g, inner - x, k);
  return "(" + (kind == 2 ? std::string(x, '*') + body : body + std::string(x, '*')) + ")";
}

// A random valid sequence of at most `len` characters, about that many.
inline std::string sequence_of(std::mt19937& g, int len, int k) {
  if (len < 4 || g() % 2) return unit_of(g, len, k);
  const int first = 2 + g() % (len - 3);
  const int gap = std::min(static_cast<int>(g() % (k + 1)), len - first - 2);
  return unit_of(g, first, k) + std::string(gap, '*') + sequence_of(g, len - first - gap, k);
}
