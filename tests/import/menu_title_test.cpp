// Application names as menu titles: shown as written, never cut at a comma,
// never taking a letter as the line's key, never split inside a character.
#include <gtest/gtest.h>

#include <string>

#include "import/menu_title.h"

namespace {

struct TitleCase {
    const char* name;
    std::size_t longest;
    const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << '"' << c.name << "\" in " << c.longest;
}

class MenuTitles : public testing::TestWithParam<TitleCase> {};

TEST_P(MenuTitles, AreMadeFromNames) {
    const TitleCase& c = GetParam();
    EXPECT_EQ(applications::menuTitle(c.name, c.longest), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MenuTitles,
    testing::Values(TitleCase{"Text Editor", 251, "Text Editor"},
                    TitleCase{"Music, Videos & More", 251, "Music\xE2\x80\x9A Videos && More"},
                    TitleCase{"  padded\t", 251, "padded"},
                    TitleCase{"line\nbreak", 251, "line break"},
                    TitleCase{"\xC2\x85next", 251, "next"},  // a C1 control character
                    TitleCase{"Éditeur de texte", 251, "Éditeur de texte"},
                    TitleCase{"bad\xFF" "byte\xC3", 251, "bad?byte?"},
                    TitleCase{"", 251, ""},
                    TitleCase{"Tom & Jerry", 5, "Tom"},
                    TitleCase{"Ünï", 4, "Ün"},
                    TitleCase{"Ü", 1, ""}));

}  // namespace
