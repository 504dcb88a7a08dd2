# A test program's own code needs no full optimisation: it is compiled with
# -O1 in a Release build and with -O0 in a RelWithDebInfo build (the
# sanitizer build, whose libraries are -O1). Program sources a test compiles in
# itself (an engine's file outside tests/) keep the build type's level, so
# that what is tested is what ships, and read no precompiled header (they
# are Qt-free, and the test programs' header is compiled at the test level).
# The libraries a test links keep their flags. A batch of test sources
# compiles in 12-19 s of CPU at -O1 against 21-27 s at -O3; under the
# sanitizers a test source takes about a third less at -O0 than at -O1; the
# suite's run time is unchanged.
option(CORVANE_TEST_LOW_OPT "Compile the test programs' own sources with less optimisation (-O1 Release, -O0 RelWithDebInfo)" ON)
set(CORVANE_TEST_OPT_LEVEL "$<$<CONFIG:Release>:-O1>$<$<CONFIG:RelWithDebInfo>:-O0>")

function(_corvane_test_optimization name)
  get_target_property(done ${name} CORVANE_TEST_LEVEL_SET)
  if(NOT CORVANE_TEST_LOW_OPT OR done)
    return()
  endif()
  set_target_properties(${name} PROPERTIES CORVANE_TEST_LEVEL_SET ON)
  target_compile_options(${name} PRIVATE ${CORVANE_TEST_OPT_LEVEL})
  foreach(s IN LISTS ARGN)
    get_filename_component(path ${s} ABSOLUTE)
    string(FIND "${path}" "${PROJECT_SOURCE_DIR}/tests/" in_tests)
    if(path MATCHES "\\.(c|cpp)$" AND NOT in_tests EQUAL 0)
      set(level "$<$<CONFIG:Release>:-O3>$<$<CONFIG:RelWithDebInfo>:-O1>")
      get_property(options SOURCE ${s} PROPERTY COMPILE_OPTIONS)
      if(NOT level IN_LIST options)
        set_property(SOURCE ${s} APPEND PROPERTY COMPILE_OPTIONS ${level})
      endif()
      set_property(SOURCE ${s} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# corvane_test(<name> SOURCES ... [LIBS ...] [GUI] [LABELS ...])
# One GoogleTest program; each test case is registered with CTest.
# GUI tests run on Qt's offscreen platform. A program that shows fonts (a
# font box, text drawn in a map or graph) takes LABELS fonts, as screenshot
# programs do by their name: scripts/test-fonts runs them again with a second
# font set.
function(corvane_test name)
  cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  _corvane_test_optimization(${name} ${T_SOURCES})
  set(env "")
  if(T_GUI)
    target_link_libraries(${name} PRIVATE corvane_qt_test_main)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # Screenshots draw text in the machine's fonts: scripts/test-fonts runs
  # them again with a second font set.
  if(name MATCHES "screenshot")
    list(APPEND T_LABELS fonts)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
endfunction()

include(GoogleTest)

# corvane_test_at_screen_sizes(<target> [LABELS ...])
# Registers the test cases of the Qt test program <target> twice, on Qt's
# offscreen platform with one screen of 1366x768 and one of 1920x1080 (each
# case named with the suffix .1366x768 or .1920x1080): the two screen sizes
# every window is checked at. A layout depends on the text widths of the
# machine's fonts: these cases carry the label "fonts", which
# scripts/test-fonts runs again with a second font set. They need only the
# default sans-serif face (DejaVu Sans, fonts-dejavu-core) and pass with or
# without the URW base fonts.
function(corvane_test_at_screen_sizes target)
  cmake_parse_arguments(S "" "" "LABELS" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  _corvane_test_optimization(${target} ${sources})
  foreach(size 1366x768 1920x1080)
    string(REPLACE "x" ";" wh ${size})
    list(GET wh 0 width)
    list(GET wh 1 height)
    set(screen_file ${CMAKE_CURRENT_BINARY_DIR}/screen_${size}.json)
    file(WRITE ${screen_file}
      "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": ${width}, \"height\": ${height}, "
      "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      TEST_SUFFIX .${size}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen_file}"
                 TIMEOUT 300 LABELS "${S_LABELS};fonts")
  endforeach()
endfunction()
