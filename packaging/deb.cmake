# Included from packaging/CMakeLists.txt: the Debian package `make deb` makes
# with CPack from what `cmake --install` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tivor)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop menu launcher for X11")
set(CPACK_PACKAGE_DESCRIPTION
"Tivor lives as one small icon on the desktop. A mouse button on the icon, a
hot key, or a button held over the bare desktop pops up a cascading menu you
define, whose lines start programs, open documents or run built-in functions:
arranging windows, a Run dialog, program groups, leaving the session. A Setup
dialog and a Menu Editor keep the menu and the settings in one file, tivor.ini.")
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TIVOR_MAINTAINER}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)

# The libraries come from dpkg-shlibdeps, but for the three text libraries
# Tivor opens when a line needs them, which it cannot see; the text's font is
# a file Tivor opens by its path.  Recommended is what it starts or uses but
# goes on without: xdg-open for documents, a terminal for the programs that
# need one, and fonts for the scripts DejaVu lacks (CJK, the scripts of India
# and South-East Asia, emoji).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libharfbuzz0b, libfribidi0, libfontconfig1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, xterm | x-terminal-emulator, fonts-droid-fallback, fonts-noto-core | fonts-freefont-ttf, fonts-symbola")

# The autostart entry lives in /etc: an administrator's edit of it survives
# upgrades.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
