// A program killed while it writes its settings must leave a whole file: the
// old version or the new one, never a mix, never an empty file.  Another
// program reading the file meanwhile must likewise only ever see whole files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile/atomic_file.h"
#include "platform/profile/ini_document.h"
#include "platform/profile/profile_cache.h"
#include "platform/win16.h"
#include "platform/windows_directory_fixture.h"

namespace {

const std::string kPadding(64 * 1024, 'p');

class ProfileCrashTest : public WindowsDirectoryTest {
protected:
    // Whole means: n and check agree, and the padding between them belongs to
    // the same write.  Returns n.
    ::testing::AssertionResult isWhole(int& n) {
        std::string text = readFile(inWindows("tivor.ini"));
        profile::IniDocument file = profile::IniDocument::parse(text);
        auto number = file.value("state", "n");
        auto check = file.value("state", "check");
        auto padding = file.value("state", "padding");
        if (!number || !check || *number != *check)
            return ::testing::AssertionFailure() << "torn file of " << text.size() << " bytes";
        n = std::stoi(std::string(*number));
        if (n > 0 && (!padding || *padding != kPadding + std::string(*number)))
            return ::testing::AssertionFailure() << "padding from another write, n=" << n;
        return ::testing::AssertionSuccess();
    }
};

// Writes n and check, always equal, with a long value between them so that a
// torn file would show, and reports each finished flush on `progress`.
[[noreturn]] void writeForever(int progress) {
    for (int i = 1;; ++i) {
        const std::string number = std::to_string(i);
        WritePrivateProfileString("state", "n", number.c_str(), "tivor.ini");
        WritePrivateProfileString("state", "padding", (kPadding + number).c_str(), "tivor.ini");
        WritePrivateProfileString("state", "check", number.c_str(), "tivor.ini");
        profile::flushAll();
        char done = 1;
        if (::write(progress, &done, 1) != 1) ::_exit(2);
    }
}

TEST_F(ProfileCrashTest, KillingTheWriterNeverLeavesATornFile) {
    for (int flushesBeforeKill : {0, 1, 2, 3, 5, 8, 13, 21, 34, 55}) {
        SCOPED_TRACE("killed after " + std::to_string(flushesBeforeKill) + " flushes");
        writeFile(inWindows("tivor.ini"), "[state]\nn=0\ncheck=0\n");
        profile::forgetAll();

        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            writeForever(pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);

        // Look at the file as another program would, while the writer runs.
        int flushes = 0;
        int n = 0;
        bool whole = true;
        while (whole && flushes < flushesBeforeKill) {
            char done[64];
            ssize_t got = ::read(pipeEnds[0], done, sizeof done);
            if (got > 0) flushes += static_cast<int>(got);
            whole = isWhole(n);
            EXPECT_TRUE(whole);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeEnds[0]);
        EXPECT_TRUE(WIFSIGNALED(status));

        ASSERT_TRUE(isWhole(n));
        EXPECT_GE(n, flushesBeforeKill);
        for (const auto& entry : std::filesystem::directory_iterator(windir_)) {
            std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "tivor.ini" || profile::isTemporaryFor(name, "tivor.ini"))
                << "left behind: " << name;
        }
    }
}

}  // namespace

namespace {

// The number of a process that has ended.
pid_t endedProcess() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

// A writer killed in the middle of a save leaves its temporary file; the next
// save of the file clears away those whose writer has ended, and only those.
TEST_F(ProfileCrashTest, TemporariesOfKilledWritersGoAtTheNextSave) {
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getpid());
    struct Left {
        std::string name;
        bool old;
        bool stays;
    };
    const std::vector<Left> left = {
        {".tivor.ini.tmp." + dead + ".1", true, false},
        {".tivor.ini.tmp." + dead + ".2", false, true},   // may be another namespace's, at work
        {".tivor.ini.tmp." + alive + ".7", true, true},   // its writer still runs
        {".win.ini.tmp." + dead + ".1", true, true},      // another file's
        {".tivor.ini.tmp.notanumber.1", true, true},
    };
    for (const Left& file : left) {
        writeFile(inWindows(file.name), "half a save");
        if (file.old) std::filesystem::last_write_time(inWindows(file.name), longAgo);
    }
    WritePrivateProfileString("state", "n", "1", "tivor.ini");
    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")), "[state]\nn=1\n");
    for (const Left& file : left)
        EXPECT_EQ(std::filesystem::exists(inWindows(file.name)), file.stays) << file.name;
}
