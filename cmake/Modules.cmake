# The moc step of a library reruns only when a header it already knows
# changes; a class added to a folder would be missed when the glob notices the
# new file during a build. So when a library's source list changes, its moc
# stamp is dropped and the moc step runs again.
function(quorvane_watch_sources name)
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt")
  string(JOIN "\n" _content ${ARGN})
  set(_old "")
  if(EXISTS "${_list}")
    file(READ "${_list}" _old)
  endif()
  if(NOT _old STREQUAL _content)
    file(WRITE "${_list}" "${_content}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
  endif()
endfunction()

# Every subsystem folder has a core library (no widgets) and a gui library.
# Sources are picked up from <folder>/core and <folder>/gui, so a new class
# only needs its files.
function(quorvane_core_library name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT _src)
    add_library(${name} INTERFACE)
    return()
  endif()
  add_library(${name} STATIC ${_src})
  quorvane_watch_sources(${name} ${_src})
  target_link_libraries(${name} PUBLIC project_options Qt6::Core Qt6::Gui ${ARGN})
endfunction()

function(quorvane_gui_library name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  if(NOT _src)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${_src})
  quorvane_watch_sources(${name} ${_src})
  target_link_libraries(${name} PUBLIC project_options Qt6::Widgets ${ARGN})
endfunction()
