/*
 * Starts a program by fork and exec, then ends and reaps it, keeping the pid of every child not
 * yet reaped in one list shared with endAllChildren(). The child sets up its descriptors and
 * environment and execs, exiting with status 127 if any step fails. running() polls waitpid
 * without blocking; once the child is gone it keeps its status for howItEnded() and drops it from
 * the list.
 */
#include "child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "failure.h"

namespace {

std::vector<pid_t> living;

// In the child, between fork and exec.
[[noreturn]] void becomeChild(const ChildProcess::Options& options, pid_t parent) {
    // The death signal is set before the parent is checked, so there is no gap in which the parent
    // could die unnoticed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);  // the parent died before the request was made
    // The descriptor 3 made by dup2 has no close-on-exec flag, so it survives execvp.
    if (options.passedFd >= 0 && dup2(options.passedFd, 3) < 0) _exit(127);
    const int log = open(options.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (log < 0 || dup2(log, STDOUT_FILENO) < 0 || dup2(log, STDERR_FILENO) < 0) _exit(127);
    for (const std::string& name : options.unset) unsetenv(name.c_str());
    for (const std::string& setting : options.environment) putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv;
    for (const std::string& argument : options.argv) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw Failure(options.argv.front() + ": cannot start: " + std::strerror(errno));
    if (pid_ == 0) becomeChild(options, parent);
    living.push_back(pid_);
}

ChildProcess::~ChildProcess() { end(); }

bool ChildProcess::running() {
    if (pid_ < 0) return false;
    if (waitpid(pid_, &status_, WNOHANG) == 0) return true;
    std::erase(living, pid_);
    pid_ = -1;
    return false;
}

std::string ChildProcess::howItEnded() const {
    if (WIFEXITED(status_)) return "exit status " + std::to_string(WEXITSTATUS(status_));
    if (WIFSIGNALED(status_)) return "signal " + std::to_string(WTERMSIG(status_));
    return "an unknown way";
}

void ChildProcess::end() {
    if (!running()) return;
    kill(pid_, SIGTERM);
    // Up to 200 checks 10 ms apart, about 2 s, before falling back to SIGKILL.
    for (int waited = 0; waited < 200 && running(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!running()) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    std::erase(living, pid_);
    pid_ = -1;
}

void endAllChildren() noexcept {
    for (const pid_t pid : living) kill(pid, SIGKILL);
    for (const pid_t pid : living) waitpid(pid, nullptr, 0);
    living.clear();
}
