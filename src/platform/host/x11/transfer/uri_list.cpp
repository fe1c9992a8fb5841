/*
 * Turns a text/uri-list into local file paths. filesInUriList splits the text into lines within
 * the size, line and count limits. localPath accepts only file URIs with no host or the host
 * localhost, and cuts off any query or fragment. percentDecoded then turns the escapes back into
 * bytes. A line that fails any check is dropped, and the lines after it are still read.
 */
#include "platform/host/x11/transfer/uri_list.h"

#include <optional>

namespace x11 {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // An escape needs two characters after the '%': in "a%2" the escape is one short, so the
        // whole path is rejected.
        if (i + 2 >= text.size()) return std::nullopt;
        int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

// The local path a file URI names, or nothing for any other line.
std::optional<std::string> localPath(std::string_view uri) {
    if (!startsWithNoCase(uri, "file:")) return std::nullopt;
    std::string_view rest = uri.substr(5);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        std::string_view host = rest.substr(0, slash);
        // The prefix test and the length check together allow only "localhost", in any case:
        // "localhostx" passes the first test but, at ten characters, fails the second.
        if (!host.empty() && !startsWithNoCase(host, "localhost")) return std::nullopt;
        if (host.size() > 9) return std::nullopt;
        rest.remove_prefix(slash);
    }
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    // A query or fragment is not part of the file's name; a name holding one
    // of these characters arrives escaped.
    rest = rest.substr(0, rest.find_first_of("?#"));
    for (char c : rest)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    auto path = percentDecoded(rest);
    // A "%00" decodes to NUL, which no path may hold.
    if (!path || path->find('\0') != std::string::npos) return std::nullopt;
    return path;
}

}  // namespace

std::vector<std::string> filesInUriList(std::string_view text) {
    std::vector<std::string> files;
    if (text.size() > kUriListMostBytes) return files;
    // Once the file limit is reached, the lines left over are not read at all.
    while (!text.empty() && files.size() < kUriListMostFiles) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no LF is taken whole and empties the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A CRLF ending loses its CR here, before the empty, comment and length tests see the
        // line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#' || line.size() > kUriListLongestLine) continue;
        if (auto path = localPath(line)) files.push_back(std::move(*path));
    }
    return files;
}

}  // namespace x11
