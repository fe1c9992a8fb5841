// One line of a profile file, and what it means: a section header, a key=value
// entry, or anything else (comments, blank lines, text we do not understand),
// which is kept as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace profile {

enum class LineKind : uint8_t { Other, Section, Entry };

enum class LineEnd : uint8_t { None, Lf, CrLf };

std::string_view lineEndText(LineEnd end);

// Blanks are spaces and tabs; they are trimmed around names and values.
std::string_view trimBlanks(std::string_view text);

// ASCII case folding is all that names need.
bool sameName(std::string_view a, std::string_view b);

class IniLine {
public:
    IniLine(std::string text, LineEnd end);

    LineKind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    LineEnd end() const { return end_; }
    void setEnd(LineEnd end) { end_ = end; }

    // The section's name, or the entry's key, without blanks around it.
    std::string_view name() const;
    // The entry's value as a reader sees it: blanks trimmed, then one matching
    // pair of quotes removed.
    std::string_view value() const;
    // Everything after the blanks that follow '=', as it stands in the file.
    std::string_view storedValue() const;

    // Replaces the stored value of an entry, keeping the key's spelling and
    // the spacing around '=' as the user wrote them.
    void replaceValue(std::string_view value);

    bool isBlank() const { return trimBlanks(text_).empty(); }

private:
    void classify();

    std::string text_;
    LineEnd end_;
    LineKind kind_ = LineKind::Other;
    std::size_t nameBegin_ = 0;
    std::size_t nameLength_ = 0;
    std::size_t valueBegin_ = 0;
};

}  // namespace profile
