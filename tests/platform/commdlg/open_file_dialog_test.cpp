// The Open dialog as a person uses it: typing a name, double-clicking a file,
// changing the type and the directory, being told that a file is not there,
// cancelling; and what the program gets back.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/text/font.h"
#include "platform/gdi/png.h"
#include "support/golden.h"
#include "platform/commdlg/open_dialog_fixture.h"
#include "platform/test_program.h"
#include "platform/user/dialogs/dialog_manager.h"

namespace {

using testing_support::Journal;
using testing_support::JournalEvent;

// Three description/pattern pairs. The literal's trailing "\0" plus the NUL the compiler adds end
// the list with an empty string.
constexpr char kFilter[] =
    "Text Files (*.txt)\0*.txt\0Documents\0*.doc;*.wri\0All Files (*.*)\0*.*\0";

// Scripts write these ids as bare numbers ("dlg-select 1136", "dlg-text 1152"), so a change here
// must be made in those scripts too.
constexpr INT kField = 1152;
constexpr INT kFiles = 1120;
constexpr INT kDirectoryText = 1088;
constexpr INT kDirectories = 1121;
constexpr INT kTypes = 1136;

// `result` stays -1 if GetOpenFileName never ran. `directoryAfter` is the current directory once
// the session ends.
struct Outcome {
    BOOL result = -1;
    Journal journal;
    std::string directoryAfter;
};

class OpenFileDialogTest : public OpenDialogMachine {
protected:
    void SetUp() override {
        OpenDialogMachine::SetUp();
        reset();
    }

    // The program's record as it fills it before each call, in drive C's DOCS.
    void reset() {
        // The file buffer is '#' behind a leading NUL: it starts as an empty name, yet any byte
        // written past it shows. The current directory is set back to DOCS each time, because
        // choosing a file moves it.
        record = OPENFILENAME{};
        std::memset(file, '#', sizeof file);
        std::memset(title, '#', sizeof title);
        file[0] = '\0';
        record.lStructSize = sizeof record;
        record.lpstrFilter = kFilter;
        record.nFilterIndex = 1;
        record.lpstrFile = file;
        record.nMaxFile = sizeof file;
        record.lpstrFileTitle = title;
        record.nMaxFileTitle = sizeof title;
        record.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
        enter(driveC_ + "/Docs");
    }

    // Runs a session whose program calls GetOpenFileName as soon as its window exists.
    Outcome open(const std::string& script) {
        // GetOpenFileName is called inside the window-created callback and runs the whole dialog
        // there, so its result and the record's buffers are final once run returns.
        Outcome outcome;
        test_program::Outcome session = test_program::run("start\n" + script, windir_, [&](HWND window) {
            record.hwndOwner = window;
            outcome.result = GetOpenFileName(&record);
        });
        outcome.journal = session.journal;
        outcome.directoryAfter = currentDirectory();
        return outcome;
    }

    // Where the lists and the dialog's client area are on the screen, measured in
    // a session of its own: the dialog comes up in the same place every time.
    struct Layout {
        RECT files{};
        RECT directories{};
        POINT client{};
        RECT dialog{};
    };
    Layout measure() {
        Layout layout;
        // The layout is taken when a WM_ENABLE with wParam 0 arrives and a dialog exists, which is
        // by then up and placed.
        test_program::state().onMessage = [&](HWND, UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_ENABLE && !wParam)
                if (user::dialogs::OpenDialog* dialog = user::dialogs::innermost()) {
                    GetWindowRect(GetDlgItem(dialog->window, kFiles), &layout.files);
                    GetWindowRect(GetDlgItem(dialog->window, kDirectories), &layout.directories);
                    ClientToScreen(dialog->window, &layout.client);
                    GetWindowRect(dialog->window, &layout.dialog);
                }
            return std::optional<LRESULT>();
        };
        // The record and the directory are put back so the test's own session starts as if measure
        // had not run. The empty script cancels, which the cancel test shows leaves the buffers
        // untouched.
        OPENFILENAME saved = record;
        open("");
        record = saved;
        enter(driveC_ + "/Docs");
        return layout;
    }

    // "X Y": the middle of a line of a list, as a script names a point.
    static std::string lineAt(const RECT& list, int line) {
        int height = gdi::Font::system().metrics().height;
        return std::to_string(list.left + 20) + " " + std::to_string(list.top + 1 + line * height + height / 2);
    }

    // The system-menu box at the left of the dialog's caption.
    static std::string systemMenuBox(const Layout& layout) {
        // Five pixels right of the client area's left edge and five pixels above its top, which
        // puts the point in the caption.
        return std::to_string(layout.client.x + 5) + " " + std::to_string(layout.client.y - 5);
    }

    char file[256];
    char title[256];
    OPENFILENAME record{};
};

// What the lists and fields held at each dlg-dump: control id -> lines or text.
struct DialogState {
    // The lines of a control found in the dump, or none if the control or its "lines" is absent.
    std::vector<std::string> lines(INT id) const {
        std::vector<std::string> result;
        if (const testing_support::JsonValue* control = find(id))
            if (const testing_support::JsonValue* lines = control->member("lines"))
                for (const testing_support::JsonValue& line : lines->array()) result.push_back(line.text());
        return result;
    }
    std::string text(INT id) const {
        const testing_support::JsonValue* control = find(id);
        // A control found in the dump is assumed to have a "text" member.
        return control ? control->member("text")->text() : "";
    }
    int64_t selection(INT id) const {
        const testing_support::JsonValue* control = find(id);
        // -2 when there is no selection entry, so a missing entry cannot pass for an index or for
        // -1.
        return control && control->member("selection") ? control->member("selection")->number() : -2;
    }

    // Looks up the control by id in the event's nested "controls" array; nullptr when the dump has
    // no controls or none with that id.
    const testing_support::JsonValue* find(INT id) const {
        auto controls = event.nested.find("controls");
        if (controls == event.nested.end()) return nullptr;
        for (const testing_support::JsonValue& control : controls->second.array())
            if (control.member("id")->number() == id) return &control;
        return nullptr;
    }

    JournalEvent event;
};

// Collects each dialog-state event in order, one per dlg-dump that found a dialog.
std::vector<DialogState> dumps(const Journal& journal) {
    std::vector<DialogState> states;
    for (const JournalEvent& event : testing_support::select(journal, {{"ev", "dialog-state"}}))
        states.push_back({event});
    return states;
}

using Files = std::vector<std::string>;

// A filter index of 1 selects the first type (list selection 0) and puts its pattern in the field.
// The script ends without choosing, which cancels.
TEST_F(OpenFileDialogTest, TheDialogShowsTheDirectoryItsFilesAndTheTypes) {
    Outcome outcome = open("dlg-dump\n");
    Journal opened = testing_support::select(outcome.journal, {{"ev", "dialog"}, {"op", "open"}});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text("caption"), "Open");
    std::vector<DialogState> states = dumps(outcome.journal);
    ASSERT_EQ(states.size(), 1u);
    const DialogState& shown = states[0];
    EXPECT_EQ(shown.text(kField), "*.txt");
    EXPECT_EQ(shown.lines(kFiles), (Files{"letter.txt", "notes.txt"}));
    EXPECT_EQ(shown.text(kDirectoryText), "c:\\docs");
    EXPECT_EQ(shown.lines(kDirectories), (Files{"[..]", "[old]"}));
    EXPECT_EQ(shown.lines(kTypes), (Files{"Text Files (*.txt)", "Documents", "All Files (*.*)"}));
    EXPECT_EQ(shown.selection(kTypes), 0);
    EXPECT_EQ(outcome.result, FALSE) << "the end of the script cancels it";
}

// The screenshot is cropped to the dialog's rectangle, measured in a session of its own.
TEST_F(OpenFileDialogTest, LooksLikeWindows31) {
    Layout layout = measure();
    std::string picture = windir_ + "/open.png";
    open("screenshot " + picture + "\n");
    auto screen = gdi::readPng(picture);
    ASSERT_TRUE(screen);
    const RECT& r = layout.dialog;
    testing_support::expectMatchesGolden(screen->crop({r.left, r.top, r.right, r.bottom}), "open-dialog");
}

TEST_F(OpenFileDialogTest, TypingANameAndPressingEnterChoosesTheFile) {
    struct Case {
        const char* typed;
        const char* path;
        const char* title;
        UINT fileOffset;
        UINT extensionOffset;
        std::string directory;
    };
    // The path is in capitals in the DOS form. For "C:\DOCS\OLD\DRAFT.TXT", the 12 characters of
    // "C:\DOCS\OLD\" put the title at 12, and the extension starts at 18, after "DRAFT.".
    const Case cases[] = {
        {"letter.txt", "C:\\DOCS\\LETTER.TXT", "LETTER.TXT", 8, 15, driveC_ + "/Docs"},
        {"OLD\\draft.txt", "C:\\DOCS\\OLD\\DRAFT.TXT", "DRAFT.TXT", 12, 18, driveC_ + "/Docs/Old"},
        {"..\\games\\chess.exe", "C:\\GAMES\\CHESS.EXE", "CHESS.EXE", 9, 15, driveC_ + "/games"},
        {"c:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.BAT", "AUTOEXEC.BAT", 3, 12, driveC_},
        {"readme", "C:\\DOCS\\README", "README", 8, 14, driveC_ + "/Docs"},
    };
    for (const Case& c : cases) {
        reset();
        // The field has the focus, its pattern selected: typing replaces it.
        Outcome outcome = open(std::string("type ") + c.typed + "\nkey RETURN\n");
        EXPECT_EQ(outcome.result, TRUE) << c.typed;
        EXPECT_STREQ(file, c.path);
        EXPECT_STREQ(title, c.title);
        EXPECT_EQ(record.nFileOffset, c.fileOffset) << c.typed;
        EXPECT_EQ(record.nFileExtension, c.extensionOffset) << c.typed;
        EXPECT_EQ(outcome.directoryAfter, std::filesystem::canonical(c.directory).string())
            << "the program is left where the file is";
        // The journal must show the dialog ending with result 1.
        EXPECT_GE(testing_support::indexOf(outcome.journal, {{"ev", "dialog"}, {"op", "end"}, {"result", 1}}), 0);
    }
}

TEST_F(OpenFileDialogTest, ClickingAFileNamesItAndDoubleClickingChoosesIt) {
    std::string notes = lineAt(measure().files, 1);
    // The 600 ms wait keeps the single click and the first press of the double click from counting
    // as a double click.
    Outcome outcome = open("click LBUTTON " + notes + "\ndlg-dump\nwait 600\ndblclick LBUTTON " + notes + "\n");
    std::vector<DialogState> states = dumps(outcome.journal);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].text(kField), "notes.txt");
    EXPECT_EQ(outcome.result, TRUE);
    EXPECT_STREQ(file, "C:\\DOCS\\NOTES.TXT");
}

// Selecting index 1 (Documents) lists only budget.doc, and index 2 lists everything. Each type
// puts its pattern in the field. nFilterIndex comes back 1-based, so the last type shown gives 3.
TEST_F(OpenFileDialogTest, AnotherTypeListsItsFilesAndIsHandedBack) {
    Outcome outcome = open(
        "dlg-select 1136 1\ndlg-dump\n"
        "dlg-select 1136 2\ndlg-dump\n"
        "dlg-text 1152 budget.doc\nkey RETURN\n");
    std::vector<DialogState> states = dumps(outcome.journal);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].lines(kFiles), (Files{"budget.doc"}));
    EXPECT_EQ(states[0].text(kField), "*.doc;*.wri");
    EXPECT_EQ(states[1].lines(kFiles), (Files{"budget.doc", "letter.txt", "notes.txt", "readme"}));
    EXPECT_EQ(states[1].text(kField), "*.*");
    EXPECT_EQ(outcome.result, TRUE);
    EXPECT_STREQ(file, "C:\\DOCS\\BUDGET.DOC");
    EXPECT_EQ(record.nFilterIndex, 3u) << "the type the list showed last";
}

// Enter on a field holding wildcards lists the matches instead of choosing, and "read*" matches
// readme. A pattern that carries a directory moves the dialog there and leaves only the pattern in
// the field.
TEST_F(OpenFileDialogTest, ThePatternInTheFieldListsItsFiles) {
    Outcome outcome = open("dlg-text 1152 *.doc;read*\nkey RETURN\ndlg-dump\n"
                           "dlg-text 1152 ..\\games\\*.exe\nkey RETURN\ndlg-dump\n");
    std::vector<DialogState> states = dumps(outcome.journal);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].lines(kFiles), (Files{"budget.doc", "readme"}));
    EXPECT_EQ(states[1].text(kDirectoryText), "c:\\games");
    EXPECT_EQ(states[1].lines(kFiles), (Files{"chess.exe"}));
    EXPECT_EQ(states[1].text(kField), "*.exe");
}

TEST_F(OpenFileDialogTest, DirectoriesAreEnteredByDoubleClickOrByName) {
    Layout layout = measure();
    std::string old = lineAt(layout.directories, 1);
    std::string up = lineAt(layout.directories, 0);
    // A pause between double clicks, so that no press makes one with the press before.
    Outcome outcome = open("dblclick LBUTTON " + old + "\ndlg-dump\nwait 600\n" +
                           "dblclick LBUTTON " + up + "\nwait 600\ndblclick LBUTTON " + up + "\ndlg-dump\n" +
                           "dlg-text 1152 docs\nkey RETURN\ndlg-dump\n");
    std::vector<DialogState> states = dumps(outcome.journal);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0].text(kDirectoryText), "c:\\docs\\old");
    EXPECT_EQ(states[0].lines(kFiles), (Files{"draft.txt"}));
    EXPECT_EQ(states[0].lines(kDirectories), (Files{"[..]"}));
    EXPECT_EQ(states[1].text(kDirectoryText), "c:\\");
    EXPECT_EQ(states[1].lines(kDirectories), (Files{"[docs]", "[games]"})) << "no way up from a drive's root";
    EXPECT_EQ(states[2].text(kDirectoryText), "c:\\docs");
    EXPECT_EQ(states[2].text(kField), "*.txt");
    EXPECT_EQ(outcome.result, FALSE);
    EXPECT_EQ(outcome.directoryAfter, std::filesystem::canonical(driveC_ + "/Docs").string())
        << "looking round moves nothing";
}

// Each case ends in one exclamation box captioned "Open". A name that resolves is shown as a
// capitalised path; an unmapped drive is shown as typed. The first Enter raises the box and the
// second dismisses it. The dump shows the dialog is still up with the typed text, and Escape then
// cancels, leaving the buffer empty.
TEST_F(OpenFileDialogTest, AMissingFileOrPathIsRefusedAndTheDialogStays) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"missing.txt", "C:\\DOCS\\MISSING.TXT\nFile not found.\nPlease verify the correct filename was given."},
        {"nowhere\\x.txt", "C:\\DOCS\\NOWHERE\\X.TXT\nPath does not exist.\nPlease verify the correct path was given."},
        {"e:\\any.txt", "e:\\any.txt\nPath does not exist.\nPlease verify the correct path was given."},
    };
    for (const Case& c : cases) {
        reset();
        Outcome outcome = open(std::string("dlg-text 1152 ") + c.typed + "\nkey RETURN\nkey RETURN\ndlg-dump\nkey ESCAPE\n");
        Journal boxes = testing_support::select(outcome.journal, {{"ev", "messagebox"}});
        ASSERT_EQ(boxes.size(), 1u) << c.typed;
        EXPECT_EQ(boxes[0].text("text"), c.message);
        EXPECT_EQ(boxes[0].text("caption"), "Open");
        EXPECT_EQ(boxes[0].number("style"), MB_OK | MB_ICONEXCLAMATION);
        std::vector<DialogState> states = dumps(outcome.journal);
        ASSERT_EQ(states.size(), 1u) << "the Open dialog is still there";
        EXPECT_EQ(states[0].event.text("name"), "FileOpen");
        EXPECT_EQ(states[0].text(kField), c.typed);
        EXPECT_EQ(outcome.result, FALSE);
        EXPECT_STREQ(file, "");
    }
}

// Without the two "must exist" flags, a missing file is accepted and no box appears.
TEST_F(OpenFileDialogTest, WithoutTheChecksAMissingFileIsTaken) {
    record.Flags = OFN_HIDEREADONLY;
    Outcome outcome = open("dlg-text 1152 new.txt\nkey RETURN\n");
    EXPECT_EQ(outcome.result, TRUE);
    EXPECT_STREQ(file, "C:\\DOCS\\NEW.TXT");
    EXPECT_TRUE(testing_support::select(outcome.journal, {{"ev", "messagebox"}}).empty());
}

// The default extension is added only when the name has none and the name as typed is no file:
// "letter" becomes LETTER.TXT, while "readme" exists and is kept.
TEST_F(OpenFileDialogTest, ANameWithoutExtensionTakesTheDefaultOneWhenItIsNoFile) {
    struct Case {
        const char* typed;
        const char* path;
    };
    const Case cases[] = {
        {"letter", "C:\\DOCS\\LETTER.TXT"},
        {"readme", "C:\\DOCS\\README"},
        {"budget.doc", "C:\\DOCS\\BUDGET.DOC"},
    };
    for (const Case& c : cases) {
        reset();
        record.lpstrDefExt = "txt";
        Outcome outcome = open(std::string("type ") + c.typed + "\nkey RETURN\n");
        EXPECT_EQ(outcome.result, TRUE) << c.typed;
        EXPECT_STREQ(file, c.path);
    }
}

TEST_F(OpenFileDialogTest, CancellingChangesNothing) {
    // The dialog is cancelled by Escape, by clicking control 2, by the system menu's Close, and by
    // Escape after the type and the directory have been changed.
    const std::string scripts[] = {
        "key ESCAPE\n",
        "dlg-click 2\n",
        "click LBUTTON " + systemMenuBox(measure()) + "\nchoose Close\n",
        "dlg-select 1136 2\ndlg-text 1152 ..\\games\nkey RETURN\ndlg-text 1152 chess.exe\nkey ESCAPE\n",
    };
    for (const std::string& script : scripts) {
        reset();
        std::strcpy(file, "letter.txt");
        record.nFilterIndex = 1;
        // A dump after it finds no dialog: it was the script that ended it, not the script's end.
        Outcome outcome = open(script + "dlg-dump\n");
        EXPECT_EQ(outcome.result, FALSE) << script;
        EXPECT_TRUE(dumps(outcome.journal).empty()) << script;
        EXPECT_STREQ(file, "letter.txt");
        EXPECT_EQ(title[0], '#');
        EXPECT_EQ(record.nFilterIndex, 1u);
        EXPECT_EQ(record.nFileOffset, 0u);
        EXPECT_EQ(outcome.directoryAfter, std::filesystem::canonical(driveC_ + "/Docs").string());
        EXPECT_GE(testing_support::indexOf(outcome.journal, {{"ev", "dialog"}, {"op", "end"}, {"result", IDCANCEL}}), 0)
            << script;
    }
}

TEST_F(OpenFileDialogTest, APathTooLongForTheBufferFailsWithTheSizeNeeded) {
    // Ten bytes are too few for the 19 bytes that "C:\DOCS\LETTER.TXT" needs with its NUL. The
    // size needed goes in the first two bytes, low byte first; nothing else is written, and the
    // directory does not move.
    record.nMaxFile = 10;
    Outcome outcome = open("dlg-text 1152 letter.txt\nkey RETURN\n");
    EXPECT_EQ(outcome.result, FALSE);
    EXPECT_EQ(static_cast<unsigned char>(file[0]) | (static_cast<unsigned char>(file[1]) << 8), 19);
    EXPECT_EQ(file[2], '#') << "nothing more is written";
    EXPECT_EQ(title[0], '#');
    EXPECT_EQ(outcome.directoryAfter, std::filesystem::canonical(driveC_ + "/Docs").string());
}

TEST_F(OpenFileDialogTest, OneBufferForPathAndTitleEndsWithThePath) {
    // Both fields point at one buffer. The path written there lets the file be opened from any
    // directory.
    record.lpstrFileTitle = file;
    record.nMaxFileTitle = sizeof file;
    Outcome outcome = open("dlg-text 1152 ..\\games\\chess.exe\nkey RETURN\n");
    EXPECT_EQ(outcome.result, TRUE);
    EXPECT_STREQ(file, "C:\\GAMES\\CHESS.EXE") << "the path names the file from anywhere";
    EXPECT_EQ(outcome.directoryAfter, std::filesystem::canonical(driveC_ + "/games").string());
}

TEST_F(OpenFileDialogTest, TheDialogStartsWhereTheProgramSays) {
    struct Case {
        const char* initialFile;
        const char* initialDirectory;
        DWORD filterIndex;
        const char* shownDirectory;
        const char* field;
        Files files;
    };
    // A null or empty initial directory, or one that does not exist, leaves the dialog in the
    // current directory. Filter index 0 or 9 falls back to the first type. A path in the initial
    // file moves the dialog to that path's directory and puts the rest in the field. With a plain
    // name in the field, as with "chess.exe" and "budget.doc", the files list shows nothing.
    const Case cases[] = {
        {"", nullptr, 1, "c:\\docs", "*.txt", {"letter.txt", "notes.txt"}},
        {"", "C:\\GAMES", 3, "c:\\games", "*.*", {"chess.exe"}},
        {"", "", 0, "c:\\docs", "*.txt", {"letter.txt", "notes.txt"}},
        {"", "C:\\NOWHERE", 9, "c:\\docs", "*.txt", {"letter.txt", "notes.txt"}},
        {"c:\\games\\chess.exe", nullptr, 1, "c:\\games", "chess.exe", {}},
        {"old\\*.*", nullptr, 1, "c:\\docs\\old", "*.*", {"draft.txt"}},
        {"budget.doc", "C:\\", 2, "c:\\", "budget.doc", {}},
    };
    for (const Case& c : cases) {
        reset();
        std::strcpy(file, c.initialFile);
        record.lpstrInitialDir = c.initialDirectory;
        record.nFilterIndex = c.filterIndex;
        Outcome outcome = open("dlg-dump\n");
        std::vector<DialogState> states = dumps(outcome.journal);
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0].text(kDirectoryText), c.shownDirectory) << c.initialFile;
        EXPECT_EQ(states[0].text(kField), c.field) << c.initialFile;
        EXPECT_EQ(states[0].lines(kFiles), c.files) << c.initialFile;
    }
}

TEST_F(OpenFileDialogTest, TheCaptionIsTheProgramsTitle) {
    record.lpstrTitle = "Browse";
    Outcome outcome = open("");
    EXPECT_GE(testing_support::indexOf(outcome.journal, {{"ev", "dialog"}, {"op", "open"}, {"caption", "Browse"}}), 0);
}

TEST_F(OpenFileDialogTest, NoChangeDirKeepsTheCurrentDirectory) {
    // With OFN_NOCHANGEDIR the file is still handed back, but the current directory stays in DOCS.
    record.Flags |= OFN_NOCHANGEDIR;
    Outcome outcome = open("dlg-text 1152 ..\\games\\chess.exe\nkey RETURN\n");
    EXPECT_EQ(outcome.result, TRUE);
    EXPECT_STREQ(file, "C:\\GAMES\\CHESS.EXE");
    EXPECT_EQ(outcome.directoryAfter, std::filesystem::canonical(driveC_ + "/Docs").string());
}

// Off the drives, the directory line shows the canonical Linux path and the file keeps its case.
// nFileOffset is the directory's length plus one for the "/".
TEST_F(OpenFileDialogTest, OffTheDrivesPathsAreLinuxPaths) {
    std::filesystem::create_directories(root_ + "/plain");
    writeFile(root_ + "/plain/Mixed.TXT", "");
    enter(root_ + "/plain");
    std::string plain = std::filesystem::canonical(root_ + "/plain").string();
    Outcome outcome = open("dlg-dump\ndlg-text 1152 Mixed.TXT\nkey RETURN\n");
    std::vector<DialogState> states = dumps(outcome.journal);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].text(kDirectoryText), plain);
    EXPECT_EQ(states[0].lines(kFiles), (Files{"Mixed.TXT"}));
    EXPECT_EQ(outcome.result, TRUE);
    EXPECT_EQ(std::string(file), plain + "/Mixed.TXT");
    EXPECT_STREQ(title, "Mixed.TXT");
    EXPECT_EQ(record.nFileOffset, plain.size() + 1);
}

TEST_F(OpenFileDialogTest, AnUnusableRecordShowsNothing) {
    struct Case {
        const char* what;
        void (*spoil)(OPENFILENAME&);
    };
    // Each case spoils one field of the record: a wrong size, no file buffer, or a file buffer of
    // length 0. Any of these makes the call fail before a dialog is logged. A null record fails
    // too.
    const Case cases[] = {
        {"a wrong size", [](OPENFILENAME& r) { r.lStructSize = sizeof r - 1; }},
        {"no file buffer", [](OPENFILENAME& r) { r.lpstrFile = nullptr; }},
        {"an empty file buffer", [](OPENFILENAME& r) { r.nMaxFile = 0; }},
    };
    for (const Case& c : cases) {
        reset();
        c.spoil(record);
        Outcome outcome = open("dlg-text 1152 letter.txt\nkey RETURN\n");
        EXPECT_EQ(outcome.result, FALSE) << c.what;
        EXPECT_TRUE(testing_support::select(outcome.journal, {{"ev", "dialog"}}).empty()) << c.what;
    }
    EXPECT_EQ(GetOpenFileName(nullptr), FALSE);
}

}  // namespace
