// semmer-fenwick: reads n, k and a pattern over "(", ")", "*", "?" from
// standard input and walks positions 1..n once, keeping per depth the prefixes
// that end in "(", in ")" or in a run of stars (Fenwick trees over the run
// length). It prints, with no newline, one signed number: on a pattern without
// "?" 1 if the string begins with "(", ends with ")", never closes more than it
// opened, ends balanced and has every run of stars at most k long and inside
// parentheses, else 0. A "?" also counts runs begun after ")" once more when it
// ends them, and every count is cut to a remainder modulo 1000000007 that
// keeps its sign, so the result may be negative. "0" at once when the first
// character is neither "(" nor "?".
//
// Holds n and k up to 503 (k at least -1) and reads at most 503 characters of
// the token. The table is 4 x 2 x 505 x 505 64-bit cells, about 16 MB.
// Costs per position about 8 (n+2)(k+2) cell stores to clear and reduce, and at
// a "*" or "?" about 2 (n+1) k times three tree walks of log2(k+1) + 1 slots:
// about 7 x 10^9 slot visits for 503 "?" with k = 503.
//
// Refuses, with one line on standard error and status 1, a number outside the
// signed 32-bit range, input that cannot be read, and output that cannot be
// written.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const long long mod = 1000000007;
const int N = 503;  // the largest n and k the table holds

int n, k;
char s[N + 2];
// [state][layer][depth][slot]: state 0 ends in "(", 1 in ")", slot 0; states 2
// and 3 are Fenwick trees in slots 1..k+1 over the length 0..k of the final
// star run (2: run begun after a parenthesis at depth 1 or more, 3: begun
// after ")" at any depth).
long long tree[4][2][N + 2][N + 2];

// Adds x to element m (-1..k) of the run tree tree[a][b][c]; -1 adds nothing.
void add(int a, int b, int c, int m, long long x) {
  m = m + 1;
  if (m == 0) return;
  for (long long* t = tree[a][b][c]; m <= k + 1; m += m & -m) t[m] += x;
}

// Total of elements 0..m (m from -1 to k) of the run tree tree[a][b][c].
long long get(int a, int b, int c, int m) {
  long long ret = 0;
  m = m + 1;
  for (const long long* t = tree[a][b][c]; m != 0; m &= m - 1) ret += t[m];
  return ret;
}

// A read error is not the end of the input: it ends the run.
[[noreturn]] void read_failed() {
  fprintf(stderr, "semmer-fenwick: cannot read standard input: %s\n", strerror(errno));
  exit(1);
}

int next() {
  const int c = getchar_unlocked();
  if (c == EOF && ferror(stdin)) read_failed();
  return c;
}

enum Read { NUMBER, END, NOT_NUMBER, TOO_LARGE, TOO_SMALL };
const int CUT = 40;       // how much of an out-of-range number a message shows
char written[CUT + 1];    // the number as written, its first CUT + 1 characters
int written_len;

// One number as "%d" reads it: white space skipped, an optional sign, then
// the digits; the byte after them stays unread, and a sign without digits is
// gone. Digit by digit, so that a number costs no memory however long it is
// written, and a value outside the signed 32-bit range is seen as such.
Read number(int& x) {
  int c = next();
  while (c == ' ' || (c >= '\t' && c <= '\r')) c = next();
  if (c == EOF) return END;
  written_len = 0;
  const bool minus = c == '-';
  if (c == '-' || c == '+') {
    written[written_len++] = static_cast<char>(c);
    c = next();
  }
  if (c < '0' || c > '9') {
    if (c == EOF) return END;
    ungetc(c, stdin);
    return NOT_NUMBER;
  }
  const unsigned long long top = minus ? 2147483648ULL : 2147483647ULL;
  unsigned long long v = 0;
  bool over = false;
  do {
    if (!over) over = (v = v * 10 + (c - '0')) > top;
    if (written_len <= CUT) written[written_len++] = static_cast<char>(c);
    c = next();
  } while (c >= '0' && c <= '9');
  if (c != EOF) ungetc(c, stdin);
  if (over) return minus ? TOO_SMALL : TOO_LARGE;
  x = static_cast<int>(minus ? -static_cast<long long>(v) : static_cast<long long>(v));
  return NUMBER;
}

// A number read as TOO_LARGE or TOO_SMALL ends the run.
[[noreturn]] void out_of_range(Read r, const char* where) {
  fprintf(stderr, "semmer-fenwick: %s = %.*s%s is %s\n", where, written_len > CUT ? CUT : written_len,
          written, written_len > CUT ? "..." : "",
          r == TOO_LARGE ? "above the largest number of 2147483647"
                         : "below the least number of -2147483648");
  exit(1);
}

// Everything printed must have reached standard output.
int finish() {
  const int e = fflush(stdout) != 0 ? errno : 0;
  if (e == 0 && !ferror(stdout)) return 0;
  fprintf(stderr, "semmer-fenwick: cannot write standard output: %s\n", e ? strerror(e) : "a write failed");
  return 1;
}

int main() {
  // As "%d%d": a missing number keeps its zero and stops the numbers; the
  // token, if any, is still read.
  Read r = number(n);
  if (r >= TOO_LARGE) out_of_range(r, "n");
  if (r == NUMBER && (r = number(k)) >= TOO_LARGE) out_of_range(r, "k");
  if (n > N) {
    fprintf(stderr, "semmer-fenwick: n = %d is above the capacity of %d\n", n, N);
    return 1;
  }
  if (k > N) {
    fprintf(stderr, "semmer-fenwick: k = %d is above the capacity of %d\n", k, N);
    return 1;
  }
  if (k < -1) {
    fprintf(stderr, "semmer-fenwick: k = %d is below the least k of -1\n", k);
    return 1;
  }
  if (scanf("%503s", s + 1) != 1) s[1] = 0;  // no token: the pattern stays all zero
  if (ferror(stdin)) read_failed();

  if (s[1] != '?' && s[1] != '(') {
    printf("0");
    return finish();
  }
  tree[0][1][1][0] = 1;  // position 1 is "(", a "?" there too

  for (int i = 2; i <= n; ++i) {
    const int b = i & 1, p = 1 - b;
    // State by state rather than cell by cell: the same cells, in the order
    // they lie in memory.
    for (int a = 0; a < 4; ++a)
      for (int j = 0; j <= n + 1; ++j)
        for (int l = 0; l <= k + 1; ++l) tree[a][b][j][l] = 0;

    const char c = s[i];
    const bool any = c == '?';
    if (c == '(' || any)
      for (int j = 1; j <= n; ++j) {
        long long x = tree[0][p][j - 1][0] + tree[1][p][j - 1][0] + get(2, p, j - 1, k);
        if (any) x += get(3, p, j + 1, k);
        tree[0][b][j][0] = x;
      }
    if (c == ')' || any)
      for (int j = 0; j <= n - 1; ++j) {
        long long x = tree[0][p][j + 1][0] + tree[1][p][j + 1][0] + get(2, p, j + 1, k);
        if (any) x += get(3, p, j + 1, k);
        tree[1][b][j][0] = x;
      }
    if (c == '*' || any) {
      // Element l-1 of the previous layer moves to l; the run of length 1
      // starts after a parenthesis. Element k has no successor and drops out.
      for (int j = 1; j <= n; ++j)
        for (int l = 1; l <= k; ++l) {
          long long x = get(2, p, j, l - 1) - get(2, p, j, l - 2);
          if (l == 1) x += tree[0][p][j][0] + tree[1][p][j][0];
          add(2, b, j, l, x);
        }
      for (int j = 0; j <= n; ++j)
        for (int l = 1; l <= k; ++l) {
          long long x = get(3, p, j, l - 1) - get(3, p, j, l - 2);
          if (l == 1) x += tree[1][p][j][0];
          add(3, b, j, l, x);
        }
    }

    // The remainder keeps the sign of the cell (division truncates).
    for (int a = 0; a < 4; ++a)
      for (int j = 0; j <= n + 1; ++j)
        for (int l = 0; l <= k + 1; ++l) tree[a][b][j][l] %= mod;
  }
  printf("%d", static_cast<int>(tree[1][n & 1][0][0]));
  return finish();
}
