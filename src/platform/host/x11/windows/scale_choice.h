// Which scale Tivor is drawn at on a display: twice the size where the desktop
// says its screen is dense (Xft.dpi of 144 or more, as desktops set it for a
// high-density screen), or as the person asks with TIVOR_SCALE.
#pragma once

namespace x11 {

// `variable` is TIVOR_SCALE ("1" or "2" decides; anything else, or null, is
// passed over), `resources` the server's resource database as
// XResourceManagerString gives it (null when it has none).  1 or 2.
int chosenScale(const char* variable, const char* resources);

}  // namespace x11
