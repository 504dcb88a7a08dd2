# corvane_engine(<Name> [TEST] HEADER <engines/include header> SOURCES ... [LIBS ...])
#
# Builds one engine deliverable as lib<Name>.so. Symbols are hidden by default;
# the export list is the <NAME>_EXPORTS(X) X-macro of the library's public
# header, from which a linker version script is generated, so `nm -D` shows
# exactly the exports the header declares. -Bsymbolic keeps the library's calls
# to its own routines inside the library. TEST builds a stand-in library for
# the tests the same way, in the current binary folder and not among the
# deliverables.
function(corvane_engine name)
  cmake_parse_arguments(E "TEST" "HEADER" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${E_SOURCES})
  target_link_libraries(${name} PRIVATE corvane_engine_headers ${E_LIBS})
  set_target_properties(${name} PROPERTIES
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_compile_definitions(${name} PRIVATE CORVANE_BUILDING_ENGINE)

  file(READ ${E_HEADER} text)
  string(TOUPPER ${name} upper)
  set(exports "")
  if(text MATCHES "#define ${upper}_EXPORTS\\(X\\)(([^\n\\\\]|\\\\\n)*)")
    string(REGEX MATCHALL "X\\([A-Za-z0-9_]+\\)" items "${CMAKE_MATCH_1}")
    foreach(item ${items})
      string(REGEX REPLACE "X\\(([A-Za-z0-9_]+)\\)" "\\1" sym ${item})
      string(APPEND exports "    ${sym};\n")
    endforeach()
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  if(exports STREQUAL "")
    file(WRITE ${script}.in "{\n  local: *;\n};\n")
  else()
    file(WRITE ${script}.in "{\n  global:\n${exports}  local: *;\n};\n")
  endif()
  configure_file(${script}.in ${script} COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${E_HEADER})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${script} -Wl,-Bsymbolic -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  if(E_TEST)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  else()
    set_property(GLOBAL APPEND PROPERTY CORVANE_ENGINES ${name})
  endif()
endfunction()

# Static code compiled into several engines (sparse algebra, tidal routines).
function(corvane_engine_static name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC corvane_engine_headers)
  set_target_properties(${name} PROPERTIES
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
