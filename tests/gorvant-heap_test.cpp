/*
 * Runs the gorvant-heap program on text inputs and compares the totals it prints, one for each
 * split of n gates between two classes, with the expected text. Fixed inputs pin the output
 * format, the boundary values and the refusal messages. Random inputs are checked against
 * served(), a plain model that scans the gates for each interval: it gets i gates for the first
 * class and n - i for the second, and the sum must equal the total at position i.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "gates.hpp"
#include "run.hpp"

namespace {

std::string heap(const std::string& in) { return answer("gorvant-heap", in); }

// k pairs (j, j) for j = 1..k.
std::string steps(int k) {
  std::string s;
  // Interval j ends before interval j + 1 starts, so a single gate can take the whole run.
  for (int j = 1; j <= k; ++j) s += std::to_string(j) + " " + std::to_string(j) + "\n";
  return s;
}

// The allocation rule as it is defined: gates 1..g, each remembering the end
// of the last interval it took; the intervals in order of start, each taking
// the lowest-numbered free gate (none taken yet, or last end < start) or
// turned away.
int served(Pairs c, int g) {
  std::sort(c.begin(), c.end());
  std::vector<bool> used(g, false);
  // The 0 means nothing until used[gate] is set; starts may be negative, so 0 could not stand for
  // a gate that has taken no interval.
  std::vector<int> last(g, 0);
  int count = 0;
  for (const auto& [s, e] : c)
    for (int gate = 0; gate < g; ++gate)
      if (!used[gate] || last[gate] < s) {
        used[gate] = true;
        last[gate] = e;
        ++count;
        break;
      }
  return count;
}

TEST(GorvantHeap, Examples) {
  // In the first row the split 0 + 2 serves both intervals of the second class, 2. With 1 + 1 the
  // first class gets 1-5 and 7-9, the second only 3-4, because 4 is not above the end 4, so 3.
  // With 2 + 0 the first class gets its three intervals, 3. A negative n has no splits and prints
  // nothing.
  const std::pair<std::string, std::string> cases[] = {
      {"2 3 2  1 5 2 6 7 9  3 4 4 8", "2 3 3 "},
      {"2\n3\t2\n1 5\n2 6\n7 9\n\n3 4\r\n4 8 and then anything", "2 3 3 "},
      {"0 2 1 1 5 2 6 3 4", "0 "},
      {"0 0 0", "0 "},
      {"-1 2 1 1 5 2 6 3 4", ""},
      {"-2147483648 0 0", ""},
      {"3 0 0", "0 0 0 0 "},
      {"2 0 2 1 5 6 9", "2 2 0 "},
      {"2 2 0 1 5 6 9", "0 2 2 "},
      {"1 2 0 1 5 5 8", "0 1 "},
      {"1 2 0 5 8 1 5", "0 1 "},
      {"1 2 0 1 4 5 8", "0 2 "},
      {"1 3 0 1 2 2 1 3 1", "0 2 "},
      {"2 3 0 -5 -3 -4 -1 -2 0", "0 2 3 "},
      {"2 2 1 -2147483648 2147483647 2147483647 2147483647 0 -2147483648", "1 2 2 "},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(heap(in), out) << "input: " << in;
}

TEST(GorvantHeap, EqualStartsMayBeServedInEitherOrder) {
  // With one gate, taking 1-10 first blocks the other two intervals and gives 1; taking 1-2 first
  // leaves the gate free for 5-6 and gives 2.
  const std::string out = heap("1 3 0 1 10 1 2 5 6");
  EXPECT_TRUE(out == "0 1 " || out == "0 2 ") << out;
}

TEST(GorvantHeap, ClassesUpToTheirCapacity) {
  const std::string in = "1 100004 100004\n" + steps(100004) + steps(100004);
  EXPECT_EQ(heap(in), "100004 100004 ");
}

TEST(GorvantHeap, MatchesTheAllocationRuleOnRandomInstances) {
  std::mt19937 rng(20240611);
  std::vector<int> pool;
  for (int v = -15; v <= 15; ++v) pool.push_back(v);
  for (int v : {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX}) pool.push_back(v);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto make_class = [&]() {
    std::shuffle(pool.begin(), pool.end(), rng);
    Pairs c(pick(0, 10));
    for (size_t j = 0; j < c.size(); ++j) {
      const int s = pool[j];  // distinct starts
      // The sum is formed in 64 bits because s may be INT_MAX, where adding up to 8 would overflow
      // an int.
      const long long near = static_cast<long long>(s) + pick(0, 8);
      const int e = pick(0, 3) ? static_cast<int>(std::min<long long>(near, INT_MAX))
                               : pool[pick(0, static_cast<int>(pool.size()) - 1)];
      c[j] = {s, e};
    }
    return c;
  };
  for (int t = 0; t < 150; ++t) {
    const int n = pick(0, 6);
    const Pairs a = make_class(), b = make_class();
    std::string want;
    for (int i = 0; i <= n; ++i) want += std::to_string(served(a, i) + served(b, n - i)) + " ";
    const std::string in = instance(n, a, b);
    ASSERT_EQ(heap(in), want) << "input: " << in;
  }
}

TEST(GorvantHeap, RefusesInputBeyondItsLimits) {
  const std::pair<std::string, std::string> cases[] = {
      {"1 100005 0", "m1 = 100005 is above the capacity of 100004"},
      {"1 0 100005", "m2 = 100005 is above the capacity of 100004"},
      {"1 -1 0", "m1 = -1 is below the least m1 of 0"},
      {"1 0 -2147483648", "m2 = -2147483648 is below the least m2 of 0"},
      {"2147483647 0 0", "n = 2147483647 is above the capacity of 2147483646"},
      {"", "input ends before the counts n, m1 and m2 are read"},
      {"2 3", "input ends before the counts n, m1 and m2 are read"},
      {"2 x 1", "input stops being numbers before the counts n, m1 and m2 are read"},
      {"2 3 2 1 5 2 6 7 9", "input ends before pair 1 of the second class"},
      {"2 3 2 1 5 2 6 7 9 3 4 4", "input ends inside pair 2 of the second class"},
      {"2 3 2 1 5 2 6", "input ends before pair 3 of the first class"},
      {"2 3 2 1 5 x 6 7 9 3 4 4 8", "input stops being numbers before pair 2 of the first class"},
      {"2 3 2 1 5 2 - 7 9 3 4 4 8", "input stops being numbers inside pair 2 of the first class"},
      {"-1 12 0 " + steps(11), "input ends before pair 12 of the first class"},
      {"1 0 30 " + steps(21), "input ends before pair 22 of the second class"},
      {"1 0 200 " + steps(111), "input ends before pair 112 of the second class"},
  };
  for (const auto& [in, err] : cases) {
    // The leading :: is needed inside a TEST body, where plain Run would name the member function
    // of testing::Test.
    const ::Run r = run("gorvant-heap", in);
    expect_refused(r, "gorvant-heap");
    EXPECT_EQ(r.err, "gorvant-heap: " + err + "\n") << "input: " << in;
  }
}

}  // namespace
