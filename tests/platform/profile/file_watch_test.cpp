/*
 * Exercises a file watch that reports whether a watched file may have changed since a given change
 * count. Each test starts the watch on a path, takes the count, alters the file or its
 * directories, and then calls look() on the queue before asking unchangedSince(). Notifications
 * only reach the watch through that look. Renames made by the program's own replaceFile are
 * announced to the watch first, so they are not counted as changes. Paths whose changes
 * notifications cannot fully cover are left unwatched.
 */
#include "platform/profile/file_watch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/profile/atomic_file.h"
#include "platform/windows_directory_fixture.h"

namespace {

class FileWatchTest : public WindowsDirectoryTest {
protected:
    void SetUp() override {
        WindowsDirectoryTest::SetUp();
        path_ = inWindows("tivor.ini");
        writeFile(path_, "[s]\nk=1\n");
    }

    // Whether the watch, looking now, still vouches for what it saw at `count`.
    bool quietSince(uint64_t count) {
        // Drains pending notifications first. Without this, events already delivered would not yet
        // be counted.
        queue_.look();
        return watch_.unchangedSince(count);
    }

    // Replaces the file as our own flush does.
    void replaceAsOurFlush(const std::string& text) {
        std::string temporary;
        // The callback given here always returns true. The temporary file's name comes back
        // through the last argument.
        ASSERT_EQ(profile::replaceFile(path_, text, [] { return true; }, &temporary).result,
                  profile::ReplaceResult::Replaced);
        // Tells the watch which rename is its own, so that rename is not taken as an outside
        // change.
        watch_.expectOwnRename(temporary);
    }

    std::string path_;
    profile::ChangeQueue queue_;
    // Declared after queue_, so the queue is built before the watch that takes it and is destroyed
    // after it.
    profile::FileWatch watch_{queue_};
};

TEST_F(FileWatchTest, AnotherProgramsChangeIsNoticed) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"written in place", [&] { writeFile(path_, "[s]\nk=2\n"); }},
        {"replaced by rename", [&] { replaceFileByRename(path_, "[s]\nk=2\n"); }},
        {"deleted", [&] { std::filesystem::remove(path_); }},
        {"another spelling made beside it", [&] { writeFile(inWindows("TIVOR.INI"), ""); }},
        {"made read-only", [&] { ::chmod(path_.c_str(), 0400); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the content and restarts the watch, so each case is judged from a freshly
        // started watch.
        writeFile(path_, "[s]\nk=1\n");
        watch_.start(path_);
        ASSERT_TRUE(watch_.watching());
        uint64_t seen = watch_.changeCount();
        EXPECT_TRUE(quietSince(seen));
        c.change();
        // Every way of changing the file must move the watch off the count taken. This includes
        // creating a name that differs only in case.
        EXPECT_FALSE(quietSince(seen));
    }
}

TEST_F(FileWatchTest, OurOwnFlushIsNoChangeButAWriteRightAfterItIs) {
    watch_.start(path_);
    ASSERT_TRUE(watch_.watching());
    uint64_t seen = watch_.changeCount();
    replaceAsOurFlush("[s]\nk=ours\n");
    EXPECT_TRUE(quietSince(seen));
    // The second flush and a foreign write both land before one look. The expected rename of our
    // own flush must not hide the write that follows it.
    replaceAsOurFlush("[s]\nk=ours again\n");
    writeFile(path_, "[s]\nk=theirs\n");
    EXPECT_FALSE(quietSince(seen)) << "their write came in the same look as our flush";
}

TEST_F(FileWatchTest, ADirectoryOnTheWayReplacedIsNoticed) {
    watch_.start(path_);
    ASSERT_TRUE(watch_.watching());
    uint64_t seen = watch_.changeCount();
    // Moving the root carries the watched directory with it. The path now names a new directory
    // the watch never saw.
    std::filesystem::rename(root_, root_ + ".old");
    std::filesystem::create_directories(windir_);
    writeFile(path_, "[s]\nk=2\n");
    EXPECT_FALSE(quietSince(seen));
    EXPECT_TRUE(watch_.lost()) << "what the path names must be watched anew";
    std::filesystem::remove_all(root_ + ".old");
}

// A directory still held by some program (its current directory, say) goes
// for good only when let go; its name is gone at once.
TEST_F(FileWatchTest, AnEmptyDirectoryRemovedWhileHeldAndMadeAgainIsNoticed) {
    std::filesystem::remove(path_);
    watch_.start(path_);
    ASSERT_TRUE(watch_.watching());
    uint64_t seen = watch_.changeCount();
    // Opening the directory before removing it keeps it held until the close, so its final removal
    // comes only later.
    int held = ::open(windir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    std::filesystem::remove(windir_);
    std::filesystem::create_directory(windir_);
    writeFile(path_, "[s]\nk=2\n");
    EXPECT_FALSE(quietSince(seen));
    ::close(held);
}

TEST_F(FileWatchTest, StaysOffWhereNotificationsCannotVouchForEveryChange) {
    std::filesystem::create_symlink(root_ + "/elsewhere.ini", inWindows("linked.ini"));
    std::filesystem::create_directory_symlink(windir_, root_ + "/windows-link");
    const std::string unwatchable[] = {
        inWindows("linked.ini"),
        root_ + "/windows-link/tivor.ini",
        root_ + "/no-such-directory/tivor.ini",
        "tivor.ini",
    };
    for (const std::string& path : unwatchable) {
        watch_.start(path);
        EXPECT_FALSE(watch_.watching()) << path;
        // An unwatched path vouches for nothing, even at its current count. Callers therefore
        // cannot skip reading the file.
        EXPECT_FALSE(watch_.unchangedSince(watch_.changeCount())) << path;
    }
    // Unlike a missing directory above, a missing file in an existing directory can still be
    // watched.
    watch_.start(inWindows("not-there-yet.ini"));
    EXPECT_TRUE(watch_.watching()) << "a missing file is watched for its arrival";
}

}  // namespace
