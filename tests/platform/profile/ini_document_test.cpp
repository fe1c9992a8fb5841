/*
 * Specifies how an INI document is read and edited. Lookups match section and key
 * case-insensitively, trim blanks, and strip one matching pair of quotes; the first duplicate
 * section or key wins. Unedited text comes back byte for byte. Edits touch only the lines they
 * must, keeping line endings, spacing and comments. The read rules form a parameter table run
 * through one test, while each edit rule has its own test that mostly checks the whole resulting
 * text.
 */
#include "platform/profile/ini_document.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using profile::EditResult;
using profile::IniDocument;

namespace {

// One lookup: the text to parse, the names to ask for, and the expected value. The expected value
// is nullopt when the lookup must find nothing.
struct ReadCase {
    const char* what;
    std::string text;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, FindsTheValueAWindowsProgramWouldFind) {
    const ReadCase& c = GetParam();
    IniDocument document = IniDocument::parse(c.text);
    std::optional<std::string_view> value = document.value(c.section, c.key);
    if (c.expected) {
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(std::string(*value), *c.expected);
    } else {
        // value_or is only reached when a value was found, so the message shows the value that was
        // wrongly returned.
        EXPECT_FALSE(value.has_value()) << "found \"" << std::string(value.value_or("")) << "\"";
    }
}

// Shared by the name-spelling cases. Its keys mix upper and lower case.
const std::string kMenu = "[menu]\nTimerCycle=650\nrightButton=1\n";

INSTANTIATE_TEST_SUITE_P(
    Conventions, IniReadTest,
    ::testing::Values(
        ReadCase{"exact names", kMenu, "menu", "TimerCycle", "650"},
        ReadCase{"key in another case", kMenu, "menu", "timerCycle", "650"},
        ReadCase{"section in another case", kMenu, "MENU", "RIGHTBUTTON", "1"},
        ReadCase{"missing key", kMenu, "menu", "leftButton", std::nullopt},
        ReadCase{"missing section", kMenu, "icon", "TimerCycle", std::nullopt},
        ReadCase{"blanks trimmed", "[s]\n  key \t=  some value \t\n", "s", "key", "some value"},
        ReadCase{"names trimmed by the caller too", "[s]\nkey=v\n", " s ", " key\t", "v"},
        ReadCase{"blanks inside brackets", "[  spaced  ]\nk=v\n", "spaced", "k", "v"},
        ReadCase{"double quotes removed", "[s]\nk=\" padded \"\n", "s", "k", " padded "},
        ReadCase{"single quotes removed", "[s]\nk='x'\n", "s", "k", "x"},
        ReadCase{"one pair only", "[s]\nk=\"\"x\"\"\n", "s", "k", "\"x\""},
        ReadCase{"unmatched quotes kept", "[s]\nk=\"x'\n", "s", "k", "\"x'"},
        ReadCase{"a lone quote kept", "[s]\nk=\"\n", "s", "k", "\""},
        ReadCase{"empty value", "[s]\nk=\n", "s", "k", ""},
        ReadCase{"value holding '='", "[s]\nk=a=b\n", "s", "k", "a=b"},
        ReadCase{"section name ends at first ]", "[a]b]\nk=v\n", "a", "k", "v"},
        ReadCase{"text after ] ignored", "[menu] ; old\nk=v\n", "menu", "k", "v"},
        ReadCase{"header without ]", "[open\nk=v\n", "open", "k", "v"},
        ReadCase{"comment is not a key", "[s]\n;k=v\n", "s", ";k", std::nullopt},
        ReadCase{"indented comment", "[s]\n   ;k=v\n", "s", "k", std::nullopt},
        ReadCase{"line without = is no key", "[s]\njust text\n", "s", "just text", std::nullopt},
        ReadCase{"before the first section", "k=v\n[s]\n", "s", "k", std::nullopt},
        ReadCase{"first duplicate key wins", "[s]\nk=1\nK=2\n", "s", "k", "1"},
        ReadCase{"first duplicate section wins", "[s]\na=1\n[S]\nb=2\n", "s", "b", std::nullopt},
        ReadCase{"CRLF", "[s]\r\nk=v\r\n", "s", "k", "v"},
        ReadCase{"no final newline", "[s]\nk=v", "s", "k", "v"},
        ReadCase{"lone CR is text", "[s]\nk=a\rb\n", "s", "k", "a\rb"},
        ReadCase{"NUL in a value", std::string("[s]\nk=a\0b\n", 10), "s", "k",
                 std::string("a\0b", 3)}),
    [](const ::testing::TestParamInfo<ReadCase>& info) {
        // Test names may hold only letters, digits and underscores, so every other character of
        // the description becomes '_'. For example, "missing key" becomes missing_key.
        std::string name;
        for (char c : std::string(info.param.what))
            name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
        return name;
    });

TEST(IniDocument, GivesBackItsBytesExactlyWhenNotEdited) {
    const std::vector<std::string> texts = {
        "",
        "\n",
        "\r\n\r\n",
        "no newline",
        "[s]\r\nk=v\r\nmixed=lf\n",
        "\r\r\n\r",
        std::string("\0[\0]\0=\0\n", 8),
        "; comment\n\n[a]\n  x = 1  \nrubbish\n[b\n=\n",
    };
    // The inputs cover empty text, lone and mixed line endings, NULs and malformed lines. Parsing
    // must keep all of it so that text() returns the input unchanged.
    for (const std::string& text : texts)
        EXPECT_EQ(IniDocument::parse(text).text(), text) << "for " << ::testing::PrintToString(text);
}

TEST(IniDocument, ReplacingAValueKeepsEverythingElseIncludingCrlf) {
    IniDocument document = IniDocument::parse(
        "; Tivor settings\r\n"
        "[icon]\r\n"
        "caption=Old\r\n"
        "shape=round\r\n"
        "[menu]\r\n"
        "; how often to look for the hot key\r\n"
        "TimerCycle = 650\r\n"
        "something odd\r\n"
        "hotKey=0\r\n");
    // Names match case-insensitively. Only the value part changes, so the blanks around '=' in
    // "TimerCycle = 700" and every CRLF stay as they were.
    EXPECT_EQ(document.setValue("Menu", "timercycle", "700"), EditResult::Changed);
    EXPECT_EQ(document.setValue("ICON", "Caption", "New"), EditResult::Changed);
    EXPECT_EQ(document.text(),
              "; Tivor settings\r\n"
              "[icon]\r\n"
              "caption=New\r\n"
              "shape=round\r\n"
              "[menu]\r\n"
              "; how often to look for the hot key\r\n"
              "TimerCycle = 700\r\n"
              "something odd\r\n"
              "hotKey=0\r\n");
}

TEST(IniDocument, NewKeyGoesAfterTheLastKeyOfItsSection) {
    IniDocument document = IniDocument::parse(
        "[a]\n"
        "x=1\n"
        "; note about x\n"
        "y=2\n"
        "\n"
        "; about b\n"
        "[b]\n"
        "z=3\n");
    // The new key follows y=2, the last key of [a]. It goes before the blank line and the comment
    // that lead into [b].
    EXPECT_EQ(document.setValue("A", "new", "4"), EditResult::Changed);
    EXPECT_EQ(document.text(),
              "[a]\n"
              "x=1\n"
              "; note about x\n"
              "y=2\n"
              "new=4\n"
              "\n"
              "; about b\n"
              "[b]\n"
              "z=3\n");
}

TEST(IniDocument, NewKeyInASectionWithoutKeysFollowsTheHeader) {
    IniDocument document = IniDocument::parse("[empty]\n\n[next]\n");
    // With no key to follow, the new key goes right after the header, ahead of the blank line.
    document.setValue("empty", "k", "v");
    EXPECT_EQ(document.text(), "[empty]\nk=v\n\n[next]\n");
}

TEST(IniDocument, NewSectionGoesAtTheEndInTheFilesLineEnding) {
    IniDocument crlf = IniDocument::parse("[a]\r\nx=1");
    // The file had no final newline, so CRLF is added after x=1. Then come a blank line and the
    // new section, all in CRLF.
    crlf.setValue("b", "y", "2");
    EXPECT_EQ(crlf.text(), "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n");

    // A lone CR ending the file stays part of its value.
    IniDocument loneCr = IniDocument::parse("[a]\nx=1\r");
    // Appending only LF after the trailing CR would form CRLF and cut the CR from x's value.
    // Adding CRLF instead keeps x reading back as 1 followed by CR, while the new lines use the
    // file's LF.
    loneCr.setValue("b", "y", "2");
    EXPECT_EQ(loneCr.text(), "[a]\nx=1\r\r\n\n[b]\ny=2\n");
    EXPECT_EQ(IniDocument::parse(loneCr.text()).value("a", "x"), "1\r");

    IniDocument empty = IniDocument::parse("");
    // An empty document gets the section with LF endings and no leading blank line.
    empty.setValue("menu", "TimerCycle", "650");
    EXPECT_EQ(empty.text(), "[menu]\nTimerCycle=650\n");
}

TEST(IniDocument, WritesGoToTheFirstDuplicate) {
    IniDocument document = IniDocument::parse("[s]\nk=1\nk=2\n[S]\nk=3\n");
    // Only the first k of the first [s] changes. k=2 and the k=3 under [S] stay as they were.
    document.setValue("s", "K", "9");
    EXPECT_EQ(document.text(), "[s]\nk=9\nk=2\n[S]\nk=3\n");
    // The new key goes after k=2, the last key of that first section, and not into [S].
    document.setValue("s", "other", "x");
    EXPECT_EQ(document.text(), "[s]\nk=9\nk=2\nother=x\n[S]\nk=3\n");
}

TEST(IniDocument, WritingTheSameValueChangesNothing) {
    IniDocument document = IniDocument::parse("[s]\nk=1\n");
    EXPECT_EQ(document.setValue("s", "k", "1"), EditResult::Unchanged);
    EXPECT_EQ(document.text(), "[s]\nk=1\n");
}

TEST(IniDocument, RefusesNamesThatWouldNotReadBack) {
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "k"},      {"  ", "k"},     {"a]b", "k"}, {"a\nb", "k"}, {"s", ""},
        {"s", "a=b"},   {"s", ";note"},  {"s", "[x"},  {"s", "a\rb"},
    };
    // Each refused pair would not read back as the same names. The refused cases are: an empty or
    // blank section, ']' or a line break in a section, an empty key, '=' in a key, a key starting
    // with ';' or '[', and a CR in a key. A fresh document per pair shows that a refusal edits
    // nothing.
    for (const auto& [section, key] : refused) {
        IniDocument document = IniDocument::parse("[s]\nk=1\n");
        EXPECT_EQ(document.setValue(section, key, "v"), EditResult::Refused)
            << ::testing::PrintToString(section) << " " << ::testing::PrintToString(key);
        EXPECT_EQ(document.text(), "[s]\nk=1\n");
    }
}

TEST(IniDocument, AValueIsStoredUpToItsFirstLineBreak) {
    IniDocument document = IniDocument::parse("[s]\n");
    // Everything from the CRLF on is dropped, so the value cannot add an [evil] header or an x
    // key.
    document.setValue("s", "k", "first\r\n[evil]\nx=1");
    EXPECT_EQ(document.value("s", "k"), "first");
    EXPECT_FALSE(document.hasSection("evil"));
}

TEST(IniDocument, DeletingAKeyRemovesItAndItsDuplicates) {
    IniDocument document = IniDocument::parse("[s]\na=1\nk=1\n; keep\nK=2\n[t]\nk=3\n");
    // Both k=1 and K=2 in [s] are removed. The comment between them stays, and k under [t] is
    // untouched.
    EXPECT_EQ(document.removeKey("S", "k"), EditResult::Changed);
    EXPECT_EQ(document.text(), "[s]\na=1\n; keep\n[t]\nk=3\n");
    // Once nothing matches, and for a missing section, the result is Unchanged.
    EXPECT_EQ(document.removeKey("s", "k"), EditResult::Unchanged);
    EXPECT_EQ(document.removeKey("missing", "k"), EditResult::Unchanged);
}

TEST(IniDocument, DeletingASectionKeepsWhatLeadsIntoTheNext) {
    IniDocument document = IniDocument::parse("[a]\nx=1\n\n[b]\ny=2\n\n; about c\n[c]\nz=3\n");
    // Only the header and its key line go. The blank line after y=2 and the comment leading into
    // [c] remain, which leaves three newlines after x=1.
    EXPECT_EQ(document.removeSection("B"), EditResult::Changed);
    EXPECT_EQ(document.text(), "[a]\nx=1\n\n\n; about c\n[c]\nz=3\n");
    EXPECT_FALSE(document.hasSection("b"));
    EXPECT_EQ(document.value("c", "z"), "3");
    // Edits still find the sections that came after the removed one.
    document.setValue("c", "w", "4");
    EXPECT_EQ(document.value("c", "w"), "4");
}

TEST(IniDocument, ListsKeysAndSectionsOncePerName) {
    IniDocument document =
        IniDocument::parse("[Process]\nTitle1=a\n;c=0\ntitle1=b\nTitle2=c\n[process]\nX=1\n[Show]\n");
    // Only the first [Process] counts, so X from the second one is left out. The commented ;c=0 is
    // no key, and title1 repeats Title1, so only the first spelling is listed.
    std::vector<std::string_view> keys = document.keyNames("PROCESS");
    EXPECT_EQ(keys, (std::vector<std::string_view>{"Title1", "Title2"}));
    // Section names likewise keep their first spelling, Process, and the empty [Show] is still
    // listed.
    EXPECT_EQ(document.sectionNames(), (std::vector<std::string_view>{"Process", "Show"}));
}

TEST(IniDocument, CopesWithHugeLinesAndEveryByte) {
    // A value of 1 << 20 = 1048576 bytes, followed by a line holding every byte value from 0
    // through 255.
    std::string text = "[s]\nk=" + std::string(1 << 20, 'x') + "\n";
    // Byte 10 splits this run into two lines, and byte 13 stays as text. The [t] section after it
    // must still be found.
    for (int byte = 0; byte < 256; ++byte) text += static_cast<char>(byte);
    text += "\n[t]\nz=1";
    IniDocument document = IniDocument::parse(text);
    EXPECT_EQ(document.text(), text);
    EXPECT_EQ(document.value("s", "k")->size(), std::size_t{1} << 20);
    EXPECT_EQ(document.value("t", "z"), "1");
}

}  // namespace
