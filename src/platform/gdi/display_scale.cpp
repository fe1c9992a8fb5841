/*
 * Keeps the display scale, clamped to 1 or 2, in one shared value.
 */
#include "platform/gdi/display_scale.h"

namespace gdi {

namespace {

int scaleNow = 1;

}  // namespace

int displayScale() { return scaleNow; }

void setDisplayScale(int scale) { scaleNow = scale == 2 ? 2 : 1; }

}  // namespace gdi
