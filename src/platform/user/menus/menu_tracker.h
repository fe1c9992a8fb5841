// A pop-up menu while a person works it: the menus open at each level, where
// they are on the screen, the highlighted item of each, and in the end the
// choice.  Keys and mouse reach it through the input capture.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/user/input/input_capture.h"
#include "platform/user/menus/menu_layout.h"
#include "platform/user/menus/menu_tracking.h"

namespace user::menus {

class MenuTracker : public input::Capture {
public:
    // Opens `menu` with its top-left corner at `at`, or centred on it or ending
    // at it (TPM_CENTERALIGN, TPM_RIGHTALIGN), kept on the screen.  A press in
    // `keepOpen` does not close the menu.
    MenuTracker(HMENU menu, UINT flags, POINT at, HWND owner, const RECT* keepOpen);

    void take(const input::Event& event) override;
    // Also when the owner or the menu has gone meanwhile.
    bool finished() const override;
    // While the pointer rests on a scroll arrow, the menu scrolls step by step.
    std::optional<uint32_t> wakeAt() const override;
    void wake() override;

    // In the deepest open menu: chooses the item with that label, or opens it
    // when it holds a sub-menu.  False when no enabled item has that label.
    bool chooseByText(std::string_view label);
    void dismiss();

    // The top menu's top-left corner on the screen.
    POINT topLeft() const;
    // The id of the item chosen, once finished with a choice.
    std::optional<UINT> choice() const;
    // A menu bar's pop-up: Left on the top menu, or Right on an item that opens
    // nothing, ends the tracking as a step to the neighbouring title.
    void allowSideSteps() { sideSteps_ = true; }
    // -1 or 1 when it ended with such a step, else 0.
    int sideStep() const { return sideStep_; }
    // A system menu dropped from the box on its window's caption: a second press
    // on the box within the double-click time chooses Close, as a double click
    // on the box closes the window.
    void droppedFromBox();
    // What is open now, laid out anew for menus changed meanwhile.
    std::vector<OpenMenu> openMenus();

private:
    using Level = OpenMenu;
    // Where in an open menu a point lies: an item, or one of these.
    static constexpr int kFrame = -1;
    static constexpr int kUpArrow = -2;
    static constexpr int kDownArrow = -3;
    struct Hit {
        size_t level;
        int item;  // an item's index, or kFrame, kUpArrow, kDownArrow
    };
    // The scroll arrow the pointer rests on, and when it scrolls next.
    struct HeldArrow {
        size_t level;
        int direction;  // -1 up, 1 down
        uint32_t since;
        uint32_t next;
    };

    const Item* itemAt(size_t level, int index) const;
    bool refresh();
    std::optional<Hit> hitTest(POINT at) const;
    bool tracksButton(INT button) const;

    void keyDown(INT key);
    bool pageKey(INT key);
    void moveHighlight(size_t level, int step);
    void highlightShown(size_t level, int index);
    void scrollLevel(size_t level, int pixels);
    void restOnArrow(const std::optional<Hit>& hit);
    void wheelTurned(INT notches, POINT at);
    void mnemonic(INT key);
    void mouseMoved(POINT at);
    bool closesWindow(INT button, POINT at) const;
    void buttonDown(INT button, POINT at);
    void buttonUp(INT button, POINT at);

    void pointAt(const Hit& hit);
    void activate(size_t level, int index, bool highlightInside);
    void openSubmenu(size_t level, bool highlightFirst);
    void finish(std::optional<UINT> choice);

    HMENU root_;
    HWND owner_;
    UINT flags_;
    POINT openedAt_{};
    // The monitor the menu opened on: its sub-menus stay there too.
    Box monitor_;
    std::optional<Box> keepOpen_;
    std::vector<Level> levels_;
    std::optional<HeldArrow> heldArrow_;
    POINT pointer_{};
    bool engaged_ = false;  // the mouse has moved or pressed since the menu opened
    bool finished_ = false;
    std::optional<UINT> choice_;
    bool sideSteps_ = false;
    int sideStep_ = 0;
    bool fromSystemMenuBox_ = false;
    uint32_t openedTime_ = 0;
};

}  // namespace user::menus
