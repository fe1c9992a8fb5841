/*
 * Checks when a file's change stamp can be trusted on its own, and how a snapshot of a file's text
 * is read and later compared with the file. The clock test builds stamps relative to the current
 * wall-clock time. The snapshot tests write real files into the fixture's directory and then ask
 * whether a snapshot still matches the file.
 */
#include "platform/profile/file_snapshot.h"

#include <gtest/gtest.h>

#include <time.h>

#include "platform/windows_directory_fixture.h"

namespace {

// Nanoseconds per second. Stamps and the clock are compared in whole nanoseconds.
constexpr int64_t kSecond = 1'000'000'000;

int64_t nowNs() {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Wall-clock time is used, in the same units as the stamps. For example, 5 s and 700 ns gives
    // 5000000700.
    return static_cast<int64_t>(now.tv_sec) * kSecond + now.tv_nsec;
}

profile::FileStamp changedAt(int64_t ns) {
    profile::FileStamp stamp;
    stamp.exists = true;
    stamp.changedNs = stamp.modifiedNs = ns;
    return stamp;
}

TEST(StampClock, TrustsOnlyStampsOlderThanTheClocksTick) {
    const int64_t now = nowNs();
    // Truncates to the whole second, so 5.7 s becomes 5.0 s. A stamp with a sub-second part
    // settles at 1 s plus 12345 ns back. Whole-second stamps are expected to need more: one second
    // back is unsettled, three seconds back is settled.
    const int64_t wholeSecondNow = now / kSecond * kSecond;
    struct Case {
        const char* what;
        profile::FileStamp stamp;
        bool settled;
    };
    const Case cases[] = {
        {"no file", profile::FileStamp{}, true},
        {"changed a while ago", changedAt(now - kSecond - 12345), true},
        {"changed in the future", changedAt(now + kSecond), false},
        {"whole seconds, a second ago", changedAt(wholeSecondNow - kSecond), false},
        {"whole seconds, long ago", changedAt(wholeSecondNow - 3 * kSecond), true},
    };
    profile::StampClock clock;
    for (const Case& c : cases) EXPECT_EQ(clock.settles(c.stamp), c.settled) << c.what;
}

class FileSnapshotTest : public WindowsDirectoryTest {};

// An edit that leaves size and times as they were (as one in the same clock
// tick can) is still noticed while the stamp is unsettled.
TEST_F(FileSnapshotTest, ComparesContentsWhileTheStampIsUnsettled) {
    const std::string path = inWindows("tivor.ini");
    writeFile(path, "[s]\nk=1\n");
    profile::FileSnapshot snapshot = profile::readSnapshot(path);
    EXPECT_EQ(snapshot.text, "[s]\nk=1\n");
    EXPECT_TRUE(profile::stillCurrent(snapshot, path));

    writeFile(path, "[s]\nk=2\n");
    // Refreshing the stamp makes it describe the rewritten file. From here only a comparison of
    // contents can still tell the two texts apart.
    snapshot.stamp = profile::FileStamp::ofPath(path);
    snapshot.settled = false;
    EXPECT_FALSE(profile::stillCurrent(snapshot, path));
    snapshot.settled = true;
    EXPECT_TRUE(profile::stillCurrent(snapshot, path)) << "a settled stamp is trusted";
}

TEST_F(FileSnapshotTest, WhatCannotBeReadIsMarkedSo) {
    profile::FileSnapshot missing = profile::readSnapshot(inWindows("none.ini"));
    EXPECT_TRUE(missing.readable);
    EXPECT_FALSE(missing.stamp.exists);

    std::filesystem::create_directory(inWindows("dir.ini"));
    EXPECT_FALSE(profile::readSnapshot(inWindows("dir.ini")).readable);

    // A FIFO with no writer. Reading it must not wait for a writer, or the test would hang.
    ASSERT_EQ(::mkfifo(inWindows("fifo.ini").c_str(), 0600), 0);
    EXPECT_FALSE(profile::readSnapshot(inWindows("fifo.ini")).readable) << "and never blocks";
}

}  // namespace
