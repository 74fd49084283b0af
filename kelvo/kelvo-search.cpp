// kelvo-search: reads a number of cases, then per case n and 2n integers. A
// pick string of 2n letters takes, letter by letter, the leftmost ("L") or the
// rightmost ("R") value still left. For every case it prints one line: the
// first pick string in letter order ("L" before "R") whose taken values read
// the same forwards and backwards, or "-1" when there is none (an empty line
// for n = 0).
//
// Holds at most n = 16000 per case (values at re[1..2n]); the search nests
// 2n + 1 calls deep, about 2.6 MB of stack at that n in the optimised build
// (80 bytes a call), so it needs the usual 8 MB stack. Costs up to 2^(2n+1) - 1
// calls per case: the first n picks are free, every later pick must take the
// value of its mirror pick; with pairwise distinct values exactly
// 2^(n+1) - 1 calls. All the numbers of the input are read and checked, and
// held, before the first case is searched, so that a case beyond the capacity
// leaves standard output empty.
//
// When the input ends (or stops being numbers) while cases are still owed,
// each owed case runs on the n and values still held, as if the failed reads
// had stored nothing.
#include <cstdio>
#include <vector>

const int MAXN = 16000;  // the largest n whose search depth the stack holds

int re[100000], b[100000], d[100000];
int n;
bool flag;

std::vector<int> held;  // every number the cases read, in input order
size_t next_held = 0;

// Hands out the held numbers in order; once they are used up it stores
// nothing, as a read after the end of the input does.
void get(int& x) {
  if (next_held < held.size()) x = held[next_held++];
}

void dfs(int len, int f, int l) {
  if (len >= 2 * n) {
    for (int p = 0; p < 2 * n; ++p) putchar(d[p] ? 'R' : 'L');
    flag = true;
    return;
  }
  if (len < n) {
    b[len] = re[f];
    d[len] = 0;
    dfs(len + 1, f + 1, l);
    if (flag) return;
    b[len] = re[l];
    d[len] = 1;
    dfs(len + 1, f, l - 1);
    return;
  }
  // Second half: the pick must repeat the value of its mirror pick.
  const int m = 2 * n - 1 - len;
  if (re[f] == b[m]) {
    d[len] = 0;
    dfs(len + 1, f + 1, l);
  }
  if (flag) return;
  if (re[l] == b[m]) {
    d[len] = 1;
    dfs(len + 1, f, l - 1);
  }
}

// Reads the input the way the cases will, holding every number and refusing
// an n or a number of cases out of range. Stops at the first read that finds
// no number: every later read would fail too, so the cases still owed then
// need no more input.
bool take(int& x) {
  if (scanf("%d", &x) != 1) return false;
  held.push_back(x);
  return true;
}

int check_input() {
  int t = 0;  // no number of cases at all: no cases
  if (!take(t)) return 0;
  if (t < 0) {
    fprintf(stderr, "kelvo-search: number of cases = %d is below the least number of cases of 0\n", t);
    return 1;
  }
  for (long long c = 0; c < t; ++c) {
    int m;
    if (!take(m)) return 0;
    if (m > MAXN) {
      fprintf(stderr, "kelvo-search: n = %d is above the capacity of %d\n", m, MAXN);
      return 1;
    }
    if (m < 0) {
      fprintf(stderr, "kelvo-search: n = %d is below the least n of 0\n", m);
      return 1;
    }
    int v;
    for (int i = 1; i <= 2 * m; ++i)
      if (!take(v)) return 0;
  }
  return 0;
}

int main() {
  if (check_input() != 0) return 1;
  int t = 0;
  get(t);
  while (t--) {
    get(n);
    for (int i = 1; i <= 2 * n; ++i) get(re[i]);
    flag = false;
    dfs(0, 1, 2 * n);
    if (!flag) fputs("-1", stdout);
    putchar('\n');
  }
  return 0;
}
