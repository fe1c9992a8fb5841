/*
 * Shows the question in an OK/Cancel box; only OK returns true.
 */
#include "app/confirmation.h"

bool confirmedByUser(LPCSTR question) {
    // Cancel, closing the box or a failed box all give false.
    return MessageBox(GetActiveWindow(), question, "Tivor", MB_OKCANCEL | MB_ICONEXCLAMATION) ==
           IDOK;
}
