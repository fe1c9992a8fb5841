// The dialog procedures runFunction hands to the platform: each passes its
// four arguments to the dialog method of Tivor with the same role.
#pragma once

#include "platform/win16.h"

BOOL ABOUT(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL GROUP(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL MENUEDITOR(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL RUN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SETUP(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SYSSETUP(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
