// Any bytes as what a client of the session channel said, and as the answer
// line a client reads: reading never fails, stays within its limits, and a
// request read is written out again as one that reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/channel/request.h"

namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "request_fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    channel::ParsedRequest parsed = channel::parseRequest(bytes);
    require(parsed.request.has_value() == parsed.error.empty(), "a request with an error, or neither");
    if (parsed.request) {
        const channel::Request& request = *parsed.request;
        require(!request.windowClass.empty() && request.windowClass.size() <= channel::kLongestClassName,
                "a window class outside its limits");
        require(request.data.size() <= channel::kLongestData, "more data than the limit");
        auto again = channel::parseRequest(channel::encodeRequest(request));
        require(again.request && again.request->windowClass == request.windowClass &&
                    again.request->number == request.number && again.request->data == request.data,
                "a request written out reads back otherwise");
    }
    channel::ParsedAnswer answer = channel::parseAnswer(bytes);
    require(answer.why.find('\n') == std::string::npos || answer.answer == channel::Answer::Refused,
            "an answer that is not one line");
    return 0;
}
