// data: reads nothing and writes the file "gorvant.in" in the working
// directory: the line "100000 50000 50000", then 50000 pairs for the first
// class and 50000 for the second, one pair a line, the smaller of two draws
// of the C library's unseeded rand first. Every run on one platform writes the
// same file; values lie in 0..RAND_MAX. Prints nothing on standard output.
//
// Holds nothing but a few locals; costs 200000 draws and 100001 formatted
// lines (about 2 MB of file where RAND_MAX is 2147483647).
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

int main() {
  // A file that cannot be opened, or a write that fails, leaves no instance
  // behind: say so and fail rather than report success.
  if (!freopen("gorvant.in", "w", stdout)) {
    fprintf(stderr, "data: cannot open gorvant.in for writing\n");
    return 1;
  }
  int n = 100000, m1 = 50000, m2 = 50000;
  printf("%d %d %d\n", n, m1, m2);
  for (int count : {m1, m2})  // the first class, then the second
    for (int i = 1; i <= count; ++i) {
      int x = rand();
      int y = rand();
      if (x > y)
        printf("%d %d\n", y, x);
      else
        printf("%d %d\n", x, y);
    }
  if (ferror(stdout) || fclose(stdout) != 0) {
    fprintf(stderr, "data: cannot write gorvant.in\n");
    return 1;
  }
  return 0;
}
