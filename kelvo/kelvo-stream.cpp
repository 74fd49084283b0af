// kelvo-stream: reads a number of cases, then per case n and 2n integers. A
// pick string of 2n letters takes, letter by letter, the leftmost ("L") or the
// rightmost ("R") value still left. For every case it walks all pick strings
// in letter order ("L" before "R") and prints the first one whose taken values
// read the same forwards and backwards, followed by a newline; a case without
// one prints nothing at all. n = 0 prints an empty line.
//
// Holds at most n = 56 per case (2n values at a[1..112]); the recursion is at
// most 2n + 1 calls deep (under 64 KB of stack). Nothing is pruned: a case
// without an answer walks all 4^n complete pick strings, each checked with up
// to n comparisons. All the numbers are read and checked, and held (4 bytes
// each), before the first case is searched, so that a bad case later in the
// input leaves standard output empty.
//
// Refuses, with one line on standard error and status 1: n or the number of
// cases out of range, input that ends or stops being numbers before a case is
// complete, a number outside the signed 32-bit range, more numbers than memory
// holds, input that cannot be read, and output that cannot be written.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <system_error>
#include <vector>

const int MAXN = 56;

int T, n;
int a[114], b[114];
char s[114];
bool fl;
int write_error;  // errno of the first failed write to standard output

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
      if (!std::cout && write_error == 0) write_error = errno;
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

// The standard input stream, a byte at a time. The end of the input stays
// the end, as it does for the stream; a read error comes as an exception.
std::streambuf* in;
bool ended;

int peek() {
  if (ended) return EOF;
  const int c = in->sgetc();
  ended = c == EOF;
  return c;
}

int advance() {
  in->sbumpc();
  return peek();
}

enum Read { NUMBER, END, NOT_NUMBER, TOO_LARGE, TOO_SMALL };
const int CUT = 40;     // how much of an out-of-range number a message shows
char written[CUT + 1];  // the number as written, its first CUT + 1 characters
int written_len;

// One int as stream extraction reads it: white space skipped, an optional
// sign, then the digits; the byte after them stays unread, and a sign without
// digits is gone. Digit by digit, so that a number costs no memory however
// long it is written, and a value outside the signed 32-bit range is seen as
// such.
Read number(int& x) {
  int c = peek();
  while (c == ' ' || (c >= '\t' && c <= '\r')) c = advance();
  if (c == EOF) return END;
  written_len = 0;
  const bool minus = c == '-';
  if (c == '-' || c == '+') {
    written[written_len++] = static_cast<char>(c);
    c = advance();
  }
  if (c < '0' || c > '9') return c == EOF ? END : NOT_NUMBER;
  const unsigned long long top = minus ? 2147483648ULL : 2147483647ULL;
  unsigned long long v = 0;
  bool over = false;
  do {
    if (!over) over = (v = v * 10 + (c - '0')) > top;
    if (written_len <= CUT) written[written_len++] = static_cast<char>(c);
    c = advance();
  } while (c >= '0' && c <= '9');
  if (over) return minus ? TOO_SMALL : TOO_LARGE;
  x = static_cast<int>(minus ? -static_cast<long long>(v) : static_cast<long long>(v));
  return NUMBER;
}

// Refuses the input at a number that did not read as one; `what`, `i` and
// `c` say where it stands.
int refuse(Read r, const char* what, int i, long long c) {
  char where[80];
  if (c == 0)
    snprintf(where, sizeof where, "%s", what);
  else if (i == 0)
    snprintf(where, sizeof where, "%s of case %lld", what, c);
  else
    snprintf(where, sizeof where, "%s %d of case %lld", what, i, c);
  if (r >= TOO_LARGE)
    fprintf(stderr, "kelvo-stream: %s = %.*s%s is %s\n", where, written_len > CUT ? CUT : written_len,
            written, written_len > CUT ? "..." : "",
            r == TOO_LARGE ? "above the largest number of 2147483647"
                           : "below the least number of -2147483648");
  else
    fprintf(stderr, "kelvo-stream: input %s before %s\n", r == END ? "ends" : "stops being numbers", where);
  return 1;
}

std::vector<int> held;  // per case: n, then its 2n values

// Where the numbers held (or the stream's buffer) cannot grow the input is refused.
[[noreturn]] void out_of_memory() {
  fprintf(stderr, "kelvo-stream: out of memory after %zu numbers\n", held.size());
  exit(1);
}

// Reads and holds every case.
int read_cases() {
  const Read r = number(T);
  if (r >= TOO_LARGE) return refuse(r, "number of cases", 0, 0);
  if (r != NUMBER) T = 0;  // an input without a first number has no cases
  if (T < 0) {
    fprintf(stderr, "kelvo-stream: number of cases = %d is below the least number of cases of 0\n", T);
    return 1;
  }
  for (long long c = 1; c <= T; ++c) {
    int m = 0;
    const Read rn = number(m);
    if (rn != NUMBER) return refuse(rn, "n", 0, c);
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
      int v = 0;
      const Read rv = number(v);
      if (rv != NUMBER) return refuse(rv, "value", i, c);
      held.push_back(v);
    }
  }
  return 0;
}

int main() {
  std::set_new_handler(out_of_memory);
  std::ios::sync_with_stdio(false);  // plain stream reads and writes, no stdio in between
  in = std::cin.rdbuf();

  try {
    if (read_cases() != 0) return 1;
  } catch (const std::ios_base::failure& e) {
    fprintf(stderr, "kelvo-stream: cannot read standard input: %s\n",
            e.code().category() != std::iostream_category() ? strerror(e.code().value()) : e.what());
    return 1;
  }

  size_t next = 0;
  while (T--) {
    n = held[next++];
    fl = false;
    for (int i = 1; i <= 2 * n; ++i) a[i] = held[next++];
    dfs(1, 2 * n, 1);
  }
  // Everything printed must have reached standard output.
  std::cout.flush();
  if (std::cout) return 0;
  fprintf(stderr, "kelvo-stream: cannot write standard output: %s\n", strerror(write_error ? write_error : errno));
  return 1;
}
