// Another program dragging files onto a window, as a file manager does by the
// XDND protocol: it offers a text/uri-list, hovers over the target, drops and
// waits to hear whether the drop was taken.
#pragma once

#include <string>

struct _XDisplay;

namespace testing_support {

enum class DropOutcome {
    Refused,   // the target said while hovering that it would not take it
    Taken,     // dropped, and the target said it took it
    Failed,    // dropped, and the target said it could not use it
    NoAnswer,  // the target did not answer in time
};

class XdndSource {
public:
    explicit XdndSource(const std::string& displayName);
    ~XdndSource();
    XdndSource(const XdndSource&) = delete;
    XdndSource& operator=(const XdndSource&) = delete;

    bool connected() const { return display_ != nullptr; }

    // Drags `uriList` over `target` to the screen point x, y and drops it there.
    // With `manyTypes`, more than three types are offered, so the target must
    // read them from the list on our window.
    DropOutcome drop(unsigned long target, int x, int y, const std::string& uriList,
                     bool manyTypes = false);

private:
    void send(unsigned long target, const char* type, long l1, long l2, long l3, long l4);
    // Serves requests for our data until `type` arrives from the target, or time runs out.
    bool waitFor(const char* type, long* data, const std::string& uriList);

    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};

}  // namespace testing_support
