// What an import depends on outside tivor.ini: where applications are
// installed, which desktop this is, the reader's language and the program
// search path.  Made from the process environment, or given whole by a test.
#pragma once

#include <string>
#include <vector>

namespace applications {

struct ImportEnvironment {
    // The data directories in precedence order: $XDG_DATA_HOME (default
    // ~/.local/share), then each of $XDG_DATA_DIRS (default
    // /usr/local/share:/usr/share).  Relative ones are not used.
    std::vector<std::string> dataDirectories;
    // $XDG_CURRENT_DESKTOP, split at ':'.
    std::vector<std::string> currentDesktops;
    // The messages locale: $LC_ALL, else $LC_MESSAGES, else $LANG.
    std::string messagesLocale;
    // $PATH, where a TryExec program without a directory is looked for.
    std::string searchPath;

    static ImportEnvironment fromProcess();
};

}  // namespace applications
