// gorvant-chain: reads n gates and two classes of intervals (n, m1, m2, then
// m1 and m2 pairs "start end") from standard input and prints, with no
// newline, the best total over the splits i = 0..n of what i gates serve of
// the first class plus what n - i gates serve of the second. Gate after gate
// takes the greedy chain of a class's remaining intervals: the smallest start
// above 0, then again and again the smallest start above the end just taken,
// until the next start lies above 100000000. Of several pairs with one start
// only the last read counts.
//
// Holds at most n = 100004; a class's size is bounded only by memory (one map
// entry per distinct start, one class at a time). Costs
// (n + m1 + m2) * log(m) map steps: well under a second on 100000 gates and
// 50000 pairs a class.
#include <algorithm>
#include <cstdio>
#include <map>

const int N = 100004;          // the most gates the running totals hold
const int LAST = 100000000;    // the largest start a gate takes
const int SENTINEL = 100000001;

std::map<int, int> flag;  // start -> end of the intervals no gate has taken yet
int ans1[N + 1], ans2[N + 1];

int main() {
  int n = 0, m1 = 0, m2 = 0;
  const int got = scanf("%d%d%d", &n, &m1, &m2);
  if (got != 3) {
    fprintf(stderr, "gorvant-chain: input %s before the counts n, m1 and m2 are read\n",
            got == EOF || feof(stdin) ? "ends" : "stops being numbers");
    return 1;
  }
  if (n > N) {
    fprintf(stderr, "gorvant-chain: n = %d is above the capacity of %d\n", n, N);
    return 1;
  }
  if (m1 < 0 || m2 < 0) {
    const int c = m1 < 0 ? 1 : 2;
    fprintf(stderr, "gorvant-chain: m%d = %d is below the least m%d of 0\n", c,
            c == 1 ? m1 : m2, c);
    return 1;
  }
  // One class at a time: read it, then let gate after gate take its chain.
  for (int c = 0; c < 2; ++c) {
    const int count = c == 0 ? m1 : m2;
    int* total = c == 0 ? ans1 : ans2;
    flag.clear();
    for (int i = 1; i <= count; ++i) {
      int x, y;
      const int r = scanf("%d%d", &x, &y);
      if (r != 2) {
        fprintf(stderr, "gorvant-chain: input %s %s pair %d of the %s class\n",
                r == EOF || feof(stdin) ? "ends" : "stops being numbers",
                r == 1 ? "inside" : "before", i, c == 0 ? "first" : "second");
        return 1;
      }
      flag[x] = y;
    }
    flag[SENTINEL] = 0;
    for (int i = 1; i <= n; ++i) {
      total[i] = total[i - 1];
      int k = 0;
      for (;;) {
        // A taken interval that ends at or above the sentinel leaves no key
        // above k: the chain ends there as it does at the sentinel.
        auto it = flag.upper_bound(k);
        if (it == flag.end()) break;
        const int now = it->first;
        if (now > LAST) break;
        k = it->second;
        flag.erase(it);
        ++total[i];
      }
    }
  }
  int ans = 0;
  for (int i = 0; i <= n; ++i) ans = std::max(ans, ans1[i] + ans2[n - i]);
  printf("%d", ans);
  return 0;
}
