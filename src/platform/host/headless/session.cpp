#include "platform/host/headless/session.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <type_traits>

#include "platform/gdi/display_scale.h"
#include "platform/gdi/menu_painter.h"
#include "platform/host/headless/dialog_driver.h"
#include "platform/machine/watched_descriptors.h"
#include "platform/gdi/png.h"
#include "platform/gdi/screen.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/paths.h"
#include "platform/profile/ini_document.h"
#include "platform/profile/profile.h"
#include "platform/shell/drop.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/input/input.h"
#include "platform/user/messages/from_outside.h"
#include "platform/user/menus/menu_tracking.h"
#include "platform/user/windows/windows.h"

namespace headless {

namespace {

// Other programs' windows are plain overlapped windows that do what DefWindowProc does.
constexpr char kTaskWindowClass[] = "HeadlessTaskWindow";

void registerTaskWindowClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = kTaskWindowClass;
    registered = RegisterClass(&windowClass) != 0;
}

// Another program's edit of a profile file: read whole, changed, written to a
// file beside it and renamed into place, as an editor saves.
void editAsAnotherProgram(const ProfileEditCommand& edit) {
    std::string path = kernel::resolveDosPath(edit.file);
    if (path.empty()) return;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto document = profile::IniDocument::parse(text);
    if (edit.value)
        document.setValue(edit.section, edit.key, *edit.value);
    else
        document.removeKey(edit.section, edit.key);
    std::string temporary = path + ".edited";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.text();
    }
    std::error_code ignored;
    std::filesystem::rename(temporary, path, ignored);
}

std::string makeTemporaryDirectory() {
    std::error_code error;
    auto base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "tivor-session-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

Session::Session(Script script, SessionOptions options, const kernel::ProgramImage& program,
                 host::JournalOutput journal)
    : script_(std::move(script)), options_(std::move(options)), program_(program),
      journal_(std::move(journal)), clock_(options_.clockStart) {}

Session::~Session() {
    if (!temporaryDirectory_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporaryDirectory_, ignored);
    }
}

bool Session::run() {
    std::string directory = options_.windowsDirectory;
    if (directory.empty()) {
        temporaryDirectory_ = makeTemporaryDirectory();
        directory = temporaryDirectory_;
    }
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (directory.empty() || !std::filesystem::is_directory(directory, error)) return false;
    kernel::setWindowsDirectory(directory);

    host::install(this);
    int scaleBefore = gdi::displayScale();
    gdi::setDisplayScale(options_.scale);
    registerTaskWindowClass();
    // With no program running, commands simply follow one another; once a copy of
    // Tivor runs, its message loop asks for them through wait().  Once Windows has
    // been left, nobody is there to do the rest.
    while (next_ < script_.lines.size() && !ended_) {
        execute(script_.lines[next_++].command);
        host::readEveryDescriptor();
        if (waitingUntil_) {
            clock_ = *waitingUntil_;
            waitingUntil_.reset();
        }
    }
    // Other programs' tasks end with the session.
    for (HTASK task : kernel::allTasks()) kernel::endForeignTask(task);
    user::input::reset();
    user::forgetRequests();
    profile::forgetAll();
    gdi::setDisplayScale(scaleBefore);
    host::install(nullptr);
    return true;
}

host::ScreenSize Session::screenSize() const { return options_.screen; }

std::vector<host::MonitorArea> Session::monitors() const {
    if (options_.monitors.empty()) return Host::monitors();
    return options_.monitors;
}

uint32_t Session::now() const { return clock_; }

bool Session::wait(std::optional<uint32_t> deadline) {
    if (ended_) return false;
    if (waitingUntil_) {
        // Every tick that falls due within a wait is delivered, in order.
        if (deadline && !host::clockEarlier(*waitingUntil_, *deadline)) {
            if (host::clockEarlier(clock_, *deadline)) clock_ = *deadline;
            return true;
        }
        clock_ = *waitingUntil_;
        waitingUntil_.reset();
    }
    if (next_ < script_.lines.size()) {
        execute(script_.lines[next_++].command);
        // What the command may have made readable (a file another program
        // changed) is read as a real wait would have woken for it.
        host::readEveryDescriptor();
        return true;
    }
    // The script is over.  A person would first close any menu left open (its
    // system menu's Close cannot be reached while one tracks), then Tivor.
    if (user::menus::isTracking()) {
        user::menus::dismissAll();
        return true;
    }
    // Then any dialog left open: a message box with its default button, any
    // other as its Cancel would; one that will not end is ended.
    if (user::dialogs::OpenDialog* open = user::dialogs::innermost()) {
        // Each dialog is asked once: one that asks a question back is answered
        // in turn, and ended when it is still there afterwards.
        if (askedToClose_.insert(open->window).second) {
            PostMessage(open->window, WM_COMMAND, static_cast<WPARAM>(open->defaultResult),
                        MAKELPARAM(GetDlgItem(open->window, open->defaultResult),
                                   static_cast<WORD>(BN_CLICKED)));
        } else {
            EndDialog(open->window, open->defaultResult);
            // A message for the dialog's loop to wake up to and see that it has ended.
            PostMessage(open->window, WM_NULL, 0, 0);
        }
        return true;
    }
    if (!closeSent_) {
        closeSent_ = true;
        if (HWND window = tivorWindow()) {
            PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        }
    }
    return false;
}

void Session::journal(const host::JournalEntry& entry) { journal_(entry.json()); }

std::optional<int> Session::presetMessageBoxAnswer() {
    if (answers_.empty()) return std::nullopt;
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void Session::execute(const Command& command) {
    std::visit(
        [this](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, StartCommand>) {
                kernel::runProgram(program_, c.commandLine);
            } else if constexpr (std::is_same_v<T, TaskCommand>) {
                startForeignTask(c.moduleName, c.moduleName, c.show, c.owning);
            } else if constexpr (std::is_same_v<T, WaitCommand>) {
                waitingUntil_ = clock_ + c.milliseconds;
            } else if constexpr (std::is_same_v<T, CursorCommand>) {
                user::input::moveCursor({static_cast<INT>(c.x), static_cast<INT>(c.y)});
            } else if constexpr (std::is_same_v<T, DownCommand>) {
                user::input::press(static_cast<INT>(c.key));
            } else if constexpr (std::is_same_v<T, UpCommand>) {
                user::input::release(static_cast<INT>(c.key));
            } else if constexpr (std::is_same_v<T, KeyCommand>) {
                user::input::press(static_cast<INT>(c.key));
                user::input::release(static_cast<INT>(c.key));
            } else if constexpr (std::is_same_v<T, ClickCommand>) {
                click(c);
            } else if constexpr (std::is_same_v<T, WheelCommand>) {
                user::input::turnWheel(static_cast<INT>(c.notches));
            } else if constexpr (std::is_same_v<T, AnswerCommand>) {
                answers_.push_back(c.answer);
            } else if constexpr (std::is_same_v<T, SysCommand>) {
                if (HWND window = tivorWindow())
                    PostMessage(window, WM_SYSCOMMAND, static_cast<WPARAM>(c.id), 0);
            } else if constexpr (std::is_same_v<T, CloseCommand>) {
                if (HWND window = tivorWindow()) PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            } else if constexpr (std::is_same_v<T, ProgramCommand>) {
                world_.addProgram(c.name);
            } else if constexpr (std::is_same_v<T, ChooseCommand>) {
                user::menus::chooseByText(c.text);
            } else if constexpr (std::is_same_v<T, DismissCommand>) {
                user::menus::dismissAll();
            } else if constexpr (std::is_same_v<T, DropCommand>) {
                shell::dropFiles({static_cast<INT>(c.x), static_cast<INT>(c.y)}, c.files);
            } else if constexpr (std::is_same_v<T, ScreenshotCommand>) {
                screenshot(c);
            } else if constexpr (std::is_same_v<T, DialogClickCommand>) {
                dialogClick(c.id);
            } else if constexpr (std::is_same_v<T, DialogTextCommand>) {
                dialogText(c.id, c.text);
            } else if constexpr (std::is_same_v<T, DialogSelectCommand>) {
                dialogSelect(c.id, c.index);
            } else if constexpr (std::is_same_v<T, DialogCheckCommand>) {
                dialogCheck(c.id, c.checked);
            } else if constexpr (std::is_same_v<T, DialogSelectionCommand>) {
                dialogSelection(c.id, c.start, c.end);
            } else if constexpr (std::is_same_v<T, DialogDropCommand>) {
                dialogDrop(c.id, c.files);
            } else if constexpr (std::is_same_v<T, DialogDumpCommand>) {
                host::JournalEntry entry("dialog-state");
                if (dialogState(entry)) journal(entry);
            } else if constexpr (std::is_same_v<T, TypeCommand>) {
                for (char character : c.text) user::input::typeCharacter(character);
            } else if constexpr (std::is_same_v<T, ClipboardCommand>) {
                setClipboardText(c.text);
            } else if constexpr (std::is_same_v<T, TakenCommand>) {
                takenKeys_.insert({c.key, c.modifiers});
            } else if constexpr (std::is_same_v<T, ProfileEditCommand>) {
                editAsAnotherProgram(c);
            } else if constexpr (std::is_same_v<T, TvrCommand>) {
                askAsAnotherTvr(c);
            }
        },
        command);
}

HTASK Session::startForeignTask(const std::string& moduleName, const std::string& fileName,
                                int show, bool owning) {
    HTASK task = kernel::startForeignTask(moduleName, fileName);
    kernel::TaskSwitch running(task);
    HINSTANCE instance = kernel::findTask(task)->instance;
    journal(host::JournalEntry("task")
                .text("op", "start")
                .number("task", task)
                .text("module", kernel::moduleName(kernel::findTask(task)->module)));
    HWND window = CreateWindow(kTaskWindowClass, moduleName.c_str(), WS_OVERLAPPEDWINDOW,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                               instance, nullptr);
    ShowWindow(window, static_cast<INT>(show));
    // As a program with a dialog of its own open.
    if (owning) {
        std::string caption = moduleName + " dialog";
        HWND owned = CreateWindow(kTaskWindowClass, caption.c_str(),
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU, 40, 40, 200, 100, window, 0,
                                  instance, nullptr);
        ShowWindow(owned, SW_SHOWNORMAL);
    }
    return task;
}

bool Session::programExists(const std::string& name) { return world_.hasProgram(name); }

int Session::startProgram(const host::ProgramLaunch& launch) {
    constexpr int kFileNotFound = 2;
    if (!world_.hasProgram(launch.program)) return kFileNotFound;
    HTASK task = startForeignTask(World::moduleNameOf(launch.program), launch.program, launch.show,
                                  false);
    world_.recordLaunch({launch.program, launch.arguments, launch.directory, launch.show, task});
    // Success is the new instance, as WinExec and ShellExecute gave it.
    return kernel::findTask(task)->instance;
}

void Session::endSession(uint32_t) { ended_ = true; }

bool Session::sessionEnded() const { return ended_; }

// Help files are not shown here; the journal has the request.
bool Session::openHelp(const std::string&, unsigned, uint32_t) { return true; }

std::string Session::clipboardText() { return clipboard_; }

void Session::setClipboardText(const std::string& text) {
    if (text == clipboard_) return;
    clipboard_ = text;
    journal(host::JournalEntry("clipboard").text("text", text));
}

// As the running copy's channel would hear it from `tvr ARGUMENTS`.
void Session::askAsAnotherTvr(const TvrCommand& command) {
    std::string arguments;
    for (const std::string& argument : command.arguments) arguments += (arguments.empty() ? "" : " ") + argument;
    host::JournalEntry entry("request");
    entry.text("args", arguments);
    std::string error;
    auto request = options_.requestFor ? options_.requestFor(command.arguments, error) : std::nullopt;
    if (!request) {
        journal(entry.text("answer", "refused").text("why", error));
        return;
    }
    switch (user::requestArrived(*request)) {
        case channel::Answer::Taken: entry.text("answer", "taken"); break;
        case channel::Answer::Busy: entry.text("answer", "busy"); break;
        case channel::Answer::NoWindow: entry.text("answer", "no-window"); break;
        case channel::Answer::Refused: entry.text("answer", "refused"); break;
    }
    journal(entry);
}

bool Session::grabHotKey(int virtualKey, unsigned modifiers) {
    return !takenKeys_.count({virtualKey, modifiers});
}

void Session::screenshot(const ScreenshotCommand& command) {
    gdi::Surface screen = gdi::composeScreen(static_cast<int>(options_.screen.width),
                                             static_cast<int>(options_.screen.height));
    HWND shown = command.window;
    if (command.dialog)
        if (const user::dialogs::OpenDialog* open = user::dialogs::innermost()) shown = open->window;
    if (command.window || command.dialog) {
        const user::Window* window = user::find(shown);
        RECT r = window ? user::screenRect(*window) : RECT{};
        screen = screen.crop({r.left, r.top, r.right, r.bottom});
    } else if (command.menus) {
        screen = screen.crop(gdi::openMenusRect().value_or(gdi::Rect{}));
    }
    // A picture that could not be written (or a window that is not there) shows
    // as 0 by 0; one that was, by its size in device pixels.
    bool written = gdi::writePng(screen, command.file);
    journal(host::JournalEntry("screenshot")
                .text("file", command.file)
                .number("width", written ? screen.deviceWidth() : 0)
                .number("height", written ? screen.deviceHeight() : 0));
}

void Session::click(const ClickCommand& click) {
    if (click.x && click.y)
        user::input::moveCursor({static_cast<INT>(*click.x), static_cast<INT>(*click.y)});
    auto button = static_cast<INT>(click.button);
    int presses = click.doubleClick ? 2 : 1;
    for (int i = 0; i < presses; ++i) {
        user::input::press(button);
        user::input::release(button);
    }
}

// The icon window of the running copy of Tivor: the first top-level window of its task.
HWND Session::tivorWindow() const {
    for (HTASK handle : kernel::allTasks()) {
        const kernel::Task* task = kernel::findTask(handle);
        if (!task || task->image != &program_) continue;
        auto windows = user::windowsOfTask(handle);
        if (!windows.empty()) return windows.front();
    }
    return 0;
}

}  // namespace headless
