// Exec keys as desktop files write them, read into the arguments a program is
// started with.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "import/desktop_entry.h"
#include "import/exec_line.h"

namespace {

using applications::DesktopEntry;
using applications::execArguments;
using Arguments = std::vector<std::string>;

struct ExecCase {
    const char* written;  // the value as it stands in the file
    std::optional<Arguments> arguments;
};

void PrintTo(const ExecCase& c, std::ostream* os) { *os << "Exec=" << c.written; }

class ExecLines : public testing::TestWithParam<ExecCase> {};

TEST_P(ExecLines, ReadAsArguments) {
    const ExecCase& c = GetParam();
    std::string file = std::string("[Desktop Entry]\nExec=") + c.written + "\n";
    DesktopEntry entry = DesktopEntry::parse(file);
    EXPECT_EQ(execArguments(entry.string("Exec").value_or("")), c.arguments);
}

const std::nullopt_t kInvalid = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Table, ExecLines,
    testing::Values(
        ExecCase{"prog", Arguments{"prog"}},
        ExecCase{"prog  -a   b  ", Arguments{"prog", "-a", "b"}},
        // Field codes go, with an argument that was nothing else.
        ExecCase{"prog %f %F %u %U %i %c %k", Arguments{"prog"}},
        ExecCase{"prog %d %D %n %N %v %m -x", Arguments{"prog", "-x"}},
        ExecCase{"prog --file=%f", Arguments{"prog", "--file="}},
        ExecCase{"prog 100%% \"%%\"", Arguments{"prog", "100%", "%"}},
        // Quoting: whole arguments, with \" \` \$ \\ inside, after the string escapes.
        ExecCase{"\"/opt/My App/run\" --x", Arguments{"/opt/My App/run", "--x"}},
        ExecCase{"prog \"two words\" \"\"", Arguments{"prog", "two words", ""}},
        ExecCase{"prog \"a \\\\\"quoted\\\\\" word\"", Arguments{"prog", "a \"quoted\" word"}},
        ExecCase{"prog \"say \\\"hi\\\"\"", Arguments{"prog", "say \"hi\""}},
        ExecCase{"prog \"\\\\$HOME \\\\`cmd\\\\`\"", Arguments{"prog", "$HOME `cmd`"}},
        ExecCase{"prog \"back\\\\\\\\slash\"", Arguments{"prog", "back\\slash"}},
        ExecCase{"prog \"tab\\there\"", Arguments{"prog", "tab\there"}},
        ExecCase{"prog\\sname", Arguments{"prog", "name"}},
        // Broken, or written for a shell.
        ExecCase{"prog \"unterminated", kInvalid},
        ExecCase{"prog it's", kInvalid},
        ExecCase{"prog a|b", kInvalid},
        ExecCase{"prog $HOME", kInvalid},
        ExecCase{"prog ~/notes", kInvalid},
        ExecCase{"prog \"a\"b", kInvalid},
        ExecCase{"prog \"bad \\q escape\"", kInvalid},
        ExecCase{"prog a\\tb", kInvalid},
        ExecCase{"prog %x", kInvalid},
        ExecCase{"prog 50%", kInvalid},
        ExecCase{"", kInvalid},
        ExecCase{"   ", kInvalid},
        ExecCase{"%f", kInvalid},
        ExecCase{"\"\" -x", kInvalid},
        ExecCase{"LANG=C prog", kInvalid}));

// %c, %i and %k stand for what the desktop file says of itself.
TEST(ExecFieldCodes, NameIconAndDesktopFileArePutIn) {
    applications::ExecFields fields{"digiKam", "digikam", "/usr/share/applications/org.kde.digikam.desktop"};
    EXPECT_EQ(execArguments("digikam -qwindowtitle %c %i %k", fields),
              (Arguments{"digikam", "-qwindowtitle", "digiKam", "--icon", "digikam",
                         "/usr/share/applications/org.kde.digikam.desktop"}));
    EXPECT_EQ(execArguments("prog --title=%c %f", fields), (Arguments{"prog", "--title=digiKam"}));
    // No Icon: %i stands for nothing at all.
    fields.icon.clear();
    EXPECT_EQ(execArguments("prog %i -x", fields), (Arguments{"prog", "-x"}));
    EXPECT_EQ(execArguments("%c", fields), std::nullopt) << "a field code is no program";
}

}  // namespace
