/*
 * Checks the commdlg wildcard helpers against tables of names and patterns. Matching ignores case,
 * and `*.*` or `*` accepts a name with or without a dot, while `*.` accepts only a name with no
 * dot. `?` may match nothing just before a dot (file.txt against file?.txt) but not at the start
 * (b.txt against ?b.txt). matchesAnyPattern takes a semicolon list, ignores spaces round entries
 * and skips empty ones. A pattern longer than kLongestPattern matches nothing.
 */
#include "platform/commdlg/wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One table row: the name, the pattern, and whether the match is expected to succeed.
struct Case {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(WildcardTest, NamesMatchPatternsAsUnderDos) {
    const Case cases[] = {
        {"letter.txt", "*.txt", true},
        {"LETTER.TXT", "*.txt", true},
        {"Letter.Txt", "*.TXT", true},
        {"letter.txt", "*.doc", false},
        {"letter.txt.doc", "*.doc", true},
        {"letter.txt", "letter.txt", true},
        {"letter.txt", "LETTER.TXT", true},
        {"letter.txt", "letters.txt", false},
        {"README", "*.*", true},
        {"letter.txt", "*.*", true},
        {"a.b.c", "*.*", true},
        {"README", "*", true},
        {"letter.txt", "*", true},
        {"README", "*.", true},
        {"letter.txt", "*.", false},
        {"README", "READ*", true},
        {"readme", "README.*", true},
        {"readme.1st", "README.*", true},
        {"file1.txt", "file?.txt", true},
        {"file.txt", "file?.txt", true},
        {"file12.txt", "file?.txt", false},
        {"file", "file??", true},
        {"ab.txt", "?b.txt", true},
        {"b.txt", "?b.txt", false},
        {"chess.exe", "c*s.exe", true},
        {"chess.exe", "c*z.exe", false},
        {"x", "", false},
        {"", "*", false},
    };
    // Each failure prints the name and pattern, so the failing row can be found in the table.
    for (const Case& c : cases)
        EXPECT_EQ(commdlg::matchesPattern(c.name, c.pattern), c.matches)
            << c.name << " against " << c.pattern;
}

TEST(WildcardTest, AnyPatternOfAListMatches) {
    const Case cases[] = {
        {"game.exe", "*.exe;*.com;*.bat", true},
        {"game.com", "*.exe;*.com;*.bat", true},
        {"game.pif", "*.exe;*.com;*.bat", false},
        {"game.com", " *.exe ; *.com ", true},
        {"game.com", ";;*.com;", true},
        {"game.com", ";; ;", false},
        {"game.com", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commdlg::matchesAnyPattern(c.name, c.pattern), c.matches)
            << c.name << " against " << c.pattern;
}

// A pattern of exactly kLongestPattern stars still matches, but one more star pushes it over the
// limit and it then matches nothing.
TEST(WildcardTest, OverlongPatternsMatchNothing) {
    std::string longest(commdlg::kLongestPattern, '*');
    EXPECT_TRUE(commdlg::matchesPattern("a.txt", longest));
    EXPECT_FALSE(commdlg::matchesPattern("a.txt", longest + "*"));
    std::string name(255, 'a');
    // The name is 255 a's and has no b, so no way of spreading the a's among the eight stars can
    // let this pattern succeed, while the same pattern without the b must match.
    EXPECT_FALSE(commdlg::matchesPattern(name, "*a*a*a*a*a*a*a*a*b*"));
    EXPECT_TRUE(commdlg::matchesPattern(name, "*a*a*a*a*a*a*a*a*"));
}

TEST(WildcardTest, WildcardsAreStarsAndQuestionMarks) {
    EXPECT_TRUE(commdlg::hasWildcards("*.txt"));
    EXPECT_TRUE(commdlg::hasWildcards("file?.txt"));
    // Backslashes and the drive colon are not wildcards; only `*` and `?` count, wherever they
    // stand in a path.
    EXPECT_TRUE(commdlg::hasWildcards("C:\\DOCS\\*.DOC"));
    EXPECT_FALSE(commdlg::hasWildcards("C:\\DOCS\\LETTER.TXT"));
    EXPECT_FALSE(commdlg::hasWildcards(""));
}

}  // namespace
