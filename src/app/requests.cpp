#include "app/requests.h"

#include "app/tvrclass.h"
#include "commands/runfunction.h"

namespace {

// Copies `length` bytes up to the first NUL into the buffer, cut to fit;
// returns how many bytes it went through (the NUL included).
template <size_t Size>
DWORD copyField(const char* bytes, DWORD length, char (&buffer)[Size]) {
    DWORD used = 0;
    size_t kept = 0;
    while (used < length && bytes[used] != '\0') {
        if (kept + 1 < Size) buffer[kept++] = bytes[used];
        ++used;
    }
    buffer[kept] = '\0';
    return used < length ? used + 1 : used;
}

}  // namespace

LONG takeRequest(HWND hWnd, LPARAM lParam) {
    auto data = static_cast<const COPYDATASTRUCT*>(FarAddress(lParam));
    if (!data) return 0;
    if (data->dwData == kMenuRequest) {
        Tivor.runDesktopMenu();
        return 1;
    }
    if (data->dwData == kFunctionRequest && data->lpData) {
        char func[256];
        char params[256];
        auto bytes = static_cast<const char*>(data->lpData);
        DWORD used = copyField(bytes, data->cbData, func);
        copyField(bytes + used, data->cbData - used, params);
        return runFunction(hWnd, func, params);
    }
    return 0;
}
