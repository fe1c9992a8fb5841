// Icons and cursors by name.  The system's stock ones always exist; a program's
// own icons come from its resource script, as 32 x 32 pixel maps built into it.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/res/builtin_script.h"
#include "platform/res/icons.h"
#include "platform/res/program_resources.h"
#include "platform/res/stock_icons.h"

namespace {

// Fixed handle values for the stock objects; program icons are numbered upward from
// kFirstProgramIcon, one for each icon loaded.
constexpr HICON kStockApplicationIcon = 0x0500;
constexpr HCURSOR kStockArrowCursor = 0x0501;
constexpr HICON kStockExclamationIcon = 0x0502;
constexpr HICON kFirstProgramIcon = 0x0510;

bool isIntegerResource(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }

WORD integerResource(LPCSTR name) {
    return static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
}

// The resource pointer identifies an icon already loaded, because the parsed script is kept for
// the program's life and each resource keeps one address.
struct LoadedIcon {
    const res::IconResource* resource;
    res::IconImage image;
};

// A function-local map lives as long as the program and is only ever added to, so handles stay
// valid and the image pointers iconImage returns stay put.
std::map<HICON, LoadedIcon>& loadedIcons() {
    static std::map<HICON, LoadedIcon> icons;
    return icons;
}

HICON loadProgramIcon(LPCSTR name) {
    const res::IconResource* resource = res::findIcon(name);
    if (!resource) return 0;
    for (const auto& [handle, icon] : loadedIcons())
        if (icon.resource == resource) return handle;
    // Program icons must be exactly 32 x 32; a file the build lacks (empty text) or that fails to
    // parse yields 0, is not cached, and is parsed again on the next call.
    res::IconMapResult parsed =
        res::parseIconMap(res::builtinFile(resource->file), res::IconSize{32, 32});
    auto* image = std::get_if<res::IconImage>(&parsed);
    if (!image) return 0;
    // Handles follow the map's size: the first icon gets kFirstProgramIcon, the second one more,
    // and none repeats because nothing is ever removed.
    auto handle = static_cast<HICON>(kFirstProgramIcon + loadedIcons().size());
    loadedIcons()[handle] = {resource, std::move(*image)};
    return handle;
}

}  // namespace

namespace res {

const IconImage* iconImage(HICON icon) {
    if (icon == kStockExclamationIcon) return stockIconImage(IDI_EXCLAMATION_ID);
    auto found = loadedIcons().find(icon);
    return found == loadedIcons().end() ? nullptr : &found->second.image;
}

}  // namespace res

HICON LoadIcon(HINSTANCE instance, LPCSTR iconName) {
    if (!iconName) return 0;
    // Instance 0 asks for a stock icon by number, given through MAKEINTRESOURCE or as "#number"
    // text; any other number gives 0.
    if (instance == 0) {
        WORD id = 0;
        if (isIntegerResource(iconName))
            id = integerResource(iconName);
        else if (iconName[0] == '#')  // a number written as text, as templates give it
            id = static_cast<WORD>(std::strtoul(iconName + 1, nullptr, 10));
        if (id == IDI_EXCLAMATION_ID) return kStockExclamationIcon;
        return id == IDI_APPLICATION_ID ? kStockApplicationIcon : 0;
    }
    return loadProgramIcon(iconName);
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR cursorName) {
    if (instance == 0 && isIntegerResource(cursorName) &&
        integerResource(cursorName) == IDC_ARROW_ID)
        return kStockArrowCursor;
    return 0;
}
