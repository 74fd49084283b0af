/*
 * Runs the data program and compares the gorvant.in it leaves with a copy built here from the same
 * rand sequence. The content tests get the file back through run, while the failure test goes
 * through a shell, in a directory where something already stands at the file's name. The expected
 * pairs hold only where program and test share one C library's rand.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run.hpp"

namespace fs = std::filesystem;

namespace {

Run data() { return run("data", "", {}, {"gorvant.in"}); }

// The first 200000 values of this platform's rand from its default state
// (the state srand(1) restores), two to a line, the smaller first.
std::string draws() {
  srand(1);
  std::string s = "100000 50000 50000\n";
  // Two ten-digit values, a blank, the newline and the final zero take 23 bytes.
  char line[32];
  for (int i = 0; i < 100000; ++i) {
    const int x = rand();
    const int y = rand();
    snprintf(line, sizeof line, "%d %d\n", std::min(x, y), std::max(x, y));
    s += line;
  }
  return s;
}

TEST(Data, WritesTheInstanceFileAndNothingElse) {
  const ::Run r = data();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(r.files.count("gorvant.in"), 1u);
  const std::string& file = r.files.at("gorvant.in");

  std::istringstream in(file);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "100000 50000 50000");
  // One header line and 100000 pair lines.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 100001);
  EXPECT_EQ(file.back(), '\n');
  int bad = 0;
  while (std::getline(in, line) && bad < 5) {
    // Plain decimals, one blank between, the smaller first, within 0..2^31-1.
    long long a = -1, b = -1;
    char back[48];
    // Printing the numbers back catches what sscanf forgives: "007 9" scans as 7 and 9 but prints
    // as "7 9".
    const bool ok = sscanf(line.c_str(), "%lld %lld", &a, &b) == 2 && 0 <= a && a <= b &&
                    b <= 2147483647 &&
                    (snprintf(back, sizeof back, "%lld %lld", a, b), line == back);
    if (!ok) {
      ADD_FAILURE() << "pair line: " << line;
      ++bad;
    }
  }
  // A plain truth test keeps a mismatch from dumping both long texts.
  EXPECT_TRUE(file == draws()) << "the pairs are not the platform's first draws in order";
}

TEST(Data, TwoRunsWriteTheSameFile) {
  const ::Run a = data(), b = data();
  ASSERT_EQ(a.files.count("gorvant.in"), 1u);
  ASSERT_EQ(b.files.count("gorvant.in"), 1u);
  EXPECT_TRUE(a.files.at("gorvant.in") == b.files.at("gorvant.in"));
}

// The programs lie in the build's bin directory, next to this test's own.
fs::path program(const std::string& name) {
  // The first parent_path drops the file name, the second its directory: /b/tests/x leads to
  // /b/bin.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / name;
}

// Runs data in `dir`; returns its exit status and fills out and err.
int data_in(const fs::path& dir, std::string& out, std::string& err) {
  // The shell has already changed directory, so ../out and ../err land beside `dir`, not in it.
  const std::string cmd = "cd '" + dir.string() + "' && '" + program("data").string() +
                          "' </dev/null >../out 2>../err";
  const int w = std::system(cmd.c_str());
  std::ifstream o(dir / "../out"), e(dir / "../err");
  std::ostringstream os, es;
  os << o.rdbuf();
  es << e.rdbuf();
  out = os.str();
  err = es.str();
  return WIFEXITED(w) ? WEXITSTATUS(w) : -1;
}

TEST(Data, FailsWhenTheFileCannotBeWritten) {
  char pattern[] = "/tmp/data-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path root = pattern;
  // A directory makes the open fail; /dev/full opens and fails only once data is written.
  const struct {
    const char* what;
    void (*make)(const fs::path&);
    const char* err;
  } cases[] = {
      {"a directory in the way", [](const fs::path& f) { fs::create_directory(f); },
       "data: cannot open gorvant.in for writing\n"},
      {"a full device", [](const fs::path& f) { fs::create_symlink("/dev/full", f); },
       "data: cannot write gorvant.in\n"},
  };
  for (const auto& c : cases) {
    const fs::path dir = root / "work";
    // Without a fresh directory, the first case's gorvant.in would block the symlink.
    fs::remove_all(dir);
    fs::create_directory(dir);
    c.make(dir / "gorvant.in");
    std::string out, err;
    EXPECT_EQ(data_in(dir, out, err), 1) << c.what;
    EXPECT_EQ(out, "") << c.what;
    EXPECT_EQ(err, c.err) << c.what;
  }
  fs::remove_all(root);
}

}  // namespace
