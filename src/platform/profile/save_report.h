// Telling the user that settings could not be saved.  A file that cannot be
// written keeps our writes in memory and is tried again at every flush; the
// user hears of it once, as one line on standard error, and again only should
// it fail anew after a save has succeeded.
#pragma once

#include <string>

namespace profile {

class SaveReport {
public:
    // `error` is an errno value.
    void failed(const std::string& path, int error);
    void succeeded() { told_ = false; }

private:
    bool told_ = false;
};

}  // namespace profile
