// DOS names as the Open dialog handles them: case folding, and paths taken
// apart into their directory and their last component.
#pragma once

#include <string>
#include <string_view>

namespace commdlg {

// Only ASCII letters fold, so that the bytes of a UTF-8 name are left alone.
inline char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string lowerCased(std::string_view text);
std::string upperCased(std::string_view text);

// Sorts names as the dialog lists them: without regard to case, then byte by byte.
bool listedBefore(std::string_view a, std::string_view b);

inline bool isSeparator(char c) { return c == '\\' || c == '/'; }

// "C:" or "c:" at the start.
bool hasDriveLetter(std::string_view path);

struct SplitPath {
    std::string_view directory;  // up to and including the last separator, or "X:" alone
    std::string_view name;       // what follows it
};

// "C:\DOCS\LETTER.TXT" -> "C:\DOCS\" and "LETTER.TXT"; "C:X.TXT" -> "C:" and
// "X.TXT"; "X.TXT" -> "" and "X.TXT"; "C:\DOCS\" -> "C:\DOCS\" and "".
SplitPath splitPath(std::string_view path);

// The directory and a name below it, with one separator between them: '\' in a
// DOS path, '/' in a Linux one.  "C:\" + "X" is "C:\X", "/" + "x" is "/x".
std::string joinPath(std::string_view directory, std::string_view name);

}  // namespace commdlg
