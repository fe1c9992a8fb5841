// Importing the installed applications into the desktop menu: each one not on
// the menu yet becomes a line of the sub-menu of its main category.
#pragma once

#include <array>
#include <string>

#include "import/application.h"
#include "import/import_environment.h"

namespace applications {

struct ImportCounts {
    int added = 0;
    int alreadyThere = 0;  // a line with the same command is on the menu
    std::array<int, kSkipReasons> skipped{};
    bool saved = true;  // false when tivor.ini could not be written
    // Nothing called up the menu, so the right button on the icon now does.
    bool rightButtonTurnedOn = false;
};

// Reads the desktop files `environment` names and adds their applications to
// tivor.ini in the Windows directory, which is then on disk.  Applications
// already on the menu, under any title and anywhere, are not added again.
ImportCounts importApplications(const ImportEnvironment& environment);

// One line for the person who asked: how many were added, were there
// already, and were skipped, and why.
std::string summaryOf(const ImportCounts& counts);

}  // namespace applications
