# Run by `cmake --install` (and by CPack): installs TIVOR_AUTOSTART_ENTRY as
# tivor.desktop in the configuration directory's xdg/autostart, where sessions
# look for it.  That directory follows the prefix given when installing, not
# the one the tree was configured with: a package is made with the prefix /usr
# from any tree, and `cmake --install --prefix` may name another.  /usr's
# configuration lives in /etc, any other prefix's in PREFIX/etc, and an
# absolute CMAKE_INSTALL_SYSCONFDIR is taken as it is.
if(IS_ABSOLUTE "${TIVOR_SYSCONFDIR}")
  set(configuration "${TIVOR_SYSCONFDIR}")
elseif(CMAKE_INSTALL_PREFIX MATCHES "^/(usr/?)?$")
  set(configuration "/${TIVOR_SYSCONFDIR}")
else()
  set(configuration "${CMAKE_INSTALL_PREFIX}/${TIVOR_SYSCONFDIR}")
endif()
file(INSTALL "${TIVOR_AUTOSTART_ENTRY}" DESTINATION "${configuration}/xdg/autostart"
     RENAME tivor.desktop PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
