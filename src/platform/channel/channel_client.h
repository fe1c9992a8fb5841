// The asking end of the session channel: `tvr --menu` and `tvr --function`.
// It connects, says its request, and waits a few seconds at most for the
// answer.  It draws nothing and loads nothing but this.
#pragma once

#include <string>
#include <vector>

#include "platform/channel/request.h"

namespace channel {

struct Asked {
    enum class Outcome {
        Answered,    // `answer` says what the program made of it
        NotRunning,  // no program listens at any of the places
        Failed,      // the channel itself failed (`why` says how)
    } outcome = Outcome::NotRunning;
    ParsedAnswer answer;
    std::string why;
};

// Asks at the first of `places` where a program of this user listens.
Asked ask(const std::vector<std::string>& places, const Request& request, int milliseconds = 5000);

}  // namespace channel
