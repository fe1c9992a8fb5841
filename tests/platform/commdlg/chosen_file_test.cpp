/*
 * Tests how a chosen path becomes the answer to a file dialog. describeChoice splits a path into
 * its title and the offsets of the file name and the extension. fillRecord copies that result into
 * an OPENFILENAME's buffers. Each buffer starts full of '#', so any byte the code did not write
 * can be seen afterwards.
 */
#include "platform/commdlg/chosen_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// fileOffset follows the last "\" or "/". extensionOffset follows the last dot of the file name,
// and when there is no extension it points at the terminating NUL. In "C:\V1.2\A.TAR.GZ", the dot
// in "V1.2" is ignored and 14 is just past the dot before "GZ". "C:\NAME." and "C:\README" both
// get 8 and 9, their lengths.
TEST(ChosenFileTest, TheTitleAndTheExtensionAreFoundInThePath) {
    struct Case {
        const char* path;
        const char* title;
        UINT fileOffset;
        UINT extensionOffset;
    };
    const Case cases[] = {
        {"C:\\DOCS\\LETTER.TXT", "LETTER.TXT", 8, 15},
        {"C:\\README", "README", 3, 9},
        {"C:\\NAME.", "NAME.", 3, 8},
        {"C:\\V1.2\\A.TAR.GZ", "A.TAR.GZ", 8, 14},
        {"/home/ann/Notes.md", "Notes.md", 10, 16},
    };
    for (const Case& c : cases) {
        commdlg::ChosenFile chosen = commdlg::describeChoice(c.path);
        EXPECT_EQ(chosen.path, c.path);
        EXPECT_EQ(chosen.title, c.title) << c.path;
        EXPECT_EQ(chosen.fileOffset, c.fileOffset) << c.path;
        EXPECT_EQ(chosen.extensionOffset, c.extensionOffset) << c.path;
    }
}

// The '#' fill shows which bytes fillRecord wrote, and whether the title was written at all.
class FillRecordTest : public testing::Test {
protected:
    void SetUp() override {
        std::memset(file, '#', sizeof file);
        std::memset(title, '#', sizeof title);
        record.lStructSize = sizeof record;
        record.lpstrFile = file;
        record.nMaxFile = sizeof file;
        record.lpstrFileTitle = title;
        record.nMaxFileTitle = sizeof title;
    }

    char file[32];
    char title[32];
    OPENFILENAME record{};
    const commdlg::ChosenFile letter = commdlg::describeChoice("C:\\DOCS\\LETTER.TXT");
};

TEST_F(FillRecordTest, ThePathTheOffsetsAndTheTitleAreWritten) {
    ASSERT_TRUE(commdlg::fillRecord(letter, record));
    EXPECT_STREQ(file, "C:\\DOCS\\LETTER.TXT");
    EXPECT_STREQ(title, "LETTER.TXT");
    EXPECT_EQ(record.nFileOffset, 8);
    EXPECT_EQ(record.nFileExtension, 15);
}

// "C:\DOCS\LETTER.TXT" needs 19 bytes. Sizes 18 and 2 get the needed size in the buffer's first
// two bytes, low byte first (19 | 0 << 8). A size of 1 has no room for that, so nothing is
// written.
TEST_F(FillRecordTest, APathThatDoesNotFitFailsWithTheSizeItNeeds) {
    const DWORD sizes[] = {18, 2, 1};  // the path takes 19 bytes with its NUL
    for (DWORD size : sizes) {
        // Refills both buffers with '#' before each size.
        SetUp();
        record.nMaxFile = size;
        EXPECT_FALSE(commdlg::fillRecord(letter, record)) << size;
        if (size >= 2) {
            EXPECT_EQ(static_cast<unsigned char>(file[0]) | (static_cast<unsigned char>(file[1]) << 8), 19);
        } else {
            EXPECT_EQ(file[0], '#') << "no room for the size: nothing is written";
        }
        EXPECT_EQ(file[2], '#') << "nothing more is written";
        EXPECT_EQ(title[0], '#') << "nor the title";
    }
    record.nMaxFile = 19;
    EXPECT_TRUE(commdlg::fillRecord(letter, record)) << "exactly enough";
}

// Seven bytes hold six characters and the NUL, so "LETTER" is kept and byte 7 is untouched.
TEST_F(FillRecordTest, ATitleIsCutToItsBuffer) {
    record.nMaxFileTitle = 7;
    ASSERT_TRUE(commdlg::fillRecord(letter, record));
    EXPECT_STREQ(title, "LETTER");
    EXPECT_EQ(title[7], '#');
}

// When both fields share one buffer, the path is what is left in it.
TEST_F(FillRecordTest, OneBufferForBothHoldsThePath) {
    record.lpstrFileTitle = file;
    record.nMaxFileTitle = sizeof file;
    ASSERT_TRUE(commdlg::fillRecord(letter, record));
    EXPECT_STREQ(file, "C:\\DOCS\\LETTER.TXT");
    EXPECT_EQ(record.nFileOffset, 8);
}

}  // namespace
