// The words of a resource script: names, numbers, quoted texts and punctuation,
// each with the line it starts on.  Comments (// and /* */) are skipped.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace res {

enum class TokenKind { End, Name, Number, Text, Punct };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;     // a name, a text's content, or the punctuation character
    uint32_t number = 0;  // for Number: the value, cut to 32 bits as a 16-bit compiler's long
    bool numberTooLarge = false;
    int line = 1;
};

// Thrown inside the parser only; parseResourceScript turns it into a ParseError.
struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

class ScriptLexer {
public:
    static constexpr std::size_t kMaxTextLength = 1024;
    static constexpr std::size_t kMaxNameLength = 128;

    explicit ScriptLexer(std::string_view text) : text_(text) {}

    // The next word; a Token of kind End at the end of the script.  Throws
    // ScriptError for an unclosed text or comment, or a character that starts nothing.
    Token next();
    int line() const { return line_; }

private:
    void skipBlanksAndComments();
    Token readName();
    Token readNumber();
    Token readText();
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace res
