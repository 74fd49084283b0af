/*
 * Starts a program in a throwaway directory and turns what it leaves behind into a Run. The other
 * entry points all end in launch, which prepares the files, forks, sets up the child's descriptors
 * and limits, and reads the results once the child has ended. The standard streams are normally
 * plain files, so the parent need not drain them while the child runs. The helpers at the end
 * check a Run with gtest or repeat runs to search for a limit.
 */
#include "run.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void spill(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

// The stream files sit in root, beside work, so they cannot clash with files the program creates
// or the test supplies.
Run launch(const std::string& program, const std::string& input, const Options& o,
           const std::map<std::string, std::string>& files,
           const std::vector<std::string>& collect, unsigned limit_seconds) {
  const std::string exe = std::string(PROGRAM_DIR) + "/" + program;
  char pattern[] = "/tmp/prog-test-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  const fs::path root = pattern;
  const fs::path work = root / "work";  // the child's working directory
  fs::create_directory(work);
  spill(root / "stdin", input);
  for (const auto& [name, bytes] : files) spill(work / name, bytes);
  for (const auto& name : o.directories) fs::create_directory(work / name);
  if (o.stdin_directory) fs::create_directory(root / "stdin-directory");
  int pipe_ends[2] = {-1, -1};  // with stdout_broken_pipe: its reader is closed before the start
  // Closing the reader before fork leaves no process holding it, so the child's first write raises
  // SIGPIPE.
  if (o.stdout_broken_pipe && (pipe(pipe_ends) != 0 || close(pipe_ends[0]) != 0))
    throw std::runtime_error("pipe failed");

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    int in = open((root / (o.stdin_directory ? "stdin-directory" : "stdin")).c_str(), O_RDONLY);
    int out = o.stdout_broken_pipe ? pipe_ends[1]
              : o.stdout_path.empty()
                  ? open((root / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)
                  : open(o.stdout_path.c_str(), O_WRONLY);
    int err = open((root / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The files are opened before chdir, so a relative stdout_path is resolved against the
    // parent's directory. Set-up failures leave through _exit, which skips the exit handlers and
    // stdio buffers inherited from the test process.
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(err, 2) < 0 || chdir(work.c_str()) != 0)
      _exit(126);
    rlimit stack{o.stack_soft, o.stack_hard};
    rlimit space{o.address_space, o.address_space};
    if (setrlimit(RLIMIT_STACK, &stack) != 0 || setrlimit(RLIMIT_AS, &space) != 0) _exit(125);
    // An ignored signal stays ignored across exec, so the default is restored here.
    signal(SIGPIPE, SIG_DFL);
    alarm(limit_seconds);  // survives exec: SIGALRM ends a hung program
    execl(exe.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (o.stdout_broken_pipe) close(pipe_ends[1]);
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0) {
  }

  Run r;
  // A child ended by SIGALRM (14) gives 142, for example.
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  // No such file exists when output went to stdout_path or the pipe; r.out then stays empty.
  if (fs::exists(root / "stdout")) r.out = slurp(root / "stdout");
  r.err = slurp(root / "stderr");
  for (const auto& name : collect)
    if (fs::exists(work / name)) r.files[name] = slurp(work / name);
  fs::remove_all(root);
  return r;
}

}  // namespace

Run run(const std::string& program, const std::string& input,
        const std::map<std::string, std::string>& files,
        const std::vector<std::string>& collect, unsigned limit_seconds) {
  return launch(program, input, Options{}, files, collect, limit_seconds);
}

Run run_with(const std::string& program, const std::string& input, const Options& options,
        const std::map<std::string, std::string>& files) {
  return launch(program, input, options, files, {}, 120);
}

Run run_on(const std::string& program, const std::string& instance, const Options& options) {
  if (program == "semmer-memo") return run_with(program, "", options, {{"semmer.in", instance}});
  return run_with(program, instance, options);
}

bool sanitized_build() {
#ifdef SANITIZED_BUILD
  return true;
#else
  return false;
#endif
}

rlim_t least_address_space(const std::string& program, const std::string& instance) {
  rlim_t fails = 1u << 20, runs = 1024u << 20;
  Options o;
  o.address_space = runs;
  if (run_on(program, instance, o).status != 0) throw std::runtime_error(program + " needs more than 1 GB");
  // Bisection: runs is always a limit that succeeded, while the initial 1 MB in fails is assumed,
  // not tried. The gap of 1023 MB halves 14 times to reach 64 KB or less.
  while (runs - fails > (64u << 10)) {
    o.address_space = fails + (runs - fails) / 2;
    (run_on(program, instance, o).status == 0 ? runs : fails) = o.address_space;
  }
  return runs;
}

std::string answer(const std::string& program, const std::string& input,
                   const std::map<std::string, std::string>& files) {
  const Run r = run(program, input, files);
  EXPECT_EQ(r.status, 0) << program << " on input: " << input.substr(0, 80) << "\n" << r.err;
  EXPECT_EQ(r.err, "") << program << " on input: " << input.substr(0, 80);
  return r.out;
}

void expect_refused(const Run& r, const std::string& program) {
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind(program + ": ", 0), 0u) << r.err;
  // Must stop here: on an empty string find gives npos and size() - 1 wraps to the same value, so
  // the next check would pass.
  ASSERT_FALSE(r.err.empty());
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line, ending in a newline: " << r.err;
}
