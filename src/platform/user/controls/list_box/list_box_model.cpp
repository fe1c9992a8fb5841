/*
 * Keeps a list box's lines as byte strings in a vector, along with three indices into them: the
 * selection (kNone or a line), the caret and the top line shown. Each insert or removal moves
 * these indices so they keep pointing at the same lines, and removal clamps the caret and top back
 * inside the list. Sorting and prefix search both compare through lstrcmpi, so they ignore case in
 * the same order.
 */
#include "platform/user/controls/list_box/list_box_model.h"

#include <algorithm>
#include <cctype>

#include "platform/gdi/text/font.h"
#include "platform/win16.h"

namespace user::controls {

namespace {

// The same order lstrcmpi gives programs.
bool before(std::string_view a, std::string_view b) {
    // Each view is copied into a std::string because lstrcmpi needs terminated strings.
    return lstrcmpi(std::string(a).c_str(), std::string(b).c_str()) < 0;
}

bool startsWith(std::string_view line, std::string_view prefix) {
    // A line shorter than the prefix can't start with it, and this check keeps the byte loop and
    // substr below inside the line.
    if (line.size() < prefix.size()) return false;
    // A prefix with a character of several UTF-8 bytes matches those bytes
    // exactly (folded as Windows-1252 letters, one lead byte could pass for
    // another's); ASCII letters in it still match either case.
    if (gdi::decodeText(prefix).size() != prefix.size()) {
        for (size_t i = 0; i < prefix.size(); ++i) {
            auto a = static_cast<unsigned char>(line[i]), b = static_cast<unsigned char>(prefix[i]);
            if (a < 0x80 && b < 0x80 ? std::tolower(a) != std::tolower(b) : a != b) return false;
        }
        return true;
    }
    return lstrcmpi(std::string(line.substr(0, prefix.size())).c_str(),
                    std::string(prefix).c_str()) == 0;
}

}  // namespace

std::string_view ListBoxModel::line(int index) const {
    return valid(index) ? std::string_view(lines_[static_cast<size_t>(index)]) : std::string_view();
}

int ListBoxModel::sortedPlace(std::string_view text) const {
    // upper_bound puts the text after every line lstrcmpi calls equal to it, so lines with equal
    // text stay in the order they were added; e.g. "b" in {"a","B","c"} gives 2. The answer only
    // means something if the lines are already in this order.
    auto place = std::upper_bound(lines_.begin(), lines_.end(), text,
                                  [](std::string_view t, const std::string& l) { return before(t, l); });
    return static_cast<int>(place - lines_.begin());
}

int ListBoxModel::insert(int index, std::string text) {
    if (index < 0 || index > count() || full()) return kNone;
    lines_.insert(lines_.begin() + index, std::move(text));
    // A kNone selection (-1) is below any index, so it stays kNone; a selection at or after the
    // new line moves down with its line.
    if (selection_ >= index) ++selection_;
    // The caret moves with its line, except when the list was empty: caret 0 already points at the
    // one new line.
    if (caret_ >= index && count() > 1) ++caret_;
    return index;
}

bool ListBoxModel::remove(int index) {
    if (!valid(index)) return false;
    lines_.erase(lines_.begin() + index);
    if (selection_ == index)
        selection_ = kNone;
    else if (selection_ > index)
        --selection_;
    if (caret_ > index) --caret_;
    // Clamping brings the caret back when the last line went (3 lines, caret 2, remove 2: caret
    // 1); in an emptied list caret and top both end at 0.
    caret_ = std::clamp(caret_, 0, std::max(0, count() - 1));
    top_ = std::clamp(top_, 0, std::max(0, count() - 1));
    return true;
}

void ListBoxModel::clear() {
    lines_.clear();
    selection_ = kNone;
    caret_ = 0;
    top_ = 0;
}

bool ListBoxModel::select(int index) {
    if (index == kNone) {
        selection_ = kNone;
        return true;
    }
    if (!valid(index)) return false;
    // Selecting moves the caret there too, so the keyboard goes on from the chosen line; clearing
    // the selection leaves the caret where it was.
    selection_ = caret_ = index;
    return true;
}

int ListBoxModel::highestTop(int pageLines) const {
    // E.g. 10 lines with 4 to a page give a highest top of 6, so the last page is full; a
    // pageLines of 0 or less counts as 1.
    return std::max(0, count() - std::max(1, pageLines));
}

void ListBoxModel::setTop(int index, int pageLines) {
    top_ = std::clamp(index, 0, highestTop(pageLines));
}

void ListBoxModel::scrollIntoView(int index, int pageLines) {
    if (!valid(index)) return;
    int page = std::max(1, pageLines);
    // A line above the view becomes the top; one below it becomes the page's last line, e.g. page
    // 5, top 0, index 7 gives top 3.
    if (index < top_)
        setTop(index, page);
    else if (index >= top_ + page)
        setTop(index - page + 1, page);
}

int ListBoxModel::findPrefix(std::string_view prefix, int after) const {
    int from = valid(after) ? after + 1 : 0;
    for (int step = 0; step < count(); ++step) {
        int index = (from + step) % count();
        if (startsWith(lines_[static_cast<size_t>(index)], prefix)) return index;
    }
    return kNone;
}

}  // namespace user::controls
