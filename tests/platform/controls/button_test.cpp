// Buttons as a person works them with the mouse and the space bar, as a
// program sets and reads them, and as they look on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_session.h"

using control_session::at;
using control_session::count;
using control_session::inked;
using control_session::kBlack;
using control_session::kDarkGrey;
using control_session::kLightGrey;
using control_session::kLook;
using control_session::kRed;
using control_session::kWhite;
using control_session::Options;
using control_session::pictureOf;
using control_session::Session;
using gdi::Rect;
using gdi::Surface;

namespace {

// These ids equal the Win32 values of IDOK and IDCANCEL.
constexpr WORD kOk = 1;
constexpr WORD kCancel = 2;
// Both push buttons are 80 by 24 pixels at y=10, OK from x=10 and Cancel from x=100. So kOnOk
// (50,22) and kOnCancel (140,22) land near each button's middle, and kNowhere (50,150) lies below
// both.
const control_session::Control kOkButton{"Button", "&OK", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 80,
                                         24,       kOk};
const control_session::Control kCancelButton{
    "Button", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 100, 10, 80, 24, kCancel};
const std::string kOnOk = at(50, 22);
const std::string kOnCancel = at(140, 22);
const std::string kNowhere = at(50, 150);

// ---------------------------------------------------------------- pushing with mouse and keyboard

struct PushCase {
    // setUp runs before the script and may be empty. clicked is the expected ids of the click
    // notifications, in order. okHasFocus is read in the look that follows the script.
    const char* name;
    control_session::Hook setUp;
    std::string script;
    std::vector<WORD> clicked;
    bool okHasFocus;  // afterwards
};

// Lets gtest report a failing parameter by its name alone.
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class PushButtonInput : public testing::TestWithParam<PushCase> {};

TEST_P(PushButtonInput, ClicksOnlyWhenLetGoOverIt) {
    const PushCase& c = GetParam();
    bool okHasFocus = false;
    // The kLook appended to the script is where the focus is read, after all the input has been
    // replayed.
    Session session = control_session::run(
        {{kOkButton, kCancelButton}, c.script + kLook, c.setUp, [&](Session& s) {
             okHasFocus = GetFocus() == s[kOk];
         }});
    EXPECT_EQ(session.clicked(), c.clicked);
    // Every WM_COMMAND must carry in the low word of lParam the window that the session holds for
    // the id in wParam.
    for (const auto& command : session.commands)
        EXPECT_EQ(LOWORD(static_cast<DWORD>(command.lParam)), session[command.wParam]);
    EXPECT_EQ(okHasFocus, c.okHasFocus);
}

// Pressing on OK gives it the focus even when no click follows. A press slid back to (15,12),
// still inside OK, clicks on release, but one released over Cancel clicks nothing. The space bar
// clicks only when let go. Clicking Cancel afterwards moves the focus there, and a disabled OK
// neither clicks nor takes the focus.
INSTANTIATE_TEST_SUITE_P(
    Button, PushButtonInput,
    testing::Values(
        PushCase{"a click", {}, "click LBUTTON " + kOnOk + "\n", {kOk}, true},
        PushCase{"a press slid off and let go outside",
                 {},
                 "cursor " + kOnOk + "\ndown LBUTTON\ncursor " + kNowhere + "\nup LBUTTON\n",
                 {},
                 true},
        PushCase{"a press slid off and back on",
                 {},
                 "cursor " + kOnOk + "\ndown LBUTTON\ncursor " + kNowhere + "\ncursor " +
                     at(15, 12) + "\nup LBUTTON\n",
                 {kOk},
                 true},
        PushCase{"a press let go over the other button",
                 {},
                 "cursor " + kOnOk + "\ndown LBUTTON\ncursor " + kOnCancel + "\nup LBUTTON\n",
                 {},
                 true},
        PushCase{"the space bar on the button with the focus",
                 [](Session& s) { SetFocus(s[kOk]); },
                 "key SPACE\n",
                 {kOk},
                 true},
        PushCase{"the space bar held down is not yet a click",
                 [](Session& s) { SetFocus(s[kOk]); },
                 "down SPACE\n",
                 {},
                 true},
        PushCase{"clicks on one button and then the other",
                 {},
                 "click LBUTTON " + kOnOk + "\nclick LBUTTON " + kOnCancel + "\n",
                 {kOk, kCancel},
                 false},
        PushCase{"a click on a disabled button",
                 [](Session& s) { EnableWindow(s[kOk], FALSE); },
                 "click LBUTTON " + kOnOk + "\n",
                 {},
                 false}),
    [](const testing::TestParamInfo<PushCase>& info) {
        return control_session::testName(info.param.name);
    });

TEST(Button, LooksPushedInOnlyWhileHeldOverIt) {
    struct Seen {
        bool pushed;
        Surface picture;
    };
    std::vector<Seen> seen;
    // The script takes four looks: held over OK, slid off, slid back on, and let go. The hook
    // records the pushed state and a picture at each.
    Session session = control_session::run(
        {{kOkButton},
         "cursor " + kOnOk + "\ndown LBUTTON\n" + kLook + "cursor " + kNowhere + "\n" + kLook +
             "cursor " + kOnOk + "\n" + kLook + "up LBUTTON\n" + kLook,
         {},
         [&](Session& s) {
             // 0x0004 is the pushed bit (BST_PUSHED) of the BM_GETSTATE result.
             bool pushed = SendMessage(s[kOk], BM_GETSTATE, 0, 0) & 0x0004;
             seen.push_back({pushed, pictureOf(s, kOk)});
         }});
    ASSERT_EQ(seen.size(), 4u);
    std::vector<bool> pushed;
    for (const Seen& s : seen) pushed.push_back(s.pushed);
    // The button shows pushed only while the held button is over it, and unpushed again once let
    // go.
    EXPECT_EQ(pushed, (std::vector<bool>{true, false, true, false}));
    // Only the final release over the button clicks; sliding off and back produces no extra click.
    EXPECT_EQ(session.clicked(), std::vector<WORD>{kOk});

    // Pushed in, the top-left edge is in shadow and the text (with the focus
    // rectangle round it) sits one pixel lower and further right.
    const Surface& in = seen[0].picture;
    // (1,1) lies just inside the one-pixel border at the top left. It is dark grey while pushed
    // and white when raised, and (78,12) on the right edge stays dark grey when raised.
    const Surface& out = seen[1].picture;
    EXPECT_EQ(in.at(1, 1), kDarkGrey);
    EXPECT_EQ(in.at(1, 12), kDarkGrey);
    EXPECT_EQ(out.at(1, 1), kWhite);
    EXPECT_EQ(out.at(78, 12), kDarkGrey);
    // The face lies inside a 1-pixel border and a 2-pixel edge on an 80 by 24 button: 3 in from
    // each side, so it ends at 80-3=77 and 24-3=21.
    Rect face{3, 3, 77, 21};
    // inked is used here as the bounds of the black pixels within the face, that is, the text and
    // the focus dots.
    Rect textIn = inked(in, kBlack, face), textOut = inked(out, kBlack, face);
    ASSERT_FALSE(textOut.empty());
    EXPECT_EQ(textIn.left, textOut.left + 1);
    EXPECT_EQ(textIn.top, textOut.top + 1);
    EXPECT_EQ(textIn.width(), textOut.width());
    // After release the picture must equal the slid-off one pixel for pixel, so pushing leaves no
    // trace.
    EXPECT_EQ(seen[3].picture.pixels(), out.pixels());
}

// ---------------------------------------------------------------- the look of a push button

struct LookCase {
    // border is the black outline's width in pixels, and text is the only colour the caption may
    // be drawn in.
    const char* name;
    LONG style;
    int border;
    gdi::Colour text;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class PushButtonLook : public testing::TestWithParam<LookCase> {};

TEST_P(PushButtonLook, IsAGreyButtonInABlackBorder) {
    const LookCase& c = GetParam();
    Surface picture;
    control_session::Control button = kOkButton;
    button.style = c.style;
    // The look hook copies the button's picture for checking once the dialog is shown.
    Options options{{button}, kLook, {}, [&](Session& s) { picture = pictureOf(s, kOk); }, true};
    control_session::run(options);
    // These sizes match kOkButton, whose style alone is replaced for each case.
    const int w = 80, h = 24;
    ASSERT_EQ(picture.width(), w);
    // The corners are left out, so the window shows there and the corners look round.
    EXPECT_EQ(picture.at(0, 0), kRed);
    // All four corner pixels show the window colour, kRed, rather than border.
    EXPECT_EQ(picture.at(w - 1, 0), kRed);
    EXPECT_EQ(picture.at(0, h - 1), kRed);
    EXPECT_EQ(picture.at(w - 1, h - 1), kRed);
    // The sides are probed away from the corners: left and right at mid-height (y=12), top and
    // bottom at a quarter of the width (x=20).
    for (int i = 0; i < c.border; ++i) {
        EXPECT_EQ(picture.at(i, h / 2), kBlack) << i;
        EXPECT_EQ(picture.at(w - 1 - i, h / 2), kBlack) << i;
        EXPECT_EQ(picture.at(w / 4, i), kBlack) << i;
        EXPECT_EQ(picture.at(w / 4, h - 1 - i), kBlack) << i;
    }
    // Two pixels of raised edge inside the border, then the grey face.
    for (int i = c.border; i < c.border + 2; ++i) {
        // Inside the border, the two-pixel raised edge is white on the left and top and dark grey
        // on the right and bottom. With the 2-pixel default border these are columns 2 and 3.
        EXPECT_EQ(picture.at(i, h / 2), kWhite) << i;
        EXPECT_EQ(picture.at(w / 4, i), kWhite) << i;
        EXPECT_EQ(picture.at(w - 1 - i, h / 2), kDarkGrey) << i;
        EXPECT_EQ(picture.at(w / 4, h - 1 - i), kDarkGrey) << i;
    }
    // The face begins after border plus edge, so for a default button it is {4,4,76,20}.
    Rect face{c.border + 2, c.border + 2, w - c.border - 2, h - c.border - 2};
    EXPECT_EQ(picture.at(face.left, face.top), kLightGrey);
    // The text is centred and in its colour only.
    Rect text = inked(picture, c.text, face);
    ASSERT_FALSE(text.empty());
    // The margin left of the text must be within 3 pixels of the margin right of it, and the top
    // and bottom margins within 4.
    EXPECT_NEAR(text.left, w - text.right, 3);
    EXPECT_NEAR(text.top, h - text.bottom, 4);
    // Black text may leave no dark grey in the face, and a disabled button's dark grey text may
    // leave no black.
    gdi::Colour other = c.text == kBlack ? kDarkGrey : kBlack;
    EXPECT_EQ(count(picture, other, face), 0);
}

// A default push button doubles the border to 2 pixels; a disabled one keeps 1 and greys its text.
INSTANTIATE_TEST_SUITE_P(
    Button, PushButtonLook,
    testing::Values(LookCase{"push button", BS_PUSHBUTTON, 1, kBlack},
                    LookCase{"default push button", BS_DEFPUSHBUTTON, 2, kBlack},
                    LookCase{"disabled", BS_PUSHBUTTON | WS_DISABLED, 1, kDarkGrey}),
    [](const testing::TestParamInfo<LookCase>& info) {
        return control_session::testName(info.param.name);
    });

TEST(Button, WithTheFocusHasADottedRectangleRoundItsText) {
    // Cancel gets OK's caption and size, so the two pictures can differ only by what the focus
    // adds.
    control_session::Control same = kCancelButton;
    same.text = "&OK";
    Surface focused, plain;
    control_session::run({{kOkButton, same},
                          kLook,
                          [](Session& s) { SetFocus(s[kOk]); },
                          [&](Session& s) {
                              focused = pictureOf(s, kOk);
                              plain = pictureOf(s, kCancel);
                          }});
    ASSERT_EQ(focused.width(), plain.width());
    // Starts inverted (left at the width, right at 0) so the first differing pixel sets all four
    // sides through min and max.
    Rect differs{focused.width(), focused.height(), 0, 0};
    int adjacent = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.at(x, y) == plain.at(x, y)) continue;
            EXPECT_EQ(focused.at(x, y), kBlack) << x << "," << y;
            EXPECT_EQ(plain.at(x, y), kLightGrey) << x << "," << y;
            // A differing pixel whose left neighbour also differs means two touching dots along a
            // row; the focus rectangle must have none.
            if (x > 0 && focused.at(x - 1, y) != plain.at(x - 1, y)) ++adjacent;
            differs = {std::min(differs.left, x), std::min(differs.top, y),
                       std::max(differs.right, x + 1), std::max(differs.bottom, y + 1)};
        }
    // Dots, not lines, all round the text.
    EXPECT_EQ(adjacent, 0);
    // Face bounds as in the pushed test: 3 pixels in from each side of the 80 by 24 button.
    Rect text = inked(plain, kBlack, {3, 3, 77, 21});
    // The dots must lie strictly beyond the text at the sides and reach at least its top and
    // bottom.
    EXPECT_LT(differs.left, text.left);
    EXPECT_GT(differs.right, text.right);
    EXPECT_LE(differs.top, text.top);
    EXPECT_GE(differs.bottom, text.bottom);
}

TEST(Button, ShowsNewTextAtOnce) {
    std::vector<Rect> text;
    // The first look records the text bounds and then sets a longer caption. The second look, with
    // no input in between, must already show the new text, more than 10 pixels wider than "&OK".
    control_session::run({{kOkButton}, kLook + kLook, {}, [&](Session& s) {
                              text.push_back(inked(pictureOf(s, kOk), kBlack, {3, 3, 77, 21}));
                              SetWindowText(s[kOk], "&Go on");
                          }});
    ASSERT_EQ(text.size(), 2u);
    EXPECT_GT(text[1].width(), text[0].width() + 10);
}

// ---------------------------------------------------------------- check boxes

constexpr WORD kBox = 5;
// The check box is 150 by 20 at (10,50). Its 12-pixel square sits at the left, 4 pixels down, so
// (16,60) lands 6 in and 10 down, on the square.
const control_session::Control kCheckBox{"Button", "&Wrap lines", BS_AUTOCHECKBOX, 10, 50, 150,
                                         20,       kBox};
const std::string kClickBox = "click LBUTTON " + at(16, 60) + "\n";

struct CheckCase {
    const char* name;
    LONG style;
    control_session::Hook setUp;
    std::string script;  // a look after each step
    // BM_GETCHECK is read at each look, in script order.
    std::vector<UINT> checks;
    // The number of click notifications expected, all from kBox.
    size_t notified;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckBoxInput : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckBoxInput, ToggleWhenClicked) {
    const CheckCase& c = GetParam();
    control_session::Control box = kCheckBox;
    box.style = c.style;
    std::vector<UINT> checks;
    Session session = control_session::run(
        {{box}, c.script, c.setUp, [&](Session& s) {
             checks.push_back(static_cast<UINT>(SendMessage(s[kBox], BM_GETCHECK, 0, 0)));
         }});
    EXPECT_EQ(checks, c.checks);
    // clicked() must list kBox exactly `notified` times, and nothing else.
    EXPECT_EQ(session.clicked(), std::vector<WORD>(c.notified, kBox));
}

// A click on the caption at (120,60) counts like one on the square, and a press slid off neither
// checks nor notifies. A plain BS_CHECKBOX notifies but keeps its check at 0. An automatic
// three-state box cycles 1, 2, 0.
INSTANTIATE_TEST_SUITE_P(
    Button, CheckBoxInput,
    testing::Values(CheckCase{"an automatic check box toggles at each click",
                              BS_AUTOCHECKBOX,
                              {},
                              kClickBox + kLook + kClickBox + kLook,
                              {1, 0},
                              2},
                    CheckCase{"clicked on its text",
                              BS_AUTOCHECKBOX,
                              {},
                              "click LBUTTON " + at(120, 60) + "\n" + kLook,
                              {1},
                              1},
                    CheckCase{"with the space bar",
                              BS_AUTOCHECKBOX,
                              [](Session& s) { SetFocus(s[kBox]); },
                              "key SPACE\n" + kLook,
                              {1},
                              1},
                    CheckCase{"a press slid off",
                              BS_AUTOCHECKBOX,
                              {},
                              "cursor " + at(16, 60) + "\ndown LBUTTON\ncursor " + kNowhere +
                                  "\nup LBUTTON\n" + kLook,
                              {0},
                              0},
                    CheckCase{"a plain check box leaves it to its program",
                              BS_CHECKBOX,
                              {},
                              kClickBox + kLook,
                              {0},
                              1},
                    CheckCase{"an automatic three-state box: on, greyed, off",
                              BS_AUTO3STATE,
                              {},
                              kClickBox + kLook + kClickBox + kLook + kClickBox + kLook,
                              {1, 2, 0},
                              3}),
    [](const testing::TestParamInfo<CheckCase>& info) {
        return control_session::testName(info.param.name);
    });

// ---------------------------------------------------------------- how boxes and circles look

enum class Mark { Empty, Cross, Greyed, Circle, Dot };

// The 12-pixel box of a check box or radio button at `left`, `top` shows `mark`.
void expectMark(const Surface& picture, int left, int top, Mark mark) {
    // Offsets from the square's top-left, shadowing control_session::at inside this function.
    auto at = [&](int x, int y) { return picture.at(left + x, top + y); };
    // A circle is probed black at the midpoints of the square's four sides and white at the corner
    // and at (2,6) just inside. The centre (6,6) is black only for a dot.
    if (mark == Mark::Circle || mark == Mark::Dot) {
        EXPECT_EQ(at(0, 6), kBlack);
        EXPECT_EQ(at(11, 6), kBlack);
        EXPECT_EQ(at(6, 0), kBlack);
        EXPECT_EQ(at(6, 11), kBlack);
        EXPECT_EQ(at(0, 0), kWhite) << "a circle has no corners";
        EXPECT_EQ(at(6, 6), mark == Mark::Dot ? kBlack : kWhite);
        EXPECT_EQ(at(2, 6), kWhite);
        return;
    }
    // A square box has a one-pixel black outline on all four sides of its 12 pixels.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(at(i, 0), kBlack) << i;
        EXPECT_EQ(at(i, 11), kBlack) << i;
        EXPECT_EQ(at(0, i), kBlack) << i;
        EXPECT_EQ(at(11, i), kBlack) << i;
    }
    // The 10 by 10 interior, 100 pixels.
    Rect inside{left + 1, top + 1, left + 11, top + 11};
    if (mark == Mark::Empty) {
        EXPECT_EQ(count(picture, kWhite, inside), 100);
    }
    if (mark == Mark::Cross || mark == Mark::Greyed) {
        gdi::Colour ink = mark == Mark::Cross ? kBlack : kDarkGrey;
        // The two diagonals run from (1,1) to (10,10) and from (10,1) to (1,10). They cross
        // between pixels, since i=11-i has no whole solution, so together they make 20 distinct
        // pixels.
        for (int i = 1; i < 11; ++i) {
            EXPECT_EQ(at(i, i), ink) << i;
            EXPECT_EQ(at(11 - i, i), ink) << i;
        }
        EXPECT_EQ(count(picture, ink, inside), 20);
        // (1,5) is off both diagonals; it is white in a checked box and light grey in a greyed
        // one.
        EXPECT_EQ(at(1, 5), mark == Mark::Cross ? kWhite : kLightGrey);
    }
}

// check is the value sent with BM_SETCHECK; 2 is the Win32 value of BST_INDETERMINATE.
struct BoxLookCase {
    const char* name;
    LONG style;
    UINT check;
    Mark mark;
};

void PrintTo(const BoxLookCase& c, std::ostream* os) { *os << c.name; }

class BoxLook : public testing::TestWithParam<BoxLookCase> {};

TEST_P(BoxLook, ShowsItsCheckLeftOfItsText) {
    // Each case is drawn twice, the second time with BS_LEFTTEXT, which moves the square to the
    // right end.
    for (bool textOnLeft : {false, true}) {
        const BoxLookCase& c = GetParam();
        control_session::Control box = kCheckBox;
        box.style = c.style | (textOnLeft ? BS_LEFTTEXT : 0);
        Surface picture;
        control_session::run({{box},
                              kLook,
                              [&](Session& s) { SendMessage(s[kBox], BM_SETCHECK, c.check, 0); },
                              [&](Session& s) { picture = pictureOf(s, kBox); }});
        ASSERT_EQ(picture.width(), 150);
        // With the text on the left the square starts at 150-12=138. Its top at 4 centres it in
        // the 20-pixel height: (20-12)/2=4.
        int boxLeft = textOnLeft ? 150 - 12 : 0;
        SCOPED_TRACE(textOnLeft ? "text on the left" : "text on the right");
        expectMark(picture, boxLeft, 4, c.mark);
        // The text is looked for only in the part of the control the square does not cover.
        Rect text = inked(picture, kBlack, textOnLeft ? Rect{0, 0, 138, 20} : Rect{12, 0, 150, 20});
        ASSERT_FALSE(text.empty());
        if (textOnLeft) {
            // Left text starts flush at the control's edge; right text starts 2 to 7 pixels after
            // the square's end at 12.
            EXPECT_LT(text.left, 3);
        } else {
            EXPECT_GE(text.left, 14);
            EXPECT_LT(text.left, 20);
        }
    }
}

// An unchecked radio button shows an empty circle and a checked one a dot, while BS_3STATE set to
// 2 shows a grey cross.
INSTANTIATE_TEST_SUITE_P(
    Button, BoxLook,
    testing::Values(BoxLookCase{"check box", BS_AUTOCHECKBOX, BST_UNCHECKED, Mark::Empty},
                    BoxLookCase{"checked", BS_AUTOCHECKBOX, BST_CHECKED, Mark::Cross},
                    BoxLookCase{"three-state, greyed", BS_3STATE, 2, Mark::Greyed},
                    BoxLookCase{"radio button", BS_AUTORADIOBUTTON, BST_UNCHECKED, Mark::Circle},
                    BoxLookCase{"radio button, checked", BS_RADIOBUTTON, BST_CHECKED, Mark::Dot}),
    [](const testing::TestParamInfo<BoxLookCase>& info) {
        return control_session::testName(info.param.name);
    });

// ---------------------------------------------------------------- a program setting the check

struct SetCheckCase {
    // set is sent with BM_SETCHECK, and got is what BM_GETCHECK must then return.
    const char* name;
    LONG style;
    UINT set;
    UINT got;
    Mark mark;
};

void PrintTo(const SetCheckCase& c, std::ostream* os) { *os << c.name; }

class SetCheck : public testing::TestWithParam<SetCheckCase> {};

TEST_P(SetCheck, ShowsAtOnceAndTellsNobody) {
    const SetCheckCase& c = GetParam();
    control_session::Control box = kCheckBox;
    box.style = c.style;
    // 99 is no check state, so if the second look never runs, the comparison fails.
    UINT got = 99;
    Surface picture;
    int look = 0;
    Session session =
        control_session::run({{box}, kLook + kLook, {}, [&](Session& s) {
                                  // The first look only sets the check. The second reads it back
                                  // and takes the picture, with no input between them.
                                  if (look++ == 0) {
                                      SendMessage(s[kBox], BM_SETCHECK, c.set, 0);
                                      return;
                                  }
                                  got = static_cast<UINT>(SendMessage(s[kBox], BM_GETCHECK, 0, 0));
                                  picture = pictureOf(s, kBox);
                              }});
    EXPECT_EQ(got, c.got);
    // Setting the check from the program sends no WM_COMMAND at all.
    EXPECT_TRUE(session.commands.empty());
    expectMark(picture, 0, 4, c.mark);
}

// A two-state box asked for 2 reads back 1 and shows a cross, while a three-state box keeps 2 and
// shows grey.
INSTANTIATE_TEST_SUITE_P(
    Button, SetCheck,
    testing::Values(
        SetCheckCase{"check box", BS_AUTOCHECKBOX, BST_CHECKED, BST_CHECKED, Mark::Cross},
        SetCheckCase{"two-state box asked to grey", BS_CHECKBOX, 2, BST_CHECKED, Mark::Cross},
        SetCheckCase{"three-state box greyed", BS_AUTO3STATE, 2, 2, Mark::Greyed},
        SetCheckCase{"radio button", BS_AUTORADIOBUTTON, BST_CHECKED, BST_CHECKED, Mark::Dot}),
    [](const testing::TestParamInfo<SetCheckCase>& info) {
        return control_session::testName(info.param.name);
    });

// ---------------------------------------------------------------- radio groups

// Two groups of automatic radio buttons, each started by WS_GROUP; a push
// button that starts a group of its own ends the second.
const std::vector<WORD> kRadios{11, 12, 13, 21, 22};
const std::vector<control_session::Control> kRadioGroups{
    {"Button", "&Small", BS_AUTORADIOBUTTON | WS_GROUP, 10, 50, 150, 20, 11},
    {"Button", "&Medium", BS_AUTORADIOBUTTON, 10, 70, 150, 20, 12},
    {"Button", "&Large", BS_AUTORADIOBUTTON, 10, 90, 150, 20, 13},
    {"Button", "&Left", BS_AUTORADIOBUTTON | WS_GROUP, 200, 50, 150, 20, 21},
    {"Button", "&Right", BS_AUTORADIOBUTTON, 200, 70, 150, 20, 22},
    {"Button", "&Apply", BS_PUSHBUTTON | WS_GROUP, 200, 100, 80, 24, 30},
};

// Clicks 6 pixels in and 10 down from the control's corner, on the radio's circle. An id not in
// kRadioGroups yields an empty script.
std::string clickRadio(WORD id) {
    for (const auto& c : kRadioGroups)
        if (c.id == id) return "click LBUTTON " + at(c.x + 6, c.y + 10) + "\n";
    return "";
}

struct RadioCase {
    const char* name;
    control_session::Hook setUp;
    std::string script;
    std::vector<UINT> checks;  // of kRadios, afterwards
    std::vector<WORD> clicked;
};

void PrintTo(const RadioCase& c, std::ostream* os) { *os << c.name; }

class RadioGroup : public testing::TestWithParam<RadioCase> {};

TEST_P(RadioGroup, CheckingOneClearsTheOthersOfItsGroupOnly) {
    const RadioCase& c = GetParam();
    std::vector<UINT> checks;
    Session session = control_session::run(
        {kRadioGroups, c.script + kLook,
         [&](Session& s) {
             // Each group starts with its first button checked, 11 and 21, before the case's own
             // setUp.
             SendMessage(s[11], BM_SETCHECK, BST_CHECKED, 0);
             SendMessage(s[21], BM_SETCHECK, BST_CHECKED, 0);
             // Cases written with {} leave the hook empty, so it is tested before the call.
             if (c.setUp) c.setUp(s);
         },
         [&](Session& s) {
             // Checks are read in kRadios order, the order of each case's expected vector.
             for (WORD id : kRadios)
                 checks.push_back(static_cast<UINT>(SendMessage(s[id], BM_GETCHECK, 0, 0)));
         }});
    EXPECT_EQ(checks, c.checks);
    EXPECT_EQ(session.clicked(), c.clicked);
}

// Clicking in one group leaves the other group's check as it was. Clicking the already-checked 11
// still notifies. Moving the focus with SetFocus alone changes no check and notifies nothing.
INSTANTIATE_TEST_SUITE_P(
    Button, RadioGroup,
    testing::Values(
        RadioCase{"the second of the first group", {}, clickRadio(12), {0, 1, 0, 1, 0}, {12}},
        RadioCase{"the last of the first group", {}, clickRadio(13), {0, 0, 1, 1, 0}, {13}},
        RadioCase{"one in the second group", {}, clickRadio(22), {1, 0, 0, 0, 1}, {22}},
        RadioCase{"the one already checked", {}, clickRadio(11), {1, 0, 0, 1, 0}, {11}},
        RadioCase{
            "one after another", {}, clickRadio(13) + clickRadio(12), {0, 1, 0, 1, 0}, {13, 12}},
        RadioCase{"the space bar",
                  [](Session& s) { SetFocus(s[13]); },
                  "key SPACE\n",
                  {0, 0, 1, 1, 0},
                  {13}},
        RadioCase{"taking the focus is not a click",
                  [](Session& s) { SetFocus(s[12]); },
                  "",
                  {1, 0, 0, 1, 0},
                  {}}),
    [](const testing::TestParamInfo<RadioCase>& info) {
        return control_session::testName(info.param.name);
    });

// ---------------------------------------------------------------- for the dialog manager

TEST(Button, TellsTheDialogManagerWhatKindItIs) {
    struct Kind {
        LONG style;
        LRESULT code;
    };
    // Push buttons tell whether they are the default, radio buttons add DLGC_RADIOBUTTON, and a
    // group box answers DLGC_STATIC rather than DLGC_BUTTON.
    const std::vector<Kind> kinds{
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {BS_CHECKBOX, DLGC_BUTTON},
        {BS_AUTOCHECKBOX, DLGC_BUTTON},
        {BS_AUTO3STATE, DLGC_BUTTON},
        {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_GROUPBOX, DLGC_STATIC},
    };
    std::vector<control_session::Control> controls;
    // The controls are stacked 25 pixels apart from y=10, with id i+1 for row i, so the hook can
    // find each one by its index.
    for (size_t i = 0; i < kinds.size(); ++i)
        controls.push_back({"Button", "x", kinds[i].style, 10, static_cast<int>(10 + 25 * i), 80,
                            24, static_cast<WORD>(i + 1)});
    std::vector<LRESULT> codes;
    control_session::run(
        {controls, kLook, {}, [&](Session& s) {
             for (size_t i = 0; i < kinds.size(); ++i)
                 codes.push_back(SendMessage(s[static_cast<WORD>(i + 1)], WM_GETDLGCODE, 0, 0));
         }});
    ASSERT_EQ(codes.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(codes[i], kinds[i].code) << i;
}

TEST(Button, SetStyleMovesTheDefaultBorder) {
    control_session::Control ok = kOkButton;
    ok.style = BS_DEFPUSHBUTTON | WS_TABSTOP;
    Surface okPicture, cancelPicture;
    LRESULT okCode = 0, cancelCode = 0;
    LONG cancelStyle = 0;
    int look = 0;
    control_session::run({{ok, kCancelButton}, kLook + kLook, {}, [&](Session& s) {
                              if (look++ == 0) {
                                  // lParam TRUE asks each button to redraw. The style swap happens
                                  // in the first look, and the second reads pictures, codes and
                                  // styles.
                                  SendMessage(s[kOk], BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
                                  SendMessage(s[kCancel], BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
                                  return;
                              }
                              okPicture = pictureOf(s, kOk);
                              cancelPicture = pictureOf(s, kCancel);
                              okCode = SendMessage(s[kOk], WM_GETDLGCODE, 0, 0);
                              cancelCode = SendMessage(s[kCancel], WM_GETDLGCODE, 0, 0);
                              cancelStyle = GetWindowLong(s[kCancel], GWL_STYLE);
                          }});
    // (1,12) is the left edge at mid-height: white raised edge on a plain 1-pixel border, and the
    // inner black pixel of a default button's 2-pixel border.
    EXPECT_EQ(okPicture.at(1, 12), kWhite);
    EXPECT_EQ(cancelPicture.at(1, 12), kBlack);
    EXPECT_EQ(okCode, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(cancelCode, DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    // BM_SETSTYLE replaces the button style but must keep the WS_TABSTOP that Cancel was created
    // with.
    EXPECT_TRUE(cancelStyle & WS_TABSTOP);
}

// ---------------------------------------------------------------- group boxes

TEST(Button, GroupBoxIsAFrameWithItsTitleOnTheTopEdge) {
    constexpr WORD kGroup = 40;
    Surface picture;
    // A 200 by 100 group box, captured once the dialog shows.
    Options options{{{"Button", "&Options", BS_GROUPBOX, 10, 40, 200, 100, kGroup}},
                    kLook,
                    {},
                    [&](Session& s) { picture = pictureOf(s, kGroup); },
                    true};
    control_session::run(options);
    ASSERT_EQ(picture.width(), 200);
    // The frame runs half a line down, left, right and along the bottom ...
    for (int x = 0; x < 5; ++x) EXPECT_EQ(picture.at(x, 8), kBlack) << x;
    EXPECT_EQ(picture.at(0, 50), kBlack);
    EXPECT_EQ(picture.at(199, 50), kBlack);
    EXPECT_EQ(picture.at(100, 99), kBlack);
    // The top edge resumes after the title and runs to the right end.
    EXPECT_EQ(picture.at(199, 8), kBlack);
    // ... broken by the title, which stands on a white ground.
    int titleEnd = 8 + gdi::textWidth("&Options", true);
    // Just before the title and just past its end the ground is white, and the frame line comes
    // back by titleEnd+3.
    EXPECT_EQ(picture.at(7, 8), kWhite);
    EXPECT_EQ(picture.at(titleEnd + 1, 8), kWhite);
    EXPECT_EQ(picture.at(titleEnd + 3, 8), kBlack);
    // The title is looked for in the top 16 rows, from just before its start to just past its end.
    Rect title = inked(picture, kBlack, {6, 0, titleEnd + 2, 16});
    ASSERT_FALSE(title.empty());
    EXPECT_GE(title.left, 8);
    EXPECT_GT(title.width(), 40);
    // Inside and above the frame the window shows through.
    EXPECT_EQ(picture.at(100, 50), kRed);
    EXPECT_EQ(picture.at(2, 2), kRed);
    EXPECT_EQ(picture.at(190, 2), kRed);
}

}  // namespace
