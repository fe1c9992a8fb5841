// What kind of line an execute line is, and how it spreads over Tivor's fields.
#include <gtest/gtest.h>

#include "app/tvrclass.h"

namespace {

// One execute line as stored, and what parseExecuteLine is expected to leave behind; depth is its
// return value: 1 for a line that begins a sub-menu, -1 for one that ends it, 0 for every other
// kind.
struct LineCase {
    const char* execute;
    INT depth;
    const char* title;     // after parsing; the title going in is "Title"
    const char* function;
    const char* file;      // "(kept)": left as it was
    // Like file, "(kept)" here means the field was left untouched, since the test sets szParams to
    // that marker beforehand.
    const char* params;
    // What szExecute holds afterwards: emptied for separators, sub-menu lines and an @ command
    // without arguments, replaced by the arguments of an @ command, and left as it was for a
    // program line.
    const char* executeAfter;
};

// Lets gtest name a failing case by its execute string rather than by the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.execute << '"'; }

class ExecuteLine : public testing::TestWithParam<LineCase> {};

}  // namespace

TEST_P(ExecuteLine, IsSpreadOverTheFields) {
    const LineCase& c = GetParam();
    lstrcpy(Tivor.szExecute, c.execute);
    lstrcpy(Tivor.szTitle, "Title");
    // szFunction starts out non-empty, so the cases that expect "" show that a program line clears
    // it.
    lstrcpy(Tivor.szFunction, "old function");
    lstrcpy(Tivor.szFile, "(kept)");
    lstrcpy(Tivor.szParams, "(kept)");
    EXPECT_EQ(Tivor.parseExecuteLine(), c.depth);
    EXPECT_STREQ(Tivor.szTitle, c.title);
    EXPECT_STREQ(Tivor.szFunction, c.function);
    EXPECT_STREQ(Tivor.szFile, c.file);
    EXPECT_STREQ(Tivor.szParams, c.params);
    EXPECT_STREQ(Tivor.szExecute, c.executeAfter);
}

// Runs of spaces after an @ command shrink to one in params ("main.grp   x" becomes "main.grp x");
// only a space splits file from params, so "C:\My Tools\x.exe" gives file "C:\My", a tab splits
// nothing, and a leading space stops "@About" being read as a command.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ExecuteLine,
    testing::Values(
        LineCase{"-", 0, "------------", "- Horizontal Separator", "(kept)", "(kept)", ""},
        LineCase{"- Horizontal Separator ", 0, "------------", "- Horizontal Separator", "(kept)",
                 "(kept)", ""},
        LineCase{"|", 0, "|", "| Vertical Separator", "(kept)", "(kept)", ""},
        LineCase{"{ Begin Sub-Menu ", 1, "Title", "{ Begin Sub-Menu", "(kept)", "(kept)", ""},
        LineCase{"}", -1, "Title", "} End Sub-Menu", "(kept)", "(kept)", ""},
        LineCase{"@About", 0, "Title", "@About", "@About", "", ""},
        LineCase{"@Group  c:\\windows\\main.grp   x", 0, "Title", "@Group", "@Group",
                 "c:\\windows\\main.grp x", "c:\\windows\\main.grp x"},
        LineCase{"@", 0, "Title", "@", "@", "", ""},
        LineCase{"notepad.exe   readme.txt /p", 0, "Title", "", "notepad.exe", "readme.txt /p",
                 "notepad.exe   readme.txt /p"},
        LineCase{"C:\\My Tools\\x.exe", 0, "Title", "", "C:\\My", "Tools\\x.exe",
                 "C:\\My Tools\\x.exe"},
        LineCase{" @About", 0, "Title", "", "@About", "", " @About"},
        LineCase{"prog.exe\targ", 0, "Title", "", "prog.exe\targ", "", "prog.exe\targ"},
        LineCase{"", 0, "Title", "", "", "", ""}));
