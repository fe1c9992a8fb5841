/*
 * Parses desktop-file text line by line into a map of key to raw value for its first [Desktop
 * Entry] group; emplace never overwrites, so a duplicate key keeps its first value. The accessors
 * all read that map: raw returns the stored text, string and localeString undo escapes on it,
 * boolean compares its trimmed form, and stringList splits on ';' while undoing escapes itself.
 */
#include "import/desktop_entry.h"

namespace applications {

namespace {

constexpr std::string_view kGroup = "Desktop Entry";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool isKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// "Name" or "Name[de_DE@euro]": letters, digits and '-', then a locale.
bool isKey(std::string_view key) {
    std::size_t bracket = key.find('[');
    std::string_view name = key.substr(0, bracket);
    if (name.empty()) return false;
    for (char c : name)
        if (!isKeyCharacter(c)) return false;
    if (bracket == std::string_view::npos) return true;
    // For "Name[de]" the locale is "de]", cut to "de"; "Name[]" leaves just "]" and fails the size
    // check, and "Name[a[b]" is refused by the bracket search.
    std::string_view locale = key.substr(bracket + 1);
    if (locale.size() < 2 || locale.back() != ']') return false;
    locale.remove_suffix(1);
    return locale.find_first_of("[]") == std::string_view::npos;
}

// The character an escape stands for, or 0 for an escape strings do not have.
char escaped(char c) {
    switch (c) {
        case 's': return ' ';
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        case '\\': return '\\';
        default: return 0;
    }
}

}  // namespace

std::string unescapeString(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        // An escape is taken only when a known character follows, e.g. "a\sb" gives "a b", while
        // "\x" and a trailing backslash stay as written.
        if (c == '\\' && i + 1 < raw.size() && escaped(raw[i + 1])) c = escaped(raw[++i]);
        text += c;
    }
    return text;
}

DesktopEntry DesktopEntry::parse(std::string_view text) {
    DesktopEntry entry;
    bool inGroup = false;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The line and its newline are removed before any continue, so the loop always advances;
        // the last line may lack a newline.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Without this, CRLF files would leave '\r' at the end of every value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            std::string_view header = trimmed(line);
            // After trimming, a header must end in ']'; a bad header such as "[Desktop Entry"
            // opens no group and closes the current one.
            bool isGroup = header.size() >= 2 && header.back() == ']';
            // A second group of the same name is not the entry's: the first one is.
            inGroup = isGroup && header.substr(1, header.size() - 2) == kGroup && !entry.found_;
            entry.found_ = entry.found_ || inGroup;
            continue;
        }
        std::size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) continue;
        std::string_view key = trimmed(line.substr(0, equals));
        if (!isKey(key)) continue;
        // Blanks before the value go, but trailing blanks stay in the raw value; string keeps them
        // and boolean trims them.
        std::string_view value = line.substr(equals + 1);
        while (!value.empty() && isBlank(value.front())) value.remove_prefix(1);
        entry.values_.emplace(std::string(key), std::string(value));
    }
    return entry;
}

std::optional<std::string_view> DesktopEntry::raw(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return std::string_view(found->second);
}

std::optional<std::string> DesktopEntry::string(std::string_view key) const {
    std::optional<std::string_view> value = raw(key);
    if (!value) return std::nullopt;
    return unescapeString(*value);
}

std::optional<std::string> DesktopEntry::localeString(
    std::string_view key, const std::vector<std::string>& locales) const {
    for (const std::string& locale : locales) {
        std::string localised = std::string(key) + "[" + locale + "]";
        // Locales are tried in the given order and the first localised key present wins, even with
        // an empty value.
        if (auto value = string(localised)) return value;
    }
    return string(key);
}

bool DesktopEntry::boolean(std::string_view key) const {
    std::optional<std::string_view> value = raw(key);
    // Only the exact lowercase word counts: "True" or "1" read as false.
    return value && trimmed(*value) == "true";
}

std::vector<std::string> DesktopEntry::stringList(std::string_view key) const {
    std::optional<std::string_view> value = raw(key);
    std::vector<std::string> elements;
    // An empty value gives no elements rather than one empty element.
    if (!value || value->empty()) return elements;
    std::string element;
    bool open = false;  // an element has begun and not ended with ';'
    for (std::size_t i = 0; i < value->size(); ++i) {
        char c = (*value)[i];
        if (c == ';') {
            elements.push_back(std::move(element));
            element.clear();
            open = false;
            continue;
        }
        if (c == '\\' && i + 1 < value->size()) {
            char next = (*value)[i + 1];
            // Unlike string, "\;" is undone here; an unknown escape keeps its backslash.
            if (next == ';' || escaped(next)) {
                c = next == ';' ? ';' : escaped(next);
                ++i;
            }
        }
        element += c;
        open = true;
    }
    // Text after the last ';' forms an element only if any follows: "a;b" and "a;b;" both give a,
    // b, while "a;;" gives a and an empty one.
    if (open) elements.push_back(std::move(element));
    return elements;
}

}  // namespace applications
