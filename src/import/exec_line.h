// The command line of a desktop file's Exec key, as the arguments a program is
// started with: the quoting undone and the field codes taken out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace applications {

// What the field codes that do not name files stand for: the application's
// name in the reader's language (%c), its Icon (%i, as "--icon" and the
// value, or nothing when it has none) and the desktop file's path (%k).
struct ExecFields {
    std::string name;
    std::string icon;
    std::string desktopFile;
};

// `exec` is the key's string value, its string escapes already undone
// (DesktopEntry::string).  Arguments are separated by spaces; one holding a
// reserved character (space, tab, newline, " ' \ > < ~ | & ; $ * ? # ( ) `)
// must be quoted whole in double quotes, inside which \" \` \$ \\ stand for
// the character.  %c and %k become what `fields` says, where they stand; %i,
// an argument of its own, becomes two ("--icon" and the icon) or none.  The
// file and URL codes %f %F %u %U and the deprecated %d %D %n %N %v %m are
// removed (a menu line starts the program with no file), and an argument
// that held only such codes goes with them; %% is a '%'.  Nothing for a line
// that breaks these rules, holds another field code, or has no program (or a
// program with '=' or a field code in it): such a line was written for a
// shell or is broken, and is never guessed at.
std::optional<std::vector<std::string>> execArguments(std::string_view exec, const ExecFields& fields = {});

}  // namespace applications
