// gorvant-heap: reads n gates and two classes of intervals (n, m1, m2, then
// m1 and m2 pairs "start end") from standard input and prints, for every
// split i = 0..n, how many intervals are served when the first class gets i
// gates and the second n - i: each number followed by one blank, no newline.
// A class is served in order of start; an interval takes a gate whose last
// interval ended strictly before its start, or is turned away.
//
// Holds at most 100004 pairs per class and n up to 2147483646; a negative n
// prints nothing. Costs two sorts, then for every split a fresh simulation of
// each class with a min-heap of busy end times: about
// (n + 1) * (m1 + m2) * log(n) steps, some 10^10 heap steps at n = 100000
// with 50000 pairs a class.
//
// Refuses, with one line on standard error and status 1, a class size beyond
// the table, input that ends or stops being numbers before the announced
// pairs, a number outside the signed 32-bit range, input that cannot be read,
// and output that cannot be written.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <queue>
#include <vector>

const int M = 100004;  // the most pairs a class holds

struct node {
  int start, end;
  bool operator<(node other) const { return start < other.start; }
};

int m[2];
node qu[2][M + 1];
std::priority_queue<int, std::vector<int>, std::greater<int>> hp;

// A read error is not the end of the input: it ends the run.
[[noreturn]] void read_failed() {
  fprintf(stderr, "gorvant-heap: cannot read standard input: %s\n", strerror(errno));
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
  fprintf(stderr, "gorvant-heap: %s = %.*s%s is %s\n", where, written_len > CUT ? CUT : written_len,
          written, written_len > CUT ? "..." : "",
          r == TOO_LARGE ? "above the largest number of 2147483647"
                         : "below the least number of -2147483648");
  exit(1);
}

// Everything printed must have reached standard output.
int finish() {
  const int e = fflush(stdout) != 0 ? errno : 0;
  if (e == 0 && !ferror(stdout)) return 0;
  fprintf(stderr, "gorvant-heap: cannot write standard output: %s\n", e ? strerror(e) : "a write failed");
  return 1;
}

// Served count of class c on g gates; hp holds the ends of the busy gates.
int check(int c, int g) {
  while (!hp.empty()) hp.pop();
  int count = 0;
  const node* row = qu[c];
  for (int j = 1, last = m[c]; j <= last; ++j) {
    const int s = row[j].start;
    while (!hp.empty() && hp.top() < s) hp.pop();
    if (static_cast<int>(hp.size()) < g) {
      hp.push(row[j].end);
      ++count;
    }
  }
  return count;
}

const char* const CLASS[2] = {"first", "second"};

[[noreturn]] void out_of_memory() {
  fprintf(stderr, "gorvant-heap: out of memory for a heap of %d end times\n", std::max(m[0], m[1]));
  exit(1);
}

int main() {
  std::set_new_handler(out_of_memory);
  int n = 0;
  // As "%d%d%d": the counts, the first failed read stopping them.
  const char* const count_name[3] = {"n", "m1", "m2"};
  int* const count[3] = {&n, &m[0], &m[1]};
  for (int i = 0; i < 3; ++i) {
    const Read r = number(*count[i]);
    if (r >= TOO_LARGE) out_of_range(r, count_name[i]);
    if (r != NUMBER) {
      fprintf(stderr, "gorvant-heap: input %s before the counts n, m1 and m2 are read\n",
              r == END ? "ends" : "stops being numbers");
      return 1;
    }
  }
  for (int c = 0; c < 2; ++c) {
    if (m[c] > M) {
      fprintf(stderr, "gorvant-heap: m%d = %d is above the capacity of %d\n", c + 1, m[c], M);
      return 1;
    }
    if (m[c] < 0) {
      fprintf(stderr, "gorvant-heap: m%d = %d is below the least m%d of 0\n", c + 1, m[c], c + 1);
      return 1;
    }
  }
  // The split counter runs up to n inclusive and must be able to pass it.
  if (n == 2147483647) {
    fprintf(stderr, "gorvant-heap: n = %d is above the capacity of 2147483646\n", n);
    return 1;
  }
  for (int c = 0; c < 2; ++c)
    for (int j = 1; j <= m[c]; ++j) {
      Read r = number(qu[c][j].start);
      const bool inside = r == NUMBER;
      if (inside) r = number(qu[c][j].end);
      if (r >= TOO_LARGE) {
        char where[64];
        snprintf(where, sizeof where, "the %s of pair %d of the %s class", inside ? "end" : "start", j, CLASS[c]);
        out_of_range(r, where);
      }
      if (r != NUMBER) {
        fprintf(stderr, "gorvant-heap: input %s %s pair %d of the %s class\n",
                r == END ? "ends" : "stops being numbers", inside ? "inside" : "before", j, CLASS[c]);
        return 1;
      }
    }
  // The heap never holds more ends than a class has pairs: its storage is
  // taken once, before anything is printed.
  std::vector<int> store;
  store.reserve(std::max(m[0], m[1]));
  hp = decltype(hp)(std::greater<int>(), std::move(store));
  std::sort(qu[0] + 1, qu[0] + 1 + m[0]);
  std::sort(qu[1] + 1, qu[1] + 1 + m[1]);
  for (int i = 0; i <= n; ++i) printf("%d ", check(0, i) + check(1, n - i));
  return finish();
}
