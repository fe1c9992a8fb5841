# Included from src/CMakeLists.txt, after tvr_platform and tvr exist, so that the
# generated source belongs to a target of the same directory.
#
# The resource script is built into the platform as text, and checked as part
# of the build: a script that does not parse stops the build with its line.
set(TIVOR_RC ${CMAKE_CURRENT_SOURCE_DIR}/resources/tivor.rc)
set(TIVOR_RC_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/resources/tivor_rc.cpp)
set(TIVOR_RC_CHECKED ${CMAKE_CURRENT_BINARY_DIR}/resources/tivor.rc.checked)
set(TIVOR_HUT ${CMAKE_CURRENT_SOURCE_DIR}/resources/hut.icon)
set(TIVOR_HUT_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/resources/hut_icon.cpp)

add_custom_command(
  OUTPUT ${TIVOR_RC_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${TIVOR_RC} -DOUTPUT=${TIVOR_RC_SOURCE} -DFUNCTION=builtinScript
          -P ${CMAKE_CURRENT_SOURCE_DIR}/resources/embed_text.cmake
  DEPENDS ${TIVOR_RC} ${CMAKE_CURRENT_SOURCE_DIR}/resources/embed_text.cmake
  COMMENT "Building the resource script into the program")
add_custom_command(
  OUTPUT ${TIVOR_HUT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${TIVOR_HUT} -DOUTPUT=${TIVOR_HUT_SOURCE} -DFUNCTION=builtinHutIcon
          -P ${CMAKE_CURRENT_SOURCE_DIR}/resources/embed_text.cmake
  DEPENDS ${TIVOR_HUT} ${CMAKE_CURRENT_SOURCE_DIR}/resources/embed_text.cmake
  COMMENT "Building the HUT icon into the program")
target_sources(tvr_platform PRIVATE ${TIVOR_RC_SOURCE} ${TIVOR_HUT_SOURCE})

add_executable(tvr_rccheck resources/check_script.cpp)
target_link_libraries(tvr_rccheck PRIVATE tvr_platform)

add_custom_command(
  OUTPUT ${TIVOR_RC_CHECKED}
  COMMAND tvr_rccheck ${TIVOR_RC}
  COMMAND ${CMAKE_COMMAND} -E touch ${TIVOR_RC_CHECKED}
  DEPENDS tvr_rccheck ${TIVOR_RC} ${TIVOR_HUT}
  COMMENT "Checking tivor.rc")
add_custom_target(tvr_rccheck_run ALL DEPENDS ${TIVOR_RC_CHECKED})
add_dependencies(tvr tvr_rccheck_run)
