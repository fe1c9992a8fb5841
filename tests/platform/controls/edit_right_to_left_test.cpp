// A field holding right-to-left text: the line reads from the right, the caret
// stands at the leading edge of the character after it, a click finds the
// character under it, and a selection is highlighted where its characters
// show, the word drawn once with its letters joined.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit_field.h"
#include "support/golden.h"

using edit_field::Field;
using edit_field::run;

namespace {

const char kArabic[] = "مرحبا بالعالم";  // thirteen characters, two bytes each but the space

Field arabicField() {
    Field field;
    field.text = kArabic;
    field.focused = true;
    return field;
}

// The black column of the caret: where it stands on the field's text line.
int caretColumn(const gdi::Surface& picture, const Field& field) {
    int top = (field.height - gdi::Font::system().metrics().height) / 2;
    for (int x = 0; x < picture.width(); ++x)
        if (edit_field::count(picture, gdi::kBlack, {x, top, x + 1, top + 16}) == 16 && x > 1 &&
            x < picture.width() - 2)
            return x;
    return -1;
}

TEST(EditRightToLeft, TheCaretInsideAnArabicWordMatchesTheGoldenImage) {
    // Home, then three characters on: the caret stands three letters in from
    // the right end of the word.
    Field field = arabicField();
    auto outcome = run("key HOME\nkey RIGHT\nkey RIGHT\nkey RIGHT", field);
    EXPECT_EQ(outcome.start, 6);
    EXPECT_EQ(outcome.end, 6);
    testing_support::expectMatchesGolden(outcome.picture, "field-arabic-caret");
}

TEST(EditRightToLeft, TheCaretStandsAtTheLeadingEdgeOfTheNextCharacter) {
    std::u32string text = gdi::decodeText(kArabic);
    std::vector<gdi::CharacterSpan> spans = gdi::layoutSpans(text);
    ASSERT_EQ(spans.size(), text.size());
    ASSERT_TRUE(spans[0].rightToLeft);
    struct Case {
        const char* keys;
        int expected;  // the caret's column in the field
    };
    const Case cases[] = {
        // Before the first character: at the line's right end.
        {"key HOME", edit_field::kTextLeft + spans[0].right},
        // Before the third: at the right edge of its span, left of the first two.
        {"key HOME\nkey RIGHT\nkey RIGHT", edit_field::kTextLeft + spans[2].right},
        // After the last: at the left end, where a right-to-left line ends.
        {"key END", edit_field::kTextLeft},
    };
    for (const Case& c : cases) {
        Field field = arabicField();
        auto outcome = run(c.keys, field);
        EXPECT_EQ(caretColumn(outcome.picture, field), c.expected) << c.keys;
    }
    EXPECT_GT(spans[0].right, spans[2].right);
}

TEST(EditRightToLeft, AClickFindsTheCharacterUnderIt) {
    // A click just inside the right end of the word puts the caret before its
    // first character; one at the left end, after its last.
    std::u32string text = gdi::decodeText(kArabic);
    std::vector<gdi::CharacterSpan> spans = gdi::layoutSpans(text);
    int y = edit_field::kScreenTop + Field{}.height / 2;
    auto click = [&](int x) {
        return "click LBUTTON " + std::to_string(edit_field::kScreenLeft + edit_field::kTextLeft + x) +
               " " + std::to_string(y);
    };
    Field field = arabicField();
    auto right = run(click(spans[0].right - 1), field);
    EXPECT_EQ(right.start, 0);
    EXPECT_EQ(right.end, 0);
    auto left = run(click(spans.back().left), field);
    EXPECT_EQ(left.start, std::string(kArabic).size());
}

TEST(EditRightToLeft, ASelectionIsHighlightedWhereItsCharactersShow) {
    // The first two characters selected: the highlight lies at the right end
    // of the text, over their spans, and nothing left of them is navy.
    std::u32string text = gdi::decodeText(kArabic);
    std::vector<gdi::CharacterSpan> spans = gdi::layoutSpans(text);
    Field field = arabicField();
    auto outcome = run("key HOME\ndown SHIFT\nkey RIGHT\nkey RIGHT\nup SHIFT", field);
    EXPECT_EQ(outcome.start, 0);
    EXPECT_EQ(outcome.end, 4);
    int top = (field.height - gdi::Font::system().metrics().height) / 2;
    constexpr gdi::Colour kNavy = 0x000080;
    int from = edit_field::kTextLeft + spans[1].left, to = edit_field::kTextLeft + spans[0].right;
    EXPECT_GT(edit_field::count(outcome.picture, kNavy, {from, top, to, top + 16}), (to - from) * 8);
    EXPECT_EQ(edit_field::count(outcome.picture, kNavy, {0, 0, from, field.height}), 0);
    EXPECT_GT(edit_field::count(outcome.picture, gdi::kWhite, {from, top, to, top + 16}), 10);
}

}  // namespace
