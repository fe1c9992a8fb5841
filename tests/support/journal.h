// Reading a session's journal in tests: one flat JSON object per line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace testing_support {

// A journal value that is an array or an object ("items" of a menu event).
struct JsonValue {
    std::variant<int64_t, std::string, std::vector<JsonValue>, std::map<std::string, JsonValue>>
        value;
    const std::vector<JsonValue>& array() const;
    const JsonValue* member(const std::string& key) const;
    int64_t number() const;
    std::string text() const;
};

// One item of a menu event: its text, id and flags, and a sub-menu's items.
struct MenuItem {
    std::string text;
    int64_t id = 0;
    int64_t flags = 0;
    std::vector<MenuItem> items;
};

struct JournalEvent {
    std::map<std::string, std::variant<int64_t, std::string>> fields;
    std::map<std::string, JsonValue> nested;

    std::string text(const std::string& key) const;
    int64_t number(const std::string& key) const;
    bool has(const std::string& key) const { return fields.count(key) != 0; }
    // The items of a "menu" event.
    std::vector<MenuItem> menuItems() const;
    // True when every given field has the given value ("ev", "op", ...).
    bool matches(const std::map<std::string, std::variant<int64_t, std::string>>& wanted) const;
};

using Journal = std::vector<JournalEvent>;

// The control of id `id` in a "dialog-state" event, or null.
const JsonValue* dialogControl(const JournalEvent& state, int64_t id);
// The text of that control in it ("" when it has none).
std::string dialogText(const JournalEvent& state, int64_t id);
// Where that control stands on the screen, as [left, top, right, bottom] in
// the script's pixels (empty when there is no such control).
std::vector<int64_t> dialogRect(const JournalEvent& state, int64_t id);
// A check box's or radio button's mark in it (-1 when it has none), and a
// list or combo box's selected line (-1 none; -2 when it is no list).
int64_t dialogChecked(const JournalEvent& state, int64_t id);
int64_t dialogSelection(const JournalEvent& state, int64_t id);
// The texts of a list or combo box's lines in it.
std::vector<std::string> dialogLines(const JournalEvent& state, int64_t id);

// Parses the journal; a malformed line fails the calling test.
Journal parseJournal(const std::string& text);

// The events that match, in order.
Journal select(const Journal& journal,
               const std::map<std::string, std::variant<int64_t, std::string>>& wanted);

// Index of the first matching event at or after `from`, or -1.
int indexOf(const Journal& journal,
            const std::map<std::string, std::variant<int64_t, std::string>>& wanted, int from = 0);

}  // namespace testing_support
