/*
 * Replays one recorded write on a document: no key removes the section, no value removes the key,
 * otherwise it sets the value.
 */
#include "platform/profile/profile_edit.h"

namespace profile {

EditResult applyEdit(IniDocument& document, const ProfileEdit& edit) {
    if (!edit.key) return document.removeSection(edit.section);
    if (!edit.value) return document.removeKey(edit.section, *edit.key);
    return document.setValue(edit.section, *edit.key, *edit.value);
}

}  // namespace profile
