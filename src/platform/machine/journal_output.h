// Where a session's journal goes: each entry, one line of JSON without its line
// end, handed over as it happens.  A function rather than a stream: tvr links
// no stream at all (main.cpp says why).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace host {

using JournalOutput = std::function<void(std::string_view line)>;

// A journal kept in memory: each line appended to `text`, with its line end.
inline JournalOutput appendTo(std::string& text) {
    return [&text](std::string_view line) {
        text.append(line);
        text.push_back('\n');
    };
}

}  // namespace host
