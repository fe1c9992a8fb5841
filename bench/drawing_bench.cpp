// How long drawing takes: an open menu of 20 lines painted into its picture,
// as the presenter paints one each time it looks different, and a line of text
// drawn, the most frequent thing every window paints; each at scale 1 and at
// scale 2, where there are four times the pixels.  And a line in each kind of
// script.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/gdi/display_scale.h"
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

// The display scale the benchmark's argument names, while it runs.
class AtScale {
public:
    explicit AtScale(const benchmark::State& state) { gdi::setDisplayScale(static_cast<int>(state.range(0))); }
    ~AtScale() { gdi::setDisplayScale(1); }
};

void MenuPictureOf20Lines(benchmark::State& state) {
    AtScale scale(state);
    OpenTwentyLines menu;
    for (auto _ : state) {
        gdi::Picture picture = gdi::menuPicture(menu.open);
        benchmark::DoNotOptimize(picture.pixels.pixels().data());
    }
}
BENCHMARK(MenuPictureOf20Lines)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void TextLineDrawn(benchmark::State& state) {
    AtScale scale(state);
    gdi::Surface surface(400, 40);
    gdi::Painter painter(surface);
    for (auto _ : state)
        benchmark::DoNotOptimize(painter.text(4, 4, "&Accessories and Games  Ctrl+Shift+F12", 0, true));
}
BENCHMARK(TextLineDrawn)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A line in another script, at scale 1: Latin as above for comparison, CJK
// (glyphs from a fallback font, no shaping), Arabic (shaped and laid out right
// to left, then kept) and Hindi (shaped).  The first drawing, which finds the
// fonts and renders the glyphs, is left out.
void ScriptLineDrawn(benchmark::State& state) {
    static const char* const kLines[] = {"&Accessories and Games", "&日本語のアクセサリとゲーム",
                                         "&الملحقات والألعاب", "&सहायक उपकरण और खेल"};
    const char* line = kLines[state.range(0)];
    gdi::Surface surface(400, 40);
    gdi::Painter painter(surface);
    painter.text(4, 4, line, 0, true);
    for (auto _ : state) benchmark::DoNotOptimize(painter.text(4, 4, line, 0, true));
    state.SetLabel(line);
}
BENCHMARK(ScriptLineDrawn)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
