# Included from packaging/CMakeLists.txt: where each installed file goes, in the
# GNU directories under the prefix.
install(TARGETS tvr RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where tvr looks for it: ../lib/tivor from its own folder, whatever the libdir.
install(TARGETS tvr_session RUNTIME DESTINATION lib/tivor)
install(FILES ${TIVOR_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES tivor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${TIVOR_ICON_SIZES})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/tivor.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The README keeps its links to docs/ working where it is installed.
file(GLOB TIVOR_DOCS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${TIVOR_README_HTML} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES copyright ${TIVOR_CHANGELOG} ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/bench/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/bench)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${TIVOR_DOCS} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# The autostart entry is system configuration, placed when installing rather
# than when configuring (install_autostart.cmake says why).
install(CODE "set(TIVOR_AUTOSTART_ENTRY \"${CMAKE_CURRENT_SOURCE_DIR}/tivor-autostart.desktop\")
set(TIVOR_SYSCONFDIR \"${CMAKE_INSTALL_SYSCONFDIR}\")")
install(SCRIPT install_autostart.cmake)
