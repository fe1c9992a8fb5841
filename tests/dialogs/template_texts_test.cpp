// Every word of every dialog shows, as it did on Windows 3.1: each text of each
// template (Tivor's own and the platform's Open dialog) fits where its control
// draws it, on its lines, at scale 1 and 2, and runs into no other control.
// The dialog units are those of the System font, 8 by 16 pixels as on VGA.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/commdlg/open_dialog_template.h"
#include "platform/gdi/display_scale.h"
#include "platform/gdi/text/font.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/surface.h"
#include "platform/res/builtin_script.h"
#include "platform/res/resource_name.h"
#include "platform/res/resource_script.h"
#include "platform/user/controls/button.h"
#include "platform/user/controls/static_control.h"
#include "platform/user/dialogs/dialog_manager.h"

using gdi::Rect;
using user::dialogs::unitsToPixelsX;
using user::dialogs::unitsToPixelsY;

namespace {

constexpr LONG kStaticKind = 0x000F;

// The display scale for one test, and back to 1 after it.
class AtScale {
public:
    explicit AtScale(int scale) { gdi::setDisplayScale(scale); }
    ~AtScale() { gdi::setDisplayScale(1); }
};

const res::ResourceScript& tivorScript() {
    static const res::ParseResult parsed = res::parseResourceScript(res::builtinScript());
    return parsed.script;
}

// Every template there is: tivor.rc's, then the Open dialog's.
std::vector<const res::DialogTemplate*> allTemplates() {
    std::vector<const res::DialogTemplate*> templates;
    for (const res::DialogTemplate& dialog : tivorScript().dialogs) templates.push_back(&dialog);
    if (const res::DialogTemplate* open = commdlg::openDialogTemplate()) templates.push_back(open);
    return templates;
}

std::vector<std::string> allTemplateNames() {
    std::vector<std::string> names;
    for (const res::DialogTemplate* dialog : allTemplates()) names.push_back(dialog->name.describe());
    return names;
}

const res::DialogTemplate* templateNamed(const std::string& name) {
    for (const res::DialogTemplate* dialog : allTemplates())
        if (dialog->name.describe() == name) return dialog;
    return nullptr;
}

bool isClass(const res::DialogControl& control, const char* name) {
    return res::sameTextIgnoringCase(control.className, name);
}

bool isTextStatic(const res::DialogControl& control) {
    LONG kind = static_cast<LONG>(control.style) & kStaticKind;
    return isClass(control, "Static") &&
           (kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_SIMPLE ||
            kind == SS_LEFTNOWORDWRAP);
}

bool isFrame(const res::DialogControl& control) {
    LONG kind = static_cast<LONG>(control.style) & kStaticKind;
    return isClass(control, "Static") &&
           (kind == SS_BLACKFRAME || kind == SS_GRAYFRAME || kind == SS_WHITEFRAME);
}

// The control's rectangle in its dialog, as the dialog manager makes it.
Rect placeOf(const res::DialogControl& control) {
    int left = unitsToPixelsX(control.x), top = unitsToPixelsY(control.y);
    return {left, top, left + unitsToPixelsX(control.cx), top + unitsToPixelsY(control.cy)};
}

int lineHeight() { return gdi::Font::system().metrics().height; }

// A text as its control lays it out: where its control lets it show (`room`)
// and the rectangles its lines take when drawn whole: their cells, and the
// logical pixels their letters ink.
struct LaidOutText {
    Rect room;
    std::vector<Rect> lines;
    std::vector<Rect> inks;
    std::vector<std::string> words;  // each line's text, for the messages
};

// The logical pixels a line's letters ink down to their baseline, from the
// top-left of its cell, as the painter draws them at this scale.  Below the
// baseline only descenders hang, into rows the templates let the control
// below take, as they did with the System font's three rows of descent on
// Windows 3.1 ("Mouse Settings" over Setup's first check box).
Rect inkOf(const std::string& line, bool mnemonics) {
    int width = gdi::textWidth(line, mnemonics);
    gdi::Surface surface(width, lineHeight(), gdi::kWhite);
    gdi::Painter(surface).text(0, 0, line, gdi::kBlack, mnemonics);
    int scale = surface.scale();
    Rect ink{surface.deviceWidth(), surface.deviceHeight(), 0, 0};
    for (int y = 0; y < surface.deviceHeight(); ++y)
        for (int x = 0; x < surface.deviceWidth(); ++x)
            if (surface.atDevice(x, y) != gdi::kWhite) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
            }
    if (ink.empty()) return {};
    int baseline = gdi::Font::system().metrics().ascent;
    return {ink.left / scale, ink.top / scale, (ink.right + scale - 1) / scale,
            std::min((ink.bottom + scale - 1) / scale, baseline)};
}

void addLine(LaidOutText& text, const std::string& line, bool mnemonics, int left, int top) {
    text.lines.push_back({left, top, left + gdi::textWidth(line, mnemonics), top + lineHeight()});
    text.inks.push_back(inkOf(line, mnemonics).movedBy(left, top));
    text.words.push_back(line);
}

LaidOutText layOut(const res::DialogControl& control) {
    Rect place = placeOf(control);
    LaidOutText text;
    if (isClass(control, "Button")) {
        LONG style = static_cast<LONG>(control.style);
        text.room = user::controls::buttonTextArea(style, place.width(), place.height())
                        .movedBy(place.left, place.top);
        int width = gdi::textWidth(control.text, true);
        // A push button centres its text; the others start it where its room does.
        bool centred = (style & 0x0F) == BS_PUSHBUTTON || (style & 0x0F) == BS_DEFPUSHBUTTON;
        int left = centred ? place.left + (place.width() - width) / 2 : text.room.left;
        int top = (style & 0x0F) == BS_GROUPBOX ? place.top
                                                 : place.top + (place.height() - lineHeight()) / 2;
        addLine(text, control.text, true, left, top);
        return text;
    }
    text.room = place;
    LONG style = static_cast<LONG>(control.style);
    bool mnemonics = !(style & SS_NOPREFIX);
    int top = place.top;
    for (const std::string& line : user::controls::staticTextLines(style, control.text, place.width())) {
        int width = gdi::textWidth(line, mnemonics);
        int left = place.left;
        if ((style & kStaticKind) == SS_CENTER) left += (place.width() - width) / 2;
        if ((style & kStaticKind) == SS_RIGHT) left += place.width() - width;
        addLine(text, line, mnemonics, left, top);
        top += lineHeight();
    }
    return text;
}

bool hasText(const res::DialogControl& control) {
    return !control.text.empty() && (isClass(control, "Button") || isTextStatic(control));
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool overlaps(const Rect& a, const Rect& b) { return !gdi::intersect(a, b).empty(); }

// What of another control a text must keep off: a frame's four edges (texts sit
// inside frames), a combo box's field (its list drops down over the dialog in a
// window of its own, a field's height of a line and its border), anything
// else's whole rectangle.
std::vector<Rect> drawnParts(const res::DialogControl& control) {
    Rect place = placeOf(control);
    if (isClass(control, "ComboBox")) place.bottom = place.top + lineHeight() + 8;
    if (!isFrame(control)) return {place};
    return {{place.left, place.top, place.right, place.top + 1},
            {place.left, place.bottom - 1, place.right, place.bottom},
            {place.left, place.top, place.left + 1, place.bottom},
            {place.right - 1, place.top, place.right, place.bottom}};
}

std::string describe(const Rect& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom) + "]";
}

class TemplateTexts : public testing::TestWithParam<std::tuple<std::string, int>> {
protected:
    const res::DialogTemplate& dialog() const {
        const res::DialogTemplate* found = templateNamed(std::get<0>(GetParam()));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    AtScale scale_{std::get<1>(GetParam())};
};

// Each line of each text, its cell as wide as the text measures, lies inside
// what its control shows of it: beside the box, inside the bevels, on a line
// the static's height holds.
TEST_P(TemplateTexts, ShowWholeInTheirControls) {
    int checked = 0;
    for (const res::DialogControl& control : dialog().controls) {
        if (!hasText(control)) continue;
        LaidOutText text = layOut(control);
        ASSERT_FALSE(text.lines.empty()) << control.text;
        for (size_t i = 0; i < text.lines.size(); ++i)
            EXPECT_TRUE(within(text.lines[i], text.room))
                << "\"" << text.words[i] << "\" of \"" << control.text << "\" takes "
                << describe(text.lines[i]) << " where its control shows " << describe(text.room);
        ++checked;
    }
    EXPECT_GT(checked, 0) << "a dialog without a text to check";
}

// What a text's letters ink, drawn whole, lands on no other control: no check
// box stands on its neighbour's word, no label runs under the field beside it.
TEST_P(TemplateTexts, RunIntoNoOtherControl) {
    const auto& controls = dialog().controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!hasText(controls[i])) continue;
        LaidOutText text = layOut(controls[i]);
        for (size_t j = 0; j < controls.size(); ++j) {
            if (j == i) continue;
            for (const Rect& part : drawnParts(controls[j]))
                for (size_t k = 0; k < text.inks.size(); ++k)
                    EXPECT_FALSE(overlaps(text.inks[k], part))
                        << "\"" << text.words[k] << "\" " << describe(text.inks[k]) << " runs into \""
                        << controls[j].text << "\" (" << controls[j].className << " " << controls[j].id
                        << ") at " << describe(part);
        }
    }
}

std::string caseName(const testing::TestParamInfo<std::tuple<std::string, int>>& info) {
    return std::get<0>(info.param) + "AtScale" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, TemplateTexts,
                         testing::Combine(testing::ValuesIn(allTemplateNames()), testing::Values(1, 2)),
                         caseName);

// The table holds every dialog, Tivor's six and the Open dialog: none is
// left out because its script did not parse.
TEST(TemplateTextsTable, HoldsEveryDialogTemplate) {
    std::vector<std::string> names = allTemplateNames();
    EXPECT_EQ(names, (std::vector<std::string>{"Group", "Setup", "MenuEditor", "Run", "SystemSetup",
                                               "AboutTivor", "FileOpen"}));
}

class DialogBaseUnits : public testing::TestWithParam<int> {};

// Whatever the scale, dialogs are laid out in the logical pixels of the System
// font, whose base units are those of VGA.
TEST_P(DialogBaseUnits, AreThoseOfVga) {
    AtScale scale(GetParam());
    EXPECT_EQ(GetDialogBaseUnits(), static_cast<DWORD>(MAKELONG(8, 16)));
    EXPECT_EQ(unitsToPixelsX(4), 8);
    EXPECT_EQ(unitsToPixelsY(8), 16);
}

INSTANTIATE_TEST_SUITE_P(Scales, DialogBaseUnits, testing::Values(1, 2));

}  // namespace
