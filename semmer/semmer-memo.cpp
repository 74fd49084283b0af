// semmer-memo: reads n, k and a pattern over "(", ")", "*", "?" from the file
// "semmer.in" and prints, with a newline, how many completions of positions
// 1..n (each "?" made "(", ")" or "*") are one valid sequence: units "(...)"
// whose inside is empty, 1..k stars, a valid sequence, or stars on one side of
// one, joined by runs of 0..k stars. The count is taken modulo 1000000007.
//
// Holds at most n = 504 and a token of 510 characters. Counts top-down over
// ranges l..r, remembering every finished range: about 5n^3/6 calls, 10^8 at
// n = 504, and about 2.5 MB of tables; the recursion is at most n calls deep
// (under 64 KB of stack at n = 504).
//
// Refuses, with one line on standard error and status 1, a missing or
// unreadable "semmer.in", a number outside the signed 32-bit range, and output
// that cannot be written.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int P = 1000000007;
const int N = 504;  // the largest n the tables hold

int n, k;
char s[512];
bool vis[2][N + 1][N + 1];
int f[2][N + 1][N + 1];  // [0]: valid sequences on l..r, [1]: single units on l..r

bool opens(int i) { return s[i] == '(' || s[i] == '?'; }
bool closes(int i) { return s[i] == ')' || s[i] == '?'; }
bool star(int i) { return s[i] == '*' || s[i] == '?'; }

// A read error is not the end of the input: it ends the run.
[[noreturn]] void read_failed() {
  fprintf(stderr, "semmer-memo: cannot read semmer.in: %s\n", strerror(errno));
  exit(1);
}

int next() {
  const int c = getchar();
  if (c == EOF && ferror(stdin)) read_failed();
  return c;
}

const int CUT = 40;     // how much of an out-of-range number a message shows
char written[CUT + 1];  // the number rd read last as written, its first CUT + 1 characters
int written_len;
const long long FAR = 1LL << 40;  // what rd returns for a number beyond 32 bits, with its sign

// Signed reader: skips up to a digit or "-"; returns 0 at end of input (and at
// a 255 byte), and for a "-" not followed by a digit. The byte after the
// digits is consumed. Once the value passes 2^31 only its sign is kept, as
// FAR or -FAR, so that no length of digits overflows.
long long rd() {
  int c;
  bool minus = false;
  written_len = 0;
  for (;;) {
    c = next() & 255;
    if (c >= '0' && c <= '9') break;
    if (c == 255) return 0;
    if (c == '-') {
      c = next() & 255;
      if (c < '0' || c > '9') return 0;
      minus = true;
      written[written_len++] = '-';
      break;
    }
  }
  unsigned long long v = 0;
  bool over = false;
  while (c >= '0' && c <= '9') {
    if (!over) over = (v = v * 10 + (c - '0')) > 2147483648ULL;
    if (written_len <= CUT) written[written_len++] = static_cast<char>(c);
    c = next() & 255;
  }
  if (over) v = FAR;
  return minus ? -static_cast<long long>(v) : static_cast<long long>(v);
}

// The value of rd for n or k, refused when it lies outside the signed 32-bit range.
int in_range(long long v, const char* where) {
  if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  fprintf(stderr, "semmer-memo: %s = %.*s%s is %s\n", where, written_len > CUT ? CUT : written_len,
          written, written_len > CUT ? "..." : "",
          v > 0 ? "above the largest number of 2147483647" : "below the least number of -2147483648");
  exit(1);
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
  n = in_range(rd(), "n");
  k = in_range(rd(), "k");
  if (n > N) {
    fprintf(stderr, "semmer-memo: n = %d is above the capacity of %d\n", n, N);
    return 1;
  }
  if (n >= 2 && k < 0) {
    fprintf(stderr, "semmer-memo: k = %d is below the least k of 0\n", k);
    return 1;
  }
  if (scanf("%510s", s + 1) != 1) s[1] = 0;  // no token: the pattern stays all zero
  if (ferror(stdin)) read_failed();
  printf("%d\n", solve(1, n, false) % P);
  // Everything printed must have reached standard output.
  const int e = fflush(stdout) != 0 ? errno : 0;
  if (e == 0 && !ferror(stdout)) return 0;
  fprintf(stderr, "semmer-memo: cannot write standard output: %s\n", e ? strerror(e) : "a write failed");
  return 1;
}
