# Keeps the order of the program's rooms under app/: a room includes and
# links only the rooms below it.
#
#   tools, queries, editors -> mesh -> output -> models -> shell -> components
#
# (platform/ and engines/ sit below all of them and are not read here.)
#
# The models room holds no widget: it includes no header of Qt's widget
# module (a "QtWidgets/..." path, or a name found in WIDGET_HEADERS_DIR, that
# module's header folder, when given), neither itself nor through a header of
# a lower room it includes, at any depth (the finding names the chain).
#
# Run as a script:
#   cmake -DAPP_DIR=<app folder> [-DWIDGET_HEADERS_DIR=<QtWidgets headers>] [-DSTAMP=<file to touch>]
#         -P CheckLayerOrder.cmake
#
# An #include names a header by a path relative to the including file or by
# its base name (the libraries export their folders); a base name found in the
# including room is that room's own header, otherwise every room holding a
# header of that name is a candidate. A CMake list of a room that names a
# library of a higher room (corvane_<room>_...) is a link against the order.
# Each finding fails with the file and line; an entry of the known exceptions
# that no longer occurs fails as well, so the list only ever shrinks.

cmake_minimum_required(VERSION 3.25)

if(NOT APP_DIR)
  message(FATAL_ERROR "CheckLayerOrder: APP_DIR not given")
endif()
get_filename_component(APP_DIR "${APP_DIR}" ABSOLUTE)

# Top first. Rooms on one level may not include each other either.
set(layer_rooms tools queries editors mesh output models shell components)
set(rank_tools 0)
set(rank_queries 0)
set(rank_editors 0)
set(rank_mesh 1)
set(rank_output 2)
set(rank_models 3)
set(rank_shell 4)
set(rank_components 5)

# Known exceptions, "<file relative to APP_DIR>|<included header or linked library>",
# each with the reason it is still there.
set(layer_known_exceptions
  # The worker's base names an escaped exception with the text of the
  # program's net, declared beside the application object.
  "models/TExecModelo.h|ProgramApplication.h"
  # The models write the program log through the application control, whose
  # header declares the program's forms.
  "models/TModelo.cpp|TAppControl.h" "models/TrataErroSolver.cpp|TAppControl.h"
  "models/hydro/ExecutaHidro.cpp|TAppControl.h" "models/oned/TKelvra1DPasso.cpp|TAppControl.h"
  "models/oned/TModTransporte1DPasso.cpp|TAppControl.h" "models/sediment/ExecutaModSed.cpp|TAppControl.h"
  "models/transport/THidroLeitura.cpp|TAppControl.h"
  "models/waves/generation/TModGeracaoOndaExecuta.cpp|TAppControl.h"
  "models/waves/propagation/CorridaMPO.cpp|TAppControl.h" "models/waves/propagation/ExecutaMPOS.cpp|TAppControl.h"
  "models/waves/propagation/TransfereGrade.cpp|TAppControl.h")
if(DEFINED LAYER_EXCEPTIONS)
  set(layer_known_exceptions ${LAYER_EXCEPTIONS})
endif()

# Which rooms hold a header of each base name, and the headers themselves.
foreach(room IN LISTS layer_rooms)
  file(GLOB_RECURSE headers RELATIVE "${APP_DIR}/${room}" "${APP_DIR}/${room}/*.h")
  foreach(h IN LISTS headers)
    get_filename_component(base "${h}" NAME)
    list(APPEND "rooms_of_${base}" ${room})
    list(APPEND "headers_${base}" "${APP_DIR}/${room}/${h}")
  endforeach()
endforeach()

set(layer_findings "")
set(layer_excused "")

# Whether a header of a widget module is `inc` itself.
function(layer_is_widget inc out)
  if(inc MATCHES "^QtWidgets(/|$)" OR (WIDGET_HEADERS_DIR AND NOT inc MATCHES "/"
                                       AND EXISTS "${WIDGET_HEADERS_DIR}/${inc}"))
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The files of the tree an include of `file` names: by its path relative to
# the file, else every header of that base name.
function(layer_resolve file inc out)
  get_filename_component(dir "${file}" DIRECTORY)
  get_filename_component(resolved "${dir}/${inc}" ABSOLUTE)
  if(EXISTS "${resolved}" AND NOT IS_DIRECTORY "${resolved}")
    set(${out} "${resolved}" PARENT_SCOPE)
    return()
  endif()
  get_filename_component(base "${inc}" NAME)
  set(${out} "${headers_${base}}" PARENT_SCOPE)
endfunction()

# The chain from header `file` to a widget header it includes at any depth
# ("" when none); kept per file in a global property.
function(layer_widget_chain file out)
  string(MAKE_C_IDENTIFIER "${file}" key)
  get_property(known GLOBAL PROPERTY "layer_chain_${key}" SET)
  if(known)
    get_property(chain GLOBAL PROPERTY "layer_chain_${key}")
    set(${out} "${chain}" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY "layer_chain_${key}" "") # a cycle ends here
  set(chain "")
  file(STRINGS "${file}" incs REGEX "^[ \t]*#[ \t]*include")
  foreach(l IN LISTS incs)
    if(NOT l MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    layer_is_widget("${inc}" w)
    if(w)
      set(chain "${inc}")
      break()
    endif()
    layer_resolve("${file}" "${inc}" targets)
    foreach(t IN LISTS targets)
      layer_widget_chain("${t}" sub)
      if(sub)
        get_filename_component(tn "${t}" NAME)
        set(chain "${tn} -> ${sub}")
        break()
      endif()
    endforeach()
    if(chain)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "layer_chain_${key}" "${chain}")
  set(${out} "${chain}" PARENT_SCOPE)
endfunction()

# One finding: kept when it is not a known exception.
macro(layer_finding rel line what target_room)
  if("${rel}|${what}" IN_LIST layer_known_exceptions)
    list(APPEND layer_excused "${rel}|${what}")
  else()
    list(APPEND layer_findings "app/${rel}:${line}: ${room} -> ${target_room}: ${what}")
  endif()
endmacro()

foreach(room IN LISTS layer_rooms)
  set(own_rank ${rank_${room}})
  file(GLOB_RECURSE sources "${APP_DIR}/${room}/*.h" "${APP_DIR}/${room}/*.cpp")
  foreach(src IN LISTS sources)
    file(RELATIVE_PATH rel "${APP_DIR}" "${src}")
    get_filename_component(dir "${src}" DIRECTORY)
    file(STRINGS "${src}" lines REGEX "^[ \t]*#[ \t]*include")
    # Line numbers: read the whole file once only when something is found.
    foreach(l IN LISTS lines)
      if(NOT l MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
        continue()
      endif()
      set(inc "${CMAKE_MATCH_1}")
      if(room STREQUAL "models" AND (inc MATCHES "^QtWidgets(/|$)" OR (WIDGET_HEADERS_DIR AND NOT inc MATCHES "/"
                                     AND EXISTS "${WIDGET_HEADERS_DIR}/${inc}")))
        file(STRINGS "${src}" all_lines)
        list(FIND all_lines "${l}" at)
        math(EXPR at "${at} + 1")
        layer_finding("${rel}" ${at} "${inc}" "Qt widgets")
        continue()
      endif()
      set(candidates "")
      get_filename_component(resolved "${dir}/${inc}" ABSOLUTE)
      if(EXISTS "${resolved}" AND NOT IS_DIRECTORY "${resolved}")
        file(RELATIVE_PATH inside "${APP_DIR}" "${resolved}")
        if(NOT inside MATCHES "^\\.\\./" AND inside MATCHES "^([^/]+)/")
          set(candidates "${CMAKE_MATCH_1}")
        endif()
      else()
        get_filename_component(base "${inc}" NAME)
        if(DEFINED "rooms_of_${base}" AND NOT room IN_LIST "rooms_of_${base}")
          set(candidates ${rooms_of_${base}})
          list(REMOVE_DUPLICATES candidates)
        endif()
      endif()
      # A lower room's header the models include brings no widget with it.
      if(room STREQUAL "models")
        layer_resolve("${src}" "${inc}" targets)
        foreach(t IN LISTS targets)
          file(RELATIVE_PATH tin "${APP_DIR}" "${t}")
          if(tin MATCHES "^models/" OR tin MATCHES "^\\.\\./")
            continue()
          endif()
          layer_widget_chain("${t}" chain)
          if(chain)
            file(STRINGS "${src}" all_lines)
            list(FIND all_lines "${l}" at)
            math(EXPR at "${at} + 1")
            layer_finding("${rel}" ${at} "${inc}" "Qt widgets through ${inc} -> ${chain}")
            break()
          endif()
        endforeach()
      endif()
      foreach(target_room IN LISTS candidates)
        if(DEFINED rank_${target_room} AND NOT target_room STREQUAL room
           AND NOT rank_${target_room} GREATER own_rank)
          file(STRINGS "${src}" all_lines)
          list(FIND all_lines "${l}" at)
          math(EXPR at "${at} + 1")
          layer_finding("${rel}" ${at} "${inc}" ${target_room})
        endif()
      endforeach()
    endforeach()
  endforeach()

  # Link lists: a library of a higher room named in this room's CMake lists.
  file(GLOB_RECURSE lists "${APP_DIR}/${room}/CMakeLists.txt")
  foreach(cm IN LISTS lists)
    file(RELATIVE_PATH rel "${APP_DIR}" "${cm}")
    file(STRINGS "${cm}" cm_lines)
    set(at 0)
    foreach(l IN LISTS cm_lines)
      math(EXPR at "${at} + 1")
      string(REGEX REPLACE "#.*" "" l "${l}")
      string(REGEX MATCHALL "corvane_[a-z0-9_]+" libs "${l}")
      foreach(lib IN LISTS libs)
        if(NOT lib MATCHES "^corvane_([a-z]+)")
          continue()
        endif()
        set(target_room "${CMAKE_MATCH_1}")
        if(DEFINED rank_${target_room} AND NOT target_room STREQUAL room
           AND NOT rank_${target_room} GREATER own_rank)
          layer_finding("${rel}" ${at} "${lib}" ${target_room})
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

# Known exceptions that no longer occur.
foreach(e IN LISTS layer_known_exceptions)
  if(NOT e IN_LIST layer_excused)
    list(APPEND layer_findings "known exception no longer found, remove it from the list: ${e}")
  endif()
endforeach()

if(layer_findings)
  list(JOIN layer_findings "\n  " text)
  message(FATAL_ERROR "Includes or links against the order of the rooms of app/ "
                      "(tools, queries, editors -> mesh -> output -> models -> shell -> components; "
                      "models hold no widget):\n  ${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
