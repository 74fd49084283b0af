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
//
// Refuses, with one line on standard error and status 1, n beyond the table,
// a negative class size, input that ends or stops being numbers before the
// announced pairs, a number outside the signed 32-bit range, a class that does
// not fit in memory, input that cannot be read, and output that cannot be
// written.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>

const int N = 100004;          // the most gates the running totals hold
const int LAST = 100000000;    // the largest start a gate takes
const int SENTINEL = 100000001;

std::map<int, int> flag;  // start -> end of the intervals no gate has taken yet
int ans1[N + 1], ans2[N + 1];

// A read error is not the end of the input: it ends the run.
[[noreturn]] void read_failed() {
  fprintf(stderr, "gorvant-chain: cannot read standard input: %s\n", strerror(errno));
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
  fprintf(stderr, "gorvant-chain: %s = %.*s%s is %s\n", where, written_len > CUT ? CUT : written_len,
          written, written_len > CUT ? "..." : "",
          r == TOO_LARGE ? "above the largest number of 2147483647"
                         : "below the least number of -2147483648");
  exit(1);
}

// Everything printed must have reached standard output.
int finish() {
  const int e = fflush(stdout) != 0 ? errno : 0;
  if (e == 0 && !ferror(stdout)) return 0;
  fprintf(stderr, "gorvant-chain: cannot write standard output: %s\n", e ? strerror(e) : "a write failed");
  return 1;
}

// Where the map cannot grow the input is refused, with how far it was read.
int stored;              // pairs of the class being read that are in the map
const char* class_name;  // "first" or "second"

[[noreturn]] void out_of_memory() {
  fprintf(stderr, "gorvant-chain: out of memory after %d pairs of the %s class\n", stored, class_name);
  exit(1);
}

int main() {
  std::set_new_handler(out_of_memory);
  int n = 0, m1 = 0, m2 = 0;
  // As "%d%d%d": the counts, the first failed read stopping them.
  const char* const count_name[3] = {"n", "m1", "m2"};
  int* const count[3] = {&n, &m1, &m2};
  for (int i = 0; i < 3; ++i) {
    const Read r = number(*count[i]);
    if (r >= TOO_LARGE) out_of_range(r, count_name[i]);
    if (r != NUMBER) {
      fprintf(stderr, "gorvant-chain: input %s before the counts n, m1 and m2 are read\n",
              r == END ? "ends" : "stops being numbers");
      return 1;
    }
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
    class_name = c == 0 ? "first" : "second";
    for (stored = 0; stored < count; ++stored) {
      const int i = stored + 1;
      int x = 0, y = 0;
      Read r = number(x);
      const bool inside = r == NUMBER;
      if (inside) r = number(y);
      if (r >= TOO_LARGE) {
        char where[64];
        snprintf(where, sizeof where, "the %s of pair %d of the %s class", inside ? "end" : "start", i, class_name);
        out_of_range(r, where);
      }
      if (r != NUMBER) {
        fprintf(stderr, "gorvant-chain: input %s %s pair %d of the %s class\n",
                r == END ? "ends" : "stops being numbers", inside ? "inside" : "before", i, class_name);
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
  return finish();
}
