/*
 * Turns tvr's arguments into one channel request for the icon window and sends it to the running
 * copy. requestFor checks the arguments and builds the payload, returning nothing with a reason on
 * any mistake. ask finds the places to ask, sends the request there, and turns each outcome and
 * answer into one line on standard error and an exit status.
 */
#include "running_copy.h"

#include <cstdio>

#include "app/requests.h"
#include "commands/function_names.h"
#include "platform/channel/channel_client.h"
#include "platform/channel/channel_place.h"

namespace running_copy {

namespace {

// The icon window's class: the window a request is for.
constexpr char kWindowClass[] = "TivorObjectClass";
// Names and parameters go into Tivor's 256-byte buffers.
constexpr std::size_t kLongestText = 255;

// Joins every name in kFunctionNames with ", " and no trailing separator, so names "A" and "B"
// give "A, B"; only error messages use it.
std::string functionNames() {
    std::string names;
    for (const char* name : kFunctionNames) names += std::string(names.empty() ? "" : ", ") + name;
    return names;
}

}  // namespace

// arguments[0] is the request word and the rest are its operands; each failing path sets error and
// returns nothing.
std::optional<channel::Request> requestFor(const std::vector<std::string>& arguments, std::string& error) {
    if (arguments.empty()) {
        error = "nothing to ask";
        return std::nullopt;
    }
    if (arguments[0] == "--menu") {
        if (arguments.size() > 1) {
            error = "--menu takes no arguments";
            return std::nullopt;
        }
        return channel::Request{kWindowClass, kMenuRequest, {}};
    }
    if (arguments[0] != "--function") {
        error = "unknown request '" + arguments[0] + "'";
        return std::nullopt;
    }
    if (arguments.size() < 2) {
        error = "--function needs the name of a built-in function: " + functionNames();
        return std::nullopt;
    }
    const std::string& name = arguments[1];
    // A name holding a NUL could not be told from its parameters.
    if (name.size() > kLongestText || name.find('\0') != std::string::npos || !isFunctionName(name.c_str())) {
        error = "unknown function '" + name + "'; the built-in functions are: " + functionNames();
        return std::nullopt;
    }
    // The parameters as a menu line gives them: words joined by single spaces.
    std::string params;
    // Words from the third argument on are joined by one space: "--function F a b" gives "a b",
    // and no words give an empty string.
    for (std::size_t i = 2; i < arguments.size(); ++i) params += (i > 2 ? " " : "") + arguments[i];
    if (params.size() > kLongestText || params.find('\0') != std::string::npos) {
        error = "the parameters are longer than " + std::to_string(kLongestText) + " bytes";
        return std::nullopt;
    }
    // The payload is the name, one NUL, then the parameters, so "--function F a b" sends F, NUL,
    // "a b"; with no parameters it ends at the NUL.
    return channel::Request{kWindowClass, kFunctionRequest, name + '\0' + params};
}

int ask(const channel::Request& request) {
    std::string placeError;
    std::vector<std::string> places = channel::placesToAsk(placeError);
    // Only an empty list that comes with an error stops here; an empty list without one still goes
    // on to channel::ask.
    if (places.empty() && !placeError.empty()) {
        std::fprintf(stderr, "tvr: cannot reach Tivor: %s\n", placeError.c_str());
        return 1;
    }
    channel::Asked asked = channel::ask(places, request);
    switch (asked.outcome) {
        case channel::Asked::Outcome::NotRunning:
            std::fputs("tvr: Tivor is not running\n", stderr);
            return 1;
        case channel::Asked::Outcome::Failed:
            std::fprintf(stderr, "tvr: cannot reach Tivor: %s\n", asked.why.c_str());
            return 1;
        case channel::Asked::Outcome::Answered: break;
    }
    // Reached only when the copy answered; Refused falls out of the switch to the message below,
    // which gives the copy's reason.
    switch (asked.answer.answer) {
        case channel::Answer::Taken: return 0;
        case channel::Answer::Busy:
            std::fputs("tvr: Tivor is busy (its menu or one of its dialogs is open); try again\n", stderr);
            return 1;
        case channel::Answer::NoWindow:
            std::fputs("tvr: Tivor is starting or ending; try again\n", stderr);
            return 1;
        case channel::Answer::Refused: break;
    }
    std::fprintf(stderr, "tvr: Tivor refused the request: %s\n", asked.answer.why.c_str());
    return 1;
}

}  // namespace running_copy
