// tvrclass.h - the application object: every setting, the menu record in hand,
// and the handles of the icon window, its timer and the desktop menu.
#pragma once

#include "platform/win16.h"

class TivorObjectClass {
public:
    float version;
    char author[256];
    char slogan[256];
    char contact[256];
    char copyright[256];
    char windowsDir[256];
    char systemDir[256];
    char commandLine[256];
    char szExecute[256];
    char szWorkDir[256];
    char szTitle[256];
    char szFunction[256];
    char szParams[256];
    char szFile[256];
    char szGroupFileName[256];
    INT maxIndex;
    INT nextID;
    INT iCmdShow;
    INT middleButton;
    INT rightButton;
    INT leftButton;
    INT doubleClick;
    INT mouseTrigger;
    INT iconHide;
    INT iconStayOnTop;
    INT iconStayPut;
    INT iconX;
    INT iconY;
    INT xPos;
    INT yPos;
    INT editLoc;
    INT hotKey;
    INT hotKeyShft;
    INT hotKeyAlt;
    INT hotKeyCtrl;
    INT hotKeyEsc;
    UINT timerCycle;
    UINT idTimer;
    HWND hWnd;
    HWND hDeskTop;
    HINSTANCE hInstance;
    INT isShell;
    HMENU hDesktopMenu;
    WNDCLASS wc;
    WNDCLASS wcEditor;
    // What makes Tivor come the moment it is called: 1 while the platform
    // holds the hot key for the icon window (else the timer looks for it), and
    // 1 when tivor.ini was changed by another program while a dialog of ours
    // was open, to be applied when it closes.
    UINT idHotKey;
    INT reloadWaiting;

    // Reserved identification accessors; nothing calls them.
    void setVersion(float);
    void setAuthor(LPSTR);
    void setSlogan(LPSTR);
    void setContact(LPSTR);
    void setCopyright(LPSTR);
    float getVersion();
    LPSTR getAuthor();
    LPSTR getSlogan();
    LPSTR getContact();
    LPSTR getCopyright();
    void dropFilesInEditor(UINT);

    // The menu store, and the execute line of the record in hand.
    INT readMenuItem(INT x);
    void writeMenuItem(INT pos, INT xref);
    INT shiftTitlesDown(INT ShiftPos);
    void shiftTitlesUp(INT ShiftPos);
    INT parseExecuteLine();

    // The Menu Editor's list of records and its function field's drop-down list.
    void updateMenuListBox(UINT hDlg, INT MenuPos);
    void updateFunctionComboBox(UINT hDlg);

    // Start-up and the message loop.
    void initApplication(HINSTANCE hinstCurrent);
    INT registerClass();
    INT initInstance(HINSTANCE hinstCurrent);
    void mainEventLoop(MSG msg, HWND hWnd, UINT uMsgFilterMin, UINT uMsgFilterMax);

    // The icon window.
    LONG wndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Settings reload, then the desktop menu.
    void resetDesktopMenu();
    void registerHotKey();
    void runDesktopMenu();
    void executeDesktopMenu(UINT wParam);
    void deleteDesktopMenu();

    // Starting programs from WIN.INI, the command line and the startup group.
    void executeLoadLine();
    void executeRunLine();
    void executeStartupFolder();
    void runCmdLine(LPSTR lpszCmdLine);
    void dragFiles(UINT wParam);

    // Program groups.
    void groupRun(LPSTR groupfile);
    void setGroup(LPSTR FileName);

    // The dialogs' methods: each handles the messages of one dialog and
    // returns 1 for a message it handled, else 0.
    INT about(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    INT group(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    INT sysSetup(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    INT run(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    INT setup(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    INT menuEditor(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
};

// The one application object; all zero when the program is loaded.
extern TivorObjectClass Tivor;

LRESULT MAINWNDPROC(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
