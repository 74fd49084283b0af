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
#include <cstdio>

const int N = 503;  // the largest n and k the tables hold

int n, k;
char s[N + 2];
// Counts wrap modulo 2^32, so they are kept unsigned; [state][layer][depth]
// [slot]: state 0 ends in "(", 1 in ")" (slot 0), 2 in a run of `slot` stars.
unsigned dp[3][2][N + 2][N + 2];
unsigned sum[2][N + 2];  // sum[layer][depth]: dp[2][layer][depth][1..k]

int main() {
  if (scanf("%d%d", &n, &k) != 2) {
    // A missing number keeps its zero; the token, if any, is still read.
  }
  if (n > N) {
    fprintf(stderr, "semmer-layers: n = %d is above the capacity of %d\n", n, N);
    return 1;
  }
  if (k > N) {
    fprintf(stderr, "semmer-layers: k = %d is above the capacity of %d\n", k, N);
    return 1;
  }
  if (scanf("%503s", s + 1) != 1) s[1] = 0;  // no token: the pattern stays all zero

  if (s[1] != '?' && s[1] != '(') {
    printf("0");
    return 0;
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
  return 0;
}
