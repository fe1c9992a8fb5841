// The execute line of the record in hand: what kind of line it is, decided by its
// very first character, spread over the scratch fields of Tivor.
#include <cstring>

#include "app/tvrclass.h"

namespace {

// Cuts the line into words at spaces (runs count as one, tabs are ordinary
// characters): the first word is the file, the rest the parameters, joined by
// single spaces.
void splitWords(const char* line, char (&file)[256], char (&params)[256]) {
    char copy[256];
    lstrcpy(copy, line);
    char* word = std::strtok(copy, " ");
    lstrcpy(file, word ? word : "");
    params[0] = '\0';
    while (word && (word = std::strtok(nullptr, " ")) != nullptr) {
        if (params[0]) lstrcat(params, " ");
        lstrcat(params, word);
    }
}

}  // namespace

INT TivorObjectClass::parseExecuteLine() {
    switch (szExecute[0]) {
        case '-':
            lstrcpy(szTitle, "------------");
            lstrcpy(szFunction, "- Horizontal Separator");
            szExecute[0] = '\0';
            return 0;
        case '|':
            lstrcpy(szTitle, "|");
            lstrcpy(szFunction, "| Vertical Separator");
            szExecute[0] = '\0';
            return 0;
        case '{':
            lstrcpy(szFunction, "{ Begin Sub-Menu");
            szExecute[0] = '\0';
            return 1;
        case '}':
            lstrcpy(szFunction, "} End Sub-Menu");
            szExecute[0] = '\0';
            return -1;
        case '@':
            splitWords(szExecute, szFile, szParams);
            lstrcpy(szFunction, szFile);
            lstrcpy(szExecute, szParams);
            return 0;
        default:
            splitWords(szExecute, szFile, szParams);
            szFunction[0] = '\0';
            return 0;
    }
}
