/*
 * Starts Xvfb in a fresh temporary directory and learns its display number from a pipe that Xvfb
 * writes once it takes connections. The child gets the pipe's write end as descriptor 3, which
 * -displayfd 3 names. The parent closes its own copy and reads the other end byte by byte until a
 * newline or until the patience runs out. On any Failure the server is ended, the directory
 * removed and the log's last lines added to the message.
 */
#include "private_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>

#include "failure.h"
#include "waiting.h"

namespace {

std::string makeDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/beam-latency.XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw Failure("cannot make a working directory: " + pattern);
    return pattern;
}

// Xvfb writes its display number and a newline into the pipe once it takes connections.
std::string readDisplayNumber(int pipe, ChildProcess& xvfb) {
    std::string number;
    const auto deadline = waiting::Clock::now() + waiting::kPatience;
    while (waiting::Clock::now() < deadline) {
        pollfd ready{pipe, POLLIN, 0};
        // Polls in 100 ms slices so that the deadline and signals are checked between them; EINTR
        // only retries.
        if (::poll(&ready, 1, 100) < 0 && errno != EINTR) break;
        if (ready.revents == 0) {
            // A zero-length pause only checks for a signal, throwing if one came.
            waiting::pause(std::chrono::milliseconds(0));  // a signal ends the wait
            continue;
        }
        char c = 0;
        if (read(pipe, &c, 1) != 1) break;
        if (c == '\n') return number;
        number += c;
    }
    throw Failure(xvfb.running() ? "Xvfb did not report a display in time" : "Xvfb ended: " + xvfb.howItEnded());
}

}  // namespace

PrivateXServer::PrivateXServer(int width, int height) : directory_(makeDirectory()) {
    try {
        mkdir(runtimeDirectory().c_str(), 0700);
        int pipe[2];
        if (pipe2(pipe, O_CLOEXEC) != 0) throw Failure(std::string("pipe: ") + std::strerror(errno));
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        xvfb_ = std::make_unique<ChildProcess>(ChildProcess::Options{
            .argv = {"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-fbdir", directory_},
            .environment = {},
            .unset = {},
            .log = directory_ + "/xvfb.log",
            .passedFd = pipe[1]});
        // With this copy closed, Xvfb's exit leaves no writer, so the read gets end of file
        // instead of blocking.
        close(pipe[1]);
        std::string number;
        try {
            number = readDisplayNumber(pipe[0], *xvfb_);
        } catch (...) {
            close(pipe[0]);
            throw;
        }
        close(pipe[0]);
        display_ = ":" + number;
    } catch (const Failure& failure) {
        xvfb_.reset();
        // The log is read before the directory holding it is removed.
        const std::string log = logTail("xvfb.log");
        std::filesystem::remove_all(directory_);
        throw Failure(failure.what() + (log.empty() ? "" : "; its log ends: " + log));
    }
}

PrivateXServer::~PrivateXServer() {
    xvfb_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

std::string PrivateXServer::logTail(const std::string& name) const {
    std::ifstream log(directory_ + "/" + name);
    std::deque<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(line);
        // At most five lines are kept, the oldest dropped, so a long log costs no more.
        if (lines.size() > 5) lines.pop_front();
    }
    std::string tail;
    for (const std::string& line : lines) tail += (tail.empty() ? "" : " | ") + line;
    return tail;
}
