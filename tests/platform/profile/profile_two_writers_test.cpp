// Two of our processes writing the same profile files at the same time: every
// key either of them wrote is on disk afterwards, and neither waits for ever
// on the other.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/ini_document.h"
#include "platform/profile/profile.h"
#include "platform/win16.h"
#include "platform/windows_directory_fixture.h"

namespace {

constexpr int kKeys = 300;

// Adds `who`'s keys to tivor.ini and to WIN.INI, saving after each.
void addKeys(const std::string& who) {
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = who + std::to_string(i);
        WritePrivateProfileString("keys", key.c_str(), who.c_str(), "tivor.ini");
        WriteProfileString("keys", key.c_str(), who.c_str());
        profile::flushAll();
    }
}

class ProfileTwoWritersTest : public WindowsDirectoryTest {
protected:
    // The keys of `who` that the file on disk lacks.
    std::vector<std::string> missingKeys(const std::string& file, const std::string& who) {
        profile::IniDocument document = profile::IniDocument::parse(readFile(inWindows(file)));
        std::vector<std::string> missing;
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = who + std::to_string(i);
            if (document.value("keys", key) != std::optional<std::string_view>(who))
                missing.push_back(key);
        }
        return missing;
    }
};

TEST_F(ProfileTwoWritersTest, NeitherLosesTheOthersKeys) {
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=1\n");
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(start[1]);
        char go;
        if (::read(start[0], &go, 1) != 0) ::_exit(2);
        addKeys("child");
        profile::forgetAll();
        ::_exit(0);
    }
    ::close(start[0]);
    // Closing our end starts the child, so both write at once.
    ::close(start[1]);
    addKeys("parent");
    // Both end as a program does, saving what is left.
    profile::forgetAll();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    for (const char* file : {"tivor.ini", "win.ini"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(missingKeys(file, "parent"), std::vector<std::string>{});
        EXPECT_EQ(missingKeys(file, "child"), std::vector<std::string>{});
    }
    EXPECT_EQ(profile::IniDocument::parse(readFile(inWindows("tivor.ini"))).value("menu", "hotKey"),
              std::optional<std::string_view>("1"));
    // The lock leaves nothing in the directory.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(windir_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"tivor.ini", "win.ini"}));
}

// A process that took the lock and hangs holds up our save only for a while.
TEST_F(ProfileTwoWritersTest, ALockHeldForEverIsNotWaitedFor) {
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        int directory = ::open(windir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        char locked = ::flock(directory, LOCK_EX) == 0 ? 1 : 0;
        if (::write(held[1], &locked, 1) != 1) ::_exit(2);
        for (;;) ::pause();
    }
    ::close(held[1]);
    char locked = 0;
    ASSERT_EQ(::read(held[0], &locked, 1), 1);
    ::close(held[0]);
    ASSERT_EQ(locked, 1);

    WritePrivateProfileString("menu", "hotKey", "113", "tivor.ini");
    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")), "[menu]\nhotKey=113\n");

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
}

}  // namespace
