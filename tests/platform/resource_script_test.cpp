// The program's resource script: every dialog template, both menus and the
// icon as the program finds them by name, and scripts that are wrong, each
// refused with the line where it goes wrong.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/res/builtin_script.h"
#include "platform/res/program_resources.h"
#include "platform/res/resource_script.h"
#include "platform/user/menus/menus.h"

namespace {

using res::DialogControl;
using res::DialogTemplate;
using res::MenuItem;
using res::ResourceName;

// These short names keep the control table's style columns narrow.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD G = WS_GROUP;
constexpr DWORD T = WS_TABSTOP;

// ---------------------------------------------------------------- dialogs

struct DialogCase {
    // The name under which res::findDialog looks the template up.
    const char* name;
    const char* caption;
    INT x, y, cx, cy;
    DWORD style;
    // The menu name the template must carry.
    const char* menu;  // null: none
    // Number of controls the template holds; it must match this dialog's rows in kControls.
    size_t controls;
};

// A popup dialog and a window dialog differ only by WS_POPUP.
constexpr DWORD kPopupDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kWindowDialog = WS_CAPTION | WS_SYSMENU;

// Holds every dialog of the program's script, since the test below compares this table's size with
// the number the script defines.
const DialogCase kDialogs[] = {
    {"Group", "Group Contents", 18, 18, 153, 144, kPopupDialog, nullptr, 4},
    {"Setup", "Tivor Setup", 6, 16, 193, 143, kPopupDialog, nullptr, 32},
    {"MenuEditor", "Tivor Menu Editor", 9, 18, 284, 164, kWindowDialog, "MenuEditorMenu", 22},
    {"Run", "Run", 9, 28, 212, 78, kPopupDialog, nullptr, 9},
    {"SystemSetup", "Tivor System Setup", 18, 18, 165, 125, kPopupDialog, nullptr, 14},
    {"AboutTivor", "About Tivor", 22, 17, 144, 75, kWindowDialog, nullptr, 6},
};

// The error is described only when parsing fails, so `error` is not touched after a success.
TEST(ResourceScript, TheProgramsScriptParsesWithoutErrors) {
    res::ParseResult result = res::parseResourceScript(res::builtinScript());
    ASSERT_TRUE(result.ok()) << result.error->describe("tivor.rc");
    EXPECT_EQ(result.script.dialogs.size(), std::size(kDialogs));
    EXPECT_EQ(result.script.menus.size(), 2u);
    EXPECT_EQ(result.script.icons.size(), 1u);
}

// Looks each dialog up by name in the program's own resources and checks the whole template
// header.
TEST(ResourceScript, EveryDialogHasItsCaptionPlaceSizeAndStyle) {
    for (const DialogCase& expected : kDialogs) {
        SCOPED_TRACE(expected.name);
        const DialogTemplate* dialog = res::findDialog(expected.name);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->caption, expected.caption);
        EXPECT_EQ(dialog->x, expected.x);
        EXPECT_EQ(dialog->y, expected.y);
        EXPECT_EQ(dialog->cx, expected.cx);
        EXPECT_EQ(dialog->cy, expected.cy);
        EXPECT_EQ(dialog->style, expected.style);
        EXPECT_FALSE(dialog->font.has_value());  // the system font
        if (expected.menu) {
            ASSERT_TRUE(dialog->menu.has_value());
            // The menu is compared as a text name, so a numbered menu would not match here.
            EXPECT_TRUE(dialog->menu->matches(ResourceName::fromText(expected.menu)));
        } else {
            EXPECT_FALSE(dialog->menu.has_value());
        }
        EXPECT_EQ(dialog->controls.size(), expected.controls);
    }
}

// Row format for kControls: one expected control of one dialog.
struct ControlCase {
    const char* dialog;
    // The position in the template, which is also the position in tab order.
    size_t index;  // in template (and tab) order
    // -1 marks controls without an id of their own; several controls in one dialog share it.
    INT id;
    const char* className;
    const char* text;
    INT x, y, cx, cy;
    DWORD style;
};

// Compound styles used by the rows below.
constexpr DWORD kEdit = kChild | ES_LEFT | WS_BORDER;
constexpr DWORD kScrollingEdit = kEdit | ES_AUTOHSCROLL;
constexpr DWORD kCheck = kChild | BS_AUTOCHECKBOX;
constexpr DWORD kRadio = kChild | BS_AUTORADIOBUTTON;
constexpr DWORD kPush = kChild | BS_PUSHBUTTON;
constexpr DWORD kDefault = kChild | BS_DEFPUSHBUTTON;
constexpr DWORD kFrame = kChild | SS_BLACKFRAME;
constexpr DWORD kLeft = kChild | SS_LEFT;
constexpr DWORD kRight = kChild | SS_RIGHT;
constexpr DWORD kCentre = kChild | SS_CENTER;

// Lists every control of every dialog in template order. Its rows per dialog are 4, 32, 22, 9, 14
// and 6, the control counts given in kDialogs.
const ControlCase kControls[] = {
    {"Group", 0, 66, "ListBox", "", 0, 16, 153, 110, kChild | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | T | G},
    {"Group", 1, IDOK, "Button", "&Run", 3, 128, 67, 14, kDefault | T | G},
    {"Group", 2, IDCANCEL, "Button", "&Cancel", 72, 128, 80, 14, kPush | T},
    {"Group", 3, 67, "Static", "Folder Name", 0, 2, 153, 11, kCentre | G},

    {"Setup", 0, 58, "Edit", "", 81, 5, 25, 12, kEdit | G | T},
    {"Setup", 1, 59, "Edit", "", 81, 19, 25, 12, kEdit | G | T},
    {"Setup", 2, 48, "Button", "Activate on Left Mouse Button", 5, 45, 120, 12, kCheck | G | T},
    {"Setup", 3, 49, "Button", "Activate on Middle Mouse Button", 5, 55, 120, 12, kCheck},
    {"Setup", 4, 50, "Button", "Activate on Right Mouse Button", 5, 65, 120, 12, kCheck},
    {"Setup", 5, 43, "Button", "Use Double Click on Icon Only", 5, 76, 120, 12, kCheck},
    {"Setup", 6, 68, "ListBox", "", 135, 17, 54, 46, kChild | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | G | T},
    {"Setup", 7, 44, "Button", "Shft", 138, 63, 23, 12, kCheck | G | T},
    {"Setup", 8, 45, "Button", "Ctrl", 162, 63, 23, 12, kCheck},
    {"Setup", 9, 46, "Button", "Alt", 138, 75, 23, 12, kCheck},
    {"Setup", 10, 47, "Button", "Esc", 162, 75, 23, 12, kCheck},
    {"Setup", 11, -1, "Static", "Icon Settings:", 3, 92, 45, 9, kRight},
    {"Setup", 12, 52, "Button", "Stay Put", 51, 92, 37, 9, kCheck | G | T},
    {"Setup", 13, 53, "Button", "Stay On Top", 93, 92, 50, 9, kCheck},
    {"Setup", 14, 51, "Button", "Hide Icon", 146, 92, 40, 9, kCheck},
    {"Setup", 15, 65, "Edit", "", 51, 107, 139, 12, kEdit | G | T},
    {"Setup", 16, 60, "Edit", "", 55, 126, 34, 12, kEdit | G | T},
    {"Setup", 17, IDOK, "Button", "OK", 99, 125, 46, 14, kDefault | G | T},
    {"Setup", 18, IDCANCEL, "Button", "Cancel", 144, 125, 45, 14, kPush},
    {"Setup", 19, -1, "Static", "", 1, 3, 126, 32, kFrame},
    {"Setup", 20, -1, "Static", "", 1, 37, 126, 52, kFrame},
    {"Setup", 21, -1, "Static", "", 1, 90, 191, 14, kFrame},
    {"Setup", 22, -1, "Static", "", 1, 123, 91, 18, kFrame},
    {"Setup", 23, -1, "Static", "Timer Interval :", 3, 127, 50, 8, kLeft},
    {"Setup", 24, -1, "Static", "Mouse Settings", 5, 38, 120, 8, kLeft},
    {"Setup", 25, -1, "Static", "Default Menu Y Pos:", 8, 20, 69, 8, kRight},
    {"Setup", 26, -1, "Static", "Default Menu X Pos:", 8, 7, 69, 8, kRight},
    {"Setup", 27, -1, "Static", "Hot Key", 134, 6, 54, 8, kCentre},
    {"Setup", 28, -1, "Static", "", 131, 3, 61, 86, kFrame},
    {"Setup", 29, -1, "Static", "", 97, 123, 95, 18, kFrame},
    {"Setup", 30, -1, "Static", "", 1, 106, 191, 14, kFrame},
    {"Setup", 31, -1, "Static", "Caption:", 6, 109, 42, 8, kRight},

    {"MenuEditor", 0, 69, "ListBox", "", 2, 7, 149, 127,
     kChild | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_USETABSTOPS | G | T},
    {"MenuEditor", 1, 54, "Edit", "", 157, 15, 122, 12, kScrollingEdit | G | T},
    {"MenuEditor", 2, 55, "Edit", "", 157, 35, 122, 12, kScrollingEdit | G | T},
    {"MenuEditor", 3, 56, "Edit", "", 157, 59, 122, 12, kScrollingEdit | G | T},
    {"MenuEditor", 4, 57, "ComboBox", "", 157, 85, 123, 77,
     kChild | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | G | T},
    {"MenuEditor", 5, 72, "Button", "Maximize", 158, 110, 40, 12, kRadio | G},
    {"MenuEditor", 6, 71, "Button", "Normal", 202, 110, 34, 12, kRadio | T},
    {"MenuEditor", 7, 70, "Button", "Minimize", 239, 110, 42, 12, kRadio},
    {"MenuEditor", 8, 73, "Button", "Minimized Not Active", 158, 122, 80, 12, kRadio},
    {"MenuEditor", 9, 39, "Button", "New Menu &Item", 1, 137, 93, 13, kPush | G | T},
    {"MenuEditor", 10, 38, "Button", "New Sub-&Menu", 95, 137, 93, 13, kPush},
    {"MenuEditor", 11, 28, "Button", "&Save Entry", 189, 137, 93, 13, kDefault | T},
    {"MenuEditor", 12, 41, "Button", "&Delete", 1, 150, 93, 13, kPush},
    {"MenuEditor", 13, 37, "Button", "Duplicate Entry", 95, 150, 93, 13, kPush},
    {"MenuEditor", 14, 42, "Button", "&Browse", 189, 150, 45, 13, kPush},
    {"MenuEditor", 15, IDCANCEL, "Button", "E&xit", 234, 150, 48, 13, kPush | T},
    {"MenuEditor", 16, -1, "Static", "", 153, 6, 129, 96, kFrame},
    {"MenuEditor", 17, -1, "Static", "Menu Title", 157, 7, 122, 8, kLeft},
    {"MenuEditor", 18, -1, "Static", "Programs or Files", 157, 27, 122, 8, kLeft},
    {"MenuEditor", 19, -1, "Static", "Work Directory", 157, 50, 122, 8, kLeft},
    {"MenuEditor", 20, -1, "Static", "Functions, Sub-Menus or Seperators", 157, 74, 122, 8, kLeft},
    {"MenuEditor", 21, -1, "Static", "", 153, 109, 129, 26, kFrame},

    {"Run", 0, 61, "Edit", "", 2, 20, 159, 12, kScrollingEdit | G | T},
    {"Run", 1, 70, "Button", "Run Minimized", 2, 37, 71, 12, kRadio | G},
    {"Run", 2, 71, "Button", "Run Normal", 78, 37, 81, 12, kRadio | T},
    {"Run", 3, 72, "Button", "Run Maximized", 2, 50, 70, 12, kRadio},
    {"Run", 4, 73, "Button", "Run Minimized without Focus", 2, 63, 156, 12, kRadio},
    {"Run", 5, IDOK, "Button", "&Ok", 164, 3, 40, 14, kDefault | G | T},
    {"Run", 6, IDCANCEL, "Button", "Cancel", 164, 20, 40, 14, kPush | T},
    {"Run", 7, 42, "Button", "&Browse...", 164, 37, 40, 14, kPush | T},
    {"Run", 8, -1, "Static", "Command Line:", 2, 9, 60, 10, kLeft},

    {"SystemSetup", 0, 61, "Edit", "", 12, 14, 140, 12, kEdit | G | T},
    {"SystemSetup", 1, 62, "Edit", "", 12, 40, 140, 12, kEdit | T},
    {"SystemSetup", 2, 64, "Edit", "", 12, 66, 140, 12, kEdit | T},
    {"SystemSetup", 3, 63, "Edit", "", 12, 92, 140, 12, kEdit | T},
    {"SystemSetup", 4, IDOK, "Button", "OK", 35, 108, 47, 14, kDefault | G | T},
    {"SystemSetup", 5, IDCANCEL, "Button", "Cancel", 83, 108, 47, 14, kPush | T},
    {"SystemSetup", 6, -1, "Static", "WIN.INI Run=", 12, 6, 140, 8, kLeft},
    {"SystemSetup", 7, -1, "Static", "WIN.INI Load=", 12, 32, 140, 8, kLeft},
    {"SystemSetup", 8, -1, "Static", "SYSTEM.INI Shell=", 12, 58, 140, 8, kLeft},
    {"SystemSetup", 9, -1, "Static", "SYSTEM.INI Taskman.exe=", 12, 83, 140, 8, kLeft},
    {"SystemSetup", 10, -1, "Static", "", 9, 4, 147, 24, kFrame},
    {"SystemSetup", 11, -1, "Static", "", 9, 30, 147, 24, kFrame},
    {"SystemSetup", 12, -1, "Static", "", 9, 56, 147, 24, kFrame},
    {"SystemSetup", 13, -1, "Static", "", 9, 82, 147, 24, kFrame},

    {"AboutTivor", 0, IDOK, "Button", "OK", 28, 49, 87, 14, kDefault | G | T},
    {"AboutTivor", 1, -1, "Static", "HUT", 5, 45, 16, 16, kChild | SS_ICON},
    {"AboutTivor", 2, -1, "Static", "Tivor Desktop Menu", 1, 3, 141, 8, kCentre | G},
    {"AboutTivor", 3, -1, "Static", "ver. 2.931130", 1, 12, 141, 8, kCentre | G},
    {"AboutTivor", 4, -1, "Static", "Tivor contributors", 1, 21, 141, 8, kCentre | G},
    {"AboutTivor", 5, -1, "Static", "The Tivor project", 1, 32, 141, 8, kCentre | G},
};

// A row whose index is past the template's controls fails at the ASSERT_LT before any control is
// read.
TEST(ResourceScript, EveryControlHasItsIdClassTextPlaceSizeAndStyle) {
    for (const ControlCase& expected : kControls) {
        SCOPED_TRACE(std::string(expected.dialog) + " control " + std::to_string(expected.index));
        const DialogTemplate* dialog = res::findDialog(expected.dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_LT(expected.index, dialog->controls.size());
        const DialogControl& control = dialog->controls[expected.index];
        EXPECT_EQ(control.id, expected.id);
        // The class name is compared without regard to case, so the table's spelling need not
        // match the script's.
        EXPECT_TRUE(res::sameTextIgnoringCase(control.className, expected.className))
            << control.className;
        EXPECT_EQ(control.text, expected.text);
        EXPECT_EQ(control.x, expected.x);
        EXPECT_EQ(control.y, expected.y);
        EXPECT_EQ(control.cx, expected.cx);
        EXPECT_EQ(control.cy, expected.cy);
        // Styles are printed in hex on failure, so a missing flag shows as one digit.
        EXPECT_EQ(control.style, expected.style) << std::hex << control.style << " expected "
                                                 << expected.style;
    }
}

// Checks findControl by id, including an id no control has, and follows the About dialog's icon
// control to the icon resource it names.
TEST(ResourceScript, ControlsAreFoundByIdAndTheAboutIconNamesTheProgramsIcon) {
    const DialogTemplate* about = res::findDialog("AboutTivor");
    ASSERT_NE(about, nullptr);
    const DialogControl* ok = about->findControl(IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text, "OK");
    EXPECT_EQ(about->findControl(99), nullptr);

    // Five controls of AboutTivor have id -1. The test expects the icon, the first of them in
    // template order, so findControl returns the first match.
    const DialogControl* icon = about->findControl(-1);
    ASSERT_NE(icon, nullptr);
    // Only the low four bits of the style are compared, since other style flags sit above them.
    EXPECT_EQ(icon->style & 0xF, static_cast<DWORD>(SS_ICON));
    // The icon control's text is the icon's resource name, and findIcon resolves it.
    const res::IconResource* hut = res::findIcon(icon->text.c_str());
    ASSERT_NE(hut, nullptr);
    EXPECT_EQ(hut->file, "hut.icon");
}

// ---------------------------------------------------------------- menus

struct Flat {
    // Menu items laid out in one list, so a whole menu tree compares with one EXPECT_EQ.
    std::string text;
    // A pop-up item is given id 0 here.
    UINT id;
    UINT flags;
    // Nesting level: 0 for the top level, 1 inside a pop-up.
    int depth;
};

// Walks depth first, putting each item before its pop-up's items; for example, Window Actions at
// depth 0 is followed by its own entries at depth 1.
void flatten(const std::vector<MenuItem>& items, int depth, std::vector<Flat>& out) {
    for (const MenuItem& item : items) {
        out.push_back({item.text, item.isPopup() ? UINT{0} : item.id, item.flags, depth});
        flatten(item.popup, depth + 1, out);
    }
}

// An unknown menu name gives an empty list, which any non-empty expectation fails.
std::vector<Flat> flattened(const char* menuName) {
    std::vector<Flat> out;
    if (const res::MenuResource* menu = res::findMenu(menuName)) flatten(menu->items, 0, out);
    return out;
}

// Needed for EXPECT_EQ on vectors of Flat; PrintTo below makes gtest show a differing item
// readably.
bool operator==(const Flat& a, const Flat& b) {
    return a.text == b.text && a.id == b.id && a.flags == b.flags && a.depth == b.depth;
}

void PrintTo(const Flat& item, std::ostream* out) {
    *out << "{\"" << item.text << "\", " << item.id << ", 0x" << std::hex << item.flags << std::dec
         << ", depth " << item.depth << "}";
}

// A separator has no text, id 0 and only MF_SEPARATOR, at either level.
const Flat kSeparator0{"", 0, MF_SEPARATOR, 0};
const Flat kSeparator1{"", 0, MF_SEPARATOR, 1};

// Three commands, a separator, the Window Actions pop-up with its own separators, another
// separator, then Help and About.
TEST(ResourceScript, TheOptionsMenuHoldsItsCommandsAndWindowActions) {
    std::vector<Flat> expected = {
        {"&Setup", 26, 0, 0},
        {"Menu &Editor", 27, 0, 0},
        {"&System Setup", 24, 0, 0},
        kSeparator0,
        {"Window Actions", 0, MF_POPUP, 0},
        {"&Init Windows", 18, 0, 1},
        {"Run &Startup Group", 12, 0, 1},
        kSeparator1,
        {"&Close Windows", 15, 0, 1},
        {"Re&boot System", 20, 0, 1},
        {"Close Windows &Quietly", 14, 0, 1},
        kSeparator1,
        {"Clear All Windows", 17, 0, 1},
        {"Maximize All Windows", 21, 0, 1},
        {"Minimize All Windows", 22, 0, 1},
        {"Restore All Windows", 23, 0, 1},
        kSeparator0,
        {"&Help", 10, 0, 0},
        {"&About Tivor...", 25, 0, 0},
    };
    EXPECT_EQ(flattened("TivorMenu"), expected);
}

// Only the Help pop-up carries MF_HELP, which places it at the right of the bar; its items' ids
// start at 901.
TEST(ResourceScript, TheEditorsMenuBarHasFileEditAndHelpAtTheRight) {
    std::vector<Flat> expected = {
        {"&File", 0, MF_POPUP, 0},
        {"&Browse", 42, 0, 1},
        kSeparator1,
        {"&Save Entry", 28, 0, 1},
        kSeparator1,
        {"E&xit", 2, 0, 1},
        {"&Edit", 0, MF_POPUP, 0},
        {"Cu&t\tShift+Del", 30, 0, 1},
        {"&Copy\tShift+Ins", 31, 0, 1},
        {"&Paste\tCtrl+Ins", 32, 0, 1},
        kSeparator1,
        {"New Menu &Item", 39, 0, 1},
        {"New &Sub-Menu", 38, 0, 1},
        {"Duplicate &Entry", 37, 0, 1},
        {"&Delete Menu Item", 41, 0, 1},
        {"&Help", 0, MF_POPUP | MF_HELP, 0},
        {"&Index\tF1", 901, 0, 1},
        {"&Keyboard", 902, 0, 1},
        {"&Commands", 903, 0, 1},
        {"&Procedures", 904, 0, 1},
        {"&Using help", 905, 0, 1},
        kSeparator1,
        {"&About...", 25, 0, 1},
    };
    EXPECT_EQ(flattened("MenuEditorMenu"), expected);
}

TEST(ResourceScript, LoadMenuBuildsTheEditorsMenuBarWithItsPopUps) {
    // The name is in capitals, so LoadMenu finds it without regard to case.
    HMENU bar = LoadMenu(0x0200, "MENUEDITORMENU");
    ASSERT_NE(bar, 0);
    const user::menus::Menu* record = user::menus::find(bar);
    ASSERT_NE(record, nullptr);
    // The bar holds only the three pop-ups: File, Edit and Help.
    ASSERT_EQ(record->items.size(), 3u);
    EXPECT_EQ(record->items[2].text, "&Help");
    EXPECT_TRUE(record->items[2].flags & MF_HELP);
    const user::menus::Menu* edit = user::menus::find(record->items[1].popup());
    ASSERT_NE(edit, nullptr);
    // The Edit pop-up holds eight items: three clipboard commands, a separator and four entry
    // commands.
    ASSERT_EQ(edit->items.size(), 8u);
    EXPECT_EQ(edit->items[1].text, "&Copy\tShift+Ins");
    EXPECT_EQ(edit->items[1].id, 31);
    EXPECT_TRUE(edit->items[3].isSeparator());
    // The Help handle is taken before DestroyMenu, since `record` cannot be relied on afterwards.
    HMENU help = record->items[2].popup();
    DestroyMenu(bar);
    // Destroying the bar destroys its pop-ups with it, so the Help handle is no longer a menu.
    EXPECT_FALSE(IsMenu(help));
}

// ---------------------------------------------------------------- names

TEST(ResourceScript, NamesAreFoundWithoutRegardToCase) {
    // Every dialog of the program, each spelled in a different case.
    const char* names[] = {"aboutTivor", "GROUP", "menueditor", "rUN", "setup", "SYSTEMSETUP"};
    for (const char* name : names) EXPECT_NE(res::findDialog(name), nullptr) << name;
    EXPECT_NE(res::findMenu("tivormenu"), nullptr);
    EXPECT_NE(res::findMenu("MenuEditorMENU"), nullptr);
    EXPECT_NE(res::findIcon("hut"), nullptr);

    // Only a whole name matches; a prefix such as "About" does not.
    EXPECT_EQ(res::findDialog("About"), nullptr);
    // Dialogs, menus and icons are looked up apart, so a name of one kind does not find another
    // kind.
    EXPECT_EQ(res::findDialog("TivorMenu"), nullptr);  // a menu, not a dialog
    EXPECT_EQ(res::findMenu("Setup"), nullptr);
    // A null name and a numbered name both find nothing among the program's text-named dialogs.
    EXPECT_EQ(res::findDialog(nullptr), nullptr);
    EXPECT_EQ(res::findDialog(MAKEINTRESOURCE(1)), nullptr);
}

// A #define turns IDD_ASK into the number 300, so the dialog is found by that number and not by
// the text. A number written directly is found only as a number, and a quoted name is found as
// text without regard to case.
TEST(ResourceScript, IntegerNamesAreFoundByNumber) {
    res::ParseResult result = res::parseResourceScript(
        "#define IDD_ASK 300\n"
        "IDD_ASK DIALOG 0, 0, 10, 10\nBEGIN\nEND\n"
        "7 MENU\nBEGIN\n MENUITEM \"x\", 1\nEND\n"
        "\"Quoted Name\" ICON \"q.icon\"\n");
    ASSERT_TRUE(result.ok()) << result.error->describe("script");
    const res::ResourceScript& script = result.script;
    EXPECT_NE(script.findDialog(ResourceName::fromArgument(MAKEINTRESOURCE(300))), nullptr);
    EXPECT_EQ(script.findDialog(ResourceName::fromText("IDD_ASK")), nullptr);
    EXPECT_NE(script.findMenu(ResourceName::fromNumber(7)), nullptr);
    EXPECT_EQ(script.findMenu(ResourceName::fromText("7")), nullptr);
    EXPECT_NE(script.findIcon(ResourceName::fromText("quoted name")), nullptr);
}

// ---------------------------------------------------------------- the language

struct StyleCase {
    // A control statement placed alone in a dialog body.
    const char* control;  // one control statement
    const char* className;
    DWORD style;
};

// Each row shows the styles a short form brings and how NOT removes them. Flags apply from left to
// right, so NOT WS_TABSTOP followed by WS_TABSTOP keeps the tab stop. CONTROL keeps its class name
// as written and takes its style as given, and MY_STYLE expands through its #define.
const StyleCase kStyles[] = {
    {"LTEXT \"a\", 1, 0, 0, 5, 5", "Static", kChild | SS_LEFT | WS_GROUP},
    {"RTEXT \"a\", 1, 0, 0, 5, 5, NOT WS_GROUP", "Static", kChild | SS_RIGHT},
    {"PUSHBUTTON \"a\", 1, 0, 0, 5, 5, WS_GROUP | NOT WS_TABSTOP", "Button", kChild | WS_GROUP},
    {"PUSHBUTTON \"a\", 1, 0, 0, 5, 5, NOT WS_TABSTOP | WS_TABSTOP", "Button", kChild | WS_TABSTOP},
    {"GROUPBOX \"a\", 1, 0, 0, 5, 5", "Button", kChild | BS_GROUPBOX},
    {"CHECKBOX \"a\", 1, 0, 0, 5, 5", "Button", kChild | BS_CHECKBOX | WS_TABSTOP},
    {"EDITTEXT 1, 0, 0, 5, 5, NOT WS_BORDER | ES_READONLY", "Edit",
     kChild | WS_TABSTOP | ES_READONLY},
    {"LISTBOX 1, 0, 0, 5, 5, LBS_SORT", "ListBox", kChild | LBS_NOTIFY | WS_BORDER | LBS_SORT},
    {"COMBOBOX 1, 0, 0, 5, 5", "ComboBox", kChild | CBS_SIMPLE | WS_TABSTOP},
    {"ICON HUT, 1, 0, 0", "Static", kChild | SS_ICON},
    {"CONTROL \"a\", 1, BUTTON, 0x0003 | 0x10000, 0, 0, 5, 5", "BUTTON",
     kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
    {"CONTROL \"a\", 1, \"Edit\", NOT WS_VISIBLE, 0, 0, 5, 5", "Edit", WS_CHILD},
    {"CONTROL \"a\", ID_THING, \"Static\", MY_STYLE, 0, 0, 5, 5", "Static", kChild | SS_CENTER},
};

TEST(ResourceScript, ShortFormsBringTheirStylesAndNotTakesThemAway) {
    for (const StyleCase& entry : kStyles) {
        SCOPED_TRACE(entry.control);
        // Both #defines come before the dialog so the last two CONTROL rows can use them.
        std::string script = std::string("#define ID_THING 1\n#define MY_STYLE (SS_CENTER)\n") +
                             "D DIALOG 0, 0, 10, 10\nBEGIN\n  " + entry.control + "\nEND\n";
        res::ParseResult result = res::parseResourceScript(script);
        ASSERT_TRUE(result.ok()) << result.error->describe("script");
        ASSERT_EQ(result.script.dialogs.size(), 1u);
        ASSERT_EQ(result.script.dialogs[0].controls.size(), 1u);
        const DialogControl& control = result.script.dialogs[0].controls[0];
        EXPECT_EQ(control.className, entry.className);
        EXPECT_EQ(control.id, 1);
        EXPECT_EQ(control.style, entry.style) << std::hex << control.style;
    }
}

// Covers load options, a negative and a hex position, doubled quotes and \t in a caption, braces
// in place of BEGIN and END, and menu options.
TEST(ResourceScript, DialogStatementsTextsAndMenuOptions) {
    res::ParseResult result = res::parseResourceScript(
        "/* a comment\n over lines */ D DIALOG PRELOAD MOVEABLE -5, 0x10, 100, 50\n"
        "CAPTION \"Say \"\"hi\"\"\\tthere\"\n"
        "FONT 8, \"Helv\"\n"
        "CLASS \"MyDialog\"\n"
        "{ }\n"
        "M MENU { POPUP \"&P\", GRAYED { MENUITEM \"a\", 65535, CHECKED, INACTIVE MENUBREAK } }\n");
    ASSERT_TRUE(result.ok()) << result.error->describe("script");
    const DialogTemplate& dialog = result.script.dialogs.at(0);
    EXPECT_EQ(dialog.x, -5);
    // 0x10 is read as hex, giving 16.
    EXPECT_EQ(dialog.y, 16);
    EXPECT_EQ(dialog.caption, "Say \"hi\"\tthere");
    // Without STYLE a dialog is a bordered pop-up with a system menu; a caption adds its bar.
    EXPECT_EQ(dialog.style, static_cast<DWORD>(WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION));
    ASSERT_TRUE(dialog.font.has_value());
    EXPECT_EQ(dialog.font->pointSize, 8);
    EXPECT_EQ(dialog.font->face, "Helv");
    EXPECT_EQ(dialog.className, "MyDialog");
    const MenuItem& popup = result.script.menus.at(0).items.at(0);
    // GRAYED on a POPUP sets MF_GRAYED next to MF_POPUP.
    EXPECT_EQ(popup.flags, MF_POPUP | MF_GRAYED);
    ASSERT_EQ(popup.popup.size(), 1u);
    // 65535 is accepted as an id, while the broken cases below refuse 70000.
    EXPECT_EQ(popup.popup[0].id, 65535);
    // INACTIVE gives MF_DISABLED, and MENUBREAK after it still applies.
    EXPECT_EQ(popup.popup[0].flags, MF_CHECKED | MF_DISABLED | MF_MENUBREAK);
}

// Row format for kBroken: what a broken script shows, the script, and the line and message part
// the parser must report.
struct BrokenCase {
    const char* what;
    std::string script;
    int line;
    const char* message;
};

const BrokenCase kBroken[] = {
    {"missing comma", "A MENU\nBEGIN\n  MENUITEM \"x\" 5\nEND\n", 3, "expected ','"},
    {"comma due at the end of a line", "D DIALOG 0, 0, 10\n10\nBEGIN\nEND\n", 1, "expected ','"},
    {"short control", "D DIALOG 0,0,9,9\nBEGIN\n EDITTEXT 1, 2, 3, 4\n EDITTEXT 2, 2, 3, 4, 5\nEND\n",
     3, "expected ','"},
    {"unknown style", "D DIALOG 0,0,9,9\nSTYLE WS_POPUP |\n  WS_NOSUCH\nBEGIN\nEND\n", 3,
     "unknown name 'WS_NOSUCH'"},
    {"unknown control", "D DIALOG 0,0,9,9\nBEGIN\n\n SPINNER 1, 2, 3, 4, 5\nEND\n", 4,
     "unknown control 'SPINNER'"},
    {"unknown resource type", "// hello\nS STRINGTABLE\n", 2, "unknown resource type"},
    {"text not closed", "A MENU\nBEGIN\n MENUITEM \"open, 1\nEND\n", 3, "text not closed"},
    {"comment not closed", "A MENU\n/* never\nclosed\n", 2, "comment not closed"},
    {"no END", "A MENU\nBEGIN\n MENUITEM \"a\", 1\n", 3, "before the end of the script"},
    {"missing BEGIN", "D DIALOG 0,0,9,9\nCAPTION \"x\"\nLTEXT \"a\", 1, 0, 0, 1, 1\n", 2,
     "expected BEGIN"},
    {"duplicate dialog", "D DIALOG 0,0,9,9\nBEGIN\nEND\nd DIALOG 0,0,9,9\nBEGIN\nEND\n", 4,
     "defined twice"},
    {"negative size", "D DIALOG 0,0,9,\n-9\nBEGIN\nEND\n", 2, "size must not be negative"},
    {"coordinate too large", "D DIALOG 0,0,9,9\nBEGIN\n LTEXT \"a\", 1, 40000, 0, 1, 1\nEND\n", 3,
     "coordinate out of range"},
    {"resource numbered 0", "#define NONE 0\nNONE MENU\nBEGIN\nEND\n", 2, "cannot be numbered 0"},
    {"id too large", "A MENU\nBEGIN\n MENUITEM \"a\", 70000\nEND\n", 3, "menu id out of range"},
    {"number too large", "A MENU\nBEGIN\n\n MENUITEM \"a\", 99999999999\nEND\n", 4,
     "number too large"},
    {"directive", "#include \"windows.h\"\n", 1, "only #define"},
    {"define twice", "#define A 1\n#define A 2\n", 2, "already defined"},
    {"define without value", "#define A\nB MENU BEGIN END\n", 1, "a value after #define"},
    {"icon without file", "HUT ICON hut\n", 1, "a file name in quotes"},
    {"stray character", "A MENU\nBEGIN\n MENUITEM \"a\", 1 @\nEND\n", 3, "unexpected character"},
    {"option after comma", "A MENU\nBEGIN\n MENUITEM \"a\", 1,\nEND\n", 3, "expected a menu option"},
    {"pop-ups too deep",
     "A MENU\nBEGIN\n\n" + [] {
         std::string nest;
         for (int i = 0; i < 9; ++i) nest += "POPUP \"p\" BEGIN ";
         return nest;
     }() + "\n",
     4, "nested too deeply"},
    {"too many controls", "D DIALOG 0,0,9,9\nBEGIN\n" + [] {
         // Each control takes one line, so the reported line is 2 plus the number of the control
         // refused.
         std::string controls;
         for (int i = 0; i < 256; ++i) controls += "LTEXT \"\", -1, 0, 0, 1, 1\n";
         return controls;
     }() + "END\n",
     258, "too many controls"},
    {"expression too deep", "A MENU\nBEGIN\n MENUITEM \"a\", " + std::string(100, '(') + "1\nEND\n", 3,
     "nested too deeply"},
};

// A refused script must also leave no dialogs or menus behind in the result.
TEST(ResourceScript, BrokenScriptsAreRefusedAtTheirLine) {
    for (const BrokenCase& entry : kBroken) {
        SCOPED_TRACE(entry.what);
        res::ParseResult result = res::parseResourceScript(entry.script);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error->line, entry.line) << result.error->message;
        EXPECT_NE(result.error->message.find(entry.message), std::string::npos)
            << result.error->message;
        EXPECT_TRUE(result.script.dialogs.empty() && result.script.menus.empty());
    }
}

// describe joins file name, line and message with colons.
TEST(ResourceScript, AnErrorIsDescribedAsFileLineAndMessage) {
    res::ParseResult result = res::parseResourceScript("\n\nA MENU BEGIN MENUITEM \"x\" 5 END\n");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->describe("tivor.rc"), "tivor.rc:3: expected ','");
}

TEST(ResourceScript, AnOversizedScriptIsRefused) {
    // Two mebibytes of nothing but spaces are still refused for their size alone.
    std::string script(2u << 20, ' ');
    res::ParseResult result = res::parseResourceScript(script);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->message, "script too large");
}

}  // namespace
