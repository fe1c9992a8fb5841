// The menu the torture starts from and the Menu Editor commands it runs on it,
// each a piece of a headless session's script.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace torture {

// tivor.ini holding a menu of `lines` lines: sub-menus of eight programs each.
std::string startingMenu(int lines);

// A stream of Menu Editor commands -- a new line, a new sub-menu pair, a
// duplicate, an entry saved, a line deleted -- each on a line it selects
// itself, so that a command does the same from the same file whatever ran
// before it.  The menu stays about as long as it started.
class CommandStream {
public:
    CommandStream(unsigned seed, int lines) : random_(seed), lines_(lines) {}
    std::string next();

private:
    std::mt19937 random_;
    int lines_;
    int made_ = 0;
};

// The script of a session that opens the Menu Editor, runs commands[first]
// up to commands[last - 1] and after each one puts "done N" (N its index + 1)
// on the clipboard: the journal then shows which commands had finished, since
// the clipboard line runs only once the command's writes are on disk (they are
// flushed before each wait for input).
std::string editorSession(const std::vector<std::string>& commands, std::size_t first,
                          std::size_t last);

// The number of the last command the journal shows finished; 0 for none.
std::size_t lastFinished(const std::string& journal);

}  // namespace torture
