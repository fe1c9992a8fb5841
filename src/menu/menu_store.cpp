// The menu store: the desktop menu as numbered records in "tivor.ini".
//
// A line's record index is its place in the menu and names its key in "Titles",
// whose value is "id,title".  Its record id never changes and names its keys in
// "Actions", "WorkDir" and "Show".  Moving lines rewrites "Titles" only.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/tvrclass.h"

namespace {

// A number read as the "%i" scan conversion reads it: leading blanks, a sign, and
// 0 for octal or 0x for hexadecimal; kept in 16 bits.  Text without one gives 0,
// which names no record.
INT scanId(const char* text) {
    long value = std::strtol(text, nullptr, 0);
    if (value > SHRT_MAX || value < SHRT_MIN) return 0;
    return static_cast<INT>(value);
}

// Splits a Title value as strtok with "," does: the first non-empty piece is the
// id, the second the title; the title goes to szTitle.
INT splitTitle(char* value) {
    char* idPiece = std::strtok(value, ",");
    char* titlePiece = idPiece ? std::strtok(nullptr, ",") : nullptr;
    INT id = idPiece ? scanId(idPiece) : 0;
    char title[256];
    lstrcpy(title, titlePiece ? titlePiece : "");
    lstrcpy(Tivor.szTitle, title);
    return id;
}

void readTitleValue(INT index, char (&value)[256]) {
    char key[256];
    wsprintf(key, "Title%i", index);
    GetPrivateProfileString("Titles", key, "", value, 256, "tivor.ini");
}

void writeTitle(INT index, INT id, LPCSTR title) {
    char key[256];
    char value[256];
    wsprintf(key, "Title%i", index);
    wsprintf(value, "%i,%s", id, title);
    WritePrivateProfileString("Titles", key, value, "tivor.ini");
}

// The "Title" values of the lines 1 to lineCount, as stored.
std::vector<std::string> titleValues(INT lineCount) {
    std::vector<std::string> values;
    for (int i = 1; i <= lineCount; ++i) {
        char value[256];
        readTitleValue(static_cast<INT>(i), value);
        values.emplace_back(value);
    }
    return values;
}

// Whether each id from 1 up is used by one of the lines.
std::vector<bool> idsInUse(const std::vector<std::string>& titles) {
    std::vector<bool> used(SHRT_MAX + 1, false);
    for (const std::string& title : titles) {
        char value[256];
        lstrcpy(value, title.c_str());
        char* idPiece = std::strtok(value, ",");
        INT id = idPiece ? scanId(idPiece) : 0;
        if (id > 0) used[static_cast<size_t>(id)] = true;
    }
    return used;
}

INT nextFreeId(INT lastId, const std::vector<std::string>& titles) {
    std::vector<bool> used = idsInUse(titles);
    for (int id = lastId < 1 ? 1 : lastId + 1; id <= SHRT_MAX; ++id)
        if (!used[static_cast<size_t>(id)]) return static_cast<INT>(id);
    for (int id = 1; id < SHRT_MAX; ++id) {
        if (used[static_cast<size_t>(id)]) continue;
        char key[256];
        wsprintf(key, "Show%i", id);
        WritePrivateProfileString("Show", key, "1", "tivor.ini");
        return static_cast<INT>(id);
    }
    return SHRT_MAX;
}

}  // namespace

INT TivorObjectClass::readMenuItem(INT x) {
    readTitleValue(x, szTitle);
    INT id = splitTitle(szTitle);

    char key[256];
    wsprintf(key, "Execute%i", id);
    GetPrivateProfileString("Actions", key, "", szExecute, 256, "tivor.ini");
    wsprintf(key, "WorkDir%i", id);
    GetPrivateProfileString("WorkDir", key, "", szWorkDir, 256, "tivor.ini");
    wsprintf(key, "Show%i", id);
    iCmdShow = static_cast<INT>(GetPrivateProfileInt("Show", key, 1, "tivor.ini"));
    return id;
}

void TivorObjectClass::writeMenuItem(INT pos, INT xref) {
    writeTitle(pos, xref, szTitle);
    char key[256];
    wsprintf(key, "Execute%i", xref);
    WritePrivateProfileString("Actions", key, szExecute, "tivor.ini");
    wsprintf(key, "WorkDir%i", xref);
    WritePrivateProfileString("WorkDir", key, szWorkDir, "tivor.ini");
}

INT TivorObjectClass::shiftTitlesDown(INT ShiftPos) {
    maxIndex = static_cast<INT>(GetPrivateProfileInt("Process", "MaxIndex", 0, "tivor.ini"));
    nextID = static_cast<INT>(GetPrivateProfileInt("Process", "NextID", maxIndex, "tivor.ini"));
    // Every line's title is read once, for the ids in use and for the shift.
    std::vector<std::string> titles = titleValues(maxIndex);
    maxIndex = static_cast<INT>(maxIndex + 1);
    INT lastHandedOut = nextID;
    INT newId = nextFreeId(lastHandedOut, titles);
    // "NextID" only ever rises: an id handed out again leaves it where it ran out.
    nextID = newId > lastHandedOut ? newId : lastHandedOut;

    for (INT i = maxIndex; i > ShiftPos; --i) {
        size_t above = static_cast<size_t>(i - 2);
        // A line above the last stored one (ShiftPos 0 or less) reads as empty, as the file has it.
        if (above < titles.size())
            lstrcpy(szTitle, titles[above].c_str());
        else
            readTitleValue(static_cast<INT>(i - 1), szTitle);
        INT id = splitTitle(szTitle);
        writeTitle(i, id, szTitle);
    }

    char number[256];
    wsprintf(number, "%i", nextID);
    WritePrivateProfileString("Process", "NextID", number, "tivor.ini");
    wsprintf(number, "%i", maxIndex);
    WritePrivateProfileString("Process", "MaxIndex", number, "tivor.ini");
    return newId;
}

void TivorObjectClass::shiftTitlesUp(INT ShiftPos) {
    maxIndex = static_cast<INT>(GetPrivateProfileInt("Process", "MaxIndex", 0, "tivor.ini"));
    for (INT i = ShiftPos; i < maxIndex; ++i) {
        char key[256];
        char value[256];
        wsprintf(key, "Title%i", static_cast<INT>(i + 1));
        GetPrivateProfileString("Titles", key, "", value, 256, "tivor.ini");
        wsprintf(key, "Title%i", i);
        WritePrivateProfileString("Titles", key, value, "tivor.ini");
    }
    if (maxIndex > 0) maxIndex = static_cast<INT>(maxIndex - 1);
    char number[256];
    wsprintf(number, "%i", maxIndex);
    WritePrivateProfileString("Process", "MaxIndex", number, "tivor.ini");
}
