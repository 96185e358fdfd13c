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
  target_link_libraries(${name} PUBLIC project_options Qt6::Widgets ${ARGN})
endfunction()
