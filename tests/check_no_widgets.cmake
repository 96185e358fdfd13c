# Fails when one of FILES (executables, ";" between) needs the Qt widget
# library: core tests run without widgets.
foreach(file ${FILES})
  execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${file}")
  endif()
  if(out MATCHES "NEEDED[^\n]*Qt6Widgets")
    message(FATAL_ERROR "${file} links the widget library")
  endif()
endforeach()
list(LENGTH FILES n)
message(STATUS "${n} core tests checked: none links the widget library")
