// Files dropped on a window: who gets WM_DROPFILES, and what its drop handle answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/test_program.h"

using testing_support::TemporaryDirectory;
using test_program::seenOf;

namespace {

// What the window read from the drop handle it was given.
struct DropRead {
    UINT count = 0;
    std::vector<UINT> needed;     // each name's length, asked with no buffer
    std::vector<std::string> names;
    UINT shortCopy = 0;           // the first name into a 4-byte buffer
    char shortBuffer[8] = {};
    // What asking for the index equal to the count copies; the test expects 0.
    UINT beyondLast = 0;
    POINT point{};
    BOOL inClient = FALSE;
    // What the handle answers once DragFinish has released it.
    UINT countAfterFinish = 0;
    BOOL pointAfterFinish = FALSE;
};

DropRead readDrop(HDROP drop) {
    DropRead read;
    // Index 0xFFFF asks for the number of files rather than for a name.
    read.count = DragQueryFile(drop, 0xFFFF, nullptr, 0);
    for (UINT i = 0; i < read.count; ++i) {
        read.needed.push_back(DragQueryFile(drop, i, nullptr, 0));
        char name[256];
        // The names dropped in these tests fit the 256-byte buffer, so each is copied whole.
        DragQueryFile(drop, i, name, sizeof name);
        read.names.emplace_back(name);
    }
    // Filling with X shows how many bytes the short copy wrote, terminator included: "/sr\0" and
    // then untouched X's.
    std::memset(read.shortBuffer, 'X', sizeof read.shortBuffer);
    read.shortCopy = DragQueryFile(drop, 0, read.shortBuffer, 4);
    char unused[16];
    read.beyondLast = DragQueryFile(drop, read.count, unused, sizeof unused);
    read.inClient = DragQueryPoint(drop, &read.point);
    // DragFinish comes after every other query, because afterwards the handle counts 0 files and
    // reports no point.
    DragFinish(drop);
    read.countAfterFinish = DragQueryFile(drop, 0xFFFF, nullptr, 0);
    POINT ignored{};
    read.pointAfterFinish = DragQueryPoint(drop, &ignored);
    return read;
}

// Shared by the hook and the tests; each test clears it before running its program.
std::vector<DropRead> dropsRead;

void readDropsAsTheyCome() {
    // Installed from inside each test's window callback. It records every WM_DROPFILES the window
    // gets and returns nullopt for every message.
    test_program::state().onMessage = [](HWND, UINT message, WPARAM wParam,
                                         LPARAM) -> std::optional<LRESULT> {
        if (message == WM_DROPFILES) dropsRead.push_back(readDrop(wParam));
        return std::nullopt;
    };
}

}  // namespace

// Two names are dropped at screen point 160,140 onto a window that accepted files.
TEST(DropFiles, TheWindowThatAcceptsReadsTheNamesCutToItsBuffer) {
    TemporaryDirectory windows;
    dropsRead.clear();
    test_program::run("start\ndrop 160 140 /srv/notes.txt C:\\DOCS\\LETTER.WRI\n", windows.path(),
                      [](HWND window) {
                          DragAcceptFiles(window, TRUE);
                          readDropsAsTheyCome();
                      });
    ASSERT_EQ(dropsRead.size(), 1u);
    const DropRead& read = dropsRead[0];
    EXPECT_EQ(read.count, 2u);
    // The lengths leave out the terminator: /srv/notes.txt is 14 characters and C:\DOCS\LETTER.WRI
    // is 18.
    EXPECT_EQ(read.needed, (std::vector<UINT>{14, 18}));
    EXPECT_EQ(read.names, (std::vector<std::string>{"/srv/notes.txt", "C:\\DOCS\\LETTER.WRI"}));
    // A 4-byte buffer holds 3 characters plus the terminator, and the count returned is the 3.
    EXPECT_EQ(read.shortCopy, 3u);
    EXPECT_EQ(std::string(read.shortBuffer, 8), std::string("/sr\0XXXX", 8));
    EXPECT_EQ(read.beyondLast, 0u);
    // The window is at 100,100, its client area 4 and 23 pixels in: the point is
    // in its own client coordinates.
    EXPECT_EQ(read.point.x, 56);
    EXPECT_EQ(read.point.y, 17);
    EXPECT_EQ(read.inClient, TRUE);
    EXPECT_EQ(read.countAfterFinish, 0u);
    EXPECT_EQ(read.pointAfterFinish, FALSE);
}

TEST(DropFiles, OnAnIconTheDropIsOutsideTheClientArea) {
    TemporaryDirectory windows;
    dropsRead.clear();
    test_program::run("start\ndrop 10 12 a.txt\n", windows.path(), [](HWND window) {
        // Minimized and moved to 0,0, the window is expected to report the drop at the same 10,12
        // where it was made, with inClient FALSE.
        ShowWindow(window, SW_SHOWMINIMIZED);
        SetWindowPos(window, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        DragAcceptFiles(window, TRUE);
        readDropsAsTheyCome();
    });
    ASSERT_EQ(dropsRead.size(), 1u);
    EXPECT_EQ(dropsRead[0].names, std::vector<std::string>{"a.txt"});
    EXPECT_EQ(dropsRead[0].point.x, 10);
    EXPECT_EQ(dropsRead[0].point.y, 12);
    EXPECT_EQ(dropsRead[0].inClient, FALSE);
}

TEST(DropFiles, NobodyElseGetsTheFiles) {
    struct Case {
        const char* name;
        const char* script;
        bool accept, thenRefuse;
    };
    // A window that accepted and then refused files counts as one that never accepted. A drop at
    // 20,20 on the bare desktop, or onto another program's window, reaches no WM_DROPFILES either.
    const Case cases[] = {
        {"window that never accepted", "start\ndrop 150 120 a.txt\n", false, false},
        {"window that stopped accepting", "start\ndrop 150 120 a.txt\n", true, true},
        {"bare desktop", "start\ndrop 20 20 a.txt\n", true, false},
        {"another program's window on top", "start\ntask PROGMAN.EXE\ndrop 200 180 a.txt\n", true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory windows;
        dropsRead.clear();
        test_program::run(c.script, windows.path(), [&c](HWND window) {
            if (c.accept) DragAcceptFiles(window, TRUE);
            if (c.thenRefuse) DragAcceptFiles(window, FALSE);
            readDropsAsTheyCome();
        });
        // seenOf lists the WM_DROPFILES messages that arrived; none may have arrived.
        EXPECT_TRUE(seenOf(WM_DROPFILES).empty());
    }
}

TEST(DropFiles, AnUnknownHandleAnswersNothing) {
    // The buffer and point are preset so that the checks below prove the unknown handle 0x7777
    // leaves them untouched.
    char buffer[16] = "unchanged";
    POINT point{3, 4};
    EXPECT_EQ(DragQueryFile(0x7777, 0xFFFF, nullptr, 0), 0u);
    EXPECT_EQ(DragQueryFile(0x7777, 0, buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "unchanged");
    EXPECT_EQ(DragQueryPoint(0x7777, &point), FALSE);
    EXPECT_EQ(point.x, 3);
    // DragFinish on the unknown handle only has to return without disturbing the test.
    DragFinish(0x7777);
}
