/*
 * Classifies one profile line in a single scan and keeps only offsets into its text, so name(),
 * value() and storedValue() are views into the line itself. classify() must run again after any
 * change to that text, as the constructor and replaceValue() do. Names compare with ASCII-only
 * case folding.
 */
#include "platform/profile/ini_line.h"

#include <algorithm>

namespace profile {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only 'A' to 'Z' fold; every other byte, including those above 127, must match exactly.
char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t skipBlanks(std::string_view text, std::size_t from) {
    while (from < text.size() && isBlank(text[from])) ++from;
    return from;
}

}  // namespace

std::string_view lineEndText(LineEnd end) {
    switch (end) {
        case LineEnd::Lf: return "\n";
        case LineEnd::CrLf: return "\r\n";
        case LineEnd::None: break;
    }
    return "";
}

std::string_view trimBlanks(std::string_view text) {
    std::size_t begin = skipBlanks(text, 0);
    std::size_t end = text.size();
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool sameName(std::string_view a, std::string_view b) {
    // Sizes are compared first, so std::equal never reads past the end of b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return foldCase(x) == foldCase(y); });
}

IniLine::IniLine(std::string text, LineEnd end) : text_(std::move(text)), end_(end) { classify(); }

std::string_view IniLine::name() const {
    return std::string_view(text_).substr(nameBegin_, nameLength_);
}

std::string_view IniLine::storedValue() const {
    if (kind_ != LineKind::Entry) return {};
    return std::string_view(text_).substr(valueBegin_);
}

std::string_view IniLine::value() const {
    std::string_view value = trimBlanks(storedValue());
    // The quotes go only when both ends match, so "x' stays as written, and a lone quote of size 1
    // is kept.
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() - 2);
    return value;
}

void IniLine::replaceValue(std::string_view value) {
    if (kind_ != LineKind::Entry) return;
    // Cutting at valueBegin_ keeps the key and the blanks after '=': "Key = old" has valueBegin_ 6
    // and becomes "Key = new".
    text_.resize(valueBegin_);
    text_.append(value);
    // Blanks at the front of the new value belong to the spacing after '=' now.
    classify();
}

void IniLine::classify() {
    kind_ = LineKind::Other;
    nameBegin_ = nameLength_ = valueBegin_ = 0;
    std::string_view text(text_);
    std::size_t first = skipBlanks(text, 0);
    if (first == text.size() || text[first] == ';') return;

    if (text[first] == '[') {
        // A header without its ']' still opens a section: the rest of the line
        // is its name.
        std::size_t close = text.find(']', first + 1);
        // "[Boot" with no ']' names the section "Boot".
        if (close == std::string_view::npos) close = text.size();
        std::string_view inside = text.substr(first + 1, close - first - 1);
        std::string_view name = trimBlanks(inside);
        kind_ = LineKind::Section;
        nameBegin_ = static_cast<std::size_t>(name.data() - text.data());
        nameLength_ = name.size();
        return;
    }

    std::size_t equals = text.find('=', first);
    if (equals == std::string_view::npos) return;
    std::string_view key = trimBlanks(text.substr(first, equals - first));
    // A line with no '=', or with only blanks before it, such as "=x" or " = x", stays Other and
    // is kept unread.
    if (key.empty()) return;
    kind_ = LineKind::Entry;
    nameBegin_ = static_cast<std::size_t>(key.data() - text.data());
    nameLength_ = key.size();
    valueBegin_ = skipBlanks(text, equals + 1);
}

}  // namespace profile
