#pragma once

#include <chrono>
#include <functional>
#include <string>

// Waiting for what the X server's framebuffer shows. The waits poll with pauses of 50 us, so that an event is
// seen within a tenth of a millisecond of its pixels arriving, at little cost to the other processes.
namespace waiting {

using Clock = std::chrono::steady_clock;

// Far longer than anything takes on a loaded machine: past it, something is wrong.
inline constexpr std::chrono::seconds kPatience{10};

// SIGINT, SIGTERM and SIGHUP make the next wait throw a Failure, so that the children are ended and the
// files removed on the way out, as on any other failure.
void stopOnSignals();

// Asks condition until it holds and returns the time at which it was seen to hold; throws a Failure saying
// "waited in vain for <what>" once kPatience has passed. Conditions that ask the X server rather than read the
// framebuffer poll less often, so as not to load the server.
inline constexpr std::chrono::microseconds kFramebufferPoll{50};
Clock::time_point until(const std::string& what, const std::function<bool()>& condition,
                        std::chrono::microseconds poll = kFramebufferPoll);

// A pause outside any timing, that a signal also ends.
void pause(std::chrono::milliseconds length);

double milliseconds(Clock::duration duration);

}  // namespace waiting
