#include "import/exec_line.h"

namespace applications {

namespace {

constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kQuotedEscapes = "\"`$\\";

bool isControl(char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool isIn(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

struct Word {
    std::string text;
    bool hadFieldCode = false;
};

constexpr std::string_view kRemovedCodes = "fFuUdDnNvm";

// The next argument from `exec` at `at`, quoting undone; nothing when it
// breaks the quoting rules.
std::optional<std::string> nextArgument(std::string_view exec, std::size_t& at) {
    std::string argument;
    if (exec[at] != '"') {
        while (at < exec.size() && exec[at] != ' ') {
            char c = exec[at++];
            if (isIn(kReserved, c) || isControl(c)) return std::nullopt;
            argument += c;
        }
        return argument;
    }
    for (++at; at < exec.size();) {
        char c = exec[at++];
        if (c == '"') {
            // A quoted argument is quoted whole: a space or the end follows.
            if (at < exec.size() && exec[at] != ' ') return std::nullopt;
            return argument;
        }
        if (c == '\\') {
            if (at == exec.size() || !isIn(kQuotedEscapes, exec[at])) return std::nullopt;
            c = exec[at++];
        }
        argument += c;
    }
    return std::nullopt;  // the quote never closed
}

// The argument with its field codes taken out, or put in: %c and %k
// become their text; %i, which only an argument of its own may hold, is
// left to the caller.
std::optional<Word> withFieldCodes(std::string_view argument, const ExecFields& fields) {
    Word word;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        if (argument[i] != '%') {
            word.text += argument[i];
            continue;
        }
        if (i + 1 == argument.size()) return std::nullopt;
        char code = argument[++i];
        if (code == '%') {
            word.text += '%';
        } else if (code == 'c') {
            word.text += fields.name;
            word.hadFieldCode = true;
        } else if (code == 'k') {
            word.text += fields.desktopFile;
            word.hadFieldCode = true;
        } else if (code == 'i' || isIn(kRemovedCodes, code)) {
            word.hadFieldCode = true;
        } else {
            return std::nullopt;
        }
    }
    return word;
}

}  // namespace

std::optional<std::vector<std::string>> execArguments(std::string_view exec, const ExecFields& fields) {
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while (true) {
        while (at < exec.size() && exec[at] == ' ') ++at;
        if (at == exec.size()) break;
        std::optional<std::string> argument = nextArgument(exec, at);
        if (!argument) return std::nullopt;
        std::optional<Word> word = withFieldCodes(*argument, fields);
        if (!word) return std::nullopt;
        if (arguments.empty() && (word->hadFieldCode || word->text.empty() ||
                                  isIn(word->text, '=')))
            return std::nullopt;
        if (*argument == "%i") {
            if (!fields.icon.empty()) arguments.insert(arguments.end(), {"--icon", fields.icon});
            continue;
        }
        if (word->hadFieldCode && word->text.empty()) continue;
        arguments.push_back(std::move(word->text));
    }
    if (arguments.empty()) return std::nullopt;
    return arguments;
}

}  // namespace applications
