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
#include <algorithm>
#include <cstdio>
#include <functional>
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

int main() {
  int n = 0;
  const int got = scanf("%d%d%d", &n, &m[0], &m[1]);
  if (got != 3) {
    fprintf(stderr, "gorvant-heap: input %s before the counts n, m1 and m2 are read\n",
            got == EOF || feof(stdin) ? "ends" : "stops being numbers");
    return 1;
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
      const int r = scanf("%d%d", &qu[c][j].start, &qu[c][j].end);
      if (r != 2) {
        fprintf(stderr, "gorvant-heap: input %s %s pair %d of the %s class\n",
                r == EOF || feof(stdin) ? "ends" : "stops being numbers",
                r == 1 ? "inside" : "before", j, c == 0 ? "first" : "second");
        return 1;
      }
    }
  std::sort(qu[0] + 1, qu[0] + 1 + m[0]);
  std::sort(qu[1] + 1, qu[1] + 1 + m[1]);
  for (int i = 0; i <= n; ++i) printf("%d ", check(0, i) + check(1, n - i));
  return 0;
}
