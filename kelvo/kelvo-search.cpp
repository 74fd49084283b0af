// kelvo-search: reads a number of cases, then per case n and 2n integers. A
// pick string of 2n letters takes, letter by letter, the leftmost ("L") or the
// rightmost ("R") value still left. For every case it prints one line: the
// first pick string in letter order ("L" before "R") whose taken values read
// the same forwards and backwards, or "-1" when there is none (an empty line
// for n = 0).
//
// Holds at most n = 16000 per case (values at re[1..2n]). Costs up to
// 2^(2n+1) - 1 calls per case: the first n picks are free, every later pick
// must take the value of its mirror pick; with pairwise distinct values
// exactly 2^(n+1) - 1 calls. All the numbers of the input are read and
// checked, and held (4 bytes each), before the first case is searched, so that
// a case beyond the capacity leaves standard output empty.
//
// The search nests 2n + 1 calls deep: at n = 16000 about 2.6 MB of stack in
// the optimised build, about 6 MB with the sanitizers. Before searching, the
// program measures what one call takes in the build that runs and, where the
// soft stack limit is lower than the deepest case needs, raises it; where the
// hard limit does not allow that, it refuses.
//
// When the input ends (or stops being numbers) while cases are still owed,
// each owed case runs on the n and values still held, as if the failed reads
// had stored nothing.
//
// Refuses, with one line on standard error and status 1: n or the number of
// cases out of range, a number outside the signed 32-bit range, more numbers
// than memory holds, a stack limit too low for the deepest case, input that
// cannot be read, and output that cannot be written.
#include <sys/auxv.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

const int MAXN = 16000;  // the largest n a case may have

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

// The stack probe: a search run only to measure how deep its frames go.
bool probing;
char* deepest;  // the frame of the probe's deepest call

__attribute__((noinline)) void mark_depth() { deepest = static_cast<char*>(__builtin_frame_address(0)); }

void dfs(int len, int f, int l) {
  if (len >= 2 * n) {
    if (probing) {
      mark_depth();
      flag = true;
      return;
    }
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

// A read error is not the end of the input: it ends the run.
[[noreturn]] void read_failed() {
  fprintf(stderr, "kelvo-search: cannot read standard input: %s\n", strerror(errno));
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
  fprintf(stderr, "kelvo-search: %s = %.*s%s is %s\n", where, written_len > CUT ? CUT : written_len,
          written, written_len > CUT ? "..." : "",
          r == TOO_LARGE ? "above the largest number of 2147483647"
                         : "below the least number of -2147483648");
  exit(1);
}

// Everything printed must have reached standard output.
int finish() {
  const int e = fflush(stdout) != 0 ? errno : 0;
  if (e == 0 && !ferror(stdout)) return 0;
  fprintf(stderr, "kelvo-search: cannot write standard output: %s\n", e ? strerror(e) : "a write failed");
  return 1;
}

// Reads the next number the way the cases will and holds it. False when the
// input has no number there: every later read would fail too, so the cases
// still owed then need no more input. `what`, `i` and `c` say where the
// number stands, for a refusal.
bool take(int& x, const char* what, int i, long long c) {
  const Read r = number(x);
  if (r >= TOO_LARGE) {
    char where[80];
    if (c == 0)
      snprintf(where, sizeof where, "%s", what);
    else if (i == 0)
      snprintf(where, sizeof where, "%s of case %lld", what, c);
    else
      snprintf(where, sizeof where, "%s %d of case %lld", what, i, c);
    out_of_range(r, where);
  }
  if (r != NUMBER) return false;
  held.push_back(x);
  return true;
}

// Where the numbers held cannot grow the input is refused.
[[noreturn]] void out_of_memory() {
  fprintf(stderr, "kelvo-search: out of memory after %zu numbers\n", held.size());
  exit(1);
}

// Reads and holds the whole input, refusing an n or a number of cases out of
// range; `largest` is the largest n held.
int check_input(int& largest) {
  int t = 0;  // no number of cases at all: no cases
  if (!take(t, "number of cases", 0, 0)) return 0;
  if (t < 0) {
    fprintf(stderr, "kelvo-search: number of cases = %d is below the least number of cases of 0\n", t);
    return 1;
  }
  for (long long c = 1; c <= t; ++c) {
    int m;
    if (!take(m, "n", 0, c)) return 0;
    if (m > MAXN) {
      fprintf(stderr, "kelvo-search: n = %d is above the capacity of %d\n", m, MAXN);
      return 1;
    }
    if (m < 0) {
      fprintf(stderr, "kelvo-search: n = %d is below the least n of 0\n", m);
      return 1;
    }
    if (m > largest) largest = m;
    int v;
    for (int i = 1; i <= 2 * m; ++i)
      if (!take(v, "value", i, c)) return 0;
  }
  return 0;
}

// Bytes of stack one nested call of dfs takes in this build: a probe search
// of 64 equal values runs straight down its 65 calls. It runs before the
// first case, which sets n; the values it leaves in re are the zeros they
// were at the start.
long call_bytes() {
  const int probe = 32;
  n = probe;
  for (int i = 1; i <= 2 * probe; ++i) re[i] = 0;
  probing = true;
  flag = false;
  char* const top = static_cast<char*>(__builtin_frame_address(0));
  dfs(0, 1, 2 * probe);
  probing = false;
  return (top - deepest + 2 * probe - 1) / (2 * probe);
}

// Makes sure that the stack holds the search of a case of n = largest: the
// stack in use so far (from its top, where the kernel keeps the program's
// file name), 2 * largest + 1 calls and room for the library calls at the
// deepest one. Raises the soft limit where it is lower and the hard limit
// allows; refuses otherwise.
bool stack_for(int largest) {
  rlimit lim;
  if (getrlimit(RLIMIT_STACK, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return true;
  const char* const name = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  const char* const here = static_cast<char*>(__builtin_frame_address(0));
  const unsigned long used = name != nullptr && name > here ? name + strlen(name) + 4096 - here : 1UL << 20;
  const unsigned long need = used + call_bytes() * (2UL * largest + 1) + (256UL << 10);
  if (lim.rlim_cur >= need) return true;
  // In KB, rounded up, as ulimit -s counts.
  const unsigned long need_kb = (need + 1023) / 1024;
  if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < need) {
    fprintf(stderr, "kelvo-search: n = %d needs %lu KB of stack, above the hard limit of %lu KB\n", largest,
            need_kb, static_cast<unsigned long>(lim.rlim_max / 1024));
    return false;
  }
  const rlim_t soft = lim.rlim_cur;
  lim.rlim_cur = need;
  if (setrlimit(RLIMIT_STACK, &lim) != 0) {
    fprintf(stderr, "kelvo-search: n = %d needs %lu KB of stack, above the limit of %lu KB, which cannot be raised: %s\n",
            largest, need_kb, static_cast<unsigned long>(soft / 1024), strerror(errno));
    return false;
  }
  return true;
}

int main() {
  std::set_new_handler(out_of_memory);
  int largest = 0;
  if (check_input(largest) != 0) return 1;
  if (largest > 0 && !stack_for(largest)) return 1;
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
  return finish();
}
