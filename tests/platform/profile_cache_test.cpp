/*
 * Tests how profile reads and writes meet the file on disk. Reads through GetPrivateProfileString
 * see another program's edit at the next call, whether it rewrote the file in place or renamed a
 * new one over it. Our writes stay in memory and show through later reads until profile::flushAll
 * or forgetAll. At that point they are merged into the file as it then is on disk. A flush keeps
 * permissions and symbolic links and creates a missing Windows directory. It never replaces a file
 * too large to read, and a flush that fails leaves the old file and no temporary behind.
 */
#include "platform/profile/profile_cache.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/profile/file_snapshot.h"
#include "platform/win16.h"
#include "platform/windows_directory_fixture.h"

namespace {

// Gives "(none)" for a missing key, so an absent key and an empty value can be told apart.
class ProfileCacheTest : public WindowsDirectoryTest {
protected:
    std::string read(const char* section, const char* key) {
        char buffer[256];
        GetPrivateProfileString(section, key, "(none)", buffer, sizeof buffer, "tivor.ini");
        return buffer;
    }
};

// An in-place write keeps the file's identity, while a rename puts a new file under the same name;
// the cache must notice both.
enum class OtherWriter { InPlace, ByRename };

void PrintTo(OtherWriter writer, std::ostream* os) {
    *os << (writer == OtherWriter::InPlace ? "in place" : "by rename");
}

class ExternalEditTest : public ProfileCacheTest,
                         public ::testing::WithParamInterface<OtherWriter> {
protected:
    void otherProgramWrites(const std::string& bytes) {
        if (GetParam() == OtherWriter::InPlace)
            writeFile(inWindows("tivor.ini"), bytes);
        else
            replaceFileByRename(inWindows("tivor.ini"), bytes);
    }
};

TEST_P(ExternalEditTest, IsSeenAtTheNextCall) {
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=1\n");
    EXPECT_EQ(read("menu", "hotKey"), "1");
    // The same size, straight after: only the contents tell the versions apart.
    otherProgramWrites("[menu]\nhotKey=2\n");
    EXPECT_EQ(read("menu", "hotKey"), "2");
    otherProgramWrites("[menu]\nhotKey=112\nshft=1\n");
    EXPECT_EQ(read("menu", "hotKey"), "112");
    EXPECT_EQ(read("menu", "shft"), "1");
    // Once the file is gone, reads fall back to the default.
    std::filesystem::remove(inWindows("tivor.ini"));
    EXPECT_EQ(read("menu", "hotKey"), "(none)");
}

// Their caption and their [Other] section survive our flush. Our hotKey overrides theirs, and our
// new key alt follows hotKey in [menu].
TEST_P(ExternalEditTest, MadeBeforeOurFlushSurvivesAlongsideOurWrite) {
    writeFile(inWindows("tivor.ini"), "[icon]\ncaption=Mine\n[menu]\nhotKey=1\n");
    EXPECT_EQ(read("menu", "hotKey"), "1");
    WritePrivateProfileString("menu", "hotKey", "113", "tivor.ini");
    WritePrivateProfileString("menu", "alt", "1", "tivor.ini");
    otherProgramWrites("[icon]\ncaption=Theirs\n[menu]\nhotKey=1\n[Other]\nx=1\n");

    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")),
              "[icon]\ncaption=Theirs\n[menu]\nhotKey=113\nalt=1\n[Other]\nx=1\n");
    EXPECT_EQ(read("icon", "caption"), "Theirs");
    EXPECT_EQ(read("menu", "hotKey"), "113");
}

// Before any flush, a read combines the new disk contents with our pending write: their caption,
// our x.
TEST_P(ExternalEditTest, IsSeenBeforeOurFlushUnderOurWrite) {
    writeFile(inWindows("tivor.ini"), "[icon]\ncaption=Mine\n");
    WritePrivateProfileString("icon", "x", "5", "tivor.ini");
    otherProgramWrites("[icon]\ncaption=Theirs\nx=1\n");
    EXPECT_EQ(read("icon", "caption"), "Theirs");
    EXPECT_EQ(read("icon", "x"), "5");
}

INSTANTIATE_TEST_SUITE_P(OtherPrograms, ExternalEditTest,
                         ::testing::Values(OtherWriter::InPlace, OtherWriter::ByRename),
                         [](const auto& info) {
                             return info.param == OtherWriter::InPlace ? "InPlace" : "ByRename";
                         });

// No file exists before the flush, although the read already returns the value.
TEST_F(ProfileCacheTest, WritesReachTheDiskOnlyAtAFlush) {
    WritePrivateProfileString("menu", "x", "10", "tivor.ini");
    EXPECT_FALSE(std::filesystem::exists(inWindows("tivor.ini")));
    EXPECT_EQ(read("menu", "x"), "10");
    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")), "[menu]\nx=10\n");
    WritePrivateProfileString("menu", "y", "20", "tivor.ini");
    profile::forgetAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")), "[menu]\nx=10\ny=20\n") << "forgetting flushes first";
}

// setWindowsDirectory points at a path of three levels that do not exist yet.
TEST_F(ProfileCacheTest, FlushCreatesAMissingWindowsDirectory) {
    std::string nested = root_ + "/not/there/yet";
    kernel::setWindowsDirectory(nested);
    WritePrivateProfileString("menu", "x", "10", "tivor.ini");
    profile::flushAll();
    EXPECT_EQ(readFile(nested + "/tivor.ini"), "[menu]\nx=10\n");
}

// The flush must write through the link into `real` and keep its mode 0640; the mask 07777 drops
// the file-type bits that stat reports.
TEST_F(ProfileCacheTest, ReplacingKeepsPermissionsAndLinks) {
    std::string real = root_ + "/dotfiles-tivor.ini";
    writeFile(real, "[s]\nk=1\n");
    ::chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, inWindows("tivor.ini"));

    WritePrivateProfileString("s", "k", "2", "tivor.ini");
    profile::flushAll();

    EXPECT_TRUE(std::filesystem::is_symlink(inWindows("tivor.ini")));
    EXPECT_EQ(readFile(real), "[s]\nk=2\n");
    struct stat status {};
    ASSERT_EQ(::stat(real.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// The value alone is kProfileBytes long, so the file is over the readable limit. The write is
// still accepted, but the file's size must not change.
TEST_F(ProfileCacheTest, AFileTooLargeToReadIsNeverReplaced) {
    std::string huge = "[s]\nk=" + std::string(profile::kMaxProfileBytes, 'x') + "\n";
    writeFile(inWindows("tivor.ini"), huge);
    EXPECT_EQ(WritePrivateProfileString("s", "new", "1", "tivor.ini"), TRUE);
    profile::flushAll();
    EXPECT_EQ(std::filesystem::file_size(inWindows("tivor.ini")), huge.size());
}

// A flush that cannot write its temporary file (here: over the size limit of
// the process) leaves the old file as it was and no temporary behind.
TEST_F(ProfileCacheTest, AFailedFlushLeavesTheOldFileIntact) {
    const std::string original = "[icon]\ncaption=Before\n";
    writeFile(inWindows("tivor.ini"), original);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limits are set in a child process so the test process keeps its own limits.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With 16 bytes allowed, the new text with its 200-character caption cannot be written.
        struct rlimit limit {16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        WritePrivateProfileString("icon", "caption", std::string(200, 'A').c_str(), "tivor.ini");
        profile::flushAll();
        // With 8 bytes, the read returns at most 7 characters plus the terminator, hence the seven
        // A's checked below.
        char buffer[8];
        GetPrivateProfileString("icon", "caption", "", buffer, sizeof buffer, "tivor.ini");
        // The write is still ours to see in memory.
        ::_exit(std::string(buffer) == "AAAAAAA" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(inWindows("tivor.ini")), original);
    // Every entry must be tivor.ini, so a leftover temporary file fails here.
    for (const auto& entry : std::filesystem::directory_iterator(windir_))
        EXPECT_EQ(entry.path().filename(), "tivor.ini");
}

}  // namespace
