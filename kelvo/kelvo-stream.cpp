// kelvo-stream: reads a number of cases, then per case n and 2n integers. A
// pick string of 2n letters takes, letter by letter, the leftmost ("L") or the
// rightmost ("R") value still left. For every case it walks all pick strings
// in letter order ("L" before "R") and prints the first one whose taken values
// read the same forwards and backwards, followed by a newline; a case without
// one prints nothing at all. n = 0 prints an empty line.
//
// Holds at most n = 56 per case (2n values at a[1..112]); the recursion is at
// most 2n + 1 calls deep. Nothing is pruned: a case without an answer walks
// all 4^n complete pick strings, each checked with up to n comparisons. All
// the numbers are read and checked, and held, before the first case is
// searched, so that a bad case later in the input leaves standard output
// empty.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

const int MAXN = 56;

int T, n;
int a[114], b[114];
char s[114];
bool fl;

bool judge() {
  for (int i = 1; i <= n; ++i)
    if (b[i] != b[2 * n + 1 - i]) return false;
  return true;
}

void dfs(int lo, int hi, int pos) {
  if (lo > hi) {
    if (judge()) {
      for (int k = 1; k <= 2 * n; ++k) std::cout << s[k];
      std::cout << "\n";
      fl = true;
    }
    return;
  }
  s[pos] = 'L';
  b[pos] = a[lo];
  dfs(lo + 1, hi, pos + 1);
  if (fl) return;
  s[pos] = 'R';
  b[pos] = a[hi];
  dfs(lo, hi - 1, pos + 1);
}

// Refuses a case whose numbers the input does not hold: it ended, or the
// next text is no number.
int short_input(const std::string& what, long long c) {
  fprintf(stderr, "kelvo-stream: input %s before %s of case %lld\n",
          std::cin.eof() ? "ends" : "stops being numbers", what.c_str(), c);
  return 1;
}

int main() {
  std::ios::sync_with_stdio(false);  // plain stream reads and writes, no stdio in between

  std::cin >> T;  // an input without a first number leaves T at 0
  if (T < 0) {
    fprintf(stderr, "kelvo-stream: number of cases = %d is below the least number of cases of 0\n", T);
    return 1;
  }
  std::vector<int> held;  // per case: n, then its 2n values
  for (long long c = 1; c <= T; ++c) {
    int m;
    if (!(std::cin >> m)) return short_input("n", c);
    if (m > MAXN) {
      fprintf(stderr, "kelvo-stream: n = %d is above the capacity of %d\n", m, MAXN);
      return 1;
    }
    if (m < 0) {
      fprintf(stderr, "kelvo-stream: n = %d is below the least n of 0\n", m);
      return 1;
    }
    held.push_back(m);
    for (int i = 1; i <= 2 * m; ++i) {
      int v;
      if (!(std::cin >> v)) return short_input("value " + std::to_string(i), c);
      held.push_back(v);
    }
  }

  size_t next = 0;
  while (T--) {
    n = held[next++];
    fl = false;
    for (int i = 1; i <= 2 * n; ++i) a[i] = held[next++];
    dfs(1, 2 * n, 1);
  }
  return 0;
}
