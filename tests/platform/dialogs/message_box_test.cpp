// Message boxes are dialogs a person answers with the keyboard or the mouse; a
// session may answer one in advance, and the end of a script answers any left.
#include <gtest/gtest.h>

#include "../test_program.h"
#include "platform/gdi/png.h"
#include "support/golden.h"
#include "support/session.h"

using testing_support::Journal;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// Scripts start the program themselves: an answer set aside comes before the box.
struct BoxCase {
    const char* name;
    UINT style;
    std::string script;
    INT answer;
    std::vector<int64_t> focus;  // what each dlg-dump saw
};

// The value MessageBox returned inside the session, and the journal the session wrote while the
// box was up.
struct BoxOutcome {
    INT answer = 0;
    Journal journal;
};

// Installs a handler that opens the box only on WM_USER, then runs the script. The created
// callback posts WM_USER rather than opening the box itself, so the box opens once the message
// loop dispatches that message. The script's keys and clicks then answer the box while MessageBox
// waits.
BoxOutcome showBox(UINT style, const std::string& script, const std::string& windows) {
    BoxOutcome outcome;
    test_program::state().onMessage = [&, style](HWND window, UINT message, WPARAM,
                                                 LPARAM) -> std::optional<LRESULT> {
        // Every other message gets nullopt and so takes its ordinary handling.
        if (message != WM_USER) return std::nullopt;
        // The handler stays inside this call until the box is answered, so outcome.answer is set
        // before run returns.
        outcome.answer = MessageBox(window, "Exit Windows?", "Tivor", style);
        return 0;
    };
    outcome.journal = test_program::run(script, windows, [](HWND window) {
                          PostMessage(window, WM_USER, 0, 0);
                      }).journal;
    return outcome;
}

class MessageBoxAnswers : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxAnswers, AsThePersonOrTheScriptSays) {
    TemporaryDirectory windows;
    BoxOutcome outcome = showBox(GetParam().style, GetParam().script, windows.path());
    EXPECT_EQ(outcome.answer, GetParam().answer);
    auto boxes = select(outcome.journal, {{"ev", std::string("messagebox")}});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].number("answer"), GetParam().answer);
    EXPECT_EQ(boxes[0].text("caption"), "Tivor");
    std::vector<int64_t> focus;
    // Each dlg-dump writes one dialog-state record, so this is the focused control id per dump, in
    // script order. For example, EnterPressesTheFocusedButton sees IDOK, then IDCANCEL after TAB,
    // and RETURN then presses Cancel.
    for (const auto& state : select(outcome.journal, {{"ev", std::string("dialog-state")}}))
        focus.push_back(state.number("focus"));
    EXPECT_EQ(focus, GetParam().focus);
}

// Escape answers IDCANCEL, or IDOK for an OK-only box, and is ignored by Yes/No, where N answers
// instead. An answer set aside for a button the box lacks, such as YES on OK/Cancel, gives the
// default button.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxAnswers,
    testing::Values(
        BoxCase{"EnterPressesTheFocusedButton", MB_OKCANCEL | MB_ICONEXCLAMATION,
                "start\ndlg-dump\nkey TAB\ndlg-dump\nkey RETURN\n", IDCANCEL, {IDOK, IDCANCEL}},
        BoxCase{"EnterPressesTheDefault", MB_OKCANCEL | MB_DEFBUTTON2, "start\ndlg-dump\nkey RETURN\n",
                IDCANCEL, {IDCANCEL}},
        BoxCase{"EscapeCancels", MB_OKCANCEL, "start\nkey ESCAPE\n", IDCANCEL, {}},
        BoxCase{"EscapeClosesABoxWithOnlyOk", MB_OK, "start\nkey ESCAPE\n", IDOK, {}},
        BoxCase{"EscapeDoesNothingWithoutCancel", MB_YESNO, "start\nkey ESCAPE\nkey N\n", IDNO, {}},
        BoxCase{"AClickOnAButton", MB_YESNO, "start\ndlg-click 6\n", IDYES, {}},
        BoxCase{"AnAnswerSetAsideAnswersAtOnce", MB_OKCANCEL, "answer CANCEL\nstart\n", IDCANCEL, {}},
        BoxCase{"AnAnswerItHasNoButtonForGivesTheDefault", MB_OKCANCEL, "answer YES\nstart\n", IDOK, {}},
        BoxCase{"TheEndOfTheScriptGivesTheDefault", MB_OKCANCEL | MB_DEFBUTTON2, "start\n", IDCANCEL, {}}),
    [](const auto& info) { return info.param.name; });

// With an answer set aside, no window of the dialog class #32770 is ever created.
TEST(MessageBoxes, AnAnswerSetAsideShowsNoBox) {
    TemporaryDirectory windows;
    BoxOutcome outcome = showBox(MB_OKCANCEL, "answer OK\nstart\n", windows.path());
    EXPECT_TRUE(select(outcome.journal, {{"ev", std::string("window")},
                                         {"class", std::string("#32770")}})
                    .empty());
}

TEST(MessageBoxes, LookLikeWindows31) {
    TemporaryDirectory windows;
    std::string picture = windows.file("screen.png");
    // Stays 0 until a timer tick finds an active window other than the owner, which is the waiting
    // box.
    HWND box = 0;
    RECT where{};
    test_program::state().onMessage = [&](HWND window, UINT message, WPARAM,
                                          LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER) MessageBox(window, "Exit Windows?", "Tivor", MB_OKCANCEL | MB_ICONEXCLAMATION);
        // The box is the active window while it waits; the owner's timer sees it.
        if (message == WM_TIMER && !box && GetActiveWindow() != window) {
            box = GetActiveWindow();
            // The box's screen rectangle, used below to crop the screenshot to the box alone.
            GetWindowRect(box, &where);
        }
        return std::nullopt;
    };
    // The wait gives the 100 ms timer time to find the box before the screenshot is taken.
    test_program::run("start\nwait 200\nscreenshot " + picture + "\n", windows.path(),
                      [](HWND window) {
                          SetTimer(window, 1, 100, nullptr);
                          PostMessage(window, WM_USER, 0, 0);
                      });
    // A zero handle means the timer never saw the box, so the crop would be meaningless.
    ASSERT_NE(box, 0);
    auto screen = gdi::readPng(picture);
    ASSERT_TRUE(screen);
    // Only the box's own pixels are compared with the "message-box" golden picture.
    testing_support::expectMatchesGolden(screen->crop({where.left, where.top, where.right, where.bottom}),
                                         "message-box");
}

}  // namespace
