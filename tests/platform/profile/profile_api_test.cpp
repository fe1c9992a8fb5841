/*
 * Checks the profile calls from win16.h against files the fixture puts in its Windows directory,
 * where a bare name such as tivor.ini is looked up. The tests cover several behaviours: names
 * matched without regard to case, values cut to the caller's buffer, defaults for anything
 * missing, numbers read into 16 bits, name lists for null names, and deletion by null value or
 * key. Writes stay in memory until profile::flushAll, so each test that inspects the disk flushes
 * first. The expected text also fixes where new sections and keys land. A last fixture installs a
 * recording host to check which calls reach the journal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/host.h"
#include "platform/profile/profile_cache.h"
#include "platform/win16.h"
#include "platform/windows_directory_fixture.h"

namespace {

class ProfileApiTest : public WindowsDirectoryTest {
protected:
    // Returns what GetPrivateProfileString left in a 256-byte buffer, so longer values come back
    // cut to 255 characters. The count the call returns is dropped, so tests that need it make the
    // call themselves.
    std::string read(const char* section, const char* key, const char* defaultValue = "",
                     const char* file = "tivor.ini") {
        char buffer[256];
        GetPrivateProfileString(section, key, defaultValue, buffer, sizeof buffer, file);
        return buffer;
    }
};

// Each row writes 7 under one spelling and reads it back under another, as a string and as a
// number. The file already holds [menu] TimerCycle=650, so the first row must replace that key
// rather than add a second one.
TEST_F(ProfileApiTest, DifferentlyCasedNamesReachOneStoredValue) {
    struct Spelling {
        const char* writeSection;
        const char* writeKey;
        const char* readSection;
        const char* readKey;
    };
    const Spelling spellings[] = {
        {"menu", "timerCycle", "Menu", "TimerCycle"},
        {"Menu", "RightButton", "menu", "rightButton"},
        {"Process", "MaxIndex", "process", "maxindex"},
        {"icon", "StayOnTop", "ICON", "stayontop"},
    };
    writeFile(inWindows("tivor.ini"), "[menu]\nTimerCycle=650\n");
    for (const Spelling& s : spellings) {
        SCOPED_TRACE(std::string(s.writeSection) + " " + s.writeKey);
        ASSERT_EQ(WritePrivateProfileString(s.writeSection, s.writeKey, "7", "tivor.ini"), TRUE);
        EXPECT_EQ(read(s.readSection, s.readKey), "7");
        EXPECT_EQ(static_cast<INT>(GetPrivateProfileInt(s.readSection, s.readKey, 0, "tivor.ini")), 7);
    }
    // The flushed text keeps the spelling first stored: the file's own [menu] and TimerCycle, then
    // each new section and key as first written. Each appended section has a blank line before it.
    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")),
              "[menu]\nTimerCycle=7\nRightButton=7\n\n[Process]\nMaxIndex=7\n\n[icon]\nStayOnTop=7\n");
}

// A 300-character value read through buffers of 256, 5, 2 and 1 bytes yields size - 1 characters
// and a terminator. The call returns the characters without the terminator, so a 1-byte buffer
// gets only the terminator and 0.
TEST_F(ProfileApiTest, ValueIsCutToTheCallersBuffer) {
    const std::string value(300, 'v');
    WritePrivateProfileString("icon", "caption", value.c_str(), "tivor.ini");
    struct Cut {
        INT size;
        INT copied;
    };
    for (Cut cut : {Cut{256, 255}, Cut{5, 4}, Cut{2, 1}, Cut{1, 0}}) {
        std::vector<char> buffer(static_cast<std::size_t>(cut.size) + 8, '#');
        INT copied = GetPrivateProfileString("icon", "caption", "", buffer.data(), cut.size, "tivor.ini");
        EXPECT_EQ(copied, cut.copied) << "size " << cut.size;
        EXPECT_EQ(std::string(buffer.data()), value.substr(0, static_cast<std::size_t>(cut.copied)));
        EXPECT_EQ(buffer[static_cast<std::size_t>(cut.size)], '#') << "written past size " << cut.size;
    }
}

// With size 0 there is no room even for a terminator, so the first byte keeps its '#'. A null
// buffer of size 4 likewise returns 0.
TEST_F(ProfileApiTest, NoBufferOrNoRoomWritesNothing) {
    WritePrivateProfileString("s", "k", "value", "tivor.ini");
    char buffer[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", buffer, 0, "tivor.ini"), 0);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", nullptr, 4, "tivor.ini"), 0);
}

// Each case lacks one thing: the file, the section or the key. Each must give back the string
// default, an empty string for a null default, and the numeric default. The key x= is present but
// empty, which the string and number calls treat differently.
TEST_F(ProfileApiTest, MissingThingsGiveTheDefault) {
    writeFile(inWindows("tivor.ini"), "[icon]\ncaption=Mine\nx=\n");
    struct Missing {
        const char* section;
        const char* key;
        const char* file;
    };
    const Missing cases[] = {
        {"icon", "caption", "absent.ini"},
        {"nosection", "caption", "tivor.ini"},
        {"icon", "nokey", "tivor.ini"},
    };
    for (const Missing& m : cases) {
        SCOPED_TRACE(std::string(m.file) + " " + m.section + " " + m.key);
        EXPECT_EQ(read(m.section, m.key, "Tivor Desktop Menu", m.file), "Tivor Desktop Menu");
        EXPECT_EQ(read(m.section, m.key, nullptr, m.file), "");
        EXPECT_EQ(GetPrivateProfileInt(m.section, m.key, 650, m.file), 650);
    }
    EXPECT_EQ(read("icon", "caption", "default"), "Mine");
    EXPECT_EQ(GetPrivateProfileInt("icon", "x", 42, "tivor.ini"), 42) << "an empty value reads as missing";
    EXPECT_EQ(read("icon", "x", "default"), "") << "but as a string it is there";
    // A missing key hands back the default as given, here 0x8000, which the cast to INT must turn
    // into -32768.
    const auto iconX = static_cast<INT>(GetPrivateProfileInt("icon", "y", static_cast<INT>(0x8000), "tivor.ini"));
    EXPECT_EQ(iconX, -32768);
}

// As the table fixes it, reading goes like this. Blanks around the text and one pair of quotes are
// dropped, one sign is taken, then decimal digits up to the first other character. So "-5" gives
// 65536 - 5 = 0xFFFB, "70000" gives 70000 - 65536 = 4464 and "0x10" stops after its 0. "- 5" has
// no digit right after the sign and gives 0, and an empty value counts as missing and gives the
// default 99.
TEST_F(ProfileApiTest, NumbersReadAsSignAndLeadingDigitsIn16Bits) {
    struct Number {
        const char* stored;
        UINT expected;
    };
    const Number table[] = {
        {"12", 12},     {" 12 ", 12},       {"-5", 0xFFFB},   {"+7", 7},
        {"12abc", 12},  {"abc", 0},         {"", 99},         {"70000", 70000 - 65536},
        {"0x10", 0},    {"\"34\"", 34},     {"'-1'", 0xFFFF}, {"-", 0},
        {"- 5", 0},     {"007", 7},         {"99999999999999999999", 0xFFFF},
        {"32768", 0x8000},
    };
    std::string file = "[n]\n";
    // Appended piece by piece: GCC 12 misreads "k" + std::to_string(i) as an
    // overlapping copy (-Wrestrict) in an optimised build.
    auto keyOf = [](std::size_t i) { return std::string("k").append(std::to_string(i)); };
    for (std::size_t i = 0; i < std::size(table); ++i) file.append(keyOf(i)).append("=").append(table[i].stored).append("\n");
    writeFile(inWindows("tivor.ini"), file);
    for (std::size_t i = 0; i < std::size(table); ++i) {
        std::string key = keyOf(i);
        EXPECT_EQ(GetPrivateProfileInt("n", key.c_str(), 99, "tivor.ini"), table[i].expected)
            << "stored \"" << table[i].stored << "\"";
    }
}

// A null key asks for the section's key names, each ended by a NUL, with one more NUL closing the
// list. The return counts everything but that closing NUL. title1 repeats Title1 in another case
// and is listed once.
TEST_F(ProfileApiTest, NullKeyListsTheKeysOfASection) {
    writeFile(inWindows("tivor.ini"), "[Titles]\nTitle1=a\nTitle2=b\ntitle1=c\n[Show]\n");
    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    INT length = GetPrivateProfileString("titles", nullptr, "ignored", buffer, sizeof buffer, "tivor.ini");
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length) + 1), std::string("Title1\0Title2\0\0", 15));
    EXPECT_EQ(length, 14);

    // With room for 10 bytes, the list is cut to the 8 characters Title1\0T and the last two bytes
    // are both NUL, so the return is 10 - 2 = 8.
    length = GetPrivateProfileString("titles", nullptr, "", buffer, 10, "tivor.ini");
    EXPECT_EQ(length, 8) << "a list that does not fit reports size - 2";
    EXPECT_EQ(std::string(buffer, 10), std::string("Title1\0T\0\0", 10));

    // A null section as well lists the section names in file order, the empty [Show] included.
    length = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, "tivor.ini");
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length) + 1), std::string("Titles\0Show\0\0", 13));

    // An unknown section gives an empty list, a single NUL and length 0, not the default.
    length = GetPrivateProfileString("nosuch", nullptr, "", buffer, sizeof buffer, "tivor.ini");
    EXPECT_EQ(length, 0);
    EXPECT_EQ(buffer[0], '\0');
}

// Deletion matches names without regard to case too. A/X deletes x from [a], and B with a null key
// deletes [b] with its z, so only [a] y=2 is flushed.
TEST_F(ProfileApiTest, NullValueDeletesTheKeyAndNullKeyTheSection) {
    writeFile(inWindows("tivor.ini"), "[a]\nx=1\ny=2\n[b]\nz=3\n");
    EXPECT_EQ(WritePrivateProfileString("A", "X", nullptr, "tivor.ini"), TRUE);
    EXPECT_EQ(read("a", "x", "gone"), "gone");
    EXPECT_EQ(WritePrivateProfileString("B", nullptr, nullptr, "tivor.ini"), TRUE);
    EXPECT_EQ(read("b", "z", "gone"), "gone");
    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("tivor.ini")), "[a]\ny=2\n");
}

// Each write has one unusable part: no file name, an empty one, a drive with nothing mapped, no
// section, or a key containing '='. Each returns FALSE, the reads give their defaults, and even
// after a flush no file exists.
TEST_F(ProfileApiTest, UnusableNamesAndNullPointersFailQuietly) {
    EXPECT_EQ(WritePrivateProfileString("s", "k", "v", nullptr), FALSE);
    EXPECT_EQ(WritePrivateProfileString("s", "k", "v", ""), FALSE);
    EXPECT_EQ(WritePrivateProfileString("s", "k", "v", "C:\\TIVOR.INI"), FALSE) << "no drive C mapped";
    EXPECT_EQ(WritePrivateProfileString(nullptr, "k", "v", "tivor.ini"), FALSE);
    EXPECT_EQ(WritePrivateProfileString("s", "a=b", "v", "tivor.ini"), FALSE);
    EXPECT_EQ(read("s", "k", "default", nullptr), "default");
    EXPECT_EQ(GetPrivateProfileInt(nullptr, "k", 3, "tivor.ini"), 3);
    EXPECT_EQ(GetPrivateProfileInt("s", nullptr, 3, "tivor.ini"), 3);
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 3, nullptr), 3);
    profile::flushAll();
    EXPECT_FALSE(std::filesystem::exists(inWindows("tivor.ini")));
}

// The calls without a file name work on WIN.INI in the Windows directory. The flush updates the
// WIN.INI already on disk and creates no win.ini beside it.
TEST_F(ProfileApiTest, WinIniCallsUseWinIniInTheWindowsDirectory) {
    writeFile(inWindows("WIN.INI"), "[windows]\nload=clock\n");
    char buffer[256];
    GetProfileString("Windows", "LOAD", "", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "clock");
    EXPECT_EQ(WriteProfileString("Extensions", "txt", "gedit ^.txt"), TRUE);
    EXPECT_EQ(GetProfileInt("windows", "missing", 5), 5);
    profile::flushAll();
    EXPECT_EQ(readFile(inWindows("WIN.INI")), "[windows]\nload=clock\n\n[Extensions]\ntxt=gedit ^.txt\n");
    EXPECT_FALSE(std::filesystem::exists(inWindows("win.ini")));
}

// Records what the platform tells the world.
class RecordingHost : public host::Host {
public:
    host::ScreenSize screenSize() const override { return {640, 480}; }
    uint32_t now() const override { return 0; }
    bool wait(std::optional<uint32_t>) override { return false; }
    void journal(const host::JournalEntry& entry) override { lines.push_back(entry.json()); }
    std::optional<int> presetMessageBoxAnswer() override { return std::nullopt; }
    std::vector<std::string> lines;
};

class ProfileJournalTest : public ProfileApiTest {
protected:
    // The host is installed after the base SetUp and removed before the base TearDown, so it sees
    // only the test body.
    void SetUp() override {
        ProfileApiTest::SetUp();
        host::install(&host_);
    }
    void TearDown() override {
        host::install(nullptr);
        ProfileApiTest::TearDown();
    }
    RecordingHost host_;
};

// The expected lines show that each write is journaled with the file name as the caller spelled
// it, and WriteProfileString under win.ini. A null key or value appears as an empty string, while
// the string and number reads add nothing.
TEST_F(ProfileJournalTest, EveryWriteIsJournaledAndNoRead) {
    WritePrivateProfileString("menu", "timerCycle", "700", "TIVOR.INI");
    read("menu", "timerCycle");
    GetPrivateProfileInt("menu", "timerCycle", 0, "tivor.ini");
    WriteProfileString("Extensions", "txt", nullptr);
    WritePrivateProfileString("Process", nullptr, nullptr, "tivor.ini");
    EXPECT_EQ(host_.lines,
              (std::vector<std::string>{
                  R"({"ev":"profile","file":"TIVOR.INI","section":"menu","key":"timerCycle","value":"700"})",
                  R"({"ev":"profile","file":"win.ini","section":"Extensions","key":"txt","value":""})",
                  R"({"ev":"profile","file":"tivor.ini","section":"Process","key":"","value":""})",
              }));
}

}  // namespace
