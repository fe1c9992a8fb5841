/*
 * Turns a text pixel map into an IconImage in one pass: parseIconMap splits the text into lines
 * and feeds them in order to a Parser. The Parser moves from the header (comments and legend) to
 * the picture rows and then to trailing blank lines. The first problem stops the parse with an
 * IconMapError naming its line; otherwise finish() checks the row count and takeImage() hands over
 * the pixels.
 */
#include "platform/res/icon_map.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace res {

namespace {

// One spelling of a colour; several names may share an index, as olive and dark yellow both give
// 3.
struct ColourName {
    std::string_view name;
    std::uint8_t index;
};

// The names people use for the sixteen colours, in both spellings of grey.
constexpr ColourName kColourNames[] = {
    {"black", 0},        {"dark red", 1},     {"dark green", 2},    {"dark yellow", 3},
    {"olive", 3},        {"dark blue", 4},    {"navy", 4},          {"dark magenta", 5},
    {"dark cyan", 6},    {"teal", 6},         {"light grey", 7},    {"light gray", 7},
    {"dark grey", 8},    {"dark gray", 8},    {"red", 9},           {"green", 10},
    {"yellow", 11},      {"blue", 12},        {"magenta", 13},      {"cyan", 14},
    {"white", 15},       {"transparent", kTransparent},
};

// Longer than any colour name, so that a longer word is not worth reading.
constexpr std::size_t kLongestName = 16;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs count as blanks, and a CR is not trimmed here, which is why readLine drops
// a trailing CR first.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Characters that may stand for a colour: visible ASCII, except the two that
// mark comments and legends, so that a row can never be mistaken for either.
bool canStandForColour(char c) { return c > ' ' && c < 0x7F && c != '#' && c != '='; }

// A character as a message shows it: itself if visible, else its code.
std::string shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > ' ' && byte < 0x7F) return std::string("'") + c + "'";
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", byte);
    return code;
}

class Parser {
public:
    // Every legend slot starts as kUnset, not 0, so a character that was never given a colour is
    // not read as black.
    explicit Parser(std::optional<IconSize> required) : required_(required) {
        legend_.fill(kUnset);
    }

    // Returns false once the text is known to be bad; takeError() then says why.
    bool readLine(std::string_view line, std::size_t number) {
        // Dropping one CR makes CR LF lines read like LF ones, and a line holding only CR then
        // counts as blank.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const bool blank = trimmed(line).empty();
        // '=' never stands for a colour, so a line holding one is a legend.
        const bool legend = line.find('=') != std::string_view::npos;
        switch (state_) {
        case State::Header:
            // Comments are recognised only here; inside the picture a '#' row fails as an unknown
            // character, since '#' can never enter the legend.
            if (blank || trimmed(line).front() == '#') return true;
            if (legend) return readLegend(line, number);
            state_ = State::Picture;
            return readRow(line, number);
        case State::Picture:
            if (blank) {
                state_ = State::After;
                return true;
            }
            if (legend)
                return fail(IconMapFault::BadLegend, number, "the legend belongs above the picture");
            return readRow(line, number);
        case State::After:
            if (blank) return true;
            return fail(IconMapFault::TextAfterPicture, number,
                        "only blank lines may follow the picture");
        }
        return true;
    }

    // Called with the number one past the last line.
    bool finish(std::size_t end) {
        if (rows_ == 0) return fail(IconMapFault::WrongLineCount, end, "the picture has no rows");
        if (required_ && rows_ != required_->height)
            return fail(IconMapFault::WrongLineCount, end,
                        "the picture has " + std::to_string(rows_) + " rows, not " +
                            std::to_string(required_->height));
        return true;
    }

    IconImage takeImage() { return IconImage{width_, rows_, std::move(pixels_)}; }
    IconMapError takeError() { return std::move(error_); }

private:
    enum class State { Header, Picture, After };
    // One past the largest uint8_t, so it marks an empty legend slot apart from every index,
    // kTransparent (0xFF) included.
    static constexpr std::uint16_t kUnset = 0x100;

    bool readLegend(std::string_view line, std::size_t number) {
        line = trimmed(line);
        const char c = line.front();
        if (!canStandForColour(c))
            return fail(IconMapFault::BadLegend, number, shown(c) + " cannot stand for a colour");
        std::string_view rest = trimmed(line.substr(1));
        // Example: for "R = red", c is 'R', rest is "= red", and colourByName(" red") gives 9.
        if (rest.empty() || rest.front() != '=')
            return fail(IconMapFault::BadLegend, number,
                        "a legend is one character, '=' and a colour");
        auto colour = colourByName(rest.substr(1));
        if (!colour) return fail(IconMapFault::BadLegend, number, "unknown colour");
        auto& slot = legend_[static_cast<unsigned char>(c)];
        // Each character may be defined once; a second "R = blue" is an error, not an override.
        if (slot != kUnset)
            return fail(IconMapFault::BadLegend, number, shown(c) + " is already in the legend");
        slot = *colour;
        return true;
    }

    bool readRow(std::string_view row, std::size_t number) {
        // Checked before anything is stored, so at most kMaxIconSide rows, or the required height
        // if smaller, are ever kept.
        const int tallest = required_ ? std::min(required_->height, kMaxIconSide) : kMaxIconSide;
        if (rows_ >= tallest)
            return fail(IconMapFault::WrongLineCount, number,
                        "more than " + std::to_string(tallest) + " rows");
        if (row.size() > static_cast<std::size_t>(kMaxIconSide))
            return fail(IconMapFault::WrongLineLength, number,
                        "rows are at most " + std::to_string(kMaxIconSide) + " pixels");
        // The row is not trimmed: leading or trailing blanks count as pixels and then fail as
        // unknown characters, because a space can never be in the legend.
        const int length = static_cast<int>(row.size());
        // Without a required size, the first row sets the width.
        const int wanted = required_ ? required_->width : rows_ == 0 ? length : width_;
        // Example: with a required 32 x 32, a 31-character row fails with "the row has 31 pixels,
        // not 32".
        if (length != wanted)
            return fail(IconMapFault::WrongLineLength, number,
                        "the row has " + std::to_string(length) + " pixels, not " +
                            std::to_string(wanted));
        width_ = length;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const std::uint16_t colour = legend_[static_cast<unsigned char>(row[column])];
            if (colour == kUnset)
                return fail(IconMapFault::UnknownCharacter, number,
                            shown(row[column]) + " in column " + std::to_string(column + 1) +
                                " is not in the legend");
            // Pixels go in row by row from the top, the order IconImage::at reads them in.
            pixels_.push_back(static_cast<std::uint8_t>(colour));
        }
        ++rows_;
        return true;
    }

    bool fail(IconMapFault fault, std::size_t line, std::string message) {
        error_ = IconMapError{fault, line, "line " + std::to_string(line) + ": " + message};
        return false;
    }

    std::optional<IconSize> required_;
    std::array<std::uint16_t, 256> legend_{};
    State state_ = State::Header;
    int width_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> pixels_;
    IconMapError error_{};
};

}  // namespace

std::optional<std::uint8_t> colourByName(std::string_view name) {
    // Folded to lower case with single blanks, so "Dark  Grey" reads as "dark grey".
    std::string folded;
    for (char c : trimmed(name)) {
        // Gives up as soon as the folded text passes kLongestName, so a long word costs bounded
        // work and matches nothing.
        if (folded.size() > kLongestName) return std::nullopt;
        if (isBlank(c)) {
            // The name was trimmed, so its first character is never blank and folded is never
            // empty here; each run of blanks becomes one space.
            if (folded.back() != ' ') folded += ' ';
        } else {
            folded += lowered(c);
        }
    }
    // Linear scan of the names; "  Light\tGRAY " folds to "light gray" and returns 7.
    for (const ColourName& colour : kColourNames)
        if (colour.name == folded) return colour.index;
    return std::nullopt;
}

IconMapResult parseIconMap(std::string_view text, std::optional<IconSize> required) {
    Parser parser(required);
    std::size_t number = 0;
    // Splits on LF only; a final newline empties the text and adds no empty line, so "A =
    // red\nA\n" is two lines and finish gets 3.
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!parser.readLine(line, number)) return parser.takeError();
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (!parser.finish(number + 1)) return parser.takeError();
    return parser.takeImage();
}

}  // namespace res
