// The menu half of resetDesktopMenu: the desktop menu rebuilt from the records.
#pragma once

void buildDesktopMenu();
