// A machine for the Open dialog: a fresh Windows directory whose SYSTEM.INI maps
// drive C to a folder of a few documents, and the current directory put back
// after each test.
#pragma once

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "platform/windows_directory_fixture.h"

class OpenDialogMachine : public WindowsDirectoryTest {
protected:
    void SetUp() override {
        WindowsDirectoryTest::SetUp();
        char here[PATH_MAX];
        ASSERT_NE(::getcwd(here, sizeof here), nullptr);
        savedDirectory_ = here;
        driveC_ = root_ + "/drive-c";
        std::filesystem::create_directories(driveC_ + "/Docs/Old");
        std::filesystem::create_directories(driveC_ + "/games");
        writeFile(driveC_ + "/Docs/Letter.TXT", "dear");
        writeFile(driveC_ + "/Docs/notes.txt", "notes");
        writeFile(driveC_ + "/Docs/Budget.doc", "money");
        writeFile(driveC_ + "/Docs/README", "read me");
        writeFile(driveC_ + "/Docs/.hidden.txt", "");
        writeFile(driveC_ + "/Docs/Old/Draft.txt", "draft");
        writeFile(driveC_ + "/games/Chess.exe", "");
        writeFile(driveC_ + "/autoexec.bat", "");
        // Drive D's mapping is no Linux directory anyone could stand in.
        writeFile(inWindows("system.ini"), "[tivor]\ndrive.C=" + driveC_ + "\ndrive.D=relative/dir\n");
    }

    void TearDown() override {
        ASSERT_EQ(::chdir(savedDirectory_.c_str()), 0);
        WindowsDirectoryTest::TearDown();
    }

    static std::string currentDirectory() {
        char here[PATH_MAX];
        return ::getcwd(here, sizeof here) ? here : "";
    }

    void enter(const std::string& linuxDirectory) const {
        ASSERT_EQ(::chdir(linuxDirectory.c_str()), 0) << linuxDirectory;
    }

    std::string savedDirectory_;
    std::string driveC_;
};
