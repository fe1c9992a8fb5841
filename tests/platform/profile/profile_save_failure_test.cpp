// Settings that cannot be saved: a full disk, a read-only file or directory, a
// link whose target cannot be replaced.  The old file stays as it was, the
// program goes on and reads our writes from memory, and the user is told in
// one line, once until a save succeeds again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/profile/profile.h"
#include "platform/win16.h"
#include "platform/windows_directory_fixture.h"
#include "support/captured_errors.h"
#include "support/private_mounts.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CapturedErrors;
using testing_support::enterPrivateMounts;
using testing_support::linesOf;

const std::string kOriginal = "[icon]\ncaption=Before\n";

class SaveFailureTest : public WindowsDirectoryTest {
protected:
    static constexpr int kCannotMount = 77;

    std::string read(const char* section, const char* key) {
        char buffer[256];
        GetPrivateProfileString(section, key, "(none)", buffer, sizeof buffer, "tivor.ini");
        return buffer;
    }

    // The names in a directory, sorted: a temporary left behind shows here.
    static std::string entries(const std::string& directory) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string list;
        for (const std::string& name : names) list += (list.empty() ? "" : " ") + name;
        return list;
    }

    // Runs `scenario` in a child process with mounts of its own and its
    // standard error in errorsPath(); false when no such mounts can be had
    // here, or the scenario could not mount what it needs.
    bool runWithOwnMounts(const std::function<int()>& scenario) {
        std::fflush(stderr);
        pid_t child = ::fork();
        if (child < 0) return false;
        if (child == 0) {
            int errors = ::open(errorsPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            ::dup2(errors, 2);
            ::_exit(enterPrivateMounts() ? scenario() : kCannotMount);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the child did not end by itself";
        return WIFEXITED(status) && WEXITSTATUS(status) != kCannotMount;
    }

    std::string errorsPath() const { return root_ + "/errors"; }

    // What the child saw, kept outside its mounts for the test to check.
    void note(const std::string& name, const std::string& text) const {
        writeFile(root_ + "/seen-" + name, text);
    }
    std::string seen(const std::string& name) const { return readFile(root_ + "/seen-" + name); }
};

TEST_F(SaveFailureTest, AFullDiskKeepsTheOldFileAndIsToldOnceEachTimeItFills) {
    const std::string filler = inWindows("filler");
    bool ran = runWithOwnMounts([&] {
        if (!testing_support::mountSmallDisk(windir_, 64 * 1024)) return kCannotMount;
        writeFile(inWindows("tivor.ini"), kOriginal);
        if (!testing_support::fillDisk(filler)) return kCannotMount;

        WritePrivateProfileString("icon", "caption", "After", "tivor.ini");
        for (int i = 0; i < 3; ++i) profile::flushAll();
        WritePrivateProfileString("icon", "x", "12", "tivor.ini");
        // The program's own request to save at once fails the same way.
        WritePrivateProfileString(nullptr, nullptr, nullptr, "tivor.ini");
        profile::flushAll();
        note("full", readFile(inWindows("tivor.ini")));
        note("full-entries", entries(windir_));
        note("full-read", read("icon", "caption") + " " + read("icon", "x"));

        fs::remove(filler);
        profile::flushAll();
        note("room", readFile(inWindows("tivor.ini")));

        if (!testing_support::fillDisk(filler)) return kCannotMount;
        WritePrivateProfileString("icon", "y", "3", "tivor.ini");
        for (int i = 0; i < 3; ++i) profile::flushAll();
        note("full-again", readFile(inWindows("tivor.ini")));
        note("full-again-read", read("icon", "y"));
        return 0;
    });
    if (!ran) GTEST_SKIP() << "no mount namespace here, so no small file system to fill";

    EXPECT_EQ(seen("full"), kOriginal);
    EXPECT_EQ(seen("full-entries"), "filler tivor.ini");
    EXPECT_EQ(seen("full-read"), "After 12");
    EXPECT_EQ(seen("room"), "[icon]\ncaption=After\nx=12\n");
    EXPECT_EQ(seen("full-again"), "[icon]\ncaption=After\nx=12\n");
    EXPECT_EQ(seen("full-again-read"), "3");
    const std::string line = couldNotSave(inWindows("tivor.ini"), ENOSPC);
    EXPECT_EQ(linesOf(readFile(errorsPath())), (std::vector<std::string>{line, line}));
}

TEST_F(SaveFailureTest, AReadOnlyDirectoryKeepsTheOldFileAndIsToldOnce) {
    writeFile(inWindows("tivor.ini"), kOriginal);
    bool ran = runWithOwnMounts([&] {
        if (!testing_support::mountReadOnly(windir_)) return kCannotMount;
        WritePrivateProfileString("icon", "caption", "After", "tivor.ini");
        for (int i = 0; i < 3; ++i) profile::flushAll();
        note("read-only", readFile(inWindows("tivor.ini")));
        note("read-only-read", read("icon", "caption"));
        if (!testing_support::unmount(windir_)) return 1;
        profile::flushAll();
        return 0;
    });
    if (!ran) GTEST_SKIP() << "no mount namespace here, so no read-only directory for root";

    EXPECT_EQ(seen("read-only"), kOriginal);
    EXPECT_EQ(seen("read-only-read"), "After");
    EXPECT_EQ(readFile(inWindows("tivor.ini")), "[icon]\ncaption=After\n")
        << "saved once the directory is writable again";
    EXPECT_EQ(entries(windir_), "tivor.ini");
    EXPECT_EQ(linesOf(readFile(errorsPath())),
              std::vector<std::string>{couldNotSave(inWindows("tivor.ini"), EROFS)});
}

// The DOS read-only attribute is the owner's write permission.  Replacing the
// file by a rename would pass it by (and root passes by every permission), so
// the save itself refuses.
TEST_F(SaveFailureTest, AReadOnlyFileIsNotReplacedAndIsToldOnce) {
    writeFile(inWindows("tivor.ini"), kOriginal);
    ASSERT_EQ(FileSetAttributes("tivor.ini", ATTR_READONLY), 0);
    CapturedErrors errors(root_ + "/errors");

    WritePrivateProfileString("icon", "caption", "After", "tivor.ini");
    for (int i = 0; i < 3; ++i) profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")), kOriginal);
    EXPECT_EQ(read("icon", "caption"), "After");
    EXPECT_EQ(FileGetAttributes("tivor.ini") & ATTR_READONLY, ATTR_READONLY);

    ASSERT_EQ(FileSetAttributes("tivor.ini", 0), 0);
    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")), "[icon]\ncaption=After\n");
    EXPECT_EQ(entries(windir_), "tivor.ini");
    EXPECT_EQ(errors.lines(), std::vector<std::string>{couldNotSave(inWindows("tivor.ini"), EACCES)});
}

// Users keep their settings among their dotfiles and link them in: a save
// writes the file the link leads to, and the link stays.
enum class Link { Absolute, Relative, ThroughAnotherLink, ToAFileNotYetThere };

const char* nameOf(Link link) {
    switch (link) {
        case Link::Absolute: return "Absolute";
        case Link::Relative: return "Relative";
        case Link::ThroughAnotherLink: return "ThroughAnotherLink";
        case Link::ToAFileNotYetThere: return "ToAFileNotYetThere";
    }
    return "";
}

void PrintTo(Link link, std::ostream* os) { *os << nameOf(link); }

class LinkedSaveTest : public SaveFailureTest, public ::testing::WithParamInterface<Link> {};

TEST_P(LinkedSaveTest, WritesTheLinkedFileAndKeepsTheLink) {
    const std::string dotfiles = root_ + "/dotfiles";
    const std::string target = dotfiles + "/tivor.ini";
    fs::create_directory(dotfiles);
    if (GetParam() != Link::ToAFileNotYetThere) writeFile(target, kOriginal);
    std::string linkText = target;
    switch (GetParam()) {
        case Link::Relative: linkText = "../dotfiles/tivor.ini"; break;
        case Link::ThroughAnotherLink:
            fs::create_symlink(target, root_ + "/middle.ini");
            linkText = root_ + "/middle.ini";
            break;
        default: break;
    }
    fs::create_symlink(linkText, inWindows("tivor.ini"));
    CapturedErrors errors(root_ + "/errors");

    WritePrivateProfileString("icon", "caption", "After", "tivor.ini");
    profile::flushAll();

    EXPECT_EQ(readFile(target), "[icon]\ncaption=After\n");
    ASSERT_TRUE(fs::is_symlink(inWindows("tivor.ini")));
    EXPECT_EQ(fs::read_symlink(inWindows("tivor.ini")), linkText);
    if (GetParam() == Link::ThroughAnotherLink) {
        EXPECT_TRUE(fs::is_symlink(root_ + "/middle.ini"));
    }
    EXPECT_EQ(entries(dotfiles), "tivor.ini");
    EXPECT_EQ(entries(windir_), "tivor.ini");
    EXPECT_EQ(errors.lines(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedSaveTest,
                         ::testing::Values(Link::Absolute, Link::Relative, Link::ThroughAnotherLink,
                                           Link::ToAFileNotYetThere),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

// Where the linked file cannot be replaced, the save is refused: neither the
// link nor the file it leads to changes.
TEST_F(SaveFailureTest, ALinkWhoseFileCannotBeReplacedStaysAsItWas) {
    struct Case {
        const char* leadsTo;
        std::string linkText;
        int error;
    };
    const std::string dotfiles = root_ + "/dotfiles";
    const std::string target = dotfiles + "/tivor.ini";
    fs::create_directory(dotfiles);
    writeFile(target, kOriginal);
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const Case cases[] = {
        {"a read-only file", target, EACCES},
        {"a directory that is not there", root_ + "/nowhere/tivor.ini", ENOENT},
        {"itself", "tivor.ini", ELOOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leadsTo);
        fs::create_symlink(c.linkText, inWindows("tivor.ini"));
        CapturedErrors errors(root_ + "/errors");

        WritePrivateProfileString("icon", "caption", "After", "tivor.ini");
        for (int i = 0; i < 3; ++i) profile::flushAll();

        EXPECT_EQ(read("icon", "caption"), "After");
        ASSERT_TRUE(fs::is_symlink(inWindows("tivor.ini")));
        EXPECT_EQ(fs::read_symlink(inWindows("tivor.ini")), c.linkText);
        EXPECT_EQ(readFile(target), kOriginal);
        EXPECT_EQ(entries(dotfiles), "tivor.ini");
        EXPECT_EQ(entries(windir_), "tivor.ini");

        // Without the link the writes, kept all along, are saved.
        fs::remove(inWindows("tivor.ini"));
        profile::flushAll();
        EXPECT_EQ(readFile(inWindows("tivor.ini")), "[icon]\ncaption=After\n");
        EXPECT_EQ(errors.lines(), std::vector<std::string>{couldNotSave(inWindows("tivor.ini"), c.error)});
        fs::remove(inWindows("tivor.ini"));
        profile::forgetAll();
    }
}

}  // namespace
