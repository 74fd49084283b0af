// Random valid sequences of the pattern grammar, for tests that need patterns
// whose count is not trivially zero.
#pragma once

#include <algorithm>
#include <random>
#include <string>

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
