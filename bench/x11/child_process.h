#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A process that this tool starts and ends itself, by its process id: the destructor ends it (SIGTERM, then
// SIGKILL if it lingers) and reaps it. Should this tool die without running destructors, the kernel sends the
// child SIGKILL (PR_SET_PDEATHSIG); endAllChildren() ends the living ones before a hurried exit.
class ChildProcess {
public:
    struct Options {
        std::vector<std::string> argv;
        std::vector<std::string> environment;  // NAME=VALUE, added to this process's own
        std::vector<std::string> unset;        // names taken out of it
        std::string log;                       // standard output and error go to this file
        int passedFd = -1;                     // handed on as descriptor 3
    };

    explicit ChildProcess(const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Whether it still runs; reaps it when it has ended.
    bool running();
    // How it ended, once running() has said it has: "exit status N" or "signal N".
    std::string howItEnded() const;
    void end();

private:
    pid_t pid_ = -1;
    int status_ = 0;
};

void endAllChildren() noexcept;
