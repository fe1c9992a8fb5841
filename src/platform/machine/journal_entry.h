// One line of the session journal: an event name and its fields, in order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class JournalEntry {
public:
    explicit JournalEntry(std::string_view event);

    JournalEntry& number(std::string_view key, int64_t value);
    JournalEntry& boolean(std::string_view key, bool value);
    // Text from the program: 8-bit bytes, shown as UTF-8 when they are valid UTF-8
    // and as Windows-1252 otherwise.
    JournalEntry& text(std::string_view key, std::string_view value);
    // A value that is already JSON (an array or object built with jsonText).
    JournalEntry& raw(std::string_view key, std::string_view json);

    // The entry as one line of JSON, without the line end.
    std::string json() const;

private:
    std::string line_;
};

// Bytes from a 16-bit program turned into valid UTF-8.
std::string bytesToUtf8(std::string_view bytes);
// One character appended in UTF-8.
void appendUtf8(std::string& out, char32_t character);

// Program text as a JSON string, quotes included.
std::string jsonText(std::string_view bytes);

}  // namespace host
