// semmer-interval: reads n, k and a pattern over "(", ")", "*", "?" from
// standard input and prints, with a newline, how many completions of
// positions 1..n (each "?" made "(", ")" or "*") are one valid sequence:
// units "(...)" whose inside is empty, 1..k stars, a valid sequence, or stars
// on one side of one, joined by runs of 0..k stars. The count is taken modulo
// 1000000007; n of 0 or 1 prints 0.
//
// The numbers are read as digits only (a sign or any other byte before them
// is skipped). Holds at most n = 508, k up to 2147483647 - n and a token of
// 510 characters (a longer one is read only that far). Fills interval tables
// bottom-up, splitting off the first unit: about n^3/6 steps, 2 * 10^7 at
// n = 500, about 3 MB of tables, no recursion.
//
// Refuses, with one line on standard error and status 1, input that ends
// before a number or cannot be read, a number above 2147483647, and output
// that cannot be written.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int P = 1000000007;
const int N = 508;  // the largest n: the tables are read up to row n + 1
const int INT_TOP = 2147483647;

char s[512];
int f[510][510];    // valid sequences on l..r
int f1[510][510];   // single units on l..r (a snapshot of f while l..r is filled)
int sum[510][510];  // f[l][r] + f[l+1][r] + ... + f[r-1][r]
int ex[510];        // last position of the run of stars that may begin at i, capped at k

// A read error is not the end of the input: it ends the run.
[[noreturn]] void read_failed() {
  fprintf(stderr, "semmer-interval: cannot read standard input: %s\n", strerror(errno));
  exit(1);
}

int next() {
  const int c = getchar();
  if (c == EOF && ferror(stdin)) read_failed();
  return c;
}

// Reads a number from its digits, skipping every other byte before them; the
// byte after the digits is consumed. Returns -1 when the input ends before a
// digit and -2 as soon as the number passes 2147483647, so that neither a
// hang at the end of input nor an overflow can happen.
int inp() {
  int c = next();
  while (c != EOF && (c < '0' || c > '9')) c = next();
  if (c == EOF) return -1;
  long long v = 0;
  while (c >= '0' && c <= '9') {
    v = v * 10 + (c - '0');
    if (v > INT_TOP) return -2;
    c = next();
  }
  return static_cast<int>(v);
}

bool check(int i) { return s[i] == '*' || s[i] == '?'; }
bool opens(int i) { return s[i] == '(' || s[i] == '?'; }
bool closes(int i) { return s[i] == ')' || s[i] == '?'; }

// Reads one of the two numbers, or says why there is none and ends the run.
int number(const char* name) {
  int v = inp();
  if (v == -1) {
    fprintf(stderr, "semmer-interval: input ends before the first digit of %s\n", name);
    exit(1);
  }
  if (v == -2) {
    fprintf(stderr, "semmer-interval: %s is above the largest number of %d\n", name, INT_TOP);
    exit(1);
  }
  return v;
}

int main() {
  int n = number("n");
  int k = number("k");
  if (n > N) {
    fprintf(stderr, "semmer-interval: n = %d is above the capacity of %d\n", n, N);
    return 1;
  }
  if (k > INT_TOP - n) {  // i + k - 1 below must stay within int
    fprintf(stderr, "semmer-interval: k = %d is above the capacity of %d\n", k, INT_TOP - n);
    return 1;
  }
  if (scanf("%510s", s + 1) != 1) s[1] = 0;  // no token: the pattern stays all zero
  if (ferror(stdin)) read_failed();

  for (int i = 1; i <= n; ++i) {
    ex[i] = i - 1;
    while (ex[i] < n && check(ex[i] + 1)) ++ex[i];
    ex[i] = std::min(ex[i], i + k - 1);
  }

  for (int len = 2; len <= n; ++len)
    for (int l = 1; l + len - 1 <= n; ++l) {
      const int r = l + len - 1;
      // A first unit on l..m-1, then 0..k stars from m, then a valid
      // sequence starting at one of m..p-1 and ending at r.
      long long acc = 0;
      for (int m = l + 1; m <= r - 1; ++m) {
        const int p = std::min(ex[m] + 2, r + 1);
        const int x = (sum[m][r] - sum[p][r] + P) % P;
        acc = (acc + static_cast<long long>(f1[l][m - 1]) * x % P) % P;
      }
      int cur = static_cast<int>(acc);
      f1[l][r] = cur;
      if (opens(l) && closes(r)) {
        cur = (cur + f[l + 1][r - 1]) % P;  // the inside is a valid sequence
        for (int m = l + 1; m < r - 1 && m - l <= k && check(m); ++m)
          cur = (cur + f[m + 1][r - 1]) % P;  // stars l+1..m, then a valid sequence
        for (int m = r - 1; m > l + 1 && r - m <= k && check(m); --m)
          cur = (cur + f[l + 1][m - 1]) % P;  // a valid sequence, then stars m..r-1
        if (ex[l + 1] >= r - 1) cur = (cur + 1) % P;  // empty, or stars only
      }
      f[l][r] = cur;
      f1[l][r] = (cur - f1[l][r] + P) % P;
      sum[l][r] = (sum[l + 1][r] + cur) % P;
    }

  printf("%d\n", f[1][n]);
  // Everything printed must have reached standard output.
  const int e = fflush(stdout) != 0 ? errno : 0;
  if (e == 0 && !ferror(stdout)) return 0;
  fprintf(stderr, "semmer-interval: cannot write standard output: %s\n", e ? strerror(e) : "a write failed");
  return 1;
}
