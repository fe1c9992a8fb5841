// Headless session scripts come from users and other tools: the parser must take
// any bytes without crashing, and what it accepts must be well formed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/host/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    headless::Script script = headless::parseScript(text);
    int previous = 0;
    for (const auto& line : script.lines) {
        if (line.lineNumber <= previous) std::abort();
        previous = line.lineNumber;
        if (auto* click = std::get_if<headless::ClickCommand>(&line.command)) {
            if (click->button != 1 && click->button != 2 && click->button != 4) std::abort();
            if (click->x.has_value() != click->y.has_value()) std::abort();
        }
        if (auto* key = std::get_if<headless::DownCommand>(&line.command))
            if (key->key < 1 || key->key > 0xFF) std::abort();
    }
    for (const auto& error : script.errors)
        if (error.lineNumber < 1 || error.message.empty()) std::abort();
    return 0;
}
