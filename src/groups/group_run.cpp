// Starting whole groups: a named group file, and the startup group in the
// Windows directory.  Also the name of the group the Group dialog shows.
#include "app/chosen_start.h"
#include "app/tvrclass.h"
#include "groups/grpclass.h"

namespace {

// Starts every filled item of the group, one after another, without waiting.
// `sayFailures`: the user asked for the group, and hears of an item that
// cannot start.
void runWholeGroup(LPCSTR path, HWND owner, bool sayFailures) {
    GroupFileClass reader;
    reader.InitObject(owner);
    reader.SetFile(path);
    reader.OpenFile(0x8001);
    if (reader.GetFileSize() > 0) {
        reader.ReadInHeader();
        INT count = reader.GetItemCount();
        for (INT index = 0; index < count; ++index) {
            if (reader.ReadItem(index) != 1) continue;
            HINSTANCE started = reader.RunItem();
            if (sayFailures) sayWhenNotStarted(owner, reader.ItemCommand, started);
        }
    }
    reader.CloseFile();
}

}  // namespace

void TivorObjectClass::setGroup(LPSTR FileName) { lstrcpy(szGroupFileName, FileName ? FileName : ""); }

void TivorObjectClass::groupRun(LPSTR groupfile) {
    char szgroupRun[256];
    lstrcpy(szgroupRun, groupfile ? groupfile : "");
    runWholeGroup(szgroupRun, hWnd, true);
}

void TivorObjectClass::executeStartupFolder() {
    char szStartup[256];
    lstrcpy(szStartup, windowsDir);
    INT length = lstrlen(szStartup);
    if (length > 0 && szStartup[length - 1] == '\\')
        lstrcat(szStartup, "startup.grp");
    else
        lstrcat(szStartup, "\\startup.grp");
    runWholeGroup(szStartup, hWnd, false);
}
