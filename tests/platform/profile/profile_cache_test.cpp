/*
 * Checks how the profile cache keeps in step with files that other programs change in place, by
 * rename, by delete and re-create, or through a symbolic link. Such changes are seen at the next
 * call, and our pending writes are laid over them when a flush merges into the file as it then
 * stands. Writes reach the disk only at flushAll or forgetAll, through a temporary file that
 * replaces the old one while keeping links and permissions. A failed save leaves the old file
 * whole. Forked children check that a child leaves the parent's news of a change alone, and that a
 * size limit makes a flush fail with EFBIG on standard error.
 */
#include "platform/profile/profile_cache.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/profile/file_snapshot.h"
#include "platform/win16.h"
#include "platform/windows_directory_fixture.h"
#include "support/captured_errors.h"

namespace {

class ProfileCacheTest : public WindowsDirectoryTest {
protected:
    // The default (none) tells a missing key apart from an empty value.
    std::string read(const char* section, const char* key, const char* file = "tivor.ini") {
        char buffer[256];
        GetPrivateProfileString(section, key, "(none)", buffer, sizeof buffer, file);
        return buffer;
    }
};

// How another program changes tivor.ini.  Through a link, the file lies
// outside the Windows directory, where its changes are seen by a look at the
// disk at every call rather than by change notifications.
enum class OtherWriter { InPlace, ByRename, DeletedAndRecreated, ThroughALink };

const char* nameOf(OtherWriter writer) {
    switch (writer) {
        case OtherWriter::InPlace: return "InPlace";
        case OtherWriter::ByRename: return "ByRename";
        case OtherWriter::DeletedAndRecreated: return "DeletedAndRecreated";
        case OtherWriter::ThroughALink: return "ThroughALink";
    }
    return "";
}

// gtest looks up PrintTo to show the parameter in failure messages.
void PrintTo(OtherWriter writer, std::ostream* os) { *os << nameOf(writer); }

class ExternalEditTest : public ProfileCacheTest,
                         public ::testing::WithParamInterface<OtherWriter> {
protected:
    void SetUp() override {
        ProfileCacheTest::SetUp();
        // For ThroughALink the Windows directory's tivor.ini becomes a symbolic link to a file in
        // the root, made before the test body writes anything.
        if (GetParam() == OtherWriter::ThroughALink)
            std::filesystem::create_symlink(linkTarget(), inWindows("tivor.ini"));
    }

    std::string linkTarget() const { return root_ + "/dotfiles-tivor.ini"; }

    // DeletedAndRecreated removes the file first so that a new file takes its place. ThroughALink
    // rewrites the link's target and leaves the link as it is.
    void otherProgramWrites(const std::string& bytes) {
        std::string path = inWindows("tivor.ini");
        switch (GetParam()) {
            case OtherWriter::InPlace: writeFile(path, bytes); break;
            case OtherWriter::ByRename: replaceFileByRename(path, bytes); break;
            case OtherWriter::DeletedAndRecreated:
                std::filesystem::remove(path);
                writeFile(path, bytes);
                break;
            case OtherWriter::ThroughALink: writeFile(linkTarget(), bytes); break;
        }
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
    // With the file gone the section is missing, so the default shows.
    std::filesystem::remove(inWindows("tivor.ini"));
    EXPECT_EQ(read("menu", "hotKey"), "(none)");
}

TEST_P(ExternalEditTest, MadeBeforeOurFlushSurvivesAlongsideOurWrite) {
    writeFile(inWindows("tivor.ini"), "[icon]\ncaption=Mine\n[menu]\nhotKey=1\n");
    EXPECT_EQ(read("menu", "hotKey"), "1");
    WritePrivateProfileString("menu", "hotKey", "113", "tivor.ini");
    WritePrivateProfileString("menu", "alt", "1", "tivor.ini");
    otherProgramWrites("[icon]\ncaption=Theirs\n[menu]\nhotKey=1\n[Other]\nx=1\n");

    // The flush merges into their version. Their caption and [Other] stay, our hotKey replaces
    // theirs, and alt is appended to [menu].
    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")),
              "[icon]\ncaption=Theirs\n[menu]\nhotKey=113\nalt=1\n[Other]\nx=1\n");
    EXPECT_EQ(read("icon", "caption"), "Theirs");
    EXPECT_EQ(read("menu", "hotKey"), "113");
}

TEST_P(ExternalEditTest, IsSeenBeforeOurFlushUnderOurWrite) {
    writeFile(inWindows("tivor.ini"), "[icon]\ncaption=Mine\n");
    WritePrivateProfileString("icon", "x", "5", "tivor.ini");
    // Even before a flush, reads see their caption, while our pending x=5 still hides their x=1.
    otherProgramWrites("[icon]\ncaption=Theirs\nx=1\n");
    EXPECT_EQ(read("icon", "caption"), "Theirs");
    EXPECT_EQ(read("icon", "x"), "5");
}

TEST_P(ExternalEditTest, IsSeenRightAfterOurOwnFlush) {
    writeFile(inWindows("tivor.ini"), "[menu]\nhotKey=1\n");
    WritePrivateProfileString("menu", "hotKey", "2", "tivor.ini");
    // The file now holds our own save, which must not hide the other program's write that follows.
    profile::flushAll();
    EXPECT_EQ(read("menu", "hotKey"), "2");
    otherProgramWrites("[menu]\nhotKey=3\n");
    EXPECT_EQ(read("menu", "hotKey"), "3");
    // Theirs before we looked again: both changes are news at the same call.
    WritePrivateProfileString("menu", "hotKey", "4", "tivor.ini");
    profile::flushAll();
    otherProgramWrites("[menu]\nhotKey=5\n");
    EXPECT_EQ(read("menu", "hotKey"), "5");
}

INSTANTIATE_TEST_SUITE_P(OtherPrograms, ExternalEditTest,
                         ::testing::Values(OtherWriter::InPlace, OtherWriter::ByRename,
                                           OtherWriter::DeletedAndRecreated,
                                           OtherWriter::ThroughALink),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

// First the Windows directory, then the root above it, is renamed away and the path re-created
// with a new file. Each time the next read must give the new version: 2, then 3.
TEST_F(ProfileCacheTest, ADirectoryOnTheWayReplacedIsSeenAtTheNextCall) {
    int version = 1;
    writeFile(inWindows("tivor.ini"), "[s]\nk=1\n");
    for (const std::string& directory : {windir_, root_}) {
        SCOPED_TRACE(directory);
        EXPECT_EQ(read("s", "k"), std::to_string(version));
        std::filesystem::rename(directory, directory + ".old");
        std::filesystem::create_directories(windir_);
        writeFile(inWindows("tivor.ini"), "[s]\nk=" + std::to_string(++version) + "\n");
        EXPECT_EQ(read("s", "k"), std::to_string(version));
        std::filesystem::remove_all(directory + ".old");
    }
}

// The two files differ only in case. Asking for TIVOR.INI takes the exact spelling while it exists
// and the lower-case file otherwise, and asking for tivor.ini keeps the lower-case file
// throughout.
TEST_F(ProfileCacheTest, ANewSpellingThatMatchesBetterIsSeenAtTheNextCall) {
    writeFile(inWindows("tivor.ini"), "[s]\nk=lower\n");
    EXPECT_EQ(read("s", "k", "TIVOR.INI"), "lower");
    writeFile(inWindows("TIVOR.INI"), "[s]\nk=upper\n");
    EXPECT_EQ(read("s", "k", "TIVOR.INI"), "upper") << "the exact spelling comes first";
    EXPECT_EQ(read("s", "k", "tivor.ini"), "lower");
    std::filesystem::remove(inWindows("TIVOR.INI"));
    EXPECT_EQ(read("s", "k", "TIVOR.INI"), "lower");
}

// A child after fork shares its parent's notifications until it makes its own:
// reading the shared ones would take them from the parent.
TEST_F(ProfileCacheTest, AChildsCallsLeaveTheParentItsNewsOfAChange) {
    writeFile(inWindows("tivor.ini"), "[s]\nk=1\n");
    EXPECT_EQ(read("s", "k"), "1");
    writeFile(inWindows("tivor.ini"), "[s]\nk=2\n");
    // The change to 2 happens before the fork, so parent and child both hold it as news.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The exit status reports whether the child saw 2. _exit skips exit handlers and stdio
    // flushing that belong to the parent's test run.
    if (child == 0) ::_exit(read("s", "k") == "2" ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Read after the child's calls, the parent must still see 2.
    EXPECT_EQ(read("s", "k"), "2");
}

// The kernel queues only so many notifications, then drops the rest with a
// note that it did.
TEST_F(ProfileCacheTest, AChangeDroppedFromAFullQueueIsStillSeen) {
    long limit = 0;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> limit;
    // An unreadable limit leaves 0, and a very large one would make the loop long.
    if (limit <= 0 || limit > 200000) GTEST_SKIP() << "queue limit " << limit;
    writeFile(inWindows("tivor.ini"), "[s]\nk=1\n");
    EXPECT_EQ(read("s", "k"), "1");
    // Writes to two files in turn, so that no two notifications in a row are
    // alike (the kernel would fold them into one).
    int a = ::open(inWindows("noise-a").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    int b = ::open(inWindows("noise-b").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // limit / 2 + 1 rounds of two writes make limit + 2 writes, more than the queue holds. For
    // example, a limit of 16384 gives 8193 rounds.
    for (long i = 0; i <= limit / 2; ++i) ASSERT_EQ(::write(a, "a", 1) + ::write(b, "b", 1), 2);
    ::close(a);
    ::close(b);
    writeFile(inWindows("tivor.ini"), "[s]\nk=2\n");
    // This write's notification may be dropped with the rest, yet the read must give 2.
    EXPECT_EQ(read("s", "k"), "2");
}

TEST_F(ProfileCacheTest, WritesReachTheDiskOnlyAtAFlush) {
    WritePrivateProfileString("menu", "x", "10", "tivor.ini");
    // Until the flush the file does not exist, yet reads already return the write.
    EXPECT_FALSE(std::filesystem::exists(inWindows("tivor.ini")));
    EXPECT_EQ(read("menu", "x"), "10");
    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")), "[menu]\nx=10\n");
    WritePrivateProfileString("menu", "y", "20", "tivor.ini");
    profile::forgetAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")), "[menu]\nx=10\ny=20\n") << "forgetting flushes first";
}

TEST_F(ProfileCacheTest, FlushCreatesAMissingWindowsDirectory) {
    std::string nested = root_ + "/not/there/yet";
    // The new Windows directory does not exist yet. The flush creates it and its parents, and a
    // rename into it afterwards is still seen.
    kernel::setWindowsDirectory(nested);
    WritePrivateProfileString("menu", "x", "10", "tivor.ini");
    profile::flushAll();
    EXPECT_EQ(readFile(nested + "/tivor.ini"), "[menu]\nx=10\n");
    replaceFileByRename(nested + "/tivor.ini", "[menu]\nx=11\n");
    EXPECT_EQ(read("menu", "x"), "11") << "changes in the new directory are seen";
}

TEST_F(ProfileCacheTest, ReplacingKeepsPermissionsAndLinks) {
    std::string real = root_ + "/dotfiles-tivor.ini";
    writeFile(real, "[s]\nk=1\n");
    ::chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, inWindows("tivor.ini"));

    // The flush replaces the file the link names, not the link, and the replacement keeps the 0640
    // mode.
    WritePrivateProfileString("s", "k", "2", "tivor.ini");
    profile::flushAll();

    EXPECT_TRUE(std::filesystem::is_symlink(inWindows("tivor.ini")));
    EXPECT_EQ(readFile(real), "[s]\nk=2\n");
    struct stat status {};
    ASSERT_EQ(::stat(real.c_str(), &status), 0);
    // The mask 07777 keeps the permission, set-id and sticky bits and drops the file type.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(ProfileCacheTest, AFileTooLargeToReadIsNeverReplaced) {
    // The text is kMaxProfileBytes plus 7 bytes, more than the cache will read.
    std::string huge = "[s]\nk=" + std::string(profile::kMaxProfileBytes, 'x') + "\n";
    writeFile(inWindows("tivor.ini"), huge);
    testing_support::CapturedErrors errors(root_ + "/errors");
    EXPECT_EQ(WritePrivateProfileString("s", "new", "1", "tivor.ini"), TRUE);
    profile::flushAll();
    // The second flush tries again but prints nothing more, so the captured errors hold a single
    // EFBIG line.
    profile::flushAll();
    EXPECT_EQ(std::filesystem::file_size(inWindows("tivor.ini")), huge.size());
    EXPECT_EQ(errors.lines(), std::vector<std::string>{couldNotSave(inWindows("tivor.ini"), EFBIG)});
    // Our write was kept: once the file is gone, it is saved.
    std::filesystem::remove(inWindows("tivor.ini"));
    // With the file gone, the pending write is saved alone, without the contents that were never
    // read.
    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")), "[s]\nnew=1\n");
}

// A flush that cannot write its temporary file (here: over the size limit of
// the process) leaves the old file as it was and no temporary behind, and says
// so on standard error.
TEST_F(ProfileCacheTest, AFailedFlushLeavesTheOldFileIntact) {
    const std::string original = "[icon]\ncaption=Before\n";
    writeFile(inWindows("tivor.ini"), original);
    // A pipe, which the size limit leaves alone.
    int errors[2];
    ASSERT_EQ(::pipe(errors), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(errors[1], 2);
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, writing past the 16-byte limit fails with EFBIG instead of killing
        // the child. The 22-byte file already there is only read.
        struct rlimit limit {16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        WritePrivateProfileString("icon", "caption", std::string(200, 'A').c_str(), "tivor.ini");
        profile::flushAll();
        char buffer[8];
        // An 8-byte buffer takes 7 of the 200 A's held in memory.
        GetPrivateProfileString("icon", "caption", "", buffer, sizeof buffer, "tivor.ini");
        // The write is still ours to see in memory.
        ::_exit(std::string(buffer) == "AAAAAAA" ? 0 : 1);
    }
    ::close(errors[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(inWindows("tivor.ini")), original);
    // Only tivor.ini may remain; a leftover temporary would show as a second entry.
    for (const auto& entry : std::filesystem::directory_iterator(windir_))
        EXPECT_EQ(entry.path().filename(), "tivor.ini");
    std::string printed;
    char chunk[512];
    // The parent closed its write end, so read returns 0 once the exited child's end is closed as
    // well.
    for (ssize_t got; (got = ::read(errors[0], chunk, sizeof chunk)) > 0;)
        printed.append(chunk, static_cast<std::size_t>(got));
    ::close(errors[0]);
    EXPECT_EQ(testing_support::linesOf(printed),
              std::vector<std::string>{couldNotSave(inWindows("tivor.ini"), EFBIG)});
}

}  // namespace
