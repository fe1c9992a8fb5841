// The file the user chose, as GetOpenFileName hands it back to the program.
#pragma once

#include <string>
#include <string_view>

#include "platform/win16.h"

namespace commdlg {

struct ChosenFile {
    std::string path;   // "C:\DOCS\LETTER.TXT"
    std::string title;  // "LETTER.TXT"
    UINT fileOffset = 0;       // where the title starts in the path
    UINT extensionOffset = 0;  // where the extension starts, after its dot;
                               // the path's end when the name has none
};

// The parts of a full path ("C:\DOCS\LETTER.TXT", or a Linux path).
ChosenFile describeChoice(std::string path);

// Fills the record: the path into lpstrFile, the offsets, then the title into
// lpstrFileTitle when there is one.  A path that does not fit nMaxFile (its NUL
// included) is not written: as in Windows 3.1 the call fails, and when
// nMaxFile is at least 2 the first two bytes of lpstrFile hold the size the
// buffer needs; false then.  A title longer than nMaxFileTitle is cut.
//
// A program that passes one buffer as both gets the path in it, not the title.
bool fillRecord(const ChosenFile& chosen, OPENFILENAME& record);

}  // namespace commdlg
