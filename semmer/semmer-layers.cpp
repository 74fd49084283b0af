// semmer-layers: reads n, k and a pattern over "(", ")", "*", "?" from
// standard input and prints, with no newline, how many completions of
// positions 1..n (each "?" made "(", ")" or "*") begin with "(", end with ")",
// never close more than they opened, end balanced and have no run of stars
// longer than k. The count wraps modulo 2^32 and is printed as a signed 32-bit
// number. "0" at once when the first character is neither "(" nor "?".
// A k of -2 or less clears no slot of a layer, so the counts that position
// i-2 left there stay wherever position i writes nothing.
//
// Holds n and k up to 503 and reads at most 503 characters of the token. The
// tables are 3 x 2 x 505 x 505 32-bit cells, about 6 MB. Costs per position
// 3 (n+2)(k+2) cell stores to clear the layer, and (n+1) k more at a "*" or
// "?": about 4 x 10^8 stores for 503 "?" with k = 503.
//
// Refuses, with one line on standard error and status 1, a number outside the
// signed 32-bit range, input that cannot be read, and output that cannot be
// written.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int N = 503;  // the largest n and k the tables hold

int n, k;
char s[N + 2];
// Counts wrap modulo 2^32, so they are kept unsigned; [state][layer][depth]
// [slot]: state 0 ends in "(", 1 in ")" (slot 0), 2 in a run of `slot` stars.
unsigned dp[3][2][N + 2][N + 2];
unsigned sum[2][N + 2];  // sum[layer][depth]: dp[2][layer][depth][1..k]

// A read error is not the end of the input: it ends the run.
[[noreturn]] void read_failed() {
  fprintf(stderr, "semmer-layers: cannot read standard input: %s\n", strerror(errno));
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
  fprintf(stderr, "semmer-layers: %s = %.*s%s is %s\n", where, written_len > CUT ? CUT : written_len,
          written, written_len > CUT ? "..." : "",
          r == TOO_LARGE ? "above the largest number of 2147483647"
                         : "below the least number of -2147483648");
  exit(1);
}

// Everything printed must have reached standard output.
int finish() {
  const int e = fflush(stdout) != 0 ? errno : 0;
  if (e == 0 && !ferror(stdout)) return 0;
  fprintf(stderr, "semmer-layers: cannot write standard output: %s\n", e ? strerror(e) : "a write failed");
  return 1;
}

int main() {
  // As "%d%d": a missing number keeps its zero and stops the numbers; the
  // token, if any, is still read.
  Read r = number(n);
  if (r >= TOO_LARGE) out_of_range(r, "n");
  if (r == NUMBER && (r = number(k)) >= TOO_LARGE) out_of_range(r, "k");
  if (n > N) {
    fprintf(stderr, "semmer-layers: n = %d is above the capacity of %d\n", n, N);
    return 1;
  }
  if (k > N) {
    fprintf(stderr, "semmer-layers: k = %d is above the capacity of %d\n", k, N);
    return 1;
  }
  if (scanf("%503s", s + 1) != 1) s[1] = 0;  // no token: the pattern stays all zero
  if (ferror(stdin)) read_failed();

  if (s[1] != '?' && s[1] != '(') {
    printf("0");
    return finish();
  }
  dp[0][1][1][0] = 1;  // position 1 is "(", a "?" there too

  for (int i = 2; i <= n; ++i) {
    const int b = i & 1, p = 1 - b;
    for (int a = 0; a < 3; ++a)
      for (int j = 0; j <= n + 1; ++j)
        for (int l = 0; l <= k + 1; ++l) dp[a][b][j][l] = 0;
    for (int j = 0; j <= n + 1; ++j) sum[b][j] = 0;

    const char c = s[i];
    const bool any = c == '?';
    if (c == '(' || any)
      for (int j = 1; j <= n; ++j)
        dp[0][b][j][0] = dp[0][p][j - 1][0] + dp[1][p][j - 1][0] + sum[p][j - 1];
    if (c == ')' || any)
      for (int j = 0; j <= n - 1; ++j)
        dp[1][b][j][0] = dp[0][p][j + 1][0] + dp[1][p][j + 1][0] + sum[p][j + 1];
    if (c == '*' || any)
      for (int j = 0; j <= n; ++j)
        for (int l = 1; l <= k; ++l) {
          dp[2][b][j][l] = dp[0][p][j][l - 1] + dp[1][p][j][l - 1] + dp[2][p][j][l - 1];
          sum[b][j] += dp[2][b][j][l];
        }
  }
  const int ans = static_cast<int>(dp[1][n & 1][0][0]);  // wraps to the signed value
  printf("%d", ans);
  return finish();
}
