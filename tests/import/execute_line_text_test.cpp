// Arguments written as a menu line's execute text: the menu and the shell
// split every line written back into exactly the arguments it was made from.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/tvrclass.h"
#include "import/execute_line_text.h"
#include "platform/profile/ini_document.h"
#include "platform/shell/arguments.h"

namespace {

using applications::executeLineFor;
using Arguments = std::vector<std::string>;

struct LineCase {
    Arguments arguments;
    std::optional<std::string> line;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    for (const std::string& argument : c.arguments) *os << '[' << argument << ']';
}

// The arguments the menu starts a line's program with: the line as tivor.ini
// gives it back, cut by the menu itself, the parameters split by the shell.
Arguments startedWith(const std::string& line) {
    auto document = profile::IniDocument::parse("");
    document.setValue("Actions", "Execute1", line);
    std::string stored(document.value("Actions", "Execute1").value_or(""));
    lstrcpy(Tivor.szExecute, stored.c_str());
    Tivor.parseExecuteLine();
    EXPECT_STREQ(Tivor.szFunction, "") << "not a program line";
    Arguments arguments{Tivor.szFile};
    for (std::string& parameter : shell::splitArguments(Tivor.szParams))
        arguments.push_back(std::move(parameter));
    return arguments;
}

class ExecuteLines : public testing::TestWithParam<LineCase> {};

TEST_P(ExecuteLines, AreWrittenOnlyWhenTheyComeBackTheSame) {
    const LineCase& c = GetParam();
    std::optional<std::string> line = executeLineFor(c.arguments);
    EXPECT_EQ(line, c.line);
    if (line) {
        Arguments started = startedWith(*line);
        // A program the shell would take for a document is started by env.
        if (line->starts_with("env ") && c.arguments.front() != "env") {
            ASSERT_EQ(started.front(), "env");
            started.erase(started.begin());
        }
        EXPECT_EQ(started, c.arguments);
    }
}

const std::string k250(250, 'a');

INSTANTIATE_TEST_SUITE_P(
    Table, ExecuteLines,
    testing::Values(
        LineCase{{"prog"}, "prog"},
        LineCase{{"prog", "-a", "b"}, "prog -a b"},
        LineCase{{"prog", "two words", ""}, "prog \"two words\" \"\""},
        LineCase{{"prog", " lead", "trail ", " "}, "prog \" lead\" \"trail \" \" \""},
        LineCase{{"/usr/bin/prog", "C:\\x", "ünï"}, "/usr/bin/prog C:\\x ünï"},
        LineCase{{"x-terminal-emulator", "-e", "top"}, "x-terminal-emulator -e top"},
        LineCase{{"prog.exe"}, "prog.exe"},
        LineCase{{"prog", k250}, "prog " + k250},  // 255 characters, as many as a record holds
        LineCase{{"prog", k250 + "a"}, std::nullopt},
        LineCase{{"/opt/My App/run"}, std::nullopt},
        LineCase{{"prog", "say \"hi\""}, std::nullopt},
        LineCase{{"prog", "two  spaces"}, std::nullopt},
        LineCase{{"prog", "line\nbreak"}, std::nullopt},
        LineCase{{"prog", "tab\there"}, std::nullopt},
        LineCase{{"-prog"}, std::nullopt}, LineCase{{"|prog"}, std::nullopt},
        LineCase{{"{prog"}, std::nullopt}, LineCase{{"}"}, std::nullopt},
        LineCase{{"@prog"}, std::nullopt},
        LineCase{{"C:prog"}, std::nullopt},
        LineCase{{"bin\\prog"}, std::nullopt},
        LineCase{{"/opt/app/run.sh"}, "env /opt/app/run.sh"},  // else opened as a document
        LineCase{{"gimp-2.10", "a b"}, "env gimp-2.10 \"a b\""},
        LineCase{{"/opt/a=b.sh"}, std::nullopt},  // env would take it for a setting
        LineCase{{"'prog", "x'"}, std::nullopt},       // read back without its quotes
        LineCase{{""}, std::nullopt}, LineCase{{}, std::nullopt}));

}  // namespace
