// When the machine fails around a program: standard output that cannot be
// written, standard input that cannot be read, a stack limit too low for the
// deepest search, memory that runs out. Each is one line on standard error
// and status 1, never success and never a signal.
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>

#include "run.hpp"

namespace {

struct Instance {
  const char* program;
  std::string input;  // as run_on takes it
};

// Whether `text` is `head`, then a number, then `tail`.
bool with_number(const std::string& text, const std::string& head, const std::string& tail) {
  if (text.size() <= head.size() + tail.size() || text.compare(0, head.size(), head) != 0 ||
      text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  const std::string middle = text.substr(head.size(), text.size() - head.size() - tail.size());
  return middle.find_first_not_of("0123456789") == std::string::npos;
}

std::string many_cases(int t, int n) {
  std::string s = std::to_string(t);
  for (int c = 0; c < t; ++c) {
    s += "\n" + std::to_string(n);
    for (int i = 0; i < 2 * n; ++i) s += " 7";
  }
  return s + "\n";
}

// Small answers that stay in the buffer until the exit, and long ones that
// fill it while the program runs.
const Instance printing[] = {
    {"semmer-memo", "4 1 (?\?)"},
    {"semmer-interval", "4 1 (?\?)"},
    {"semmer-fenwick", "4 1 (?\?)"},
    {"semmer-fenwick", "3 1 *()"},  // the "0" printed at once
    {"semmer-layers", "4 1 (?\?)"},
    {"semmer-layers", "2 1 )("},
    {"gorvant-heap", "2 3 2 1 5 2 6 7 9 3 4 4 8"},
    {"gorvant-heap", "100000 0 0"},
    {"gorvant-chain", "3 3 2 1 3 2 5 4 6 1 10 11 12"},
    {"kelvo-search", "2 1 5 5 1 1 2"},
    {"kelvo-search", many_cases(20, 2000)},
    {"kelvo-stream", "1 1 5 5"},
    {"kelvo-stream", many_cases(2000, 56)},
};

TEST(Failures, OutputThatCannotBeWrittenIsReported) {
  Options o;
  o.stdout_path = "/dev/full";
  for (const auto& c : printing) {
    const ::Run r = run_on(c.program, c.input, o);
    EXPECT_EQ(r.status, 1) << c.program << " on: " << c.input.substr(0, 40);
    EXPECT_EQ(r.err, std::string(c.program) + ": cannot write standard output: No space left on device\n")
        << c.program << " on: " << c.input.substr(0, 40);
  }
}

// A reader that goes away ends the program with SIGPIPE, as usual.
TEST(Failures, AReaderThatGoesAwayStillEndsTheProgram) {
  Options o;
  o.stdout_broken_pipe = true;
  for (const auto& c : {printing[0], printing[7], printing[12]})
    EXPECT_EQ(run_on(c.program, c.input, o).status, 128 + SIGPIPE) << c.program;
}

TEST(Failures, InputThatCannotBeReadIsReported) {
  const char* const programs[] = {"semmer-interval", "semmer-fenwick", "semmer-layers", "gorvant-heap",
                                  "gorvant-chain",   "kelvo-search",   "kelvo-stream"};
  Options o;
  o.stdin_directory = true;
  for (const char* p : programs) {
    const ::Run r = run_with(p, "", o);
    expect_refused(r, p);
    EXPECT_EQ(r.err, std::string(p) + ": cannot read standard input: Is a directory\n");
  }
  Options dir;
  dir.directories = {"semmer.in"};
  const ::Run r = run_with("semmer-memo", "", dir);
  expect_refused(r, "semmer-memo");
  EXPECT_EQ(r.err, "semmer-memo: cannot read semmer.in: Is a directory\n");
}

// kelvo-search at n = 16000 nests 32001 calls. Where the soft stack limit is
// lower than that needs it raises it; where the hard limit is, it refuses.
TEST(Failures, KelvoSearchTakesTheStackItsDeepestCaseNeeds) {
  const std::string deep = many_cases(1, 16000), answer = std::string(32000, 'L') + "\n";
  const rlim_t mb = 1u << 20;
  const struct {
    rlim_t soft, hard;
  } raised[] = {{2 * mb, 8 * mb}, {2 * mb, RLIM_INFINITY}, {256u << 10, 64 * mb}};
  for (const auto& l : raised) {
    Options o;
    o.stack_soft = l.soft;
    o.stack_hard = l.hard;
    const ::Run r = run_with("kelvo-search", deep, o);
    EXPECT_EQ(r.status, 0) << "soft " << l.soft << " hard " << l.hard << "\n" << r.err;
    EXPECT_TRUE(r.out == answer) << "soft " << l.soft << " hard " << l.hard;
  }

  Options low;
  low.stack_soft = low.stack_hard = 2 * mb;
  const ::Run r = run_with("kelvo-search", "2 1 5 5" + deep.substr(1), low);
  expect_refused(r, "kelvo-search");
  EXPECT_TRUE(with_number(r.err, "kelvo-search: n = 16000 needs ", " KB of stack, above the hard limit of 2048 KB\n"))
      << r.err;
  // A shallower case fits under the same limit.
  EXPECT_EQ(run_with("kelvo-search", many_cases(1, 3000), low).out, std::string(6000, 'L') + "\n");
}

// Containers that outgrow a memory limit: the input is refused, with how far
// it was read.
TEST(Failures, ContainersBeyondAMemoryLimitAreRefused) {
  if (sanitized_build()) GTEST_SKIP() << "the sanitizer build reserves address space of its own";
  const auto pairs = [](int m) {
    std::string s;
    for (int i = 1; i <= m; ++i) s += std::to_string(i) + " 0\n";
    return s;
  };
  const struct {
    Instance big;
    const char* tail;  // of the message, after the program's name and the count
  } cases[] = {
      {{"gorvant-chain", "1 500000 0\n" + pairs(500000)}, " pairs of the first class\n"},
      {{"gorvant-chain", "1 1 500000\n5 6\n" + pairs(500000)}, " pairs of the second class\n"},
      {{"kelvo-search", many_cases(125, 16000)}, " numbers\n"},
      {{"kelvo-stream", many_cases(40000, 56)}, " numbers\n"},
  };
  for (const auto& c : cases) {
    Options o;
    o.address_space = least_address_space(c.big.program, "1 1 0 1 2") + (8u << 20);
    const ::Run r = run_on(c.big.program, c.big.input, o);
    expect_refused(r, c.big.program);
    EXPECT_TRUE(with_number(r.err, std::string(c.big.program) + ": out of memory after ", c.tail)) << r.err;
  }
}

}  // namespace
