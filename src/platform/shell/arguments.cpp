/*
 * Splits a parameter string at unquoted spaces into arguments, dropping the quotes. For example, a
 * "b c" "" gives a, b c and an empty argument, and ab"c d"e gives abc de.
 */
#include "platform/shell/arguments.h"

namespace shell {

std::vector<std::string> splitArguments(std::string_view text) {
    text = text.substr(0, kLongestArgumentText);
    std::vector<std::string> arguments;
    std::string current;
    // Because a quote alone sets inArgument, "" yields one empty argument.
    bool inArgument = false;  // a quote starts an argument even before any character
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (c == ' ' && !quoted) {
            if (inArgument) arguments.push_back(std::move(current));
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) arguments.push_back(std::move(current));
    return arguments;
}

}  // namespace shell
