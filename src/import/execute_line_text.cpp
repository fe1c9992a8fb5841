/*
 * Turns an argument vector into one execute-line string that the menu and the shell would split
 * back into the same arguments, and refuses anything that could not come back unchanged.
 * executeLineFor checks the program and each argument with the predicates below, quotes arguments
 * where needed, and puts env in front when shell::isProgramName rejects the program's name. It
 * then checks the length and runs readsBackAsWritten on the whole line. menuWords rebuilds a line
 * as the menu cuts it, so that two lines can be compared as commands.
 */
#include "import/execute_line_text.h"

#include "platform/shell/association.h"

namespace applications {

namespace {

bool hasControl(std::string_view text) {
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isWritableProgram(std::string_view program) {
    if (program.empty() || hasControl(program)) return false;
    if (program.find_first_of(" \"\\") != std::string_view::npos) return false;
    if (std::string_view("-|{}@").find(program.front()) != std::string_view::npos) return false;
    // A letter followed by ':' names a drive, as in "C:prog"; a one-letter program passes because
    // the size check comes first.
    return !(program.size() >= 2 && program[1] == ':' && isLetter(program[0]));
}

bool isWritableArgument(std::string_view argument) {
    // The menu counts a run of spaces as one, so two spaces in a row could not come back; a double
    // quote would break the quoting added below.
    return !hasControl(argument) && argument.find('"') == std::string_view::npos &&
           argument.find("  ") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> executeLineFor(const std::vector<std::string>& arguments) {
    if (arguments.empty() || !isWritableProgram(arguments.front())) return std::nullopt;
    std::string line = arguments.front();
    // The shell takes a name whose extension is not a program's (gimp-2.10,
    // run.sh) for a document; env starts it as the program it is, still
    // without a shell.  env would take a name holding '=' for a setting.
    if (!shell::isProgramName(arguments.front())) {
        if (arguments.front().find('=') != std::string::npos) return std::nullopt;
        line = "env " + line;
    }
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!isWritableArgument(argument)) return std::nullopt;
        // An empty argument is written as "" so it is not lost among the separating spaces, and "a
        // b" is wrapped whole so the shell keeps it as one argument.
        bool quoted = argument.empty() || argument.find(' ') != std::string::npos;
        line += ' ';
        line += quoted ? '"' + argument + '"' : argument;
        // Checking inside the loop stops early on a long argument list; the check after the loop
        // also covers a program with no arguments that got the "env " prefix.
        if (line.size() > kLongestMenuValue) return std::nullopt;
    }
    // The program cannot hold a double quote, but a line such as 'x y' (a program starting with a
    // single quote and an argument ending with one) would lose its quotes on a read, so it is
    // refused.
    if (line.size() > kLongestMenuValue || !readsBackAsWritten(line)) return std::nullopt;
    return line;
}

std::string menuWords(std::string_view line) {
    std::string words;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        if (end > at) {
            if (!words.empty()) words += ' ';
            words += line.substr(at, end - at);
        }
        // Each run of spaces gives empty spans, which are skipped, so "a  b " becomes "a b"; at
        // may pass the end, which ends the loop.
        at = end + 1;
    }
    return words;
}

bool readsBackAsWritten(std::string_view value) {
    if (value.empty()) return true;
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    // A profile read drops blanks at either end, so "a " would come back as "a".
    if (isBlank(value.front()) || isBlank(value.back())) return false;
    // The size check lets a lone quote character through, since it encloses nothing.
    return !(value.size() >= 2 && value.front() == value.back() &&
             (value.front() == '"' || value.front() == '\''));
}

}  // namespace applications
