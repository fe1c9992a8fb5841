/*
 * Parses the built-in script once, on the first call to resources(), and answers each find by
 * turning the caller's argument into a ResourceName and searching that parsed script.
 */
#include "platform/res/program_resources.h"

#include "platform/res/builtin_script.h"

namespace res {

const ResourceScript& resources() {
    static const ResourceScript script = parseResourceScript(builtinScript()).script;
    return script;
}

const DialogTemplate* findDialog(LPCSTR name) {
    return resources().findDialog(ResourceName::fromArgument(name));
}

const MenuResource* findMenu(LPCSTR name) {
    return resources().findMenu(ResourceName::fromArgument(name));
}

const IconResource* findIcon(LPCSTR name) {
    return resources().findIcon(ResourceName::fromArgument(name));
}

}  // namespace res
