// Parameter text and association entries come from menus, WIN.INI and command
// lines: splitting takes any bytes, never yields a quote or more text than it was
// given, and what it yields, quoted again, splits back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/arguments.h"
#include "platform/shell/association.h"

namespace {

// Aborting makes the fuzzer keep the input as a crash, with the broken property named on stderr.
void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "argv_fuzz: %s\n", what);
    std::abort();
}

// Arguments are already checked to hold no quote, so wrapping each in quotes is unambiguous: {"a
// b", "c"} becomes "a b" "c" with the quotes.
std::string quotedAndJoined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty()) text += ' ';
        text += '"' + argument + '"';
    }
    return text;
}

void checkSplit(std::string_view text) {
    const std::vector<std::string> arguments = shell::splitArguments(text);
    // Splitting looks only at the first kLongestArgumentText bytes, so every comparison is against
    // that prefix.
    const std::string_view considered = text.substr(0, shell::kLongestArgumentText);
    const bool hasQuote = considered.find('"') != std::string_view::npos;

    std::size_t total = 0;
    std::string unspaced;
    for (const std::string& argument : arguments) {
        require(argument.find('"') == std::string::npos, "an argument holds a quote");
        // Without quotes, splitting only cuts at spaces: "a  b" yields {"a", "b"}, each non-empty
        // and spaceless, and their joined text "ab" equals the prefix with spaces removed.
        if (!hasQuote) {
            require(!argument.empty(), "an empty argument without quotes");
            require(argument.find(' ') == std::string::npos, "a space inside an unquoted argument");
        }
        total += argument.size();
        unspaced += argument;
    }
    require(total <= considered.size(), "more text out than in");
    if (!hasQuote) {
        std::string expected;
        for (char c : considered)
            if (c != ' ') expected += c;
        require(unspaced == expected, "unquoted text lost or gained characters");
    }
    // The round trip is only checked when the requoted text fits within the limit; longer text
    // would itself be cut.
    if (quotedAndJoined(arguments).size() <= shell::kLongestArgumentText)
        require(shell::splitArguments(quotedAndJoined(arguments)) == arguments,
                "quoted arguments split differently");
}

void checkAssociation(std::string_view entry) {
    const std::string document = "/w/Read Me.TXT";
    // Both calls see the same first 256 bytes, so the words compared are the ones the command was
    // built from.
    auto command = shell::commandFromEntry(entry.substr(0, 256), document);
    const std::vector<std::string> words = shell::splitArguments(entry.substr(0, 256));
    // No words, or an empty first word, means no program, and no command may result.
    if (words.empty() || words.front().empty()) {
        require(!command, "a command from an entry with no program");
        return;
    }
    require(command.has_value(), "no command from an entry with a program");
    require(command->program == words.front(), "the program is not the first word");
    require(!command->arguments.empty(), "the document went missing");
    bool caret = false;
    // A caret in any later word means the document is not appended: "edit.exe /r" gives two
    // arguments, "/r" and the document, while "edit.exe ^" gives one.
    for (std::size_t i = 1; i < words.size(); ++i) caret = caret || words[i].find('^') != std::string::npos;
    if (!caret) require(command->arguments.back() == document, "the document is not last");
    require(command->arguments.size() == words.size() - 1 + (caret ? 0 : 1), "arguments miscounted");
}

}  // namespace

// Each input is checked twice, once as argument text and once as an association entry.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    checkSplit(text);
    checkAssociation(text);
    return 0;
}
