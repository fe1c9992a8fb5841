// The window and dialog managers where programs and people push them: windows
// that go away as they lose the focus, dialogs that will not end, owners that
// are controls, clicks on disabled windows, long message boxes, menu bars.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "dialog_test_program.h"
#include "platform/res/program_resources.h"
#include "platform/user/windows/windows.h"
#include "support/session.h"

using testing_support::Journal;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

constexpr char kAskDialog[] = R"(
Ask DIALOG 10, 10, 160, 60
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Ask"
BEGIN
    EDITTEXT 10, 4, 4, 100, 12
    EDITTEXT 11, 4, 20, 100, 12
    PUSHBUTTON "&Ask", 16, 110, 4, 40, 14
    DEFPUSHBUTTON "OK", 1, 110, 20, 40, 14
    PUSHBUTTON "Cancel", 2, 110, 36, 40, 14
END
)";

const res::DialogTemplate& askDialog() {
    static const res::DialogTemplate& made = dialog_test::templateNamed(kAskDialog);
    return made;
}

// A dialog procedure given by the test, run by the program as soon as it starts.
std::function<BOOL(HWND, UINT, WPARAM, LPARAM)> procedure;

BOOL trampoline(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure(dialog, message, wParam, lParam);
}

struct Outcome {
    INT result = 0;
    Journal journal;
};

Outcome runWith(const res::DialogTemplate& dialogTemplate, const std::string& script,
            std::function<BOOL(HWND, UINT, WPARAM, LPARAM)> proc,
            std::function<void(HWND)> created = {}) {
    TemporaryDirectory windows;
    Outcome run;
    procedure = std::move(proc);
    test_program::state().onMessage = [&](HWND window, UINT message, WPARAM,
                                          LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER) return std::nullopt;
        run.result = user::dialogs::run(dialogTemplate, 0, window, trampoline, 0);
        return 0;
    };
    run.journal = test_program::run("start\n" + script, windows.path(), [&](HWND window) {
                      if (created) created(window);
                      PostMessage(window, WM_USER, 0, 0);
                  }).journal;
    procedure = nullptr;
    return run;
}

bool isClick(WPARAM id, LPARAM lParam, WPARAM want) {
    return id == want && HIWORD(static_cast<DWORD>(lParam)) == BN_CLICKED;
}

// A dialog deactivated (here by a message box it opens) gives the focus back to
// the control that had it, however the person put it there.
struct FocusBack {
    const char* name;
    std::string reachField11;
};

class FocusAfterMessageBox : public testing::TestWithParam<FocusBack> {};

TEST_P(FocusAfterMessageBox, ReturnsToTheControlThatHadIt) {
    Outcome run = runWith(askDialog(),
                      GetParam().reachField11 +
                          "dlg-dump\ndown MENU\nkey A\nup MENU\nkey RETURN\ndlg-dump\nkey ESCAPE\n",
                      [](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> BOOL {
                          if (message == WM_INITDIALOG) return TRUE;
                          if (message != WM_COMMAND) return FALSE;
                          if (isClick(wParam, lParam, 16)) MessageBox(dialog, "Sure?", "Ask", MB_OK);
                          if (isClick(wParam, lParam, IDCANCEL)) EndDialog(dialog, IDCANCEL);
                          return TRUE;
                      });
    EXPECT_EQ(dialog_test::focusSeen(run.journal), (std::vector<int64_t>{11, 11}));
}

INSTANTIATE_TEST_SUITE_P(Edges, FocusAfterMessageBox,
                         testing::Values(FocusBack{"ByTheKeyboard", "key TAB\n"},
                                         FocusBack{"ByTheMouse", "dlg-click 11\n"}),
                         [](const auto& info) { return info.param.name; });

// A click into a field gives the default look back to the template's default button.
TEST(WindowManagerEdges, DefaultButtonLookComesBackWhenAFieldIsClicked) {
    LONG askKind = -1, okKind = -1;
    runWith(askDialog(), "key TAB\nkey TAB\ndlg-click 10\nkey ESCAPE\n",
            [&](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> BOOL {
                if (message == WM_INITDIALOG) return TRUE;
                if (message == WM_COMMAND && isClick(wParam, lParam, IDCANCEL)) {
                    askKind = GetWindowLong(GetDlgItem(dialog, 16), GWL_STYLE) & 0x0F;
                    okKind = GetWindowLong(GetDlgItem(dialog, IDOK), GWL_STYLE) & 0x0F;
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                }
                return FALSE;
            });
    EXPECT_EQ(askKind, BS_PUSHBUTTON) << "the Ask button still looks like the default";
    EXPECT_EQ(okKind, BS_DEFPUSHBUTTON);
}

// The end of a script asks a dialog to cancel once: when its Cancel asks a
// question whose default answer keeps it open, it is ended all the same.
TEST(WindowManagerEdges, EndOfScriptEndsADialogThatAsksOnCancel) {
    int asked = 0;
    Outcome run = runWith(askDialog(), "",
                      [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
                          if (message == WM_INITDIALOG) return TRUE;
                          if (message != WM_COMMAND || wParam != IDCANCEL) return FALSE;
                          // Never asked more than a few times, so that the test always ends.
                          if (++asked > 5) {
                              EndDialog(dialog, 99);
                              return TRUE;
                          }
                          if (MessageBox(dialog, "Discard?", "Ask", MB_YESNO | MB_DEFBUTTON2) == IDYES)
                              EndDialog(dialog, IDCANCEL);
                          return TRUE;
                      });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(run.result, IDCANCEL);
}

// A click on the owner a modal dialog disabled reaches no window at all.
TEST(WindowManagerEdges, AClickOnADisabledOwnerReachesNoOtherWindow) {
    HWND behind = 0;
    bool behindActivated = false;
    int behindClicks = 0;
    constexpr char kSmall[] = R"(
Small DIALOG 0, 0, 40, 20
STYLE WS_POPUP | WS_CAPTION
CAPTION "Small"
BEGIN
    DEFPUSHBUTTON "OK", 1, 2, 2, 30, 14
END
)";
    static const res::DialogTemplate& small = dialog_test::templateNamed(kSmall);
    runWith(small, "click LBUTTON 280 180\nkey ESCAPE\n",
            [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
                if (message == WM_INITDIALOG) return TRUE;
                if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
                    for (const auto& seen : test_program::state().seen) {
                        if (seen.window != behind) continue;
                        if (seen.message == WM_LBUTTONDOWN || seen.message == WM_NCLBUTTONDOWN)
                            ++behindClicks;
                        if (seen.message == WM_ACTIVATE && seen.wParam) behindActivated = true;
                    }
                    EndDialog(dialog, static_cast<INT>(wParam));
                    return TRUE;
                }
                return FALSE;
            },
            [&](HWND window) {
                behind = CreateWindow("TestWindow", "Behind", WS_OVERLAPPEDWINDOW, 100, 100, 200,
                                      100, 0, 0, user::find(window)->instance, nullptr);
                ShowWindow(behind, SW_SHOWNORMAL);
                ShowWindow(window, SW_SHOWNORMAL);  // back on top, over "Behind"
                test_program::state().seen.clear();
            });
    ASSERT_NE(behind, 0);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_FALSE(behindActivated);
}

// GetDlgItemInt reads the whole text, however long.
TEST(WindowManagerEdges, GetDlgItemIntReadsTheWholeText) {
    TemporaryDirectory windows;
    UINT value = 0;
    BOOL translated = 2;
    test_program::run("start\n", windows.path(), [&](HWND window) {
        CreateWindow("Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 10, window,
                     static_cast<HMENU>(5), 0, nullptr);
        SetDlgItemText(window, 5, "                              42");  // 30 blanks
        value = GetDlgItemInt(window, 5, &translated, FALSE);
    });
    // Either the number, or no number at all; never a part of it.
    EXPECT_TRUE((value == 42 && translated) || (value == 0 && !translated))
        << "value " << value << " translated " << translated;
}

// dlg-text on a disabled field types nothing, into it or anywhere else.
TEST(WindowManagerEdges, TextForADisabledFieldGoesNowhereElse) {
    constexpr char kTwoFields[] = R"(
Two DIALOG 10, 10, 120, 40
STYLE WS_POPUP | WS_CAPTION
CAPTION "Two"
BEGIN
    EDITTEXT 10, 4, 4, 100, 12
    EDITTEXT 11, 4, 20, 100, 12, WS_DISABLED
END
)";
    static const res::DialogTemplate& two = dialog_test::templateNamed(kTwoFields);
    Outcome run = runWith(two, "dlg-text 11 hello\ndlg-dump\nkey ESCAPE\n",
                      [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
                          if (message == WM_INITDIALOG) return TRUE;
                          if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
                          return message == WM_COMMAND;
                      });
    auto states = select(run.journal, {{"ev", std::string("dialog-state")}});
    ASSERT_EQ(states.size(), 1u);
    std::map<int64_t, std::string> text;
    for (const auto& control : states[0].nested.at("controls").array())
        text[control.member("id")->number()] = control.member("text")->text();
    EXPECT_EQ(text[10], "");
    EXPECT_EQ(text[11], "");
}

// A message box with a very long text keeps to the screen.
TEST(WindowManagerEdges, AMessageBoxWithAVeryLongTextStaysOnTheScreen) {
    TemporaryDirectory windows;
    std::string text;
    for (int i = 0; i < 2500; ++i) text += "line\n";
    RECT where{};
    INT answer = 0;
    test_program::state().onMessage = [&](HWND window, UINT message, WPARAM,
                                          LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER) answer = MessageBox(window, text.c_str(), "Long", MB_OK);
        if (message == WM_TIMER && GetActiveWindow() != window && where.right == 0)
            GetWindowRect(GetActiveWindow(), &where);
        return std::nullopt;
    };
    test_program::run("start\nwait 200\nkey RETURN\n", windows.path(), [](HWND window) {
        SetTimer(window, 1, 100, nullptr);
        PostMessage(window, WM_USER, 0, 0);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_GT(where.bottom, where.top);
    EXPECT_LE(where.bottom - where.top, 480);
}

// A dialog that ignores Cancel is ended by the end of the script, and the session ends.
TEST(WindowManagerEdges, EndOfScriptEndsADialogThatIgnoresCancel) {
    Outcome run = runWith(askDialog(), "",
                          [](HWND, UINT message, WPARAM, LPARAM) -> BOOL {
                              return message == WM_INITDIALOG;
                          });
    EXPECT_EQ(run.result, IDCANCEL);
}

// A child brought to the top stays inside its parent: it never lies over other
// top-level windows nor takes their clicks.
TEST(WindowManagerEdges, AChildBroughtToTheTopStaysInsideItsParent) {
    TemporaryDirectory windows;
    HWND child = 0, over = 0;
    test_program::state().onMessage = [&](HWND window, UINT message, WPARAM,
                                          LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER) SetWindowPos(child, HWND_TOP, 0, 0, 0, 0,
                                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        (void)window;
        return std::nullopt;
    };
    test_program::run("start\nclick LBUTTON 120 140\n", windows.path(), [&](HWND window) {
        child = CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, 60, 40, window,
                             static_cast<HMENU>(3), user::find(window)->instance, nullptr);
        over = CreateWindow("TestWindow", "Over", WS_OVERLAPPEDWINDOW, 100, 100, 200, 100, 0, 0,
                            user::find(window)->instance, nullptr);
        ShowWindow(over, SW_SHOWNORMAL);
        PostMessage(window, WM_USER, 0, 0);
    });
    ASSERT_NE(child, 0);
    ASSERT_NE(over, 0);
    int childClicks = 0, overClicks = 0;
    for (const auto& seen : test_program::state().seen) {
        if (seen.message != WM_LBUTTONDOWN && seen.message != WM_NCLBUTTONDOWN) continue;
        childClicks += seen.window == child;
        overClicks += seen.window == over;
    }
    EXPECT_EQ(childClicks, 0);
    EXPECT_EQ(overClicks, 1);
}

// A message box owned by a control disables the control's top-level window while it waits.
TEST(WindowManagerEdges, AMessageBoxOwnedByAControlDisablesItsTopLevelWindow) {
    TemporaryDirectory windows;
    BOOL mainEnabledDuring = TRUE;
    HWND mainWindow = 0;
    test_program::state().onMessage = [&](HWND window, UINT message, WPARAM,
                                          LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER) {
            HWND control = CreateWindow("Button", "Go", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20,
                                        window, static_cast<HMENU>(3), 0, nullptr);
            MessageBox(control, "Sure?", "Ask", MB_OK);
        }
        if (message == WM_TIMER && mainWindow == 0) {
            mainWindow = window;
            mainEnabledDuring = IsWindowEnabled(window);
        }
        return std::nullopt;
    };
    test_program::run("start\nwait 200\nkey RETURN\n", windows.path(), [](HWND window) {
        SetTimer(window, 1, 100, nullptr);
        PostMessage(window, WM_USER, 0, 0);
    });
    ASSERT_NE(mainWindow, 0);
    EXPECT_FALSE(mainEnabledDuring);
}

// A top-level window made with a menu handle has that menu as its bar.
TEST(WindowManagerEdges, CreateWindowWithAMenuGivesTheWindowItsBar) {
    TemporaryDirectory windows;
    HMENU given = 0, seen = 0;
    test_program::run("start\n", windows.path(), [&](HWND window) {
        given = CreateMenu();
        AppendMenu(given, MF_STRING, 100, "&File");
        HWND other = CreateWindow("TestWindow", "Other", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, 0,
                                  given, user::find(window)->instance, nullptr);
        seen = GetMenu(other);
    });
    ASSERT_NE(given, 0);
    EXPECT_EQ(seen, given);
}

// A dialog's system menu offers Move and Close, not Minimize.
TEST(WindowManagerEdges, AModalDialogCannotBeMinimizedFromItsSystemMenu) {
    BOOL iconic = FALSE;
    Outcome run = runWith(askDialog(), "click LBUTTON 130 152\nchoose Minimize\n",
                          [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
                              if (message == WM_INITDIALOG) return TRUE;
                              if (message == WM_COMMAND && wParam == IDCANCEL) {
                                  iconic = IsIconic(dialog);
                                  EndDialog(dialog, IDCANCEL);
                                  return TRUE;
                              }
                              return FALSE;
                          });
    auto menus = select(run.journal, {{"ev", std::string("menu")}});
    ASSERT_EQ(menus.size(), 1u);
    std::vector<std::string> items;
    for (const auto& item : menus[0].menuItems()) items.push_back(item.text);
    EXPECT_FALSE(iconic);
    for (const auto& text : items) EXPECT_NE(text, "Mi&nimize");
}

// A control that goes away when it loses the focus (an in-place editor) may be
// hidden or disabled while it has the focus.
struct LosingFocus {
    const char* name;
    void (*act)(HWND);
};

class DestroyedOnKillFocus : public testing::TestWithParam<LosingFocus> {};

TEST_P(DestroyedOnKillFocus, IsNotTouchedAfterwards) {
    TemporaryDirectory windows;
    HWND editor = 0;
    bool gone = false;
    test_program::state().onMessage = [&](HWND window, UINT message, WPARAM,
                                          LPARAM) -> std::optional<LRESULT> {
        if (window == editor && message == WM_KILLFOCUS) DestroyWindow(editor);
        if (message == WM_USER) {
            SetFocus(editor);
            GetParam().act(editor);
            gone = !IsWindow(editor);
        }
        return std::nullopt;
    };
    test_program::run("start\n", windows.path(), [&](HWND window) {
        editor = CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, window,
                              static_cast<HMENU>(3), user::find(window)->instance, nullptr);
        PostMessage(window, WM_USER, 0, 0);
    });
    EXPECT_TRUE(gone);
}

INSTANTIATE_TEST_SUITE_P(Edges, DestroyedOnKillFocus,
                         testing::Values(LosingFocus{"Hidden", [](HWND w) { ShowWindow(w, SW_HIDE); }},
                                         LosingFocus{"Disabled", [](HWND w) { EnableWindow(w, FALSE); }}),
                         [](const auto& info) { return info.param.name; });

// In a menu bar, Right on a dropped-down pop-up moves on to the next title.
TEST(WindowManagerEdges, RightMovesAlongTheMenuBar) {
    TemporaryDirectory windows;
    const res::DialogTemplate* editor = res::findDialog("MenuEditor");
    ASSERT_NE(editor, nullptr);
    Journal journal = dialog_test::runDialog(*editor, "down MENU\nkey F\nup MENU\nkey RIGHT\nkey ESCAPE\n",
                                             windows.path());
    auto menus = select(journal, {{"ev", std::string("menu")}});
    ASSERT_EQ(menus.size(), 2u) << "the Edit menu never dropped down";
    EXPECT_EQ(menus[1].menuItems()[0].text, "Cu&t\tShift+Del");
}

}  // namespace
