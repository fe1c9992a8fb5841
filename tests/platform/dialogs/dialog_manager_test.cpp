// The dialog manager as a person meets it: the focus moving with Tab and the
// arrows, Enter and Escape, mnemonics, the system menu's Close, and the
// messages a dialog procedure gets; and the dialog functions a program calls.
#include <gtest/gtest.h>

#include "dialog_test_program.h"
#include "platform/gdi/png.h"
#include "platform/user/windows/windows.h"
#include "support/golden.h"
#include "support/session.h"

using dialog_test::record;
using testing_support::Journal;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

constexpr char kTestDialog[] = R"(
Test DIALOG 10, 10, 160, 120
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Every Control"
BEGIN
    LTEXT "&Name:", -1, 4, 6, 30, 8
    EDITTEXT 10, 40, 4, 110, 12, ES_AUTOHSCROLL
    AUTOCHECKBOX "&Check", 11, 4, 20, 60, 12
    AUTORADIOBUTTON "&One", 12, 4, 34, 40, 12, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "&Two", 13, 48, 34, 40, 12, NOT WS_TABSTOP
    AUTORADIOBUTTON "T&hree", 14, 92, 34, 44, 12, NOT WS_TABSTOP
    LISTBOX 15, 4, 50, 80, 40, WS_VSCROLL | WS_TABSTOP | WS_GROUP
    DEFPUSHBUTTON "OK", 1, 100, 50, 50, 14, WS_GROUP
    PUSHBUTTON "Cancel", 2, 100, 68, 50, 14
    PUSHBUTTON "&Apply", 16, 100, 86, 50, 14
    CONTROL "", -1, "Static", SS_BLACKFRAME, 2, 2, 154, 46
    CONTROL "", 17, "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 4, 94, 80, 50
END
)";

const res::DialogTemplate& testDialog() {
    static const res::DialogTemplate& made = dialog_test::templateNamed(kTestDialog);
    return made;
}

Journal run(const std::string& script) {
    TemporaryDirectory windows;
    return dialog_test::runDialog(testDialog(), script, windows.path());
}

std::string repeat(const std::string& line, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += line;
    return script;
}

struct FocusWalk {
    const char* name;
    std::string script;
    std::vector<int64_t> focus;
};

class DialogFocus : public testing::TestWithParam<FocusWalk> {};

TEST_P(DialogFocus, MovesAsTheKeysSay) {
    Journal journal = run(GetParam().script);
    EXPECT_EQ(dialog_test::focusSeen(journal), GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogFocus,
    testing::Values(
        // The first tab stop has the focus when the dialog opens; Tab visits every
        // tab stop in the template's order (one radio button of the group) and wraps.
        FocusWalk{"TabRoundTheDialog", "dlg-dump\n" + repeat("key TAB\ndlg-dump\n", 8),
                  {10, 11, 12, 15, 1, 2, 16, 17, 10}},
        FocusWalk{"ShiftTabGoesBack",
                  "down SHIFT\nkey TAB\ndlg-dump\nkey TAB\ndlg-dump\nup SHIFT\n", {17, 16}},
        // The arrows stay within the group and wrap inside it.
        FocusWalk{"ArrowsWithinTheRadioGroup",
                  "dlg-click 12\ndlg-dump\nkey RIGHT\ndlg-dump\nkey DOWN\ndlg-dump\nkey DOWN\ndlg-dump\n",
                  {12, 13, 14, 12}},
        FocusWalk{"AStaticsMnemonicFocusesTheNextControl",
                  "key TAB\nkey TAB\ndlg-dump\ndown MENU\nkey N\nup MENU\ndlg-dump\n", {12, 10}}),
    [](const auto& info) { return info.param.name; });

struct Ending {
    const char* name;
    std::string script;
    INT result;
};

class DialogEnding : public testing::TestWithParam<Ending> {};

TEST_P(DialogEnding, EndsWithTheButtonPressed) {
    // A dump after it finds no dialog: it was the script that ended it, not the script's end.
    Journal journal = run(GetParam().script + "dlg-dump\n");
    EXPECT_TRUE(select(journal, {{"ev", std::string("dialog-state")}}).empty());
    EXPECT_EQ(record().result, GetParam().result);
    // The command names the button and carries it and BN_CLICKED in lParam.
    const dialog_test::Command* pressed = nullptr;
    for (const auto& command : record().commands)
        if (command.code == BN_CLICKED && command.id == static_cast<WPARAM>(GetParam().result))
            pressed = &command;
    ASSERT_NE(pressed, nullptr);
    EXPECT_NE(pressed->control, 0);
    auto ends = select(journal, {{"ev", std::string("dialog")}, {"op", std::string("end")}});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].number("result"), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogEnding,
    testing::Values(Ending{"EnterInAFieldPressesTheDefault", "dlg-text 10 hello\nkey RETURN\n", IDOK},
                    Ending{"EnterOnAPushButtonPressesIt", "key TAB\nkey TAB\nkey TAB\nkey TAB\nkey TAB\nkey TAB\nkey RETURN\n", 16},
                    Ending{"EscapeCancels", "key ESCAPE\n", IDCANCEL},
                    Ending{"AMnemonicPressesItsButton", "down MENU\nkey A\nup MENU\n", 16},
                    Ending{"AClickOnAButton", "dlg-click 2\n", IDCANCEL},
                    Ending{"TheSystemMenusCloseIsCancel", "click LBUTTON 130 152\nchoose Close\n", IDCANCEL},
                    Ending{"ADoubleClickOnTheSystemMenuBoxIsCancel",
                           "click LBUTTON 130 152\nwait 300\nclick LBUTTON 130 152\n", IDCANCEL}),
    [](const auto& info) { return info.param.name; });

TEST(DialogManager, MnemonicsAndArrowsClickCheckAndRadioButtons) {
    Journal journal = run(
        // Alt+C ticks the check box; a letter typed in the field is text, not a mnemonic.
        "down MENU\nkey C\nup MENU\ntype o\n"
        // On the radio group, the arrows choose as they move.
        "dlg-click 12\nkey RIGHT\ndlg-dump\n");
    auto states = select(journal, {{"ev", std::string("dialog-state")}});
    ASSERT_EQ(states.size(), 1u);
    std::map<int64_t, int64_t> checked;
    std::string field;
    for (const auto& control : states[0].nested.at("controls").array()) {
        int64_t id = control.member("id")->number();
        if (const auto* mark = control.member("checked")) checked[id] = mark->number();
        if (id == 10) field = control.member("text")->text();
    }
    EXPECT_EQ(checked[11], 1);
    EXPECT_EQ(checked[12], 0);
    EXPECT_EQ(checked[13], 1);
    EXPECT_EQ(checked[14], 0);
    EXPECT_EQ(field, "");  // the focus was on the check box, not the field, when 'o' was typed
}

TEST(DialogManager, OpensInDialogUnitsWithItsOwnerDisabledMeanwhile) {
    run("key ESCAPE\n");
    EXPECT_EQ(record().ownerEnabledDuring, FALSE);
    EXPECT_EQ(record().ownerEnabledAfter, TRUE);
    // A horizontal unit is a quarter of the average character width (8), a
    // vertical one an eighth of the height (16), as with VGA's System font.
    EXPECT_EQ(record().client.right, 160 * 8 / 4);
    EXPECT_EQ(record().client.bottom, 120 * 2);
    EXPECT_EQ(record().firstField.left, 40 * 8 / 4);
    EXPECT_EQ(record().firstField.top, 4 * 2);
    EXPECT_EQ(record().firstField.right - record().firstField.left, 110 * 8 / 4);
    EXPECT_EQ(record().firstField.bottom - record().firstField.top, 12 * 2);
    // The first tab stop (the field: the label before it is none) is offered the focus.
    EXPECT_EQ(record().initialFocusId, 10);
}

TEST(DialogManager, ThePushButtonWithTheFocusLooksLikeTheDefault) {
    using Kinds = std::vector<LONG>;
    run("dlg-click 16\n");  // a click gives the button the focus before it clicks
    EXPECT_EQ(record().buttonKinds, (Kinds{BS_PUSHBUTTON, BS_PUSHBUTTON, BS_DEFPUSHBUTTON}));
    // With the focus back in the field, the template's default is the default again.
    run("key TAB\ndown SHIFT\nkey TAB\nup SHIFT\nkey RETURN\n");
    EXPECT_EQ(record().buttonKinds, (Kinds{BS_DEFPUSHBUTTON, BS_PUSHBUTTON, BS_PUSHBUTTON}));
    EXPECT_EQ(record().result, IDOK);
}

TEST(DialogManager, TwoSlowClicksOnTheSystemMenuBoxOpenAndCloseItsMenu) {
    Journal journal = run("click LBUTTON 130 152\nwait 600\nclick LBUTTON 130 152\ndlg-dump\ndlg-click 1\n");
    EXPECT_EQ(select(journal, {{"ev", std::string("dialog-state")}}).size(), 1u);
    EXPECT_EQ(record().result, IDOK);
}

// A press in the dialog away from a dropped list closes the list, and does
// nothing else: Escape then cancels the dialog rather than closing the list.
TEST(DialogManager, APressElsewhereClosesADroppedList) {
    for (const char* elsewhere : {"288 382", "300 152"}) {  // bare background, caption
        Journal journal = run("dlg-click 17\nclick LBUTTON " + std::string(elsewhere) +
                              "\nkey ESCAPE\ndlg-dump\n");
        EXPECT_TRUE(select(journal, {{"ev", std::string("dialog-state")}}).empty()) << elsewhere;
        int closeUps = 0;
        for (const auto& command : record().commands)
            closeUps += command.id == 17 && command.code == CBN_CLOSEUP;
        EXPECT_EQ(closeUps, 1) << elsewhere;
    }
}

TEST(DialogManager, DraggedByItsCaption) {
    // The dialog opens at 121,143; its caption is the 19 pixels under its top edge.
    run("cursor 200 152\ndown LBUTTON\ncursor 230 172\ncursor 260 200\nup LBUTTON\ndlg-click 2\n");
    EXPECT_EQ(record().windowAtPress.left - record().window.left, 60);
    EXPECT_EQ(record().windowAtPress.top - record().window.top, 48);
    EXPECT_EQ(record().result, IDCANCEL);
}

struct IntCase {
    const char* text;
    BOOL isSigned;
    UINT value;
    BOOL translated;
};

TEST(DialogItems, NumbersReadFromAControlsText) {
    const IntCase cases[] = {
        {"42", FALSE, 42, TRUE},        {"  42 ", FALSE, 42, TRUE},   {"-5", TRUE, static_cast<UINT>(-5), TRUE},
        {"-5", FALSE, 0, FALSE},        {"65535", FALSE, 65535, TRUE}, {"65536", FALSE, 0, FALSE},
        {"32768", TRUE, 0, FALSE},      {"-32768", TRUE, static_cast<UINT>(-32768), TRUE},
        {"", FALSE, 0, FALSE},          {"12a", FALSE, 0, FALSE},      {"a12", FALSE, 0, FALSE},
    };
    TemporaryDirectory windows;
    std::vector<std::pair<UINT, BOOL>> seen;
    std::string readBack;
    test_program::run("start\n", windows.path(), [&](HWND window) {
        HWND text = CreateWindow("Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 10, window,
                                 static_cast<HMENU>(5), 0, nullptr);
        ASSERT_NE(text, 0);
        for (const IntCase& c : cases) {
            SetDlgItemText(window, 5, c.text);
            BOOL translated = 2;
            UINT value = GetDlgItemInt(window, 5, &translated, c.isSigned);
            seen.emplace_back(value, translated);
        }
        SetDlgItemInt(window, 5, static_cast<UINT>(-12), TRUE);
        char buffer[4];
        GetDlgItemText(window, 5, buffer, sizeof buffer);
        readBack = buffer;
    });
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, cases[i].value) << cases[i].text;
        EXPECT_EQ(seen[i].second, cases[i].translated) << cases[i].text;
    }
    EXPECT_EQ(readBack, "-12");  // cut to the 4-byte buffer with its NUL
}

TEST(DialogItems, CheckRadioButtonChecksOneAndClearsTheRest) {
    TemporaryDirectory windows;
    std::vector<UINT> marks;
    test_program::run("start\n", windows.path(), [&](HWND window) {
        for (INT id = 70; id <= 73; ++id)
            CreateWindow("Button", "", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0,
                         static_cast<INT>((id - 70) * 20), 80, 16, window, static_cast<HMENU>(id), 0,
                         nullptr);
        CheckDlgButton(window, 70, BST_CHECKED);
        CheckRadioButton(window, 70, 73, 72);
        for (INT id = 70; id <= 73; ++id) marks.push_back(IsDlgButtonChecked(window, id));
        // An id outside the range leaves the range all clear.
        CheckRadioButton(window, 70, 73, 99);
        for (INT id = 70; id <= 73; ++id) marks.push_back(IsDlgButtonChecked(window, id));
    });
    EXPECT_EQ(marks, (std::vector<UINT>{0, 0, 1, 0, 0, 0, 0, 0}));
}

TEST(DialogManager, LooksLikeWindows31) {
    TemporaryDirectory windows;
    std::string picture = windows.file("screen.png");
    dialog_test::runDialog(testDialog(),
                           "dlg-text 10 Tivor\ndlg-check 11 1\ndlg-click 13\ndlg-select 17 2\ndlg-select 15 1\nscreenshot " +
                               picture + "\n",
                           windows.path());
    auto screen = gdi::readPng(picture);
    ASSERT_TRUE(screen);
    const RECT& r = record().window;
    testing_support::expectMatchesGolden(screen->crop({r.left, r.top, r.right, r.bottom}),
                                         "dialog-every-control");
}

}  // namespace

// A character beyond ASCII comes to the dialog as its UTF-8 bytes one by one:
// ü (C3 BC) shares its first byte with Ö, and must not press "&Öffnen".
TEST(DialogManager, ATypedCharacterBeyondAsciiPressesNoButton) {
    static const char kUmlauts[] = R"(
Umlauts DIALOG 10, 10, 120, 40
STYLE WS_POPUP | WS_CAPTION
CAPTION "Umlauts"
BEGIN
    DEFPUSHBUTTON "OK", 1, 4, 4, 50, 14
    PUSHBUTTON "&Öffnen", 16, 60, 4, 50, 14
END
)";
    TemporaryDirectory windows;
    Journal journal = dialog_test::runDialog(dialog_test::templateNamed(kUmlauts),
                                             "type ü\nkey ESCAPE\n", windows.path());
    auto ends = select(journal, {{"ev", std::string("dialog")}, {"op", std::string("end")}});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].number("result"), IDCANCEL);
}
