// Runs one of the built programs as a child process, the way a user would:
// in a fresh temporary working directory, with the given bytes on standard
// input, collecting standard output, standard error and the exit status.
#pragma once

#include <sys/resource.h>

#include <map>
#include <string>
#include <vector>

struct Run {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::map<std::string, std::string> files;  // the files asked for in `collect`
};

// `files` are written into the working directory before the start; `collect`
// names files of the working directory to read back after the end (a missing
// one is left out of Run::files). The child runs on an 8 MB stack and is
// killed after `limit_seconds`, so a hang fails its test instead of the suite.
Run run(const std::string& program, const std::string& input,
        const std::map<std::string, std::string>& files = {},
        const std::vector<std::string>& collect = {},
        unsigned limit_seconds = 120);

// What may be set apart from the plain run: the machine failing around the
// program, and its limits.
struct Options {
  std::string stdout_path;               // standard output goes to this file (say /dev/full), not collected
  bool stdout_broken_pipe = false;       // standard output is a pipe whose reader has gone
  bool stdin_directory = false;          // standard input is a directory
  std::vector<std::string> directories;  // made in the working directory before the start
  rlim_t stack_soft = 8u << 20, stack_hard = 8u << 20;
  rlim_t address_space = RLIM_INFINITY;  // RLIMIT_AS of the child
};

Run run_with(const std::string& program, const std::string& input, const Options& options,
        const std::map<std::string, std::string>& files = {});

// Runs `program` on an instance the way it takes one: semmer-memo from the
// file semmer.in, every other program from standard input.
Run run_on(const std::string& program, const std::string& instance, const Options& options = {});

// Whether this is the sanitizer build, whose programs reserve address space
// of their own, so that an address-space limit tells nothing.
bool sanitized_build();

// The least address-space limit, to 64 KB, under which `program` runs on
// `instance` (as run_on takes it) as it does without one, with status 0.
rlim_t least_address_space(const std::string& program, const std::string& instance);

// What `program` prints for `input` on a run that must succeed: the test
// fails unless it exits with status 0 and writes nothing on standard error.
std::string answer(const std::string& program, const std::string& input,
                   const std::map<std::string, std::string>& files = {});

// The way every program reports input beyond its capacity: nothing on
// standard output, exactly one line on standard error that begins with the
// program's name and a colon, and exit status 1.
void expect_refused(const Run& r, const std::string& program);
