// semmer-memo: reads n, k and a pattern over "(", ")", "*", "?" from the file
// "semmer.in" and prints, with a newline, how many completions of positions
// 1..n (each "?" made "(", ")" or "*") are one valid sequence: units "(...)"
// whose inside is empty, 1..k stars, a valid sequence, or stars on one side of
// one, joined by runs of 0..k stars. The count is taken modulo 1000000007.
//
// Holds at most n = 504 and a token of 510 characters. Counts top-down over
// ranges l..r, remembering every finished range: about 5n^3/6 calls, 10^8 at
// n = 504, and about 2.5 MB of tables; the recursion is at most n calls deep.
#include <cstdio>

const int P = 1000000007;
const int N = 504;  // the largest n the tables hold

int n, k;
char s[512];
bool vis[2][N + 1][N + 1];
int f[2][N + 1][N + 1];  // [0]: valid sequences on l..r, [1]: single units on l..r

bool opens(int i) { return s[i] == '(' || s[i] == '?'; }
bool closes(int i) { return s[i] == ')' || s[i] == '?'; }
bool star(int i) { return s[i] == '*' || s[i] == '?'; }

// Signed reader: skips up to a digit or "-"; returns 0 at end of input (and at
// a 255 byte), and for a "-" not followed by a digit. The byte after the
// digits is consumed. Digits accumulate in unsigned arithmetic so that a
// number too long for 64 bits wraps instead of overflowing.
long long rd() {
  int c;
  unsigned long long sign = 1;
  for (;;) {
    c = getchar() & 255;
    if (c >= '0' && c <= '9') break;
    if (c == 255) return 0;
    if (c == '-') {
      c = getchar() & 255;
      if (c < '0' || c > '9') return 0;
      sign = -1ULL;
      break;
    }
  }
  unsigned long long v = 0;
  while (c >= '0' && c <= '9') {
    v = v * 10 + (c - '0');
    c = getchar() & 255;
  }
  return static_cast<long long>(v * sign);
}

// t false: completions of l..r that are one valid sequence; t true: those
// that are one unit.
int solve(int l, int r, bool t) {
  if (l > r) return 1;
  if (l == r) return 0;
  if (vis[t][l][r]) return f[t][l][r];
  vis[t][l][r] = true;
  int result = 0;

  // One unit spanning l..r, by the shape of its inside.
  if (opens(l) && closes(r)) {
    result = solve(l + 1, r - 1, false);  // a valid sequence, or empty
    if (r > l + 1)                        // stars, then a valid sequence or nothing
      for (int i = 1; i <= k && star(l + i); ++i) {
        result = (result + solve(l + i + 1, r - 1, false)) % P;
        if (i == r - l - 1) break;
      }
    if (r - 1 > l + 1)  // a valid sequence, then stars
      for (int j = r - 1; j >= l + 2 && r - j <= k && star(j); --j)
        result = (result + solve(l + 1, j - 1, false)) % P;
  }
  if (t) return f[1][l][r] = result;

  // Split off the last unit: directly after a valid sequence on l..m ...
  for (int m = l; m <= r - 2; ++m) {
    long long head = solve(l, m, false);
    result = (result + head * solve(m + 1, r, true)) % P;
  }
  // ... or after 1..k stars; the window sums the valid sequences that end
  // right before each admissible first star of the run ending at p.
  if (l + 1 < r - 1) {
    int window = 0, count = 0;
    for (int p = l + 1; p <= r - 2; ++p) {
      if (!star(p)) {
        window = count = 0;
        continue;
      }
      window = (window + solve(l, p - 1, false)) % P;
      if (count + 1 > k)
        window = (window - solve(l, p - k - 1, false) + P) % P;
      else
        ++count;
      result = (result + static_cast<long long>(window) * solve(p + 1, r, true)) % P;
    }
  }
  return f[0][l][r] = result;
}

int main() {
  // Without the file there is no instance to count: say so rather than
  // count the empty one.
  if (!freopen("semmer.in", "r", stdin)) {
    fprintf(stderr, "semmer-memo: cannot open semmer.in\n");
    return 1;
  }
  n = static_cast<int>(rd());
  k = static_cast<int>(rd());
  if (n > N) {
    fprintf(stderr, "semmer-memo: n = %d is above the capacity of %d\n", n, N);
    return 1;
  }
  if (n >= 2 && k < 0) {
    fprintf(stderr, "semmer-memo: k = %d is below the least k of 0\n", k);
    return 1;
  }
  if (scanf("%510s", s + 1) != 1) s[1] = 0;  // no token: the pattern stays all zero
  printf("%d\n", solve(1, n, false) % P);
  return 0;
}
