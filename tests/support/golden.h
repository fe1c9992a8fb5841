// Pictures compared with golden images kept in the source tree: on a mismatch
// the actual picture and a difference picture are written for a person to look at.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace testing_support {

// Equal pixels are shown faded, different ones (and any size difference) in red.
gdi::Surface difference(const gdi::Surface& expected, const gdi::Surface& actual);

// Compares `actual` with tests/platform/golden/NAME.png pixel for pixel; on a
// mismatch adds a test failure naming the actual and difference files written.
void expectMatchesGolden(const gdi::Surface& actual, const std::string& name);

}  // namespace testing_support
