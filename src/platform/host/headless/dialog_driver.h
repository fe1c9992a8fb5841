// Script commands that work a dialog as a person would: click a control, type
// into a field, pick a line, tick a box, select part of a field, drop files on
// a control; and a dump of
// what the dialog shows, for the journal.  They act on the innermost open
// dialog and do nothing when there is none or it has no control of that id.
#pragma once

#include <string>
#include <vector>

#include "platform/machine/journal_entry.h"

namespace headless {

void dialogClick(int id);
void dialogText(int id, const std::string& text);
void dialogSelect(int id, int index);
void dialogCheck(int id, bool checked);
void dialogSelection(int id, int start, int end);
void dialogDrop(int id, const std::vector<std::string>& files);
// The dialog's state as a journal entry ("dialog-state"), or nothing without a dialog.
bool dialogState(host::JournalEntry& entry);

}  // namespace headless
