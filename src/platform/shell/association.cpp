/*
 * Finds the command that opens a document from its extension. It reads the extension's entry in
 * the profile's Extensions section and splits it into words. The first word is the program. In the
 * other words, each '^' is replaced by the document's path without its extension, and the document
 * itself is appended when no '^' appears. extensionOf and isProgramName look only at what follows
 * the last '.' of the final path part.
 */
#include "platform/shell/association.h"

#include <algorithm>
#include <array>

#include "platform/shell/arguments.h"
#include "platform/win16.h"

namespace shell {

namespace {

char lowerCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerCase(x) == lowerCase(y);
           });
}

// Puts the document's path in for each '^'.  An argument that then names the
// document in another spelling ("^.txt" for README.TXT) names it as it is
// spelled on disk, which is what a Linux program needs.
std::string substituted(std::string_view word, std::string_view stem, const std::string& document) {
    std::string result;
    for (char c : word) {
        if (c == '^')
            result += stem;
        else
            result += c;
    }
    // For document notes/README.TXT, the word ^.txt becomes notes/README.txt, which matches
    // ignoring case and so is returned as notes/README.TXT.
    return sameIgnoringCase(result, document) ? document : result;
}

}  // namespace

std::string_view extensionOf(std::string_view fileName) {
    auto separator = fileName.find_last_of("\\/:");
    std::string_view base =
        separator == std::string_view::npos ? fileName : fileName.substr(separator + 1);
    // Only the final path part is searched, so "C:\DOCS.V2\README" has no extension.
    auto dot = base.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : base.substr(dot + 1);
}

bool isProgramName(std::string_view fileName) {
    std::string_view extension = extensionOf(fileName);
    // A name with no extension counts as a program.
    if (extension.empty()) return true;
    for (std::string_view program : {"exe", "com", "bat", "pif"})
        if (sameIgnoringCase(extension, program)) return true;
    return false;
}

std::optional<AssociatedCommand> commandFromEntry(std::string_view entry,
                                                  const std::string& document) {
    std::vector<std::string> words = splitArguments(entry);
    // An empty entry, or one whose first word is an empty quoted word, gives no command.
    if (words.empty() || words.front().empty()) return std::nullopt;

    std::string_view path(document);
    std::string_view documentExtension = extensionOf(path);
    // The stem is the path minus its extension and dot: "C:\NOTES\README.TXT" gives
    // "C:\NOTES\README".
    std::string_view stem =
        documentExtension.empty() ? path : path.substr(0, path.size() - documentExtension.size() - 1);

    AssociatedCommand command{words.front(), {}};
    bool placed = false;
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        placed = placed || word->find('^') != std::string::npos;
        command.arguments.push_back(substituted(*word, stem, document));
    }
    // Placing the document is decided across all words, so one '^' anywhere stops the append.
    if (!placed) command.arguments.push_back(document);
    return command;
}

std::optional<AssociatedCommand> associatedCommand(std::string_view extension,
                                                   const std::string& document) {
    if (extension.empty()) return std::nullopt;
    std::array<char, 256> entry{};
    const std::string key(extension);
    // An extension with no entry reads as empty, because the default is ""; a longer entry is cut
    // to fit the 256-byte buffer.
    GetProfileString("Extensions", key.c_str(), "", entry.data(), static_cast<INT>(entry.size()));
    return commandFromEntry(entry.data(), document);
}

}  // namespace shell
