// The stock brushes, pens and fonts every program may use without creating them.
#include "platform/win16.h"

namespace {
constexpr HGDIOBJ kFirstStockObject = 0x0400;
constexpr INT kLastStockObject = 16;
}  // namespace

HGDIOBJ GetStockObject(INT object) {
    if (object < 0 || object > kLastStockObject) return 0;
    return static_cast<HGDIOBJ>(kFirstStockObject + object);
}
