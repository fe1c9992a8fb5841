// The desktop menu's records in tivor.ini, read and written through the
// platform's profile calls, as the menu store keeps them: a line's "TitleN"
// in [Titles] ("ID,Title"), and its record's "ExecuteID" in [Actions],
// "WorkDirID" in [WorkDir] and "ShowID" in [Show]; [Process] counts the lines
// (MaxIndex) and holds the last id handed out (NextID).
#pragma once

#include <string>
#include <vector>

namespace applications {

struct MenuLine {
    std::string titleValue;  // as stored: "ID,Title"
    int id = 0;
    std::string title;  // as the menu reads it from the value
    std::string execute;
};

struct StoredMenu {
    std::vector<MenuLine> lines;
    int nextId = 0;
};

StoredMenu readStoredMenu();

struct NewRecord {
    int id = 0;
    std::string execute;
    std::string workDirectory;
};

// Writes the counts, every line's Title value that is not already so, and
// the new records (with no show state of an earlier record of the id).
// Nothing is on disk before saveMenu().
void writeMenu(const std::vector<std::string>& titleValues, const std::vector<NewRecord>& records,
               int nextId);

// Puts tivor.ini on disk, replacing it at once.  False when it could not be
// written; the user has then been told on standard error.
bool saveMenu();

}  // namespace applications
