// Starting programs from lists of names: WIN.INI's load= and run= lines, Tivor's
// own command line, and files dropped on the icon.  Every name goes to the shell
// on its own, so an item never carries arguments.  Only a dropped file was
// chosen by someone looking: it alone is said on the screen when it cannot start.
#include <vector>

#include "app/chosen_start.h"
#include "app/tvrclass.h"

namespace {

// Opens every run of characters between separators; empty runs open nothing.
void openEach(char* text, char separator, INT show, bool chosen = false) {
    char* item = text;
    while (*item) {
        while (*item == separator) ++item;
        if (!*item) break;
        char* end = item;
        while (*end && *end != separator) ++end;
        bool last = *end == '\0';
        *end = '\0';
        if (chosen)
            startChosen(Tivor.hWnd, item, nullptr, nullptr, show);
        else
            ShellExecute(Tivor.hWnd, "open", item, nullptr, nullptr, show);
        if (last) break;
        item = end + 1;
    }
}

// A WIN.INI line of the [windows] section: spaces and commas separate alike.
void executeWinIniLine(LPCSTR key, INT show) {
    char line[256];
    GetProfileString("windows", key, "", line, 256);
    if (line[0] == '\0') return;
    for (char* c = line; *c; ++c)
        if (*c == ' ') *c = ',';
    openEach(line, ',', show);
}

}  // namespace

void TivorObjectClass::executeLoadLine() { executeWinIniLine("load", SW_SHOWMINIMIZED); }

void TivorObjectClass::executeRunLine() { executeWinIniLine("run", SW_SHOWNORMAL); }

// However long the command line, every name on it is opened whole: cutting it
// to a fixed buffer would open the last name half-written.
void TivorObjectClass::runCmdLine(LPSTR lpszCmdLine) {
    if (!lpszCmdLine || lpszCmdLine[0] == '\0') return;
    std::vector<char> line(lpszCmdLine, lpszCmdLine + lstrlen(lpszCmdLine));
    line.push_back('\0');
    openEach(line.data(), ' ', SW_SHOWNORMAL);
}

void TivorObjectClass::dragFiles(UINT wParam) {
    HDROP drop = wParam;
    UINT count = DragQueryFile(drop, 0xFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // A dropped name is taken whole: paths on this machine are often longer
        // than the 79 characters a DOS path had, and a cut one opens the wrong file.
        std::vector<char> fileName(static_cast<size_t>(DragQueryFile(drop, i, nullptr, 0)) + 1, '\0');
        DragQueryFile(drop, i, fileName.data(), static_cast<UINT>(fileName.size()));
        openEach(fileName.data(), ' ', SW_SHOWNORMAL, true);
    }
    DragFinish(drop);
}
