// Icons and cursors by name.  The system's stock ones always exist; a program's
// own resources come from its resource script, which a program without one
// does not have, so looking them up finds nothing (0), as on Windows.
#include <cstdint>

#include "platform/win16.h"

namespace {

constexpr HICON kStockApplicationIcon = 0x0500;
constexpr HCURSOR kStockArrowCursor = 0x0501;

bool isIntegerResource(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }

WORD integerResource(LPCSTR name) {
    return static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
}

}  // namespace

HICON LoadIcon(HINSTANCE instance, LPCSTR iconName) {
    if (instance == 0 && isIntegerResource(iconName) &&
        integerResource(iconName) == IDI_APPLICATION_ID)
        return kStockApplicationIcon;
    return 0;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR cursorName) {
    if (instance == 0 && isIntegerResource(cursorName) &&
        integerResource(cursorName) == IDC_ARROW_ID)
        return kStockArrowCursor;
    return 0;
}
