// Reading a session's journal in tests: one flat JSON object per line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace testing_support {

struct JournalEvent {
    std::map<std::string, std::variant<int64_t, std::string>> fields;

    std::string text(const std::string& key) const;
    int64_t number(const std::string& key) const;
    bool has(const std::string& key) const { return fields.count(key) != 0; }
    // True when every given field has the given value ("ev", "op", ...).
    bool matches(const std::map<std::string, std::variant<int64_t, std::string>>& wanted) const;
};

using Journal = std::vector<JournalEvent>;

// Parses the journal; a malformed line fails the calling test.
Journal parseJournal(const std::string& text);

// The events that match, in order.
Journal select(const Journal& journal,
               const std::map<std::string, std::variant<int64_t, std::string>>& wanted);

// Index of the first matching event at or after `from`, or -1.
int indexOf(const Journal& journal,
            const std::map<std::string, std::variant<int64_t, std::string>>& wanted, int from = 0);

}  // namespace testing_support
