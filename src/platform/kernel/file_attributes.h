// DOS attribute bits told from, and kept in, what a Linux file system has.
//
// read-only  the owner's write permission is clear.  Setting it clears every
//            write bit; clearing it gives the owner the write bit back.
// hidden     the name starts with a dot.  Setting or clearing it would need a
//            rename, which changes what the program calls the file, so it is
//            reported only and a request to change it is passed over.
// system,    a Linux file system has nowhere to keep them: never reported,
// volume     and a request to set them is passed over.
// directory  the file's type; it cannot be changed, so it is passed over too.
// archive    DOS set it on every file created or written and only a backup
//            program cleared it.  Linux keeps no such bit, so every regular
//            file reports it, as a DOS file never backed up would; setting or
//            clearing it is passed over.
// Passing over a bit that cannot be kept is not an error.
#pragma once

#include <sys/types.h>

#include <string_view>

namespace kernel {

// The attribute word of a file with this mode whose last path component is `name`.
int dosAttributes(mode_t mode, std::string_view name);

// The permission bits a file of mode `mode` gets for the attribute word.
mode_t modeForAttributes(mode_t mode, int attributes);

}  // namespace kernel
