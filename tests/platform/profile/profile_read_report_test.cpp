// Lines of a profile file that a reader skips are named on standard error,
// once for each text of the file, while everything readable reads as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win16.h"
#include "platform/windows_directory_fixture.h"
#include "support/captured_errors.h"

namespace {

using testing_support::CapturedErrors;

// Each test writes tivor.ini into the fixture's Windows directory and then reads one key of it,
// comparing what standard error received with the lines the reader is expected to say.
class ProfileReadReportTest : public WindowsDirectoryTest {
protected:
    // Reads one key of tivor.ini with standard error captured; what was said.
    std::vector<std::string> readAndListen(std::string* value = nullptr) {
        // Standard error goes to root_/errors only while `errors` lives, so the lines returned are
        // the ones this one read caused.
        CapturedErrors errors(root_ + "/errors");
        char buffer[256];
        GetPrivateProfileString("menu", "hotKey", "(none)", buffer, sizeof buffer, "tivor.ini");
        // A null `value` means the caller wants only what was said, not the value read.
        if (value) *value = buffer;
        return errors.lines();
    }

    // Builds one expected report: the short program name, the file's full path, and the line
    // number counted from 1 for the file's first line.
    std::string saidOf(int line, const std::string& text) const {
        return std::string(program_invocation_short_name) + ": " + inWindows("tivor.ini") + ":" +
               std::to_string(line) + ": cannot read this line: " + text;
    }
};

TEST_F(ProfileReadReportTest, EachLineAReaderSkipsIsNamedOnce) {
    writeFile(inWindows("tivor.ini"),
              "hotKey=9\n"                // a key before any section
              "[menu]\n"
              "; a comment says nothing\n"
              "\n"
              "hotKey=116\n"
              "this line has no equals sign\n"
              "=a value without its key\n"
              "\x1a");                    // DOS's end of file
    std::string value;
    EXPECT_EQ(readAndListen(&value),
              (std::vector<std::string>{saidOf(1, "hotKey=9"), saidOf(6, "this line has no equals sign"),
                                        saidOf(7, "=a value without its key")}));
    EXPECT_EQ(value, "116") << "what can be read reads as before";
    // The file is unchanged, so this second read must say nothing.
    EXPECT_TRUE(readAndListen().empty()) << "the same text is not told of again";

    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=117\n# a comment of another system\n");
    EXPECT_EQ(readAndListen(&value), (std::vector<std::string>{saidOf(3, "# a comment of another system")}))
        << "a new text of the file is looked at anew";
    EXPECT_EQ(value, "117");
}

TEST_F(ProfileReadReportTest, ManyLinesAreCountedAndControlCharactersNeverShown) {
    std::string text = "[menu]\nhotKey=116\nbell\x07 and \x1b[2J escape\n";
    for (int i = 0; i < 40; ++i) text += "junk " + std::to_string(i) + "\n";
    writeFile(inWindows("tivor.ini"), text);
    auto said = readAndListen();
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[0], saidOf(3, "bell? and ?[2J escape"));
    EXPECT_EQ(said[2], saidOf(5, "junk 1"));
    EXPECT_EQ(said[3], std::string(program_invocation_short_name) + ": " + inWindows("tivor.ini") +
                           ": 38 more lines cannot be read");
}

TEST_F(ProfileReadReportTest, AFileAReaderUnderstandsWhollySaysNothing) {
    // CRLF endings, spaces around '=' and spaces before a section header are all read without
    // complaint.
    writeFile(inWindows("tivor.ini"), "; Tivor\r\n\r\n[menu]\r\nhotKey = 116\r\n  [icon]\r\nx=1\r\n");
    EXPECT_TRUE(readAndListen().empty());
}

}  // namespace
