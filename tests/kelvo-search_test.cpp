#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "run.hpp"

namespace {

std::string search(const std::string& in) { return answer("kelvo-search", in); }

// Straight from the definitions: walk every pick string in letter order
// ("L" before "R"), take the values it picks, and return the first whose
// taken sequence reads the same both ways, or "-1".
std::string first_mirror(const std::vector<int>& v) {
  const int len = static_cast<int>(v.size());
  for (long long mask = 0; mask < (1LL << len); ++mask) {
    std::string picks;
    std::vector<int> w;
    int lo = 0, hi = len - 1;
    for (int k = 0; k < len; ++k) {
      const bool right = mask >> (len - 1 - k) & 1;
      picks += right ? 'R' : 'L';
      w.push_back(right ? v[hi--] : v[lo++]);
    }
    bool mirror = true;
    for (int k = 0; k < len; ++k) mirror = mirror && w[k] == w[len - 1 - k];
    if (mirror) return picks;
  }
  return "-1";
}

std::string join(const std::vector<int>& nums) {
  std::string s;
  for (size_t i = 0; i < nums.size(); ++i) s += std::to_string(nums[i]) + (i % 7 == 6 ? "\n" : " ");
  return s;
}

TEST(KelvoSearch, Examples) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 1 1 1", "LL\n"},
      {"1 2 1 2 1 2", "LLRL\n"},
      {"1 2 1 1 2 2", "LRRL\n"},
      {"1 2 1 2 2 1", "LLLL\n"},
      {"1 3 1 2 3 1 2 3", "LLLRRL\n"},
      {"1 3 1 2 3 3 1 2", "LLLLRL\n"},
      {"1 3 1 1 2 3 2 3", "RRLLLL\n"},
      {"1 3 3 2 1 2 1 3", "-1\n"},
      {"1 0", "\n"},
      {"1 2 1 -1 -1 1", "LLLL\n"},
      {"1\t2\n-5 7\n\n7 -5\n", "LLLL\n"},
      {"2 3 1 2 3 3 2 1 1 5 5", "LLLLLL\nLL\n"},
      {"5 2 1 2 1 2 3 1 1 2 3 2 3 3 3 2 1 2 1 3 0 2 1 -1 -1 1", "LLRL\nRRLLLL\n-1\n\nLLLL\n"},
      {"3 0 0 1 4 4 -1 16001", "\n\nLL\n"},  // nothing after the last case is read
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(search(in), out) << "input: " << in;
}

TEST(KelvoSearch, NoCasesPrintNothing) {
  for (const char* in : {"0", "0 1 1 1", "", "  \n\t", "x 1 1 1"})
    EXPECT_EQ(search(in), "") << "input: " << in;
}

// Cases owed after the input ends (or stops being numbers) run on the n and
// the values still held, zero where nothing was ever read.
TEST(KelvoSearch, OwedCasesRepeatTheDataHeld) {
  const std::pair<const char*, const char*> cases[] = {
      {"3 2 1 2 1 2", "LLRL\nLLRL\nLLRL\n"},
      {"2", "\n\n"},
      {"1 1", "LL\n"},                       // values 0 0
      {"2 1 1 2 x 7 7", "-1\n-1\n"},         // nothing read after the x
      {"2 2 1 2 1 2 2 1 1", "LLRL\n-1\n"},   // 1 1, then 1 2 left from the first case
      {"2 2 1 1 2 2 1 1 x", "LRRL\nLL\n"},  // 1 1: the second left over from the first case
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(search(in), out) << "input: " << in;
}

// Random cases of several per input against the enumeration; values come
// from small alphabets so that answers exist often.
TEST(KelvoSearch, AgreesWithEnumeration) {
  std::mt19937 rng(20240611);
  for (int input = 0; input < 12; ++input) {
    const int t = 30;
    std::vector<int> nums{t};
    std::string want;
    for (int c = 0; c < t; ++c) {
      const int n = rng() % 7;
      const int alphabet = 1 + rng() % 3;
      const int base = static_cast<int>(rng() % 5) - 2;
      std::vector<int> v(2 * n);
      for (int& x : v) x = base + static_cast<int>(rng() % alphabet);
      nums.push_back(n);
      nums.insert(nums.end(), v.begin(), v.end());
      want += first_mirror(v) + "\n";
    }
    ASSERT_EQ(search(join(nums)), want) << "input: " << join(nums);
  }
}

// Inputs cut short at random points, sometimes followed by text that is no
// number: the model replays the reads, a failed read storing nothing and
// every later one failing too.
TEST(KelvoSearch, AgreesWithEnumerationOnInputCutShort) {
  std::mt19937 rng(77);
  for (int input = 0; input < 40; ++input) {
    const int t = 1 + rng() % 5;
    std::vector<int> nums{t};
    for (int c = 0; c < t; ++c) {
      const int n = rng() % 5;
      nums.push_back(n);
      for (int i = 0; i < 2 * n; ++i) nums.push_back(static_cast<int>(rng() % 2));
    }
    nums.resize(rng() % (nums.size() + 1));
    std::string in = join(nums);
    if (rng() % 2) in += " x 1 1 1 1";

    size_t next = 0;
    auto get = [&](int& x) {
      if (next < nums.size()) x = nums[next++];
    };
    std::vector<int> re(100, 0);
    int count = 0, n = 0;
    get(count);
    std::string want;
    while (count--) {
      get(n);
      for (int i = 0; i < 2 * n; ++i) get(re[i]);
      want += first_mirror(std::vector<int>(re.begin(), re.begin() + 2 * n)) + "\n";
    }
    ASSERT_EQ(search(in), want) << "input: " << in;
  }
}

// At the capacity the search nests 32001 calls deep.
TEST(KelvoSearch, HoldsTheDeepestSearch) {
  std::string in = "1 16000";
  for (int i = 0; i < 32000; ++i) in += " 7";
  EXPECT_EQ(search(in), std::string(32000, 'L') + "\n");
}

TEST(KelvoSearch, RefusesInputBeyondItsCapacity) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 16001", "kelvo-search: n = 16001 is above the capacity of 16000\n"},
      {"1 -1", "kelvo-search: n = -1 is below the least n of 0\n"},
      {"-3 1 1 1", "kelvo-search: number of cases = -3 is below the least number of cases of 0\n"},
      // a later case refused: the earlier ones print nothing either
      {"2 1 5 5 16001 1 2", "kelvo-search: n = 16001 is above the capacity of 16000\n"},
      {"3 0 1 1 1 -2", "kelvo-search: n = -2 is below the least n of 0\n"},
  };
  for (const auto& [in, err] : cases) {
    const auto r = run("kelvo-search", in);
    expect_refused(r, "kelvo-search");
    EXPECT_EQ(r.err, err) << "input: " << in;
  }
}

}  // namespace
