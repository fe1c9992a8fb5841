// The clipboard as programs use it: opened by one window at a time, text handed
// over in global blocks it then owns, and text another program put there.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/user/windows/windows.h"
#include "support/session.h"
#include "test_program.h"

using testing_support::TemporaryDirectory;

namespace {

// A format other than CF_TEXT, used to show that the clipboard keeps text only.
constexpr UINT kBitmapFormat = 2;

// Makes a moveable global block of strlen + 1 bytes holding the text and its NUL, unlocked again.
// The caller owns the block until the clipboard takes it.
HGLOBAL blockHolding(const char* text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(std::strlen(text) + 1));
    std::strcpy(static_cast<char*>(GlobalLock(block)), text);
    GlobalUnlock(block);
    return block;
}

// Reads a block's text without running past its end: strnlen is bounded by GlobalSize, so a block
// with no NUL still stops. A block that will not lock, such as one already freed, reads as "<no
// block>", and only a locked block is unlocked.
std::string textIn(HGLOBAL block) {
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes) return "<no block>";
    std::string text(bytes, strnlen(bytes, GlobalSize(block)));
    GlobalUnlock(block);
    return text;
}

// The "text" of each clipboard event in the journal, in the order the program logged them.
std::vector<std::string> clipboardEvents(const testing_support::Journal& journal) {
    std::vector<std::string> texts;
    for (const auto& event : testing_support::select(journal, {{"ev", "clipboard"}}))
        texts.push_back(event.text("text"));
    return texts;
}

// Runs the program; `now` is called in its window procedure each time the script
// types a character at it, so that it acts after the script's earlier commands.
testing_support::Journal runTyping(const std::string& script, std::function<void(HWND)> now,
                                   std::function<void(HWND)> created = {}) {
    // The hook captures `now` by reference, so it is only valid while run is executing. `created`
    // runs after the hook is installed, before the script types anything.
    TemporaryDirectory windows;
    return test_program::run(
               script, windows.path(),
               [&](HWND window) {
                   test_program::state().onMessage = [&now](HWND hwnd, UINT message, WPARAM,
                                                            LPARAM) -> std::optional<LRESULT> {
                       if (message == WM_CHAR) now(hwnd);
                       return std::nullopt;
                   };
                   if (created) created(window);
               })
        .journal;
}

// Only one window may have the clipboard open at a time. The window that has it may open it again,
// and a second close fails. Destroying the window that holds it frees it for another window.
TEST(Clipboard, OneWindowAtATimeHasItOpen) {
    struct {
        // -1 marks "never assigned", so a value that is neither TRUE nor FALSE shows a call was
        // skipped.
        BOOL first = -1, other = -1, sameAgain = -1, closed = -1, closedAgain = -1,
             otherAfterClose = -1, afterOwnerWentAway = -1;
    } seen;
    TemporaryDirectory windows;
    test_program::run("start\n", windows.path(), [&](HWND window) {
        HWND other = CreateWindow("TestWindow", "Other", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0,
                                  user::find(window)->instance, nullptr);
        seen.first = OpenClipboard(window);
        seen.other = OpenClipboard(other);
        seen.sameAgain = OpenClipboard(window);
        seen.closed = CloseClipboard();
        seen.closedAgain = CloseClipboard();
        seen.otherAfterClose = OpenClipboard(other);
        // A window that goes away while it has the clipboard open leaves it closed.
        DestroyWindow(other);
        seen.afterOwnerWentAway = OpenClipboard(window);
        CloseClipboard();
    });
    EXPECT_EQ(seen.first, TRUE);
    EXPECT_EQ(seen.other, FALSE);
    EXPECT_EQ(seen.sameAgain, TRUE);
    EXPECT_EQ(seen.closed, TRUE);
    EXPECT_EQ(seen.closedAgain, FALSE);
    EXPECT_EQ(seen.otherAfterClose, TRUE);
    EXPECT_EQ(seen.afterOwnerWentAway, TRUE);
}

// Without OpenClipboard, emptying, setting and getting all fail. Asking whether text is available
// still works and sees the script's text.
TEST(Clipboard, NothingIsReadOrWrittenWithoutOpeningIt) {
    struct {
        BOOL emptied = -1;
        // Starting at 1 makes the expected 0 a value the call really returned.
        HANDLE set = 1, got = 1;
        BOOL available = -1;
        HGLOBAL block = 0;
        HGLOBAL freed = 1;
    } seen;
    // The script's "clipboard" line puts text there as if from another program. The typed "!"
    // sends WM_CHAR, which runs `now` after that text is in place.
    auto journal = runTyping("start\nclipboard already there\ntype !\n", [&](HWND) {
        seen.emptied = EmptyClipboard();
        seen.block = blockHolding("mine");
        seen.set = SetClipboardData(CF_TEXT, seen.block);
        seen.got = GetClipboardData(CF_TEXT);
        seen.available = IsClipboardFormatAvailable(CF_TEXT);
        // Not taken: the block is still the program's to free.
        seen.freed = GlobalFree(seen.block);
    });
    EXPECT_EQ(seen.emptied, FALSE);
    EXPECT_EQ(seen.set, 0);
    EXPECT_EQ(seen.got, 0);
    EXPECT_EQ(seen.available, TRUE);
    EXPECT_EQ(seen.freed, 0);
    // Only the script's own text was logged: the refused calls wrote nothing.
    EXPECT_EQ(clipboardEvents(journal), std::vector<std::string>{"already there"});
}

// `created` runs before the script has put anything on the clipboard, so it sees no text. Each
// typed "!" then reads what the clipboard line just before it put there.
TEST(Clipboard, ProgramsReadWhatAnotherProgramPutThere) {
    struct Read {
        BOOL available;
        std::string text;
        HANDLE handle, sameHandle;
    };
    std::vector<Read> reads;
    BOOL availableAtFirst = -1;
    HANDLE gotFromEmpty = 1;
    runTyping(
        "start\nclipboard from elsewhere\ntype !\nclipboard changed since\ntype !\n",
        [&](HWND window) {
            // Availability is asked before OpenClipboard, which these tests show needs no open
            // clipboard.
            Read read{IsClipboardFormatAvailable(CF_TEXT), "", 0, 0};
            OpenClipboard(window);
            read.handle = GetClipboardData(CF_TEXT);
            // A second GetClipboardData must return the same handle as the first.
            read.sameHandle = GetClipboardData(CF_TEXT);
            read.text = textIn(read.handle);
            CloseClipboard();
            reads.push_back(read);
        },
        [&](HWND window) {
            availableAtFirst = IsClipboardFormatAvailable(CF_TEXT);
            OpenClipboard(window);
            gotFromEmpty = GetClipboardData(CF_TEXT);
            CloseClipboard();
        });
    EXPECT_EQ(availableAtFirst, FALSE);
    EXPECT_EQ(gotFromEmpty, 0);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].available, TRUE);
    EXPECT_EQ(reads[0].text, "from elsewhere");
    EXPECT_NE(reads[0].handle, 0);
    EXPECT_EQ(reads[0].sameHandle, reads[0].handle);
    EXPECT_EQ(reads[1].text, "changed since");
}

// Once given, a block belongs to the clipboard. Setting the same format again frees the block it
// replaces. The clipboard's block outlives the program that made it, and is freed when another
// program empties the clipboard.
TEST(Clipboard, ItOwnsTheBlocksItIsGivenAndFreesThemWhenEmptied) {
    struct {
        HGLOBAL first = 0, second = 0, own = 0;
        HANDLE setFirst = 0, setSecond = 0;
        DWORD firstSizeAfterReplaced = 1;
        BOOL availableWhileEmptied = -1;
    } seen;
    TemporaryDirectory windows;
    auto copying = test_program::run("start\n", windows.path(), [&](HWND window) {
        seen.first = blockHolding("copied");
        seen.second = blockHolding("copied again");
        seen.own = blockHolding("kept to itself");
        OpenClipboard(window);
        EmptyClipboard();
        seen.setFirst = SetClipboardData(CF_TEXT, seen.first);
        seen.setSecond = SetClipboardData(CF_TEXT, seen.second);
        // A GlobalSize of 0 shows the first block was freed when the second replaced it.
        seen.firstSizeAfterReplaced = GlobalSize(seen.first);
        CloseClipboard();
    });
    EXPECT_EQ(seen.setFirst, seen.first);
    EXPECT_EQ(seen.setSecond, seen.second);
    EXPECT_EQ(seen.firstSizeAfterReplaced, 0u);
    EXPECT_EQ(clipboardEvents(copying.journal),
              (std::vector<std::string>{"copied", "copied again"}));
    // The program has ended: its own blocks went with it, the clipboard's stayed.
    EXPECT_EQ(GlobalSize(seen.own), 0u);
    // The test process itself can still read the block the clipboard kept after the program ended.
    EXPECT_EQ(textIn(seen.second), "copied again");

    // The script puts new text on the clipboard first, so emptying must free the block that held
    // "copied again".
    auto emptying = runTyping("start\nclipboard something else\ntype !\n", [&](HWND window) {
        OpenClipboard(window);
        EmptyClipboard();
        seen.availableWhileEmptied = IsClipboardFormatAvailable(CF_TEXT);
        CloseClipboard();
    });
    EXPECT_EQ(seen.availableWhileEmptied, FALSE);
    EXPECT_EQ(GlobalSize(seen.second), 0u);
    // Emptied and closed with nothing put back: other programs see no text either.
    EXPECT_EQ(clipboardEvents(emptying), (std::vector<std::string>{"something else", ""}));
}

// A non-text format is refused: set and get return 0, and it is never available. The refused call
// leaves the script's text in place. The block stays the program's, so the program frees it.
TEST(Clipboard, HoldsTextOnly) {
    struct {
        HANDLE set = 1, got = 1;
        BOOL available = -1, textAvailable = -1;
        HGLOBAL block = 0;
    } seen;
    runTyping("start\nclipboard words\ntype !\n", [&](HWND window) {
        OpenClipboard(window);
        seen.block = blockHolding("a picture");
        seen.set = SetClipboardData(kBitmapFormat, seen.block);
        seen.got = GetClipboardData(kBitmapFormat);
        seen.available = IsClipboardFormatAvailable(kBitmapFormat);
        seen.textAvailable = IsClipboardFormatAvailable(CF_TEXT);
        CloseClipboard();
        GlobalFree(seen.block);
    });
    EXPECT_EQ(seen.set, 0);
    EXPECT_EQ(seen.got, 0);
    EXPECT_EQ(seen.available, FALSE);
    EXPECT_EQ(seen.textAvailable, TRUE);
}

}  // namespace
