// What a single-selection list box holds, apart from how it looks: its lines
// (byte strings), the selected one, the one with the focus rectangle and the
// one at the top of the view.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace user::controls {

class ListBoxModel {
public:
    static constexpr int kNone = -1;
    // Lines are counted in a 16-bit INT.
    static constexpr int kMostLines = 0x7FFF;

    int count() const { return static_cast<int>(lines_.size()); }
    bool full() const { return count() >= kMostLines; }
    bool valid(int index) const { return index >= 0 && index < count(); }
    // "" for an index that is no line.
    std::string_view line(int index) const;

    // Where a line belongs in an order that ignores case: after the lines equal to it.
    int sortedPlace(std::string_view text) const;
    // Puts the line before `index` (count() appends); returns where it went, or
    // kNone for an index out of range or a full list.
    int insert(int index, std::string text);
    bool remove(int index);
    void clear();

    int selection() const { return selection_; }
    // kNone clears the selection; false for an index that is no line.
    bool select(int index);
    // The line the keyboard works from: the selection, else where it last was.
    int caret() const { return caret_; }

    int top() const { return top_; }
    // The first line shown, no further down than where `pageLines` lines still fill the view.
    void setTop(int index, int pageLines);
    // Scrolls as little as shows the whole line among `pageLines` lines.
    void scrollIntoView(int index, int pageLines);
    int highestTop(int pageLines) const;

    // The first line after `after` (kNone: from the first line) that starts with
    // `prefix`, ignoring case, going round past the end; kNone when none does.
    int findPrefix(std::string_view prefix, int after) const;

private:
    std::vector<std::string> lines_;
    int selection_ = kNone;
    int caret_ = 0;
    int top_ = 0;
};

}  // namespace user::controls
