/*
 * Turns requests and answers into their wire form and back. parseRequest takes every byte a client
 * sent and checks the fields in the order encodeRequest writes them, stopping at the first fault
 * with a short reason. encodeAnswer and parseAnswer do the same for the one-line reply, and a line
 * parseAnswer does not know becomes a refusal.
 */
#include "platform/channel/request.h"

#include <charconv>

namespace channel {

namespace {

constexpr std::string_view kMagic = "TVR1 ";

bool isClassCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '#';
}

// The next field up to `end` (a space or the line's end), taken off `rest`.
std::optional<std::string_view> field(std::string_view& rest, char end) {
    // Without `end` in what is left, the field is unfinished and nothing is taken. When it is
    // found, `rest` moves past the separator, so "7 3\nabc" with ' ' gives "7" and leaves
    // "3\nabc".
    std::size_t at = rest.find(end);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view value = rest.substr(0, at);
    rest.remove_prefix(at + 1);
    return value;
}

// A decimal number of at most `digits` digits, no sign and nothing else.
template <typename Number>
std::optional<Number> decimal(std::string_view text, std::size_t digits) {
    // The digit cap comes before from_chars. Ten digits can still exceed uint32_t, and from_chars
    // then fails as out of range, so "4294967296" is refused. A sign, a space or a trailing byte
    // fails the full-length check.
    if (text.empty() || text.size() > digits) return std::nullopt;
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

ParsedRequest refused(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

std::string encodeRequest(const Request& request) {
    return std::string(kMagic) + request.windowClass + " " + std::to_string(request.number) + " " +
           std::to_string(request.data.size()) + "\n" + request.data;
}

ParsedRequest parseRequest(std::string_view bytes) {
    if (bytes.size() > kLongestRequest) return refused("request too long");
    if (bytes.substr(0, kMagic.size()) != kMagic) return refused("not a request");
    std::string_view rest = bytes.substr(kMagic.size());
    auto windowClass = field(rest, ' ');
    if (!windowClass || windowClass->empty() || windowClass->size() > kLongestClassName)
        return refused("bad window class");
    for (char c : *windowClass)
        if (!isClassCharacter(c)) return refused("bad window class");
    auto numberText = field(rest, ' ');
    auto number = numberText ? decimal<uint32_t>(*numberText, 10) : std::nullopt;
    if (!number) return refused("bad number");
    auto lengthText = field(rest, '\n');
    auto length = lengthText ? decimal<std::size_t>(*lengthText, 4) : std::nullopt;
    if (!length || *length > kLongestData) return refused("bad length");
    // The length must match the bytes after the newline exactly: "TVR1 Notepad 7 3\nabc" parses,
    // "...3\nab" is cut short, and "...3\nabcd" has bytes after.
    if (rest.size() < *length) return refused("request cut short");
    if (rest.size() > *length) return refused("bytes after the request");
    return {Request{std::string(*windowClass), *number, std::string(rest)}, {}};
}

std::string encodeAnswer(Answer answer, std::string_view why) {
    switch (answer) {
        case Answer::Taken: return "taken\n";
        case Answer::Busy: return "busy\n";
        case Answer::NoWindow: return "no-window\n";
        case Answer::Refused: break;
    }
    // The reason is cut to 200 bytes and its line breaks are turned to spaces, so a refusal stays
    // one line however it was worded.
    std::string line = "refused " + std::string(why.substr(0, 200));
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line + "\n";
}

ParsedAnswer parseAnswer(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (line == "taken") return {Answer::Taken, {}};
    if (line == "busy") return {Answer::Busy, {}};
    if (line == "no-window") return {Answer::NoWindow, {}};
    if (line.substr(0, 8) == "refused ") return {Answer::Refused, std::string(line.substr(8))};
    return {Answer::Refused, "no answer the program understands"};
}

}  // namespace channel
