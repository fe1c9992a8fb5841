// What one process asks of the program running in the session, over the
// session channel: the class of the window it is for (as FindWindow names it),
// a number and a few bytes, which the window receives as WM_COPYDATA; and the
// one-line answer it gets back.
//
// On the wire a request is one line of text and its bytes:
//     TVR1 <class> <number> <length>\n<length bytes>
// and nothing after them; the asker then closes its side.  An answer is one
// line: "taken", "busy", "no-window", or "refused <why>".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace channel {

// A request is read whole before it is looked at: nothing longer is taken.
inline constexpr std::size_t kLongestRequest = 4096;
inline constexpr std::size_t kLongestData = 1024;
inline constexpr std::size_t kLongestClassName = 64;

struct Request {
    std::string windowClass;
    uint32_t number = 0;
    std::string data;
};

std::string encodeRequest(const Request& request);

// The bytes a client sent, read to their end: the request, or why they are none.
struct ParsedRequest {
    std::optional<Request> request;
    std::string error;
};
ParsedRequest parseRequest(std::string_view bytes);

enum class Answer {
    Taken,     // the window has it, or will once the program is done waiting
    Busy,      // a menu or dialog is open, or too much is asked at once: ask again later
    NoWindow,  // no window of that class (the program is starting or ending)
    Refused,   // not a request (the reason goes with it)
};

std::string encodeAnswer(Answer answer, std::string_view why = {});

struct ParsedAnswer {
    Answer answer = Answer::Refused;
    std::string why;
};
// An answer line as the server sent it; anything else is a refusal saying so.
ParsedAnswer parseAnswer(std::string_view line);

}  // namespace channel
