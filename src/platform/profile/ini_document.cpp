/*
 * Holds an INI file as its lines, each keeping its own line end, so that lines no edit touched are
 * written back by text() as parse() read them. headers_ holds the sorted positions of the section
 * lines; insertLine and eraseLines keep it right as lines are added or removed. The name index is
 * a cache built from headers_ on first use and dropped whenever line positions move. Lookups see
 * only the first section of a name and, in it, the first entry of a key; edits find their line
 * through the index and then change lines_.
 */
#include "platform/profile/ini_document.h"

#include <algorithm>
#include <cstdint>

namespace profile {

namespace {

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string_view firstLineOf(std::string_view text) {
    return text.substr(0, std::min(text.size(), text.find_first_of("\r\n")));
}

// Folds ASCII letters only, the same whatever the locale.
char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument document;
    bool endingSeen = false;
    std::size_t begin = 0;
    // Splits on LF alone: a CR just before it makes the end CrLf, and any other CR stays in the
    // line's text. Only the final line can end with None, e.g. "a\r\nb" gives "a" (CrLf) and "b"
    // (None). The first line end found becomes the one for added lines.
    while (begin < text.size()) {
        std::size_t newline = text.find('\n', begin);
        std::string_view line;
        LineEnd end = LineEnd::None;
        if (newline == std::string_view::npos) {
            line = text.substr(begin);
            begin = text.size();
        } else {
            line = text.substr(begin, newline - begin);
            begin = newline + 1;
            end = LineEnd::Lf;
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
                end = LineEnd::CrLf;
            }
            if (!endingSeen) document.newline_ = end;
            endingSeen = true;
        }
        document.appendLine(std::string(line));
        document.lines_.back().setEnd(end);
    }
    return document;
}

std::string IniDocument::text() const {
    std::string out;
    std::size_t size = 0;
    // Two bytes per line covers the longest line end.
    for (const IniLine& line : lines_) size += line.text().size() + 2;
    out.reserve(size);
    for (const IniLine& line : lines_) {
        out += line.text();
        out += lineEndText(line.end());
    }
    return out;
}

std::optional<std::string_view> IniDocument::value(std::string_view section,
                                                   std::string_view key) const {
    if (!indexed_) buildIndex();
    auto indexed = index_.find(trimBlanks(section));
    if (indexed == index_.end()) return std::nullopt;
    auto entry = indexed->second.entries.find(trimBlanks(key));
    if (entry == indexed->second.entries.end()) return std::nullopt;
    return lines_[entry->second].value();
}

bool IniDocument::hasSection(std::string_view section) const {
    return findSection(section).has_value();
}

// A name is listed where the index says its first line is: a later line of
// the same name is a duplicate, which no reader sees.
std::vector<std::string_view> IniDocument::keyNames(std::string_view section) const {
    std::vector<std::string_view> names;
    if (!indexed_) buildIndex();
    auto indexed = index_.find(trimBlanks(section));
    if (indexed == index_.end()) return names;
    const auto& entries = indexed->second.entries;
    std::size_t end = sectionEnd(indexed->second.header);
    // Only the first section of the name is listed; a later section with the same name is skipped.
    for (std::size_t i = indexed->second.header + 1; i < end; ++i) {
        if (lines_[i].kind() != LineKind::Entry) continue;
        auto first = entries.find(lines_[i].name());
        if (first != entries.end() && first->second == i) names.push_back(lines_[i].name());
    }
    return names;
}

std::vector<std::string_view> IniDocument::sectionNames() const {
    std::vector<std::string_view> names;
    if (!indexed_) buildIndex();
    for (std::size_t header : headers_) {
        auto first = index_.find(lines_[header].name());
        if (first != index_.end() && first->second.header == header) names.push_back(lines_[header].name());
    }
    return names;
}

bool IniDocument::isStorableSection(std::string_view section) {
    section = trimBlanks(section);
    return !section.empty() && !hasLineBreak(section) &&
           section.find(']') == std::string_view::npos;
}

bool IniDocument::isStorableKey(std::string_view key) {
    key = trimBlanks(key);
    return !key.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos &&
           key.front() != ';' && key.front() != '[';
}

EditResult IniDocument::setValue(std::string_view section, std::string_view key,
                                 std::string_view value) {
    // An unstorable name would make a line that reads back as something else, such as a header or
    // another key.
    if (!isStorableSection(section) || !isStorableKey(key)) return EditResult::Refused;
    section = trimBlanks(section);
    key = trimBlanks(key);
    // A value is cut at its first CR or LF, so it can never spill onto a line of its own.
    value = firstLineOf(value);

    std::optional<std::size_t> header = findSection(section);
    if (!header) {
        // A blank line sets the new section apart, unless the file already ends in one.
        if (!lines_.empty() && !lines_.back().isBlank()) appendLine("");
        appendLine(std::string("[") + std::string(section) + "]");
        appendLine(std::string(key) + "=" + std::string(value));
        return EditResult::Changed;
    }
    if (std::optional<std::size_t> entry = findEntry(*header, key)) {
        IniLine& line = lines_[*entry];
        if (line.storedValue() == value) return EditResult::Unchanged;
        line.replaceValue(value);
        return EditResult::Changed;
    }
    // Placed after the last entry rather than at the section's end, so trailing blank lines and a
    // comment heading the next section stay below it. For "[a]", "x=1", "", "[b]", y=2 goes at
    // position 2.
    insertLine(lastEntryOrHeader(*header) + 1, std::string(key) + "=" + std::string(value));
    return EditResult::Changed;
}

EditResult IniDocument::removeKey(std::string_view section, std::string_view key) {
    std::optional<std::size_t> header = findSection(section);
    if (!header) return EditResult::Unchanged;
    EditResult result = EditResult::Unchanged;
    // Each erase drops the index, and the rebuild then makes a duplicate of the key in this
    // section its first entry, so the loop removes every one.
    while (std::optional<std::size_t> entry = findEntry(*header, key)) {
        eraseLines(*entry, *entry + 1);
        result = EditResult::Changed;
    }
    return result;
}

EditResult IniDocument::removeSection(std::string_view section) {
    EditResult result = EditResult::Unchanged;
    // Lines after the section's last entry (blank lines, a comment heading the
    // next section) are left where they are.
    while (std::optional<std::size_t> header = findSection(section)) {
        eraseLines(*header, lastEntryOrHeader(*header) + 1);
        result = EditResult::Changed;
    }
    return result;
}

std::size_t IniDocument::NameHash::operator()(std::string_view name) const {
    // FNV-1a over the folded bytes.
    uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(foldCase(c));
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

void IniDocument::buildIndex() const {
    index_.clear();
    for (std::size_t h = 0; h < headers_.size(); ++h) {
        std::size_t header = headers_[h];
        // Only the first section of a name counts, and in it the first of a key.
        auto [section, isFirst] =
            index_.try_emplace(std::string(lines_[header].name()), IndexedSection{header, {}});
        if (!isFirst) continue;
        // A section runs up to the next header line, whatever its name.
        std::size_t end = h + 1 < headers_.size() ? headers_[h + 1] : lines_.size();
        for (std::size_t i = header + 1; i < end; ++i)
            if (lines_[i].kind() == LineKind::Entry)
                section->second.entries.try_emplace(std::string(lines_[i].name()), i);
    }
    indexed_ = true;
}

std::optional<std::size_t> IniDocument::findSection(std::string_view name) const {
    if (!indexed_) buildIndex();
    auto found = index_.find(trimBlanks(name));
    if (found == index_.end()) return std::nullopt;
    return found->second.header;
}

std::size_t IniDocument::sectionEnd(std::size_t header) const {
    // headers_ is sorted, so the first header after this one marks where the section ends.
    auto next = std::upper_bound(headers_.begin(), headers_.end(), header);
    return next == headers_.end() ? lines_.size() : *next;
}

// `header` is the line findSection gave: the first section of its name.
std::optional<std::size_t> IniDocument::findEntry(std::size_t header, std::string_view key) const {
    if (!indexed_) buildIndex();
    // The find is not checked against end: the header's name must be in the index.
    const ByName<std::size_t>& entries = index_.find(lines_[header].name())->second.entries;
    auto found = entries.find(trimBlanks(key));
    if (found == entries.end()) return std::nullopt;
    return found->second;
}

std::size_t IniDocument::lastEntryOrHeader(std::size_t header) const {
    std::size_t last = header;
    std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (lines_[i].kind() == LineKind::Entry) last = i;
    return last;
}

void IniDocument::insertLine(std::size_t at, std::string text) {
    // The line before may have been the file's last, written without a line end.
    // If it ends in a lone CR, only a CRLF after it keeps that CR its own.
    if (at > 0 && lines_[at - 1].end() == LineEnd::None) {
        IniLine& previous = lines_[at - 1];
        bool endsInCr = !previous.text().empty() && previous.text().back() == '\r';
        previous.setEnd(endsInCr ? LineEnd::CrLf : newline_);
    }
    indexed_ = false;
    auto inserted = lines_.emplace(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                                   std::move(text), newline_);
    // Headers at or after `at` move down by one; a new header goes in where sorted order puts it.
    auto firstAfter = std::lower_bound(headers_.begin(), headers_.end(), at);
    for (auto it = firstAfter; it != headers_.end(); ++it) ++*it;
    if (inserted->kind() == LineKind::Section) headers_.insert(firstAfter, at);
}

void IniDocument::eraseLines(std::size_t from, std::size_t to) {
    if (from >= to) return;
    indexed_ = false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(from),
                 lines_.begin() + static_cast<std::ptrdiff_t>(to));
    auto first = std::lower_bound(headers_.begin(), headers_.end(), from);
    auto last = std::lower_bound(first, headers_.end(), to);
    // Headers past the erased range move up by its length, and those inside it are dropped.
    for (auto it = last; it != headers_.end(); ++it) *it -= to - from;
    headers_.erase(first, last);
}

void IniDocument::appendLine(std::string text) { insertLine(lines_.size(), std::move(text)); }

}  // namespace profile
