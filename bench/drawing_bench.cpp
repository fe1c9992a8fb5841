// How long drawing takes: an open menu of 20 lines painted into its picture,
// as the presenter paints one each time it looks different, and a line of text
// drawn, the most frequent thing every window paints.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/gdi/painter.h"
#include "platform/gdi/window_picture.h"
#include "platform/user/menus/menu_view.h"
#include "platform/user/menus/menus.h"

namespace {

constexpr int kLines = 20;

// A menu of 20 lines, one of them highlighted, opened at 20, 20.
struct OpenTwentyLines {
    HMENU handle = CreatePopupMenu();
    user::menus::OpenMenu open;

    OpenTwentyLines() {
        for (int i = 1; i <= kLines; ++i) {
            std::string text = "&Program number " + std::to_string(i) + "\tCtrl+F" + std::to_string(i % 12 + 1);
            AppendMenu(handle, MF_STRING, static_cast<UINT>(100 + i), text.c_str());
        }
        open.menu = handle;
        open.layout = user::menus::layoutOf(*user::menus::find(handle));
        open.box = user::menus::shownBox(*open.layout, 20, 20, 480);
        open.highlighted = 3;
    }
    ~OpenTwentyLines() { DestroyMenu(handle); }
};

void MenuPictureOf20Lines(benchmark::State& state) {
    OpenTwentyLines menu;
    for (auto _ : state) {
        gdi::Picture picture = gdi::menuPicture(menu.open);
        benchmark::DoNotOptimize(picture.pixels.pixels().data());
    }
}
BENCHMARK(MenuPictureOf20Lines)->Unit(benchmark::kMicrosecond);

void TextLineDrawn(benchmark::State& state) {
    gdi::Surface surface(400, 40);
    gdi::Painter painter(surface);
    for (auto _ : state)
        benchmark::DoNotOptimize(painter.text(4, 4, "&Accessories and Games  Ctrl+Shift+F12", 0, true));
}
BENCHMARK(TextLineDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
