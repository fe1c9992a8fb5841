/*
 * Turns a journal, one JSON object per line, into JournalEvent values and offers lookups over
 * them. parseJournal hands each nonempty line to LineParser, which puts string and integer fields
 * in fields and array or object values in nested as JsonValue trees. JsonValue's accessors give an
 * empty or zero value for the wrong kind, so the dialog helpers chain lookups without checks.
 * JournalEvent's text and number instead fail the test for a missing or mistyped field. select and
 * indexOf filter events with matches, which looks only at the top-level fields.
 */
#include "support/journal.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace testing_support {

namespace {

// Just enough JSON for the journal: flat objects of strings and integers.
class LineParser {
public:
    // Keeps a reference to the line, so the line must outlive the parser, as the local string in
    // parseJournal does.
    explicit LineParser(const std::string& line) : s_(line) {}

    // No whitespace is skipped anywhere, so only compact lines parse: {"a":1} is read, but {"a":
    // 1} fails at the space.
    bool parse(JournalEvent& event) {
        if (!expect('{')) return false;
        // An empty object is accepted only when nothing follows its brace; the comma operator
        // steps past the brace and yields atEnd().
        if (peek() == '}') return ++i_, atEnd();
        for (;;) {
            std::string key;
            // Keys must be quoted strings; a key that comes again overwrites its earlier value in
            // the same map.
            if (!string(key) || !expect(':')) return false;
            if (peek() == '"') {
                std::string value;
                if (!string(value)) return false;
                event.fields[key] = value;
            } else if (peek() == '[' || peek() == '{') {
                JsonValue value;
                if (!nestedValue(value)) return false;
                event.nested[key] = std::move(value);
            } else {
                // A truth value reads as 1 or 0.
                int64_t value = 0;
                // true and false are tried before digits; anything else, such as null, fails the
                // whole line.
                if (!boolean(value) && !number(value)) return false;
                event.fields[key] = value;
            }
            if (peek() == ',') {
                ++i_;
                continue;
            }
            // Text after the closing brace makes the line malformed.
            return expect('}') && atEnd();
        }
    }

private:
    // Gives '\0' past the end, so every test against a real character fails there instead of
    // reading out of range.
    char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    bool expect(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }
    bool atEnd() const { return i_ == s_.size(); }

    bool string(std::string& out) {
        if (!expect('"')) return false;
        while (i_ < s_.size() && s_[i_] != '"') {
            char c = s_[i_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the string unterminated.
            if (i_ >= s_.size()) return false;
            char e = s_[i_++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    if (i_ + 4 > s_.size()) return false;
                    out += static_cast<char>(std::stoi(s_.substr(i_, 4), nullptr, 16));
                    i_ += 4;
                    break;
                }
                default: out += e;
            }
        }
        // Fails when the line ended before the closing quote.
        return expect('"');
    }

    // Nested values take strings, arrays, objects and integers, but not true or false.
    bool nestedValue(JsonValue& out) {
        if (peek() == '"') {
            std::string text;
            if (!string(text)) return false;
            out.value = text;
            return true;
        }
        if (peek() == '[') {
            ++i_;
            std::vector<JsonValue> items;
            // An unclosed array reaches the end, where peek() gives '\0', which is neither ',' nor
            // ']', so the element read fails.
            while (peek() != ']') {
                JsonValue item;
                if (!nestedValue(item)) return false;
                items.push_back(std::move(item));
                if (peek() == ',') ++i_;
                else if (peek() != ']') return false;
            }
            // Steps over the ']' the loop stopped at.
            ++i_;
            out.value = std::move(items);
            return true;
        }
        if (peek() == '{') {
            ++i_;
            std::map<std::string, JsonValue> members;
            while (peek() != '}') {
                std::string key;
                JsonValue member;
                if (!string(key) || !expect(':') || !nestedValue(member)) return false;
                members[key] = std::move(member);
                if (peek() == ',') ++i_;
                else if (peek() != '}') return false;
            }
            ++i_;
            out.value = std::move(members);
            return true;
        }
        int64_t number = 0;
        if (!this->number(number)) return false;
        out.value = number;
        return true;
    }

    bool boolean(int64_t& out) {
        for (auto [word, value] : {std::pair<const char*, int64_t>{"true", 1}, {"false", 0}}) {
            std::string_view w(word);
            // Compares in place, so "tru" at the end of the line matches neither word.
            if (s_.compare(i_, w.size(), w) != 0) continue;
            i_ += w.size();
            out = value;
            return true;
        }
        return false;
    }

    bool number(int64_t& out) {
        size_t start = i_;
        if (peek() == '-') ++i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        // Only integers are read: "1.5" stops at the '.', which then fails the ',' or '}' check in
        // parse.
        if (i_ == start) return false;
        out = std::stoll(s_.substr(start, i_ - start));
        return true;
    }

    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace

const std::vector<JsonValue>& JsonValue::array() const {
    // A shared empty vector lets a non-array give an empty range to loop over, through a reference
    // that stays valid.
    static const std::vector<JsonValue> none;
    auto* items = std::get_if<std::vector<JsonValue>>(&value);
    return items ? *items : none;
}

const JsonValue* JsonValue::member(const std::string& key) const {
    auto* members = std::get_if<std::map<std::string, JsonValue>>(&value);
    if (!members) return nullptr;
    auto found = members->find(key);
    // Points into the map, so it stays valid only while the JsonValue holding it lives unchanged.
    return found == members->end() ? nullptr : &found->second;
}

int64_t JsonValue::number() const {
    auto* number = std::get_if<int64_t>(&value);
    return number ? *number : 0;
}

std::string JsonValue::text() const {
    auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

namespace {

// Missing members leave the MenuItem defaults (empty text, id and flags 0); a sub-menu's "items"
// array is read the same way, recursively.
std::vector<MenuItem> toMenuItems(const JsonValue& array) {
    std::vector<MenuItem> items;
    for (const JsonValue& entry : array.array()) {
        MenuItem item;
        if (const JsonValue* text = entry.member("text")) item.text = text->text();
        if (const JsonValue* id = entry.member("id")) item.id = id->number();
        if (const JsonValue* flags = entry.member("flags")) item.flags = flags->number();
        if (const JsonValue* children = entry.member("items")) item.items = toMenuItems(*children);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

std::vector<MenuItem> JournalEvent::menuItems() const {
    auto found = nested.find("items");
    if (found == nested.end()) {
        ADD_FAILURE() << "no items in the event";
        return {};
    }
    return toMenuItems(found->second);
}

std::string JournalEvent::text(const std::string& key) const {
    auto found = fields.find(key);
    // A field of the other kind counts as missing too, so a number written as a string fails here.
    if (found == fields.end() || !std::holds_alternative<std::string>(found->second)) {
        ADD_FAILURE() << "no text field '" << key << "'";
        return {};
    }
    return std::get<std::string>(found->second);
}

int64_t JournalEvent::number(const std::string& key) const {
    auto found = fields.find(key);
    if (found == fields.end() || !std::holds_alternative<int64_t>(found->second)) {
        ADD_FAILURE() << "no number field '" << key << "'";
        return 0;
    }
    return std::get<int64_t>(found->second);
}

bool JournalEvent::matches(
    const std::map<std::string, std::variant<int64_t, std::string>>& wanted) const {
    for (const auto& [key, value] : wanted) {
        auto found = fields.find(key);
        // Variants compare equal only with the same alternative and value, so the integer 1 does
        // not match the text "1"; an empty wanted map matches every event.
        if (found == fields.end() || found->second != value) return false;
    }
    return true;
}

Journal parseJournal(const std::string& text) {
    Journal journal;
    size_t start = 0;
    // Splits on '\n' only. A last line without one is still read, but a '\r' left before the
    // newline makes the line malformed.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // When there is no final newline, end + 1 steps past the size, which ends the loop.
        start = end + 1;
        if (line.empty()) continue;
        JournalEvent event;
        // A bad line adds a failure and is skipped, and the rest of the journal is still read.
        if (!LineParser(line).parse(event)) {
            ADD_FAILURE() << "malformed journal line: " << line;
            continue;
        }
        journal.push_back(std::move(event));
    }
    return journal;
}

Journal select(const Journal& journal,
               const std::map<std::string, std::variant<int64_t, std::string>>& wanted) {
    Journal result;
    for (const auto& event : journal)
        if (event.matches(wanted)) result.push_back(event);
    return result;
}

int indexOf(const Journal& journal,
            const std::map<std::string, std::variant<int64_t, std::string>>& wanted, int from) {
    // A negative `from` turns into a huge size_t, so nothing is searched and -1 comes back.
    for (size_t i = static_cast<size_t>(from); i < journal.size(); ++i)
        if (journal[i].matches(wanted)) return static_cast<int>(i);
    return -1;
}

const JsonValue* dialogControl(const JournalEvent& state, int64_t id) {
    auto controls = state.nested.find("controls");
    if (controls == state.nested.end()) return nullptr;
    // The first control whose id matches wins; a control without an id member is passed over.
    for (const auto& control : controls->second.array())
        if (const JsonValue* number = control.member("id"); number && number->number() == id)
            return &control;
    return nullptr;
}

std::vector<int64_t> dialogRect(const JournalEvent& state, int64_t id) {
    const JsonValue* control = dialogControl(state, id);
    const JsonValue* rect = control ? control->member("rect") : nullptr;
    std::vector<int64_t> edges;
    if (rect)
        for (const JsonValue& edge : rect->array()) edges.push_back(edge.number());
    return edges;
}

std::string dialogText(const JournalEvent& state, int64_t id) {
    const JsonValue* control = dialogControl(state, id);
    const JsonValue* text = control ? control->member("text") : nullptr;
    return text ? text->text() : std::string();
}

namespace {

// `missing` comes back when either the control or the member is absent; a member of another kind
// still reads as 0.
int64_t memberNumber(const JournalEvent& state, int64_t id, const char* name, int64_t missing) {
    const JsonValue* control = dialogControl(state, id);
    const JsonValue* member = control ? control->member(name) : nullptr;
    return member ? member->number() : missing;
}

}  // namespace

int64_t dialogChecked(const JournalEvent& state, int64_t id) {
    return memberNumber(state, id, "checked", -1);
}

int64_t dialogSelection(const JournalEvent& state, int64_t id) {
    return memberNumber(state, id, "selection", -2);
}

std::vector<std::string> dialogLines(const JournalEvent& state, int64_t id) {
    std::vector<std::string> lines;
    if (const JsonValue* control = dialogControl(state, id))
        if (const JsonValue* all = control->member("lines"))
            for (const auto& line : all->array()) lines.push_back(line.text());
    return lines;
}

}  // namespace testing_support
