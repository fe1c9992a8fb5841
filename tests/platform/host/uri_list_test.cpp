// The files a drag source's text/uri-list names: local file URIs decoded,
// everything else passed over, and the limits on what another program sends.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/host/x11/transfer/uri_list.h"

namespace {

using x11::filesInUriList;

// A text/uri-list as another program might send it, and the file names expected from it in order.
struct Case {
    const char* name;
    std::string list;
    std::vector<std::string> files;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The host may be empty or localhost in any case, but "localhostx" is another host. %2F decodes to
// a slash inside the name and %c3%a9 to its two UTF-8 bytes. A malformed escape, an escaped NUL or
// a raw control character drops only its own line. A query or fragment is cut from the name.
const Case kCases[] = {
    {"EmptyList", "", {}},
    {"OneFileNoHost", "file:///tmp/a.txt\r\n", {"/tmp/a.txt"}},
    {"LocalhostHost", "file://localhost/home/me/b\r\n", {"/home/me/b"}},
    {"HostInCapitals", "FILE://LocalHost/c\n", {"/c"}},
    {"SingleSlashForm", "file:/tmp/d\n", {"/tmp/d"}},
    {"LfEndingsAndNoFinalEnd", "file:///a\nfile:///b", {"/a", "/b"}},
    {"PercentEscapesDecoded", "file:///tmp/a%20b%2Fc%c3%a9%25\r\n", {"/tmp/a b/c\xc3\xa9%"}},
    {"CommentsAndBlankLinesSkipped", "# from a browser\r\n\r\nfile:///x\r\n#file:///y\r\n", {"/x"}},
    {"OtherSchemesSkipped", "http://example.org/z\r\nsmb://server/share\r\nfile:///ok\r\n", {"/ok"}},
    {"OtherHostsSkipped", "file://elsewhere/etc/passwd\r\nfile://localhostx/q\r\nfile:///ok\r\n", {"/ok"}},
    {"BadEscapesSkipped", "file:///a%2\r\nfile:///b%zz\r\nfile:///c%\r\nfile:///ok\r\n", {"/ok"}},
    {"EscapedNulSkipped", "file:///a%00b\r\nfile:///ok\r\n", {"/ok"}},
    {"RelativeOrHostOnlySkipped", "file:a\r\nfile://localhost\r\nfile:\r\n", {}},
    {"QueryAndFragmentNotInTheName", "file:///a?x=1\r\nfile:///b#top\r\n", {"/a", "/b"}},
    {"ControlCharacterSkipped", std::string("file:///a\tb\r\nfile:///ok\r\n"), {"/ok"}},
};

class UriList : public testing::TestWithParam<Case> {};

// Each case compares the whole vector, so both order and count matter.
TEST_P(UriList, NamesTheLocalFiles) {
    EXPECT_EQ(filesInUriList(GetParam().list), GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(Lists, UriList, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UriListLimits, AtMostSixtyFourFilesAreTaken) {
    std::string list;
    // 100 well-formed lines, /f0 to /f99, all local.
    for (int i = 0; i < 100; ++i) list += "file:///f" + std::to_string(i) + "\r\n";
    auto files = filesInUriList(list);
    // Only the first kUriListMostFiles names are kept, in list order, and the rest are dropped.
    // Here that is /f0 through /f63, which makes 64.
    ASSERT_EQ(files.size(), x11::kUriListMostFiles);
    EXPECT_EQ(files.front(), "/f0");
    EXPECT_EQ(files.back(), "/f63");
}

TEST(UriListLimits, AnOverlongLineIsPassedOverAndTheRestRead) {
    std::string longName(x11::kUriListLongestLine, 'n');
    auto files = filesInUriList("file:///" + longName + "\r\nfile:///after\r\n");
    EXPECT_EQ(files, std::vector<std::string>{"/after"});
}

TEST(UriListLimits, AnOversizedListIsRefusedWhole) {
    std::string list = "file:///first\r\n";
    // The list now exceeds kUriListMostBytes by the first line's length. It is refused outright,
    // so even the valid first line is lost.
    list += std::string(x11::kUriListMostBytes, '#');
    EXPECT_TRUE(filesInUriList(list).empty());
    // The same first line alone is accepted, which shows the refusal comes from the size.
    EXPECT_EQ(filesInUriList("file:///first\r\n"), std::vector<std::string>{"/first"});
}

}  // namespace
