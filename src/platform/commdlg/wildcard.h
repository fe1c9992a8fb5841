// File names against the wildcard patterns of the Open dialog ("*.txt",
// "*.exe;*.com"), as DOS matched them: without regard to case.
#pragma once

#include <string_view>

namespace commdlg {

// A pattern longer than this matches nothing: no file name is that long.
inline constexpr std::size_t kLongestPattern = 260;

// Whether the text holds '*' or '?'.
bool hasWildcards(std::string_view text);

// '*' stands for any run of characters (dots too), '?' for one character, or
// for nothing where the name's part before the dot, or after it, is shorter
// than the pattern's ("FILE?.TXT" matches "FILE.TXT", as under DOS).  A pattern
// ending in ".*" or "." also takes names without a dot, so that "*.*" is every
// file and "*." every file without an extension.  Letters match without
// regard to case (ASCII only, so that UTF-8 names are compared byte for byte).
bool matchesPattern(std::string_view name, std::string_view pattern);

// A list of patterns separated by ';' ("*.txt;*.doc"); blanks around each are
// ignored.  True when any of them matches.
bool matchesAnyPattern(std::string_view name, std::string_view patterns);

}  // namespace commdlg
