// Starting what the user chose: a menu line, the Run dialog's command, a
// group item from the Group dialog or @GroupRun, a file dropped on the icon.
// When it cannot be started the user is told where they look, in a box over
// `owner` ("Cannot start 'name': not found"), besides the platform's line on
// standard error.  What starts unasked (WIN.INI's load= and run=, the startup
// group, Tivor's own command line) calls ShellExecute itself and stays quiet:
// nobody is there to read a box as the session starts.
#pragma once

#include "platform/win16.h"

HINSTANCE startChosen(HWND owner, LPCSTR file, LPCSTR params, LPCSTR directory, INT show);
// The box alone, for a start made elsewhere (a group's item): `result` is
// what ShellExecute returned, and nothing is shown above 32.
void sayWhenNotStarted(HWND owner, LPCSTR file, HINSTANCE result);
