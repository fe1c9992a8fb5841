// Which profile files someone else has changed, for telling the program
// (WM_WININICHANGE): a change is told once its writer has finished, once
// however many changes there were, and never for our own saves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine/watched_descriptors.h"
#include "platform/profile/profile_cache.h"
#include "platform/win16.h"
#include "platform/windows_directory_fixture.h"

namespace {

using Names = std::vector<std::string>;

class ChangesByOthersTest : public WindowsDirectoryTest {
protected:
    // What the program would be told after its next wait.
    Names told() {
        host::readEveryDescriptor();
        return profile::takeChangesByOthers();
    }

    // The program reads the file, as Tivor does at start.
    void readTivorIni(const char* name = "tivor.ini") {
        char value[16];
        GetPrivateProfileString("menu", "hotKey", "", value, sizeof value, name);
    }
};

}  // namespace

TEST_F(ChangesByOthersTest, EachWayOfWritingIsToldOnce) {
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=1\n");
    readTivorIni();
    EXPECT_EQ(told(), Names{});

    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=2\n");
    EXPECT_EQ(told(), Names{"tivor.ini"});
    EXPECT_EQ(told(), Names{});

    replaceFileByRename(inWindows("tivor.ini"), "[menu]\nhotKey=3\n");
    EXPECT_EQ(told(), Names{"tivor.ini"});

    // An editor keeping a backup: the file renamed away is no news, the new
    // one written in its place is.
    std::filesystem::rename(inWindows("tivor.ini"), inWindows("tivor.ini~"));
    EXPECT_EQ(told(), Names{});
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=4\n");
    EXPECT_EQ(told(), Names{"tivor.ini"});
    std::filesystem::remove(inWindows("tivor.ini"));
    EXPECT_EQ(told(), Names{});

    // Two changes before the program looks are one piece of news.
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=4\n");
    replaceFileByRename(inWindows("tivor.ini"), "[menu]\nhotKey=5\n");
    EXPECT_EQ(told(), Names{"tivor.ini"});
    EXPECT_EQ(told(), Names{});
}

TEST_F(ChangesByOthersTest, AFileBeingWrittenIsToldOnceItsWriterHasFinished) {
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=1\n");
    readTivorIni();
    int file = ::open(inWindows("tivor.ini").c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "[menu]\nhot", 10), 10);
    EXPECT_EQ(told(), Names{}) << "half a file is no news yet";
    ASSERT_EQ(::write(file, "Key=2\n", 6), 6);
    EXPECT_EQ(told(), Names{});
    ::close(file);
    EXPECT_EQ(told(), Names{"tivor.ini"});
}

TEST_F(ChangesByOthersTest, OurOwnSavesAreNoNews) {
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=1\n");
    readTivorIni();
    for (const char* value : {"2", "3"}) {
        WritePrivateProfileString("menu", "hotKey", value, "tivor.ini");
        profile::flushAll();
        EXPECT_EQ(told(), Names{});
    }
    // Theirs, between two of ours, is.
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=7\n");
    WritePrivateProfileString("menu", "alt", "1", "tivor.ini");
    profile::flushAll();
    EXPECT_EQ(told(), Names{"tivor.ini"});
}

TEST_F(ChangesByOthersTest, NamedAsTheProgramFirstNamedIt) {
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=1\n");
    readTivorIni("TIVOR.INI");
    readTivorIni("tivor.ini");
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=2\n");
    writeFile(inWindows("other.ini"), "[s]\nk=1\n");  // never read: not the program's
    EXPECT_EQ(told(), Names{"TIVOR.INI"});
}

// Through a symbolic link the file lies where notifications cannot vouch for
// it: each call looks at the disk instead, and nothing is told.
TEST_F(ChangesByOthersTest, AFileThroughALinkIsNotTold) {
    writeFile(root_ + "/dotfiles-tivor.ini", "[menu]\nhotKey=1\n");
    std::filesystem::create_symlink(root_ + "/dotfiles-tivor.ini", inWindows("tivor.ini"));
    readTivorIni();
    writeFile(root_ + "/dotfiles-tivor.ini", "[menu]\nhotKey=2\n");
    EXPECT_EQ(told(), Names{});
}
