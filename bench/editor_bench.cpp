// The Menu Editor's commands on a menu of 999 records: from the command to the
// list repainted and tivor.ini safely on disk, as the editor's own loop would
// have it before it waits for the next key.  The editor runs for real, in a
// headless session, from its template.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "app/tvrclass.h"
#include "commands/dialog_procedures.h"
#include "platform/host/headless/session.h"
#include "platform/kernel/tasks.h"
#include "platform/profile/profile.h"
#include "store_fixture.h"

namespace {

constexpr INT kMenuList = 69;
constexpr UINT kSaveEntry = 28;
constexpr UINT kNewMenuItem = 39;
constexpr UINT kDelete = 41;

// What one benchmark does with the open editor.
std::function<void(HWND)> measureInEditor;

// The editor's own procedure, and the measurement once the editor is up on the screen.
BOOL benchEditorProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) PostMessage(hDlg, WM_USER, 0, 0);
    if (message != WM_USER) return MENUEDITOR(hDlg, message, wParam, lParam);
    UpdateWindow(hDlg);
    measureInEditor(hDlg);
    EndDialog(hDlg, 1);
    return TRUE;
}

INT benchProgram(HINSTANCE instance, HINSTANCE, LPSTR, INT) {
    Tivor.hInstance = instance;
    Tivor.wc.hInstance = instance;
    return DialogBox(instance, "MenuEditor", 0, benchEditorProc);
}

// Opens the editor on the 999 records and hands it to `measure`.
void inEditor(std::function<void(HWND)> measure) {
    bench_support::WindowsDirectory windows;
    windows.writeTivorIni(bench_support::fullStore());
    measureInEditor = std::move(measure);
    kernel::ProgramImage image{"TVR.EXE", "tvr", benchProgram, &Tivor, sizeof Tivor};
    std::string journal;
    headless::SessionOptions options;
    options.windowsDirectory = kernel::windowsDirectory();
    headless::Session session(headless::parseScript("start\n"), options, image,
                              host::appendTo(journal));
    session.run();
}

// A command as the dialog receives it, then the list painted and the file written.
void command(HWND hDlg, UINT id) {
    SendMessage(hDlg, WM_COMMAND, id, 0);
    UpdateWindow(GetDlgItem(hDlg, kMenuList));
    profile::flushAll();
}

void select(HWND hDlg, INT line) {
    SendDlgItemMessage(hDlg, kMenuList, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
}

void EditorNewMenuItemAtTheTop(benchmark::State& state) {
    inEditor([&](HWND hDlg) {
        for (auto _ : state) {
            select(hDlg, -1);
            command(hDlg, kNewMenuItem);
            state.PauseTiming();
            select(hDlg, 0);
            command(hDlg, kDelete);
            state.ResumeTiming();
        }
    });
}
BENCHMARK(EditorNewMenuItemAtTheTop)->Unit(benchmark::kMillisecond);

void EditorDeleteTheFirstLine(benchmark::State& state) {
    inEditor([&](HWND hDlg) {
        for (auto _ : state) {
            select(hDlg, 0);
            command(hDlg, kDelete);
            state.PauseTiming();
            select(hDlg, -1);
            command(hDlg, kNewMenuItem);
            state.ResumeTiming();
        }
    });
}
BENCHMARK(EditorDeleteTheFirstLine)->Unit(benchmark::kMillisecond);

void EditorSaveEntryMidway(benchmark::State& state) {
    inEditor([&](HWND hDlg) {
        select(hDlg, 500);
        SendMessage(hDlg, WM_COMMAND, kMenuList, 0);
        for (auto _ : state) command(hDlg, kSaveEntry);
    });
}
BENCHMARK(EditorSaveEntryMidway)->Unit(benchmark::kMillisecond);

void EditorListRebuild(benchmark::State& state) {
    inEditor([&](HWND hDlg) {
        for (auto _ : state) {
            Tivor.updateMenuListBox(hDlg, 1);
            UpdateWindow(GetDlgItem(hDlg, kMenuList));
        }
    });
}
BENCHMARK(EditorListRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
