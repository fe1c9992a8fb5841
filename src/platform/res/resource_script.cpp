/*
 * Looks up parsed resources by name with linear scans that return the first match in script order,
 * so when two resources share a name the earlier one wins; the pointers returned point into the
 * script's own vectors.
 */
#include "platform/res/resource_script.h"

namespace res {

namespace {

template <typename Resource>
const Resource* findNamed(const std::vector<Resource>& resources, const ResourceName& name) {
    for (const Resource& resource : resources)
        if (resource.name.matches(name)) return &resource;
    return nullptr;
}

}  // namespace

const DialogControl* DialogTemplate::findControl(INT id) const {
    for (const DialogControl& control : controls)
        if (control.id == id) return &control;
    return nullptr;
}

const DialogTemplate* ResourceScript::findDialog(const ResourceName& name) const {
    return findNamed(dialogs, name);
}

const MenuResource* ResourceScript::findMenu(const ResourceName& name) const {
    return findNamed(menus, name);
}

const IconResource* ResourceScript::findIcon(const ResourceName& name) const {
    return findNamed(icons, name);
}

std::string ParseError::describe(std::string_view fileName) const {
    return std::string(fileName) + ":" + std::to_string(line) + ": " + message;
}

}  // namespace res
