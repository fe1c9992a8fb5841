// The menu store, driven as the Menu Editor drives it, checked in tivor.ini.
#include <gtest/gtest.h>

#include <string>

#include "app/tvrclass.h"
#include "support/windows_directory.h"

using MenuStore = testing_support::WithWindowsDirectory;

namespace {

// A key that is missing reads as "(none)", so the tests can tell it apart from a key that holds an
// empty value; longer values are cut to fit the 256-byte buffer.
std::string value(const char* section, const std::string& key) {
    char buffer[256];
    GetPrivateProfileString(section, key.c_str(), "(none)", buffer, 256, "tivor.ini");
    return buffer;
}

// Fills the three fields that writeMenuItem stores for a record.
void setRecord(LPCSTR title, LPCSTR execute, LPCSTR workDir) {
    lstrcpy(Tivor.szTitle, title);
    lstrcpy(Tivor.szExecute, execute);
    lstrcpy(Tivor.szWorkDir, workDir);
}

// A menu of n lines "Item i" with ids equal to their index.
std::string menuOf(int lines) {
    // Ids equal positions and NextID equals MaxIndex, so menuOf(2) gives Title1=1,Item 1,
    // Title2=2,Item 2, Execute1=prog1.exe and Execute2=prog2.exe.
    std::string ini = "[Process]\nMaxIndex=" + std::to_string(lines) +
                      "\nNextID=" + std::to_string(lines) + "\n[Titles]\n";
    for (int i = 1; i <= lines; ++i)
        ini += "Title" + std::to_string(i) + "=" + std::to_string(i) + ",Item " + std::to_string(i) + "\n";
    ini += "[Actions]\n";
    for (int i = 1; i <= lines; ++i)
        ini += "Execute" + std::to_string(i) + "=prog" + std::to_string(i) + ".exe\n";
    return ini;
}

}  // namespace

// Titles are keyed by position and hold "id,title", while Actions and WorkDir are keyed by id; in
// an empty file the first id handed out is 1.
TEST_F(MenuStore, FirstLineInAnEmptyFile) {
    INT id = Tivor.shiftTitlesDown(1);
    EXPECT_EQ(id, 1);
    setRecord("Notepad", "notepad.exe", "C:\\WINDOWS");
    Tivor.writeMenuItem(1, id);
    EXPECT_EQ(tivorIni(),
              "[Process]\nNextID=1\nMaxIndex=1\n\n[Titles]\nTitle1=1,Notepad\n\n"
              "[Actions]\nExecute1=notepad.exe\n\n[WorkDir]\nWorkDir1=C:\\WINDOWS\n");
    EXPECT_EQ(Tivor.readMenuItem(1), 1);
    EXPECT_STREQ(Tivor.szTitle, "Notepad");
    EXPECT_STREQ(Tivor.szExecute, "notepad.exe");
    EXPECT_STREQ(Tivor.szWorkDir, "C:\\WINDOWS");
    EXPECT_EQ(Tivor.iCmdShow, 1);  // no Show entry written
}

// Inserting at position 1 moves every title down one key (old Title1 becomes Title2, and so on)
// while the Actions keys, which go by id, stay where they were; readMenuItem(1000) therefore
// returns id 999 and loads Execute999.
TEST_F(MenuStore, InsertAtTheTopOf999Lines) {
    writeTivorIni(menuOf(999));
    INT id = Tivor.shiftTitlesDown(1);
    // Ids go on past 999 rather than collide with one in use.
    EXPECT_EQ(id, 1000);
    setRecord("First", "first.exe", "");
    Tivor.writeMenuItem(1, id);
    EXPECT_EQ(value("Process", "MaxIndex"), "1000");
    EXPECT_EQ(value("Process", "NextID"), "1000");
    EXPECT_EQ(value("Titles", "Title1"), "1000,First");
    EXPECT_EQ(value("Titles", "Title2"), "1,Item 1");
    EXPECT_EQ(value("Titles", "Title500"), "499,Item 499");
    EXPECT_EQ(value("Titles", "Title1000"), "999,Item 999");
    EXPECT_EQ(value("Actions", "Execute1000"), "first.exe");
    EXPECT_EQ(Tivor.readMenuItem(1000), 999);
    EXPECT_STREQ(Tivor.szExecute, "prog999.exe");
}

// Asking for position MaxIndex+1 adds to the end: no title key moves, and the new id 4 follows
// NextID 3.
TEST_F(MenuStore, AppendMovesNothing) {
    writeTivorIni(menuOf(3));
    INT id = Tivor.shiftTitlesDown(4);
    EXPECT_EQ(id, 4);
    setRecord("Fourth", "four.exe", "");
    Tivor.writeMenuItem(4, id);
    EXPECT_EQ(value("Process", "MaxIndex"), "4");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(value("Titles", "Title" + std::to_string(i)),
                  std::to_string(i) + ",Item " + std::to_string(i));
    EXPECT_EQ(value("Titles", "Title4"), "4,Fourth");
}

// Deleting moves Title3 up to Title2 and lowers MaxIndex, but leaves NextID and the records keyed
// by id (Execute2, Show2) in place.
TEST_F(MenuStore, DeleteLineTwoOfThree) {
    writeTivorIni(menuOf(3) + "[Show]\nShow2=3\n");
    Tivor.shiftTitlesUp(2);
    EXPECT_EQ(value("Process", "MaxIndex"), "2");
    EXPECT_EQ(value("Process", "NextID"), "3");
    EXPECT_EQ(value("Titles", "Title1"), "1,Item 1");
    EXPECT_EQ(value("Titles", "Title2"), "3,Item 3");
    EXPECT_EQ(value("Titles", "Title3"), "3,Item 3");  // beyond MaxIndex, never read
    EXPECT_EQ(value("Actions", "Execute2"), "prog2.exe");
    EXPECT_EQ(value("Show", "Show2"), "3");
}

// With no NextID the search starts from MaxIndex: MaxIndex 4 gives id 5, and both keys are written
// as 5.
TEST_F(MenuStore, MissingNextIdFollowsMaxIndex) {
    writeTivorIni("[Process]\nMaxIndex=4\n[Titles]\nTitle1=1,A\n");
    EXPECT_EQ(Tivor.shiftTitlesDown(5), 5);
    EXPECT_EQ(value("Process", "NextID"), "5");
    EXPECT_EQ(value("Process", "MaxIndex"), "5");
}

// A hand-edited file whose NextID lags behind the ids in use: the new record
// gets the next id no line uses, never another line's.
TEST_F(MenuStore, ANewIdIsNeverOneALineUses) {
    // The candidate 5 that MaxIndex gives is in use by Title1 and 6 by Title2, so the id handed
    // out is 7.
    writeTivorIni("[Process]\nMaxIndex=4\n[Titles]\nTitle1=5,Taken\nTitle2=6,Also\n");
    EXPECT_EQ(Tivor.shiftTitlesDown(5), 7);
    EXPECT_EQ(value("Process", "NextID"), "7");
}

// Starting after NextID 1, the ids 2 and 3 are both found in titles, so the search goes on to 4.
TEST_F(MenuStore, ANewIdSkipsThoseInUseAfterALaggingNextId) {
    writeTivorIni("[Process]\nMaxIndex=3\nNextID=1\n[Titles]\nTitle1=1,A\nTitle2=3,B\nTitle3=2,C\n");
    EXPECT_EQ(Tivor.shiftTitlesDown(1), 4);
}

// A position past MaxIndex moves no title but still lowers MaxIndex by one (2 to 1); at MaxIndex 0
// it stays 0.
TEST_F(MenuStore, DeletingBeyondTheEndOrFromNothing) {
    writeTivorIni(menuOf(2));
    Tivor.shiftTitlesUp(7);
    EXPECT_EQ(value("Process", "MaxIndex"), "1");
    EXPECT_EQ(value("Titles", "Title2"), "2,Item 2");
    writeTivorIni("[Process]\nMaxIndex=0\n");
    Tivor.shiftTitlesUp(1);
    EXPECT_EQ(value("Process", "MaxIndex"), "0");
}

// readMenuItem keeps only the first comma piece as the title, and shiftTitlesDown writes each
// moved title back from its parsed id and that piece, so "12,Mail,Inbox" becomes "12,Mail" and
// "007,Seven" becomes "7,Seven".
TEST_F(MenuStore, MovedTitlesAreRebuiltFromTheirIdAndFirstTitlePiece) {
    writeTivorIni("[Process]\nMaxIndex=2\nNextID=12\n[Titles]\nTitle1=12,Mail,Inbox\nTitle2=007,Seven\n");
    EXPECT_EQ(Tivor.readMenuItem(1), 12);
    EXPECT_STREQ(Tivor.szTitle, "Mail");
    EXPECT_EQ(Tivor.readMenuItem(2), 7);  // a leading 0 reads as octal, as %i does
    Tivor.shiftTitlesDown(1);
    EXPECT_EQ(value("Titles", "Title2"), "12,Mail");
    EXPECT_EQ(value("Titles", "Title3"), "7,Seven");
}

struct TitleCase {
    const char* stored;
    INT id;
    const char* title;
};

class TitleValues : public MenuStore, public testing::WithParamInterface<TitleCase> {};

TEST_P(TitleValues, ReadAsIdAndTitle) {
    const TitleCase& c = GetParam();
    // szTitle is made "stale" so that the cases expecting "" show the read clears it; the Execute0
    // key shows which Actions entry an id of 0 loads.
    writeTivorIni(std::string("[Titles]\nTitle1=") + c.stored + "\n[Actions]\nExecute0=never\n");
    lstrcpy(Tivor.szTitle, "stale");
    EXPECT_EQ(Tivor.readMenuItem(1), c.id);
    EXPECT_STREQ(Tivor.szTitle, c.title);
    // Id 0 names no record: the line reads as an ordinary, empty item.
    if (c.id == 0) {
        EXPECT_STREQ(Tivor.szExecute, "never");
    }
}

void PrintTo(const TitleCase& c, std::ostream* os) { *os << '"' << c.stored << '"'; }

// Empty pieces are skipped ("3,,Notepad" gives "Notepad"), hex is accepted ("0x1A" gives 26), text
// with no leading number gives id 0 and no title, and an id too big to fit gives 0 but still keeps
// the title.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleValues,
    testing::Values(TitleCase{"3,Notepad", 3, "Notepad"}, TitleCase{" 3,Notepad", 3, "Notepad"},
                    TitleCase{"3", 3, ""}, TitleCase{"3,,Notepad", 3, "Notepad"},
                    TitleCase{"0x1A,Hex", 26, "Hex"}, TitleCase{"", 0, ""},
                    TitleCase{",Notepad", 0, ""}, TitleCase{"Notepad", 0, ""},
                    TitleCase{"1234,Long id", 1234, "Long id"},
                    TitleCase{"99999999999,Huge", 0, "Huge"}));

// Show is looked up by id: id 4 finds Show4=7, and an empty Show5 falls back to 1.
TEST_F(MenuStore, RecordWithoutShowStartsNormal) {
    writeTivorIni("[Titles]\nTitle1=4,Clock\n[Show]\nShow4=7\nShow5=x\n");
    Tivor.readMenuItem(1);
    EXPECT_EQ(Tivor.iCmdShow, 7);
    writeTivorIni("[Titles]\nTitle1=5,Clock\n[Show]\nShow5=\n");
    Tivor.readMenuItem(1);
    EXPECT_EQ(Tivor.iCmdShow, 1);
}

// Once NextID has reached 32767, the lowest id no title uses is handed out: 2 here, since 1, 3 and
// 32767 are taken.
TEST_F(MenuStore, WhenIdsRunOutTheLowestUnusedOneIsHandedOutAfresh) {
    writeTivorIni("[Process]\nMaxIndex=3\nNextID=32767\n[Titles]\nTitle1=1,A\nTitle2=32767,B\n"
                  "Title3=3,C\n[Show]\nShow2=3\n");
    EXPECT_EQ(Tivor.shiftTitlesDown(4), 2);
    EXPECT_EQ(value("Show", "Show2"), "1");  // the new line inherits nothing
    EXPECT_EQ(value("Process", "NextID"), "32767");  // it never goes down
    setRecord("B2", "b2.exe", "");
    // Stores the record under id 2, so the next search also finds 2 in use.
    Tivor.writeMenuItem(4, 2);
    EXPECT_EQ(Tivor.shiftTitlesDown(5), 4);  // 1, 2, 3 and 32767 are taken now
}
