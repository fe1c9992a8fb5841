#include "platform/commdlg/filter_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace commdlg {

void PrintTo(const FileType& type, std::ostream* out) {
    *out << "{" << type.description << ", " << type.patterns << "}";
}

}  // namespace commdlg

namespace {

using commdlg::FileType;

// The bytes of a literal, without the NUL the compiler adds.
template <std::size_t N>
std::string bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

TEST(FilterListTest, PairsUpToTheEmptyString) {
    struct Case {
        std::string block;
        std::vector<FileType> types;
    };
    const Case cases[] = {
        {bytes("Programs\0*.exe;*.com\0All Files (*.*)\0*.*\0\0"),
         {{"Programs", "*.exe;*.com"}, {"All Files (*.*)", "*.*"}}},
        {bytes("Text\0*.txt\0\0Hidden\0*.x\0\0"), {{"Text", "*.txt"}}},
        {bytes("\0"), {}},
        {bytes(""), {}},
        {bytes("Text\0\0"), {}},
        {bytes("Text\0*.txt\0Lonely\0\0"), {{"Text", "*.txt"}}},
        {bytes("Text\0*.txt"), {}},
        {bytes("Text\0*.txt\0Cut\0*.c"), {{"Text", "*.txt"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(commdlg::parseFilterList(c.block), c.types);
}

TEST(FilterListTest, AProgramsListIsReadNoFurtherThanItsEnd) {
    // What follows the list's empty string must not be read: it is not the list's.
    const char list[] = "Text\0*.txt\0\0";
    EXPECT_EQ(commdlg::readFilterList(list), (std::vector<FileType>{{"Text", "*.txt"}}));
    EXPECT_TRUE(commdlg::readFilterList(nullptr).empty());
    EXPECT_TRUE(commdlg::readFilterList("").empty());
}

TEST(FilterListTest, ListsAreBounded) {
    std::string many;
    for (int i = 0; i < 40; ++i) many += "Type " + std::to_string(i) + '\0' + "*.t" + std::to_string(i) + '\0';
    many += '\0';
    std::vector<FileType> types = commdlg::readFilterList(many.c_str());
    ASSERT_EQ(types.size(), commdlg::kMostFileTypes);
    EXPECT_EQ(types.back().description, "Type 31");

    // A list with no end: nothing past the bound is looked at, and the pair cut there is dropped.
    std::string endless = std::string("Text") + '\0' + "*.txt" + '\0' +
                          std::string(commdlg::kLongestFilterList * 2, 'x');
    EXPECT_EQ(commdlg::readFilterList(endless.c_str()), (std::vector<FileType>{{"Text", "*.txt"}}));
}

}  // namespace
