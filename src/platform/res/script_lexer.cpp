/*
 * Turns resource-script text into tokens one at a time, on demand. next() first skips blanks and
 * both kinds of comment, counting each newline into line_ along the way. It then picks a reader by
 * the first character: a name, a number, a quoted text or a single punctuation mark. Every token
 * records the line it starts on, and any lexical error is thrown as ScriptError carrying a line.
 * The text is read through a string_view, so the script must outlive the lexer.
 */
#include "platform/res/script_lexer.h"

namespace res {

namespace {

bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameChar(char c) { return isNameStart(c) || isDigit(c); }

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Token ScriptLexer::next() {
    skipBlanksAndComments();
    // The End token carries line_ as it stands after any trailing blank lines and comments.
    if (atEnd()) return Token{TokenKind::End, "", 0, false, line_};
    char c = peek();
    if (isNameStart(c)) return readName();
    if (isDigit(c)) return readNumber();
    if (c == '"') return readText();
    // Each of these characters is a token by itself; "-1" is read as '-' then the number 1, and
    // the parser does the negation.
    if (std::string_view(",|{}-+()#~").find(c) != std::string_view::npos) {
        ++pos_;
        return Token{TokenKind::Punct, std::string(1, c), 0, false, line_};
    }
    throw ScriptError(line_, "unexpected character");
}

void ScriptLexer::skipBlanksAndComments() {
    while (!atEnd()) {
        char c = peek();
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++pos_;
        } else if (c == '/' && peek(1) == '/') {
            while (!atEnd() && peek() != '\n') ++pos_;
        } else if (c == '/' && peek(1) == '*') {
            // An unclosed comment is reported at the line where it opened, not at the end of the
            // script.
            int startLine = line_;
            pos_ += 2;
            while (!atEnd() && !(peek() == '*' && peek(1) == '/')) {
                if (peek() == '\n') ++line_;
                ++pos_;
            }
            if (atEnd()) throw ScriptError(startLine, "comment not closed");
            pos_ += 2;
        } else {
            return;
        }
    }
}

Token ScriptLexer::readName() {
    Token token{TokenKind::Name, "", 0, false, line_};
    while (!atEnd() && isNameChar(peek())) {
        // The check runs before each append, so 128 characters pass and the 129th throws.
        if (token.text.size() == kMaxNameLength) throw ScriptError(line_, "name too long");
        token.text += peek();
        ++pos_;
    }
    return token;
}

// Decimal, or hexadecimal after 0x; an L or U suffix is allowed and means nothing here.
Token ScriptLexer::readNumber() {
    Token token{TokenKind::Number, "", 0, false, line_};
    // Overflow is checked and masked after every digit, so value never exceeds 0xFFFFFFFF before
    // the next multiply and cannot wrap in 64 bits. For example, 0x1FFFFFFFF sets numberTooLarge
    // and keeps 0xFFFFFFFF.
    uint64_t value = 0;
    int base = 10;
    if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
        base = 16;
        pos_ += 2;
        // "0x" needs at least one hex digit; "0x" followed by a blank or "0xG" throws.
        if (hexValue(peek()) < 0) throw ScriptError(line_, "bad number");
    }
    while (!atEnd()) {
        int digit = base == 16 ? hexValue(peek()) : (isDigit(peek()) ? peek() - '0' : -1);
        if (digit < 0) break;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        if (value > 0xFFFFFFFFull) {
            token.numberTooLarge = true;
            value &= 0xFFFFFFFFull;
        }
        ++pos_;
    }
    while (!atEnd() && (peek() == 'L' || peek() == 'l' || peek() == 'U' || peek() == 'u')) ++pos_;
    // A letter or digit straight after the number is refused. "12ab" throws; "123L" and "7UL" pass
    // after the suffix is skipped.
    if (!atEnd() && isNameChar(peek())) throw ScriptError(line_, "bad number");
    token.number = static_cast<uint32_t>(value);
    return token;
}

// A quoted text: "" stands for one quote, and the C escapes \t \n \\ \" \a and
// \ooo/\xhh give their characters, as the resource compiler reads them.
Token ScriptLexer::readText() {
    Token token{TokenKind::Text, "", 0, false, line_};
    ++pos_;
    for (;;) {
        // A text may not run past its line, so an unclosed quote is reported at the line where the
        // text started.
        if (atEnd() || peek() == '\n') throw ScriptError(token.line, "text not closed");
        char c = peek();
        ++pos_;
        if (c == '"') {
            // The closing quote ends the text unless a second quote follows at once; in that case
            // the pair adds one quote character and reading goes on.
            if (peek() != '"') break;
            ++pos_;
        } else if (c == '\\') {
            c = peek();
            if (atEnd() || c == '\n') throw ScriptError(token.line, "text not closed");
            ++pos_;
            switch (c) {
            case 't': c = '\t'; break;
            case 'n': c = '\n'; break;
            case 'r': c = '\r'; break;
            case 'a': c = '\a'; break;
            case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
                int value = c - '0';
                // Up to three octal digits in all, counting the first. "\101" gives 65; "\777"
                // gives 511, which the mask cuts to 255.
                for (int i = 0; i < 2 && peek() >= '0' && peek() <= '7'; ++i, ++pos_)
                    value = value * 8 + (peek() - '0');
                c = static_cast<char>(value & 0xFF);
                break;
            }
            case 'x': {
                int value = 0, digits = 0;
                // At most two hex digits are taken, so "\x414" gives 'A' followed by '4'.
                for (; digits < 2 && hexValue(peek()) >= 0; ++digits, ++pos_)
                    value = value * 16 + hexValue(peek());
                if (digits == 0) throw ScriptError(line_, "bad escape in text");
                c = static_cast<char>(value);
                break;
            }
            default: break;  // \\ \" and any other character stand for themselves
            }
        }
        // The limit applies to the decoded characters, and it is checked before each append, so
        // 1024 characters fit.
        if (token.text.size() == kMaxTextLength) throw ScriptError(token.line, "text too long");
        token.text += c;
    }
    return token;
}

}  // namespace res
