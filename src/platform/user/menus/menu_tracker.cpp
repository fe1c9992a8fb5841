#include "platform/user/menus/menu_tracker.h"

#include <algorithm>
#include <cctype>

#include "platform/user/input/input.h"
#include "platform/user/menus/menu_text.h"
#include "platform/user/windows/monitors.h"

namespace user::menus {

namespace {

// Moves the box onto the monitor as far as it fits; the top-left corner wins
// when it is bigger than the monitor.
Box keptOn(const Box& box, const Box& monitor) {
    RECT kept = user::keptOn({static_cast<INT>(box.left), static_cast<INT>(box.top),
                              static_cast<INT>(box.right), static_cast<INT>(box.bottom)},
                             {static_cast<INT>(monitor.left), static_cast<INT>(monitor.top),
                              static_cast<INT>(monitor.right), static_cast<INT>(monitor.bottom)});
    return {kept.left, kept.top, kept.right, kept.bottom};
}

char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Resting on a scroll arrow scrolls a line at once and then one every interval,
// speeding up twice, so that even a thousand lines' end is seconds away.
constexpr uint32_t kScrollInterval = 40;
struct ScrollSpeed {
    uint32_t after;  // milliseconds resting on the arrow
    int lines;
};
constexpr ScrollSpeed kScrollSpeeds[] = {{0, 1}, {500, 4}, {1500, 16}};

int linesPerStep(uint32_t resting) {
    int lines = 1;
    for (const ScrollSpeed& speed : kScrollSpeeds)
        if (resting >= speed.after) lines = speed.lines;
    return lines;
}
// A notch of the wheel scrolls this many lines.
constexpr int kWheelLines = 3;

}  // namespace

MenuTracker::MenuTracker(HMENU menu, UINT flags, POINT at, HWND owner, const RECT* keepOpen)
    : root_(menu), owner_(owner), flags_(flags) {
    if (keepOpen) keepOpen_ = Box{keepOpen->left, keepOpen->top, keepOpen->right, keepOpen->bottom};
    const Menu* record = find(menu);
    if (!record) {
        finished_ = true;
        return;
    }
    RECT monitor = monitorAt(at);
    monitor_ = {monitor.left, monitor.top, monitor.right, monitor.bottom};
    auto layout = layoutOf(*record, monitor_.width());
    int x = at.x;
    if (flags & TPM_RIGHTALIGN)
        x -= layout->width;
    else if (flags & TPM_CENTERALIGN)
        x -= layout->width / 2;
    Box box = keptOn(shownBox(*layout, x, at.y, monitor_.height()), monitor_);
    openedAt_ = {static_cast<INT>(box.left), static_cast<INT>(box.top)};
    levels_.push_back({menu, box, std::move(layout)});
}

bool MenuTracker::finished() const { return finished_ || !IsWindow(owner_) || !find(root_); }

POINT MenuTracker::topLeft() const { return openedAt_; }

std::optional<UINT> MenuTracker::choice() const {
    return finished_ ? choice_ : std::nullopt;
}

void MenuTracker::take(const input::Event& event) {
    if (!refresh()) return;
    switch (event.kind) {
        case input::Event::Kind::KeyDown:
            keyDown(event.key);
            break;
        case input::Event::Kind::Move:
            mouseMoved(event.at);
            break;
        case input::Event::Kind::ButtonDown:
            buttonDown(event.key, event.at);
            break;
        case input::Event::Kind::ButtonUp:
            buttonUp(event.key, event.at);
            break;
        case input::Event::Kind::Wheel:
            wheelTurned(event.key, event.at);
            break;
        case input::Event::Kind::KeyUp:
            break;
    }
}

bool MenuTracker::chooseByText(std::string_view label) {
    if (!refresh()) return false;
    size_t level = levels_.size() - 1;
    const Menu* menu = find(levels_[level].menu);
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const Item& item = menu->items[i];
        if (item.isSeparator() || !item.isEnabled() || !labelMatches(item.text, label)) continue;
        highlightShown(level, static_cast<int>(i));
        activate(level, static_cast<int>(i), false);
        return true;
    }
    return false;
}

void MenuTracker::dismiss() { finish(std::nullopt); }

std::vector<OpenMenu> MenuTracker::openMenus() {
    if (!refresh()) return {};
    return levels_;
}

const Item* MenuTracker::itemAt(size_t level, int index) const {
    if (level >= levels_.size() || index < 0) return nullptr;
    const Menu* menu = find(levels_[level].menu);
    if (!menu || static_cast<size_t>(index) >= menu->items.size()) return nullptr;
    return &menu->items[static_cast<size_t>(index)];
}

// The program may change or destroy its menus while they are open (a timer
// tick's handler runs meanwhile): what is gone closes, the rest is laid out anew.
bool MenuTracker::refresh() {
    if (finished()) return false;
    for (size_t level = 0; level < levels_.size(); ++level) {
        const Menu* menu = find(levels_[level].menu);
        const Item* opener = level > 0 ? itemAt(level - 1, levels_[level - 1].highlighted) : nullptr;
        if (!menu || (level > 0 && (!opener || opener->popup() != menu->handle))) {
            levels_.resize(level);
            break;
        }
        Level& open = levels_[level];
        open.layout = layoutOf(*menu, monitor_.width());
        open.box = shownBox(*open.layout, open.box.left, open.box.top, monitor_.height());
        open.scrollBy(0);
        if (open.highlighted >= static_cast<int>(menu->items.size())) open.highlighted = -1;
    }
    return !finished();
}

std::optional<MenuTracker::Hit> MenuTracker::hitTest(POINT at) const {
    // A sub-menu lies over its parent where they overlap.
    for (size_t level = levels_.size(); level-- > 0;) {
        const Level& open = levels_[level];
        if (!open.box.contains(at.x, at.y)) continue;
        if (open.upArrow().contains(at.x, at.y)) return Hit{level, kUpArrow};
        if (open.downArrow().contains(at.x, at.y)) return Hit{level, kDownArrow};
        if (!open.viewport().contains(at.x, at.y)) return Hit{level, kFrame};
        for (size_t i = 0; i < open.layout->items.size(); ++i)
            if (open.itemOnScreen(i).contains(at.x, at.y)) return Hit{level, static_cast<int>(i)};
        return Hit{level, kFrame};
    }
    return std::nullopt;
}

bool MenuTracker::tracksButton(INT button) const {
    return button == VK_LBUTTON || (button == VK_RBUTTON && (flags_ & TPM_RIGHTBUTTON));
}

void MenuTracker::keyDown(INT key) {
    if (pageKey(key)) return;
    size_t deepest = levels_.size() - 1;
    int highlighted = levels_[deepest].highlighted;
    switch (key) {
        case VK_UP:
            moveHighlight(deepest, -1);
            break;
        case VK_DOWN:
            moveHighlight(deepest, 1);
            break;
        case VK_RIGHT:
            if (const Item* item = itemAt(deepest, highlighted); item && item->isPopup()) {
                activate(deepest, highlighted, true);
            } else if (sideSteps_) {
                sideStep_ = 1;
                finish(std::nullopt);
            }
            break;
        case VK_LEFT:
            if (deepest > 0) {
                levels_.pop_back();
            } else if (sideSteps_) {
                sideStep_ = -1;
                finish(std::nullopt);
            }
            break;
        case VK_ESCAPE:
            if (deepest > 0)
                levels_.pop_back();
            else
                finish(std::nullopt);
            break;
        case VK_RETURN:
            activate(deepest, highlighted, true);
            break;
        default:
            mnemonic(key);
            break;
    }
}

// In a menu that scrolls, Page Up and Page Down move the highlight a viewful
// of lines, and Home and End to the first and last item.  A menu that fits
// keeps to the keys menus always had.
bool MenuTracker::pageKey(INT key) {
    if (key != VK_PRIOR && key != VK_NEXT && key != VK_HOME && key != VK_END) return false;
    size_t level = levels_.size() - 1;
    Level& open = levels_[level];
    if (!open.scrolls()) return false;
    const Menu* menu = find(open.menu);
    auto count = static_cast<int>(menu->items.size());
    if (key == VK_HOME || key == VK_END) {
        open.highlighted = -1;
        moveHighlight(level, key == VK_HOME ? 1 : -1);
        return true;
    }
    int direction = key == VK_NEXT ? 1 : -1;
    int page = std::max(open.viewport().height() / itemHeight() - 1, 1);
    int from = open.highlighted >= 0 ? open.highlighted : (direction > 0 ? 0 : count - 1);
    int target = std::clamp(from + direction * page, 0, count - 1);
    // A separator there gives way to the next item on, else to the one before.
    for (int step : {direction, -direction}) {
        for (int i = target; i >= 0 && i < count; i += step) {
            if (!menu->items[static_cast<size_t>(i)].isSeparator()) {
                highlightShown(level, i);
                return true;
            }
        }
    }
    return true;
}

// Up and down go round the menu, over separators.
void MenuTracker::moveHighlight(size_t level, int step) {
    Level& open = levels_[level];
    const Menu* menu = find(open.menu);
    auto count = static_cast<int>(menu->items.size());
    int index = open.highlighted >= 0 ? open.highlighted : (step > 0 ? -1 : count);
    for (int tries = 0; tries < count; ++tries) {
        index = ((index + step) % count + count) % count;
        if (!menu->items[static_cast<size_t>(index)].isSeparator()) {
            highlightShown(level, index);
            return;
        }
    }
}

// The highlight moved by the keyboard: the menu scrolls to show it.
void MenuTracker::highlightShown(size_t level, int index) {
    Level& open = levels_[level];
    open.highlighted = index;
    int before = open.scroll;
    open.scrollToShow(static_cast<size_t>(index));
    if (open.scroll != before) levels_.resize(level + 1);
}

// What opened from a menu that scrolls closes: it no longer lies beside its item.
void MenuTracker::scrollLevel(size_t level, int pixels) {
    Level& open = levels_[level];
    int before = open.scroll;
    open.scrollBy(pixels);
    if (open.scroll != before) levels_.resize(level + 1);
}

void MenuTracker::restOnArrow(const std::optional<Hit>& hit) {
    if (!hit || (hit->item != kUpArrow && hit->item != kDownArrow)) {
        heldArrow_.reset();
        return;
    }
    int direction = hit->item == kUpArrow ? -1 : 1;
    if (heldArrow_ && heldArrow_->level == hit->level && heldArrow_->direction == direction) return;
    uint32_t now = input::millisecondsNow();
    heldArrow_ = HeldArrow{hit->level, direction, now, now};
    wake();
}

std::optional<uint32_t> MenuTracker::wakeAt() const {
    if (!heldArrow_) return std::nullopt;
    return heldArrow_->next;
}

void MenuTracker::wake() {
    if (!heldArrow_ || heldArrow_->level >= levels_.size()) {
        heldArrow_.reset();
        return;
    }
    uint32_t now = input::millisecondsNow();
    int lines = linesPerStep(now - heldArrow_->since);
    size_t level = heldArrow_->level;
    int before = levels_[level].scroll;
    scrollLevel(level, heldArrow_->direction * lines * itemHeight());
    // At the end there is nothing more to do until the pointer moves again.
    if (levels_[level].scroll == before)
        heldArrow_.reset();
    else
        heldArrow_->next = now + kScrollInterval;
}

// The wheel scrolls the menu under the pointer, else the deepest that scrolls;
// the item that comes under the pointer is then the one pointed at.
void MenuTracker::wheelTurned(INT notches, POINT at) {
    auto hit = hitTest(at);
    std::optional<size_t> level;
    if (hit && levels_[hit->level].scrolls()) {
        level = hit->level;
    } else {
        for (size_t i = levels_.size(); i-- > 0 && !level;)
            if (levels_[i].scrolls()) level = i;
    }
    if (!level) return;
    scrollLevel(*level, -notches * kWheelLines * itemHeight());
    if (!engaged_) return;
    if (auto now = hitTest(at); now && now->level == *level) pointAt(*now);
}

void MenuTracker::mnemonic(INT key) {
    char typed = folded(input::characterForKey(key, input::isDown(VK_SHIFT)));
    if (!typed) return;
    size_t level = levels_.size() - 1;
    Level& open = levels_[level];
    const Menu* menu = find(open.menu);
    std::vector<int> matches;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const Item& item = menu->items[i];
        if (!item.isSeparator() && folded(mnemonicOf(item.text)) == typed)
            matches.push_back(static_cast<int>(i));
    }
    if (matches.empty()) return;
    if (matches.size() == 1) {
        highlightShown(level, matches.front());
        activate(level, matches.front(), true);
        return;
    }
    // Items that share a letter are not chosen by it: each press goes on to the next.
    auto next = std::find_if(matches.begin(), matches.end(),
                             [&](int index) { return index > open.highlighted; });
    highlightShown(level, next == matches.end() ? matches.front() : *next);
}

void MenuTracker::mouseMoved(POINT at) {
    engaged_ = true;
    auto hit = hitTest(at);
    restOnArrow(hit);
    if (!hit) {
        levels_.back().highlighted = -1;
        return;
    }
    pointAt(*hit);
}

void MenuTracker::droppedFromBox() {
    fromSystemMenuBox_ = true;
    openedTime_ = input::millisecondsNow();
}

bool MenuTracker::closesWindow(INT button, POINT at) const {
    if (button != VK_LBUTTON || !fromSystemMenuBox_) return false;
    if (input::millisecondsNow() - openedTime_ > input::kDoubleClickTime) return false;
    LPARAM point = MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y));
    if (SendMessage(owner_, WM_NCHITTEST, 0, point) != HTSYSMENU) return false;
    const Menu* menu = find(root_);
    if (!menu) return false;
    for (const Item& item : menu->items)
        if (!item.isPopup() && item.id == SC_CLOSE) return item.isEnabled();
    return false;
}

void MenuTracker::buttonDown(INT button, POINT at) {
    auto hit = hitTest(at);
    if (!hit && closesWindow(button, at)) {
        finish(SC_CLOSE);
        return;
    }
    if (!hit) {
        if (!keepOpen_ || !keepOpen_->contains(at.x, at.y)) finish(std::nullopt);
        return;
    }
    if (!tracksButton(button)) return;
    engaged_ = true;
    pointAt(*hit);
}

// A release chooses only once the mouse has worked the menu: the release of the
// click that opened it, at the point where it opened, does not.
void MenuTracker::buttonUp(INT button, POINT at) {
    if (!tracksButton(button) || !engaged_) return;
    auto hit = hitTest(at);
    if (!hit) {
        if (!keepOpen_ || !keepOpen_->contains(at.x, at.y)) finish(std::nullopt);
        return;
    }
    if (const Item* item = itemAt(hit->level, hit->item); item && !item->isPopup())
        activate(hit->level, hit->item, false);
}

// The mouse is over an item: it is highlighted, what opened from elsewhere
// closes, and a sub-menu item opens its sub-menu.
void MenuTracker::pointAt(const Hit& hit) {
    const Item* item = itemAt(hit.level, hit.item);
    if (!item) return;
    bool alreadyOpen = levels_.size() > hit.level + 1 && item->isPopup() &&
                       item->popup() == levels_[hit.level + 1].menu;
    levels_.resize(hit.level + (alreadyOpen ? 2 : 1));
    levels_[hit.level].highlighted = item->isSeparator() ? -1 : hit.item;
    if (item->isPopup() && item->isEnabled() && !alreadyOpen) openSubmenu(hit.level, false);
}

// Chooses the item, or opens its sub-menu; separators and disabled items do nothing.
void MenuTracker::activate(size_t level, int index, bool highlightInside) {
    const Item* item = itemAt(level, index);
    if (!item || item->isSeparator() || !item->isEnabled()) return;
    if (item->isPopup())
        openSubmenu(level, highlightInside);
    else
        finish(item->id);
}

// Opens the sub-menu of the level's highlighted item to the right of it, or to
// the left when its monitor has no room on the right.
void MenuTracker::openSubmenu(size_t level, bool highlightFirst) {
    const Item* item = itemAt(level, levels_[level].highlighted);
    const Menu* submenu = item ? find(item->popup()) : nullptr;
    if (!submenu) return;
    bool alreadyOpen = levels_.size() > level + 1 && levels_[level + 1].menu == submenu->handle;
    if (!alreadyOpen) {
        const Level& parent = levels_[level];
        Box itemBox = parent.itemOnScreen(static_cast<size_t>(parent.highlighted));
        auto layout = layoutOf(*submenu, monitor_.width());
        int x = parent.box.right;
        if (x + layout->width > monitor_.right) x = parent.box.left - layout->width;
        int y = itemBox.top - kMenuFrame;
        Box box = keptOn(shownBox(*layout, x, y, monitor_.height()), monitor_);
        levels_.resize(level + 1);
        levels_.push_back({submenu->handle, box, std::move(layout)});
    }
    levels_.resize(level + 2);
    if (highlightFirst) {
        levels_[level + 1].highlighted = -1;
        moveHighlight(level + 1, 1);
    }
}

void MenuTracker::finish(std::optional<UINT> choice) {
    finished_ = true;
    choice_ = choice;
}

}  // namespace user::menus
