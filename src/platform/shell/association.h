// What WIN.INI's [Extensions] section says a document is opened with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// "C:\DOCS\README.TXT" -> "TXT"; "" when the last component has no dot.
std::string_view extensionOf(std::string_view fileName);

// Programs are started themselves; anything else is a document.
bool isProgramName(std::string_view fileName);

struct AssociatedCommand {
    std::string program;
    std::vector<std::string> arguments;
};

// The command an association entry ("notepad.exe ^.txt") gives for `document`
// (a path on this machine): the first word is the program and each '^' in the
// words after it stands for the document's path without its extension.  With no
// '^' at all the document's path is added as the last argument.  Nothing for an
// entry with no program.
std::optional<AssociatedCommand> commandFromEntry(std::string_view entry,
                                                  const std::string& document);

// The command from WIN.INI's [Extensions] entry for the extension, if it has one.
std::optional<AssociatedCommand> associatedCommand(std::string_view extension,
                                                   const std::string& document);

}  // namespace shell
