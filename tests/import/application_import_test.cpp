// Importing the applications of a fixture machine (tests/import/fixtures: a
// user's data directory and two system ones) into tivor.ini, checked in the
// file it writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import/application_import.h"
#include "support/windows_directory.h"

namespace {

using applications::ImportEnvironment;
using applications::importApplications;
using applications::summaryOf;

// TVR_SOURCE_DIR has to expand to a string literal, because it is joined to the path by literal
// concatenation. Every fixture directory, and the environment of the tvr runs below, is built from
// this root.
const std::string kFixtures = TVR_SOURCE_DIR "/tests/import/fixtures";

// A German reader on Xfce, programs looked for in the fixtures' bin (where the
// applications' programs are) and in /usr/bin and /bin.
ImportEnvironment fixtureMachine() {
    ImportEnvironment environment;
    // The order counts: a desktop file ID found in an earlier directory wins over the same ID
    // found later. That is how home's Mail replaces the system's, and how local's kde/calc.desktop
    // replaces usr's kde-calc.desktop in kImportedMenu.
    environment.dataDirectories = {kFixtures + "/home", kFixtures + "/local", kFixtures + "/usr"};
    // Only XFCE is current here. The tvr run below is given Unity:XFCE instead and must still
    // produce kImportedMenu, so Unity changes nothing for these fixtures.
    environment.currentDesktops = {"XFCE"};
    // Names are looked up as de_DE and then as de, so the fixtures' Name[de] values become the
    // titles.
    environment.messagesLocale = "de_DE.UTF-8";
    // Colon-separated and searched in order, so programs in the fixtures' bin are found before any
    // of the machine's own.
    environment.searchPath = kFixtures + "/bin:/usr/bin:/bin";
    return environment;
}

// The five reasons add up to 7. Several tests compare whole summaries against this text, so a
// fixture change that moves any count must be made here too.
const std::string kSkipped =
    "7 skipped (3 hidden, 1 not installed, 1 not an application, 1 invalid, "
    "1 command the menu cannot hold)";

// Sub-menus in their order, items by title without regard to case; the
// user's Mail over the system's, local/applications/kde/calc.desktop over
// usr/applications/kde-calc.desktop (the same ID); Name[de] for de_DE.
const std::string kImportedMenu =
    "[Process]\nNextID=21\nMaxIndex=21\n\n"
    "[Titles]\n"
    "Title1=1,Accessories\nTitle2=2,archiver\nTitle3=3,Calculator\nTitle4=4,Texteditor\n"
    "Title5=5,End of Accessories\n"
    "Title6=6,Games\nTitle7=7,Blocks\nTitle8=8,End of Games\n"
    "Title9=9,Internet\nTitle10=10,Mail\nTitle11=11,Web Browser\nTitle12=12,End of Internet\n"
    "Title13=13,Sound and Video\nTitle14=14,Music\xE2\x80\x9A Videos && More\n"
    "Title15=15,End of Sound and Video\n"
    "Title16=16,System Tools\nTitle17=17,Process Monitor\nTitle18=18,End of System Tools\n"
    "Title19=19,Other\nTitle20=20,notes\nTitle21=21,End of Other\n\n"
    "[Actions]\n"
    "Execute1={\nExecute2=file-roller\nExecute3=kcalc\nExecute4=editor\nExecute5=}\n"
    "Execute6={\nExecute7=blocks --level \"two words\"\nExecute8=}\n"
    "Execute9={\nExecute10=mail\nExecute11=browser --new-window\nExecute12=}\n"
    "Execute13={\nExecute14=player \"--title=My Music\" --volume 50%\nExecute15=}\n"
    "Execute16={\nExecute17=x-terminal-emulator -e top\nExecute18=}\n"
    "Execute19={\nExecute20=notes\nExecute21=}\n\n"
    "[WorkDir]\n"
    "WorkDir1=\nWorkDir2=\nWorkDir3=\nWorkDir4=\nWorkDir5=\nWorkDir6=\nWorkDir7=/srv/games\n"
    "WorkDir8=\nWorkDir9=\nWorkDir10=\nWorkDir11=\nWorkDir12=\nWorkDir13=\nWorkDir14=\n"
    "WorkDir15=\nWorkDir16=\nWorkDir17=\nWorkDir18=\nWorkDir19=\nWorkDir20=\nWorkDir21=\n";

// Into a tivor.ini where nothing calls up the menu, the import turns the
// right button on, and says so.
const std::string kRightButtonOn = "\n[menu]\nrightButton=1\n";
// Added to the summary only by a run that turned the right button on. A run that finds
// rightButton=1 already set, as the second import does, leaves it out.
const std::string kRightButtonSaid = " A right click on Tivor's icon opens the menu.";

using ApplicationImport = testing_support::WithWindowsDirectory;

// The test writes no tivor.ini of its own before importing, so everything compared below comes
// from the fixtures.
TEST_F(ApplicationImport, MakesAFirstMenuFromTheInstalledApplications) {
    auto counts = importApplications(fixtureMachine());
    // saved reports that tivor.ini was written; the file read back below shows what went into it.
    EXPECT_TRUE(counts.saved);
    EXPECT_EQ(summaryOf(counts),
              "Applications: 9 added, 0 already on the menu, " + kSkipped + "." + kRightButtonSaid);
    // Nine items in six sub-menus, each sub-menu taking an opening and a closing record, give 9 +
    // 6 × 2 = 21 records, hence NextID and MaxIndex of 21. The turned-on [menu] section follows
    // the menu's sections.
    EXPECT_EQ(windows.read("tivor.ini"), kImportedMenu + kRightButtonOn);
}

TEST_F(ApplicationImport, ImportingAgainAddsNothing) {
    importApplications(fixtureMachine());
    // The second run finds all nine items by their execute lines, so the file must still equal the
    // first run's byte for byte.
    auto counts = importApplications(fixtureMachine());
    // No right-button sentence here, because the first import already set rightButton=1.
    EXPECT_EQ(summaryOf(counts), "Applications: 0 added, 9 already on the menu, " + kSkipped + ".");
    EXPECT_EQ(windows.read("tivor.ini"), kImportedMenu + kRightButtonOn);
}

// The browser is on the menu already, in other spacing; the Internet
// sub-menu, titled in another case and with a key letter, gets Mail at its
// end; the other sub-menus come after the last line.  Nothing else changes.
TEST_F(ApplicationImport, KeepsTheMenuItIsAddedTo) {
    // Internet here is id 6, opening with Execute6={ and closing at id 4, with the browser at id
    // 3, so ids do not follow title order. Show16 names an id that no record in this file has.
    const std::string before =
        "; my own menu\n"
        "[icon]\ncaption=My Menu\n\n[menu]\nhotKey=116\n\n"
        "[Process]\nMaxIndex=5\nNextID=7\n"
        "[Titles]\n"
        "Title1=1,&Editor\nTitle2=6,&internet\nTitle3=3,Browser\nTitle4=4,End of Internet\n"
        "Title5=5,Clock\n"
        "[Actions]\n"
        "Execute1=gedit\nExecute6={\nExecute3=browser   --new-window\nExecute4=}\n"
        "Execute5=xclock -digital\n"
        "[Show]\nShow5=7\nShow16=3\n";
    writeTivorIni(before);
    auto counts = importApplications(fixtureMachine());
    // The browser counts as already on the menu although its line has three spaces where the
    // fixture's has one, which leaves eight items to add.
    EXPECT_EQ(summaryOf(counts), "Applications: 8 added, 1 already on the menu, " + kSkipped + ".");
    // New ids start after NextID 7 and run from 8 to 25: eight items plus five new sub-menus of
    // two records each make 18, so MaxIndex goes from 5 to 5 + 18 = 23. Ids are handed out in
    // sub-menu order, with Mail taking 16 between Games and Sound and Video, though its line is
    // placed before End of Internet. Show16 is gone and 16 is now Mail's id. The earlier lines
    // keep their text and spacing, and WorkDir lines are written only for the new ids.
    EXPECT_EQ(windows.read("tivor.ini"),
              "; my own menu\n"
              "[icon]\ncaption=My Menu\n\n[menu]\nhotKey=116\n\n"
              "[Process]\nMaxIndex=23\nNextID=25\n"
              "[Titles]\n"
              "Title1=1,&Editor\nTitle2=6,&internet\nTitle3=3,Browser\nTitle4=16,Mail\n"
              "Title5=4,End of Internet\nTitle6=5,Clock\n"
              "Title7=8,Accessories\nTitle8=9,archiver\nTitle9=10,Calculator\n"
              "Title10=11,Texteditor\nTitle11=12,End of Accessories\n"
              "Title12=13,Games\nTitle13=14,Blocks\nTitle14=15,End of Games\n"
              "Title15=17,Sound and Video\nTitle16=18,Music\xE2\x80\x9A Videos && More\n"
              "Title17=19,End of Sound and Video\n"
              "Title18=20,System Tools\nTitle19=21,Process Monitor\n"
              "Title20=22,End of System Tools\n"
              "Title21=23,Other\nTitle22=24,notes\nTitle23=25,End of Other\n"
              "[Actions]\n"
              "Execute1=gedit\nExecute6={\nExecute3=browser   --new-window\nExecute4=}\n"
              "Execute5=xclock -digital\n"
              "Execute8={\nExecute9=file-roller\nExecute10=kcalc\nExecute11=editor\nExecute12=}\n"
              "Execute13={\nExecute14=blocks --level \"two words\"\nExecute15=}\n"
              "Execute16=mail\n"
              "Execute17={\nExecute18=player \"--title=My Music\" --volume 50%\nExecute19=}\n"
              "Execute20={\nExecute21=x-terminal-emulator -e top\nExecute22=}\n"
              "Execute23={\nExecute24=notes\nExecute25=}\n"
              "[Show]\nShow5=7\n\n"
              "[WorkDir]\n"
              "WorkDir8=\nWorkDir9=\nWorkDir10=\nWorkDir11=\nWorkDir12=\nWorkDir13=\n"
              "WorkDir14=/srv/games\nWorkDir15=\nWorkDir16=\nWorkDir17=\nWorkDir18=\n"
              "WorkDir19=\nWorkDir20=\nWorkDir21=\nWorkDir22=\nWorkDir23=\nWorkDir24=\n"
              "WorkDir25=\n");
}

// One row of the table below. When after equals menuSection, the import is expected to leave the
// buttons alone.
struct TriggerCase {
    const char* name;
    const char* menuSection;  // tivor.ini's [menu] before the import
    const char* after;        // and after it
};

// Lets googletest name a case by its name field in test names and failure messages, instead of
// printing the struct's bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

// Combines the windows-directory fixture with the case table, so each case imports into that
// fixture's tivor.ini.
class FirstTrigger : public testing_support::WithWindowsDirectory,
                     public testing::WithParamInterface<TriggerCase> {};

TEST_P(FirstTrigger, TheRightButtonIsTurnedOnOnlyWhenNothingCallsUpTheMenu) {
    const TriggerCase& c = GetParam();
    // Only a [menu] section is written, so every section the import adds comes after it.
    writeTivorIni(std::string("[menu]\n") + c.menuSection);
    auto counts = importApplications(fixtureMachine());
    // A case expects the button to be turned on exactly when its text is meant to change. The
    // counts, the summary sentence and the file must all agree on that.
    bool turnedOn = std::string(c.menuSection) != c.after;
    EXPECT_EQ(counts.rightButtonTurnedOn, turnedOn);
    EXPECT_EQ(summaryOf(counts).find(kRightButtonSaid) != std::string::npos, turnedOn);
    std::string menu = windows.read("tivor.ini");
    // The import's first added section starts after a blank line, so cutting just past the newline
    // before "\n\n[" leaves only the [menu] section; for NothingSet that is
    // "[menu]\nrightButton=1\n". With no blank line found, npos + 1 wraps to 0 and the compared
    // text is empty.
    EXPECT_EQ(menu.substr(0, menu.find("\n\n[") + 1), std::string("[menu]\n") + c.after);
}

// A setting counts as the settings reload reads it: a button only when it is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstTrigger,
    testing::Values(
        TriggerCase{"NothingSet", "", "rightButton=1\n"},
        TriggerCase{"EveryButtonOff", "rightButton=0\nmiddleButton=0\nleftButton=0\n",
                    "rightButton=1\nmiddleButton=0\nleftButton=0\n"},
        TriggerCase{"AButtonOfTwo", "leftButton=2\n", "leftButton=2\nrightButton=1\n"},
        TriggerCase{"MiddleButton", "middleButton=1\n", "middleButton=1\n"},
        TriggerCase{"LeftButton", "leftButton=1\n", "leftButton=1\n"},
        TriggerCase{"AHotKey", "hotKey=116\n", "hotKey=116\n"}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

// A program that is nowhere to be found is not installed, whatever TryExec
// says; what the Exec line says of the application itself is put in.
TEST_F(ApplicationImport, AnExecProgramNowhereToBeFoundIsNotInstalled) {
    // A machine built from nothing but this test's files: one data directory, and one bin that is
    // the whole search path.
    testing_support::TemporaryDirectory machine;
    std::filesystem::create_directories(machine.file("data/applications"));
    std::filesystem::create_directories(machine.file("bin"));
    machine.write("bin/viewer", "#!/bin/sh\n");
    // Replaces the mode with read, write and execute for the owner, which makes viewer a program
    // found on the search path.
    std::filesystem::permissions(machine.file("bin/viewer"), std::filesystem::perms::owner_all);
    const std::string entry = "[Desktop Entry]\nType=Application\nCategories=Graphics;\n";
    // As the expected Execute2 line shows, %c becomes the Name and %i becomes --icon plus the Icon
    // value as two arguments. %k becomes the desktop file's own path, and %f is dropped.
    machine.write("data/applications/viewer.desktop",
                  entry + "Name=Viewer\nIcon=viewer-icon\nExec=viewer --title %c %i --from %k %f\n");
    // tivor-test-gone is in no directory of the search path, so Gone is not installed.
    machine.write("data/applications/gone.desktop", entry + "Name=Gone\nExec=tivor-test-gone\n");
    machine.write("bin/readme", "not a program\n");
    // Read and write for the owner only: readme exists at the absolute path that Plain's Exec
    // names, but without an execute bit it counts as not installed.
    std::filesystem::permissions(machine.file("bin/readme"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    machine.write("data/applications/plain.desktop", entry + "Name=Plain\nExec=" + machine.file("bin/readme") + "\n");
    // TryExec names viewer, which is installed, yet the Exec program is not found, and the Exec
    // program decides.
    machine.write("data/applications/tried.desktop",
                  entry + "Name=Tried\nTryExec=viewer\nExec=tivor-test-gone --x\n");
    // Only dataDirectories and searchPath are set; every other field keeps its default.
    ImportEnvironment environment;
    environment.dataDirectories = {machine.file("data")};
    environment.searchPath = machine.file("bin");
    auto counts = importApplications(environment);
    // Gone, Plain and Tried are the three not installed. Nothing in the new file calls up the
    // menu, so the right button is turned on and said.
    EXPECT_EQ(summaryOf(counts), "Applications: 1 added, 0 already on the menu, 3 skipped (3 not installed)." +
                                     kRightButtonSaid);
    // Execute2, because the item follows its sub-menu's opening record at id 1. The << puts the
    // whole file into the failure message.
    EXPECT_NE(tivorIni().find("Execute2=viewer --title Viewer --icon viewer-icon --from " +
                              machine.file("data/applications/viewer.desktop") + "\n"),
              std::string::npos)
        << tivorIni();
}

// Four ids are left (996 to 999; 995 is taken): a sub-menu with two items.
TEST_F(ApplicationImport, TakesWhatFitsWhenTheIdsRunOut) {
    // NextID=994, with 995 already Clock's, leaves ids 996 to 999. Accessories needs an opening
    // and a closing id, so only two of its items fit. Texteditor and each later item, 7 in all,
    // are skipped for want of ids, so 7 + 7 = 14 are skipped. rightButton=1 is already set, so no
    // sentence is added.
    writeTivorIni("[menu]\nrightButton=1\n[Process]\nMaxIndex=1\nNextID=994\n[Titles]\nTitle1=995,Clock\n"
                  "[Actions]\nExecute995=xclock\n");
    auto counts = importApplications(fixtureMachine());
    EXPECT_EQ(summaryOf(counts),
              "Applications: 2 added, 0 already on the menu, 14 skipped (3 hidden, "
              "1 not installed, 1 not an application, 1 invalid, 1 command the menu cannot hold, "
              "7 no record ids left).");
    // MaxIndex grows by the four new records to 5, and NextID stops at 999, the last id given out.
    EXPECT_EQ(windows.read("tivor.ini"),
              "[menu]\nrightButton=1\n[Process]\nMaxIndex=5\nNextID=999\n[Titles]\nTitle1=995,Clock\n"
              "Title2=996,Accessories\nTitle3=997,archiver\nTitle4=998,Calculator\n"
              "Title5=999,End of Accessories\n"
              "[Actions]\nExecute995=xclock\n"
              "Execute996={\nExecute997=file-roller\nExecute998=kcalc\nExecute999=}\n\n"
              "[WorkDir]\nWorkDir996=\nWorkDir997=\nWorkDir998=\nWorkDir999=\n");
    // A second run finds the two items and still has no ids for the other seven, so the counts
    // only move from added to already on the menu.
    EXPECT_EQ(summaryOf(importApplications(fixtureMachine())),
              "Applications: 0 added, 2 already on the menu, 14 skipped (3 hidden, "
              "1 not installed, 1 not an application, 1 invalid, 1 command the menu cannot hold, "
              "7 no record ids left).");
}

// status stays -1 when tvr could not be spawned. Otherwise it holds the exit code, or 128 plus the
// signal number.
struct ProgramRun {
    int status = -1;
    std::string output;
    std::string errors;
};

// Runs tvr with exactly the environment given.
ProgramRun runTvr(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment,
                  const testing_support::TemporaryDirectory& work) {
    // posix_spawn does not search PATH, so argv[0] must be TVR_BINARY as a full path to the file.
    std::vector<std::string> words{TVR_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv, envp;
    // argv points into words and envp into variables, so both vectors must stay alive and
    // unchanged until posix_spawn returns.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Copied because environment is a const reference, while envp needs char* into writable
    // strings.
    std::vector<std::string> variables = environment;
    for (auto& variable : variables) envp.push_back(variable.data());
    // posix_spawn wants both arrays ended by a null pointer.
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output and error go to files in the work directory, truncated on each
    // run and read back after the child ends.
    posix_spawn_file_actions_addopen(&actions, 1, work.file("stdout.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, work.file("stderr.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ProgramRun run;
    pid_t child = 0;
    // envp replaces the environment entirely, so tvr sees none of the test runner's variables.
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // Follows the shell convention: a run ended by a signal reports 128 plus the signal's
        // number.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.output = work.read("stdout.txt");
    run.errors = work.read("stderr.txt");
    return run;
}

// The same machine as fixtureMachine, written as variables. The relative entry in XDG_DATA_DIRS
// leaves the expected output unchanged. LC_MESSAGES is empty, and by the POSIX rule an empty
// LC_MESSAGES lets LANG choose the messages locale.
std::vector<std::string> fixtureEnvironment(const std::string& windowsDirectory) {
    return {"XDG_DATA_HOME=" + kFixtures + "/home",
            "XDG_DATA_DIRS=" + kFixtures + "/local:relative/ignored:" + kFixtures + "/usr",
            "XDG_CURRENT_DESKTOP=Unity:XFCE", "LANG=de_DE.UTF-8", "LC_MESSAGES=",
            "PATH=" + kFixtures + "/bin:/usr/bin:/bin", "TIVOR_WINDIR=" + windowsDirectory};
}

// The program reads the machine from its environment and makes the Windows
// directory it is given.
TEST(ImportApplicationsOption, ImportsIntoTheWindowsDirectory) {
    testing_support::TemporaryDirectory work;
    // new/windows does not exist before the run, so tvr itself must create it.
    const std::string windows = work.file("new/windows");
    ProgramRun run = runTvr({"--import-applications"}, fixtureEnvironment(windows), work);
    EXPECT_EQ(run.status, 0) << run.errors;
    // The summary is printed followed by a newline.
    EXPECT_EQ(run.output,
              "Applications: 9 added, 0 already on the menu, " + kSkipped + "." + kRightButtonSaid + "\n");
    EXPECT_EQ(work.read("new/windows/tivor.ini"), kImportedMenu + kRightButtonOn);
}

TEST(ImportApplicationsOption, AFileThatCannotBeWrittenStaysAsItWas) {
    testing_support::TemporaryDirectory work;
    work.write("tivor.ini", "[icon]\ncaption=Mine\n");
    // Made read-only so that saving over it fails.
    ASSERT_EQ(chmod(work.file("tivor.ini").c_str(), 0444), 0);
    // --windir takes precedence over TIVOR_WINDIR, so elsewhere must never be created.
    ProgramRun run = runTvr({"--import-applications", "--windir", work.path()},
                            fixtureEnvironment(work.file("elsewhere")), work);
    // A failed save means exit status 1, nothing on standard output, and an error that names the
    // file.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_NE(run.errors.find("tvr: could not save " + work.file("tivor.ini")), std::string::npos)
        << run.errors;
    EXPECT_EQ(work.read("tivor.ini"), "[icon]\ncaption=Mine\n");
    EXPECT_FALSE(std::filesystem::exists(work.file("elsewhere")));
}

}  // namespace
