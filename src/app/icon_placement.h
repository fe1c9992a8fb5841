// The icon's place and z-order as the settings ask: on top or not, held at its
// stored position or free, hidden or not.  Applied at every settings reload and
// again after every move and system command.
#pragma once

void placeIconWindow();
