// Desktop files read as the desktop entry format says: the one group that
// counts, its keys and their types, and names in the reader's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/desktop_entry.h"
#include "import/locale_names.h"

namespace {

using applications::DesktopEntry;
using Strings = std::vector<std::string>;

// Lines before the first group, comments and other groups are ignored. CRLF endings and spaces
// around = are accepted, and a repeated key keeps its first value. Lines without a key, or with a
// space in the key, are dropped, and a second [Desktop Entry] group is never read.
TEST(DesktopEntry, OnlyTheFirstDesktopEntryGroupCounts) {
    DesktopEntry entry = DesktopEntry::parse(
        "Name=Before any group\n"
        "# a comment\n"
        "[Desktop Action New]\n"
        "Exec=other\n"
        "[Desktop Entry]\r\n"
        "Type = Application\r\n"
        "Name=First\n"
        "Name=Second\n"
        "not a key line\n"
        "Bad Key=x\n"
        "Categories=Utility;Text\\;Tools;;\n"
        "OnlyShowIn=XFCE\n"
        "Comment=  two\\sspaces\\\\n\\q\n"
        "NoDisplay=true\n"
        "Hidden=True\n"
        "[Desktop Entry]\n"
        "Exec=from a second group\n");
    EXPECT_TRUE(entry.found());
    EXPECT_EQ(entry.string("Type"), "Application");
    EXPECT_EQ(entry.string("Name"), "First");
    EXPECT_FALSE(entry.raw("Exec"));
    EXPECT_FALSE(entry.raw("Bad Key"));
    // \; stays a semicolon inside an item, and the last ; only ends the list, so ;; leaves one
    // empty item.
    EXPECT_EQ(entry.stringList("Categories"), (Strings{"Utility", "Text;Tools", ""}));
    EXPECT_EQ(entry.stringList("OnlyShowIn"), Strings{"XFCE"});
    EXPECT_EQ(entry.stringList("NotShowIn"), Strings{});
    EXPECT_EQ(entry.string("Comment"), "two spaces\\n\\q");
    EXPECT_TRUE(entry.boolean("NoDisplay"));
    EXPECT_FALSE(entry.boolean("Hidden"));  // only "true" is true
    // A space inside the brackets makes it a different group name.
    EXPECT_FALSE(DesktopEntry::parse("[Desktop Entry ]\nType=Application\n").found());
}

struct LocaleCase {
    const char* messagesLocale;
    const char* name;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << '"' << c.messagesLocale << '"'; }

class LocalisedNames : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocalisedNames, FollowTheMessagesLocale) {
    DesktopEntry entry = DesktopEntry::parse(
        "[Desktop Entry]\n"
        "Name=Plain\n"
        "Name[de]=de\n"
        "Name[de_DE]=de_DE\n"
        "Name[de@euro]=de@euro\n"
        "Name[de_DE@euro]=de_DE@euro\n"
        "Name[sr@latin]=sr@latin\n"
        "Name[pt]=pt\\sescaped\n");
    const LocaleCase& c = GetParam();
    // localeNames turns the messages locale into the list of names to try.
    EXPECT_EQ(entry.localeString("Name", applications::localeNames(c.messagesLocale)), c.name);
}

// Names are tried in order: lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER, lang, then plain.
// The .UTF-8 encoding is dropped, so de_AT@euro, which has no de_AT key, falls back to de@euro,
// while C and the empty locale get the plain Name.
INSTANTIATE_TEST_SUITE_P(Table, LocalisedNames,
                         testing::Values(LocaleCase{"de_DE.UTF-8@euro", "de_DE@euro"},
                                         LocaleCase{"de_DE.UTF-8", "de_DE"},
                                         LocaleCase{"de_AT@euro", "de@euro"},
                                         LocaleCase{"de_AT.UTF-8", "de"},
                                         LocaleCase{"de", "de"},
                                         LocaleCase{"sr_RS@latin", "sr@latin"},
                                         LocaleCase{"pt_BR", "pt escaped"},
                                         LocaleCase{"fr_FR.UTF-8", "Plain"},
                                         LocaleCase{"C.UTF-8", "Plain"},
                                         LocaleCase{"", "Plain"}));

}  // namespace
