// Starting programs from WIN.INI's load= and run= lines, the startup group and the
// command line.  Opening things through the shell is not built yet, so for now
// these start nothing; start-up already calls them at the right moments.
#include "app/tvrclass.h"

void TivorObjectClass::executeLoadLine() {}

void TivorObjectClass::executeRunLine() {}

void TivorObjectClass::executeStartupFolder() {}

void TivorObjectClass::runCmdLine(LPSTR lpszCmdLine) { (void)lpszCmdLine; }
