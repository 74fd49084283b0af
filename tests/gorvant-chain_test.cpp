#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gates.hpp"
#include "run.hpp"

namespace {

std::string chain(const std::string& in) { return answer("gorvant-chain", in); }

// The greedy chains as described: of several pairs with one start the one
// read last stays; each gate begins above 0 and takes the smallest remaining
// start above the end it took last, until no start lies above that end or the
// smallest one lies above 100000000. Returns the totals after 0..n gates.
std::vector<long long> chains(const Pairs& c, int n) {
  std::map<int, int> last;
  for (const auto& [s, e] : c) last[s] = e;
  const std::vector<std::pair<int, int>> keys(last.begin(), last.end());
  std::vector<bool> taken(keys.size(), false);
  std::vector<long long> total(std::max(n, 0) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    total[i] = total[i - 1];
    int k = 0;
    for (;;) {
      size_t j = std::upper_bound(keys.begin(), keys.end(), std::make_pair(k, INT_MAX)) - keys.begin();
      while (j < keys.size() && taken[j]) ++j;
      if (j == keys.size() || keys[j].first > 100000000) break;
      taken[j] = true;
      k = keys[j].second;
      ++total[i];
    }
    if (total[i] == total[i - 1]) {  // nothing changed: every later gate takes nothing too
      std::fill(total.begin() + i, total.end(), total[i]);
      break;
    }
  }
  return total;
}

long long best(int n, const Pairs& a, const Pairs& b) {
  const std::vector<long long> x = chains(a, n), y = chains(b, n);
  long long ans = 0;
  for (int i = 0; i <= n; ++i) ans = std::max(ans, x[i] + y[n - i]);
  return ans;
}

// The largest split total that gorvant-heap prints for the same input.
long long heap_best(const std::string& in) {
  const ::Run r = run("gorvant-heap", in);
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream s(r.out);
  long long v, ans = -1;
  while (s >> v) ans = std::max(ans, v);
  return ans;
}

TEST(GorvantChain, Examples) {
  const std::pair<std::string, std::string> cases[] = {
      {"3 3 2 1 3 2 5 4 6 1 10 11 12", "5"},
      {"3\n3\t2\n1 3\r\n2 5\n4 6\n\n1 10\n11 12 and then anything", "5"},
      {"0 0 0", "0"},
      {"0 2 1 1 5 2 6 3 4", "0"},
      {"-1 1 1 1 5 3 4", "0"},
      {"-2147483648 0 0", "0"},
      {"3 2 0 1 5 6 9", "2"},
      {"1 2 0 1 5 5 8", "1"},
      {"2 2 0 1 5 5 8", "2"},
      {"1 1 0 100000000 100000000", "1"},
      {"1 1 0 100000001 100000002", "0"},
      {"1 1 0 2147483647 2147483647", "0"},
      // repeated starts: only the pair read last is there
      {"2 2 0 1 2 1 3", "1"},
      // a start of 0 or less is never where a chain begins
      {"1 1 0 0 5", "0"},
      {"1 1 0 -3 5", "0"},
      // a start above its end lets the chain step back
      {"1 3 0 1 2 2 1 3 1", "3"},
      {"1 3 0 5 -10 -5 1 3 4", "3"},
      // an end above 100000000 leaves no start above it: the chain ends
      {"1 2 0 1 200000000 5 6", "1"},
      {"2 2 0 1 200000000 5 6", "2"},
      {"1 2 0 1 100000001 100000005 7", "1"},
      {"1 3 0 1 2147483647 2 3 300000000 5", "1"},
      {"2 3 0 1 2147483647 2 3 300000000 5", "2"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(chain(in), out) << "input: " << in;
}

TEST(GorvantChain, HoldsUpToItsGateCapacity) {
  EXPECT_EQ(chain("100004 1 1 1 2 3 4"), "2");
}

TEST(GorvantChain, PrintsTheBestSplitTotalWhereTheCountsAgree) {
  // Distinct starts within a class, 1 <= start <= end <= 100000000.
  std::mt19937 rng(7081923);
  std::vector<int> pool;
  for (int v = 1; v <= 20; ++v) pool.push_back(v);
  for (int v = 99999990; v <= 100000000; ++v) pool.push_back(v);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto make_class = [&]() {
    std::shuffle(pool.begin(), pool.end(), rng);
    Pairs c(pick(0, 10));
    for (size_t j = 0; j < c.size(); ++j) {
      const int s = pool[j];
      const int e = pick(0, 5) ? std::min(s + pick(0, 6), 100000000) : pick(s, 100000000);
      c[j] = {s, e};
    }
    return c;
  };
  for (int t = 0; t < 75; ++t) {
    const int n = pick(0, 6);
    const std::string in = instance(n, make_class(), make_class());
    ASSERT_EQ(chain(in), std::to_string(heap_best(in))) << "input: " << in;
  }
}

TEST(GorvantChain, FollowsItsChainsWhereTheCountsNeedNotAgree) {
  // Repeated starts, starts of 0 or less, starts above their ends, starts
  // and ends above 100000000.
  std::mt19937 rng(55501);
  const std::vector<int> pool = {INT_MIN, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                 99999999, 100000000, 100000001, 100000002, INT_MAX};
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto value = [&]() { return pool[pick(0, static_cast<int>(pool.size()) - 1)]; };
  for (int t = 0; t < 90; ++t) {
    const int n = pick(-1, 6);
    Pairs a(pick(0, 9)), b(pick(0, 9));
    for (Pairs* c : {&a, &b})
      for (auto& p : *c) p = {value(), value()};
    const std::string in = instance(n, a, b);
    ASSERT_EQ(chain(in), std::to_string(best(n, a, b))) << "input: " << in;
  }
}

TEST(GorvantChain, ReadsTheGeneratorsFile) {
  const ::Run d = run("data", "", {}, {"gorvant.in"});
  ASSERT_EQ(d.status, 0) << d.err;
  ASSERT_EQ(d.files.count("gorvant.in"), 1u);
  const std::string& file = d.files.at("gorvant.in");

  std::istringstream s(file);
  int n = 0, m1 = 0, m2 = 0;
  ASSERT_TRUE(s >> n >> m1 >> m2);
  Pairs a(m1), b(m2);
  for (Pairs* c : {&a, &b})
    for (auto& [x, y] : *c) ASSERT_TRUE(s >> x >> y);

  const ::Run r = run("gorvant-chain", file);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, std::to_string(best(n, a, b)));
}

TEST(GorvantChain, RefusesInputBeyondItsLimits) {
  const std::pair<std::string, std::string> cases[] = {
      {"100005 0 0", "n = 100005 is above the capacity of 100004"},
      {"2147483647 1 1 1 2 3 4", "n = 2147483647 is above the capacity of 100004"},
      {"1 -1 0", "m1 = -1 is below the least m1 of 0"},
      {"1 0 -2147483648", "m2 = -2147483648 is below the least m2 of 0"},
      {"", "input ends before the counts n, m1 and m2 are read"},
      {"1 1", "input ends before the counts n, m1 and m2 are read"},
      {"1 a 0", "input stops being numbers before the counts n, m1 and m2 are read"},
      {"1 2 0 1 5", "input ends before pair 2 of the first class"},
      {"-1 2 0 1 5", "input ends before pair 2 of the first class"},
      {"1 1 1 1 5 3", "input ends inside pair 1 of the second class"},
      {"1 1 1 1 5 x 3", "input stops being numbers before pair 1 of the second class"},
      {"1 3 0 1 5 2 6 7 + 9", "input stops being numbers inside pair 3 of the first class"},
  };
  for (const auto& [in, err] : cases) {
    const ::Run r = run("gorvant-chain", in);
    expect_refused(r, "gorvant-chain");
    EXPECT_EQ(r.err, "gorvant-chain: " + err + "\n") << "input: " << in;
  }
}

}  // namespace
