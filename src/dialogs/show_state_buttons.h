// The four radio buttons the Run dialog and the Menu Editor share for how a
// started program comes up, with the show state each stands for.
#pragma once

#include "platform/win16.h"

constexpr INT kShowMinimized = 70;           // SW_SHOWMINIMIZED
constexpr INT kShowNormal = 71;              // SW_SHOWNORMAL
constexpr INT kShowMaximized = 72;           // SW_SHOWMAXIMIZED
constexpr INT kShowMinimizedNotActive = 73;  // SW_SHOWMINNOACTIVE

// The checked button's show state: normal unless another is checked, the
// later of the buttons below winning.
inline INT checkedShowState(HWND hDlg) {
    INT show = SW_SHOWNORMAL;
    if (IsDlgButtonChecked(hDlg, kShowMinimized)) show = SW_SHOWMINIMIZED;
    if (IsDlgButtonChecked(hDlg, kShowMaximized)) show = SW_SHOWMAXIMIZED;
    if (IsDlgButtonChecked(hDlg, kShowMinimizedNotActive)) show = SW_SHOWMINNOACTIVE;
    return show;
}
