/*
 * Splits text into lines at each '\n', dropping a '\r' just before it. When a width is given, each
 * of those lines is wrapped by wrap, which measures each candidate line with gdi::textWidth. Every
 * input line yields at least one output line, so empty text gives one empty line.
 */
#include "platform/user/controls/text_lines.h"

#include <algorithm>

#include "platform/gdi/painter.h"

namespace user::controls {

namespace {

constexpr auto npos = std::string_view::npos;

// Breaks one line of text at the blanks between words; the blanks at a break go.
void wrap(std::string_view line, int width, bool mnemonics, std::vector<std::string>& lines) {
    size_t lineStart = 0;
    size_t fitEnd = npos;  // where the last word on the current line ends
    size_t at = 0;
    for (;;) {
        size_t wordStart = line.find_first_not_of(' ', at);
        if (wordStart == npos) break;
        size_t wordEnd = std::min(line.find(' ', wordStart), line.size());
        // A break happens only once a word already sits on the line (fitEnd set), so one word
        // wider than width stays whole; e.g. "aa bb" where only "aa" fits: at "bb" the span "aa
        // bb" is too wide, "aa" goes out and the line restarts at "bb".
        if (fitEnd != npos &&
            gdi::textWidth(line.substr(lineStart, wordEnd - lineStart), mnemonics) > width) {
            lines.emplace_back(line.substr(lineStart, fitEnd - lineStart));
            lineStart = wordStart;
        }
        fitEnd = wordEnd;
        at = wordEnd;
    }
    // A line holding only blanks still gives one empty line.
    lines.emplace_back(fitEnd == npos ? std::string_view{}
                                      : line.substr(lineStart, fitEnd - lineStart));
}

}  // namespace

std::vector<std::string> textLines(std::string_view text, std::optional<int> width,
                                   bool mnemonics) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == npos ? npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (width)
            wrap(line, *width, mnemonics, lines);
        else
            lines.emplace_back(line);
        if (end == npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace user::controls
