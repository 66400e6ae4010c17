#include "waiting.h"

#include <sys/prctl.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "failure.h"

namespace waiting {

namespace {

volatile std::sig_atomic_t signalled = 0;

void onSignal(int signal) { signalled = signal; }

void throwIfSignalled() {
    if (signalled != 0) throw Failure("stopped by signal " + std::to_string(signalled));
}

void sleepFor(std::chrono::nanoseconds length) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(length);
    const timespec pause{static_cast<time_t>(seconds.count()), static_cast<long>((length - seconds).count())};
    nanosleep(&pause, nullptr);  // a signal cuts it short, which is what is wanted
}

}  // namespace

void stopOnSignals() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    // A pause of 50 us stays one: the kernel would otherwise let it run 50 us longer.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

Clock::time_point until(const std::string& what, const std::function<bool()>& condition,
                        std::chrono::microseconds poll) {
    const Clock::time_point deadline = Clock::now() + kPatience;
    for (;;) {
        // The framebuffer changes under this process: read it afresh on every pass.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (condition()) return Clock::now();
        throwIfSignalled();
        if (Clock::now() > deadline) throw Failure("waited in vain for " + what);
        sleepFor(poll);
    }
}

void pause(std::chrono::milliseconds length) {
    const Clock::time_point end = Clock::now() + length;
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        throwIfSignalled();
        sleepFor(end - now);
    }
    throwIfSignalled();
}

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

}  // namespace waiting
