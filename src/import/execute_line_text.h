// An argument vector written as a menu line's execute text, so that the menu
// and the shell split it back into exactly those arguments.
//
// The menu cuts its execute line into words at spaces (a run counting as
// one): the first word is the program, the others, joined by single spaces,
// its parameters; the shell splits those at spaces, double quotes grouping.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace applications {

// The longest value a menu record holds.
constexpr std::size_t kLongestMenuValue = 255;

// Arguments holding a space, and empty ones, are quoted; a program the shell
// would take for a document (an extension that is not a program's) is started
// through env.  Nothing when the arguments cannot come back as they are: a
// program that is empty, holds a space, a double quote or a backslash (a DOS
// separator), names a drive or starts like a line of another kind (- | { } @),
// or holds '=' where env would start it; an argument holding a double quote
// or two spaces in a row; a control character anywhere; a line longer than a
// record holds.
std::optional<std::string> executeLineFor(const std::vector<std::string>& arguments);

// The line as the menu cuts it into words, joined again by single spaces: two
// lines that give the same are the same command.
std::string menuWords(std::string_view line);

// Whether a profile value reads back as written: no blanks around it and no
// pair of quotes enclosing it, which a read would take away.
bool readsBackAsWritten(std::string_view value);

}  // namespace applications
