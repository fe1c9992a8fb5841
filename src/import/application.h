// One installed application as a line of the menu, or why it is not one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "import/desktop_entry.h"
#include "import/import_environment.h"

namespace applications {

struct Application {
    std::string id;  // the desktop file ID
    std::string title;
    std::string execute;
    std::string workDirectory;
    std::size_t group = 0;  // in kMenuGroups
};

enum class Skip : uint8_t {
    Hidden,            // Hidden, NoDisplay, or not for this desktop
    NotInstalled,      // its TryExec or Exec program is not there
    NotAnApplication,  // no [Desktop Entry], or of another Type
    Invalid,           // no Name, or no Exec that can be read
    Unwritable,        // its command or work directory cannot be a menu line
    NoIdsLeft,         // the menu has used every record id
};
constexpr std::size_t kSkipReasons = 6;

struct Reading {
    std::optional<Application> application;
    Skip skip = Skip::Invalid;  // when there is none
};

// The entry of the desktop file at `path` read as the menu line it makes.  A
// terminal program runs in x-terminal-emulator -e; the title is the Name in
// the reader's language.  One whose TryExec or Exec program cannot be found
// on the search path (or, given whole, is no executable file) is not installed.
Reading readApplication(const std::string& id, const std::string& path, const DesktopEntry& entry,
                        const ImportEnvironment& environment);

}  // namespace applications
