// How long the desktop menu takes to build from a full store of 999 records, and
// to open a gap at the top of it (the Menu Editor's insertion).
#include <benchmark/benchmark.h>

#include <string>

#include "app/tvrclass.h"
#include "menu/desktop_menu.h"
#include "platform/profile/profile.h"
#include "store_fixture.h"

namespace {

using bench_support::fullStore;
using bench_support::WindowsDirectory;

void BuildDesktopMenuFrom999Records(benchmark::State& state) {
    WindowsDirectory windows;
    windows.writeTivorIni(fullStore());
    for (auto _ : state) {
        buildDesktopMenu();
        benchmark::DoNotOptimize(Tivor.hDesktopMenu);
    }
    DestroyMenu(Tivor.hDesktopMenu);
    Tivor.hDesktopMenu = 0;
}
BENCHMARK(BuildDesktopMenuFrom999Records)->Unit(benchmark::kMillisecond);

void ShiftTitlesDownAtTheTopOf999Records(benchmark::State& state) {
    WindowsDirectory windows;
    std::string store = fullStore();
    for (auto _ : state) {
        state.PauseTiming();
        windows.writeTivorIni(store);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Tivor.shiftTitlesDown(1));
        profile::flushAll();  // what the message loop does before it waits again
    }
}
BENCHMARK(ShiftTitlesDownAtTheTopOf999Records)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
