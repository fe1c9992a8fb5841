// The Menu Editor's ways of getting text into its entry fields other than
// typing: the clipboard, Browse and files dropped on the fields.
#pragma once

#include "platform/win16.h"

// Cut, Copy and Paste act on the entry field that last notified the dialog
// (Tivor.editLoc); with none yet they do nothing.
void cutFromEntry(HWND hDlg);
void copyFromEntry(HWND hDlg);
void pasteIntoEntry(HWND hDlg);

// Fills the Programs or Files field from the open-file dialog.
void browseForProgram(HWND hDlg);

// A file dropped on the Programs or Files field or the Work Directory field.
void takeDroppedFile(HWND hDlg, HDROP hDrop);
