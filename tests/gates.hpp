// The gate-split input, as the tests of both gate solvers build it.
#pragma once

#include <string>
#include <utility>
#include <vector>

using Pairs = std::vector<std::pair<int, int>>;  // (start, end) of each interval of a class

// n gates, then the counts and the pairs of the two classes, a pair a line.
inline std::string instance(int n, const Pairs& a, const Pairs& b) {
  std::string s = std::to_string(n) + " " + std::to_string(a.size()) + " " +
                  std::to_string(b.size()) + "\n";
  for (const Pairs* c : {&a, &b})
    for (const auto& [x, y] : *c) s += std::to_string(x) + " " + std::to_string(y) + "\n";
  return s;
}
