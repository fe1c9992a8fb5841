// The command line of a desktop file's Exec key, as the arguments a program is
// started with: the quoting undone and the field codes taken out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace applications {

// `exec` is the key's string value, its string escapes already undone
// (DesktopEntry::string).  Arguments are separated by spaces; one holding a
// reserved character (space, tab, newline, " ' \ > < ~ | & ; $ * ? # ( ) `)
// must be quoted whole in double quotes, inside which \" \` \$ \\ stand for
// the character.  Field codes are removed: %f %F %u %U %i %c %k and the
// deprecated %d %D %n %N %v %m, and an argument that held only field codes
// goes with them; %% is a '%'.  Nothing for a line that breaks these rules,
// holds another field code, or has no program (or a program with '=' or a
// field code in it): such a line was written for a shell or is broken, and
// is never guessed at.
std::optional<std::vector<std::string>> execArguments(std::string_view exec);

}  // namespace applications
