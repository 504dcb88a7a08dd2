# Keeps the order of the program's rooms under app/: a room includes and
# links only the rooms below it.
#
#   tools, queries, editors -> mesh -> output -> models -> shell -> components
#
# (platform/ and engines/ sit below all of them; their order is not read here.)
#
# The models room holds no widget: none of its files reaches a header of
# Qt's widget module (a "QtWidgets/..." path, or a name found in
# WIDGET_HEADERS_DIR, that module's header folder, when given), whether it
# includes one itself or through any chain of headers of our own tree (app/,
# and platform/ when PLATFORM_DIR names it). A chain is reported where it
# leaves the room, with every header it passes through.
#
# Run as a script:
#   cmake -DAPP_DIR=<app folder> [-DPLATFORM_DIR=<platform folder>]
#         [-DWIDGET_HEADERS_DIR=<QtWidgets headers>] [-DSTAMP=<file to touch>]
#         -P CheckLayerOrder.cmake
#
# An #include names a header by a path relative to the including file or by
# its base name (the libraries export their folders); a base name found in
# the including room is that room's own header, otherwise every room holding
# a header of that name is a candidate (and every header of our tree of that
# name is followed). A CMake list of a room that names a library of a higher
# room (corvane_<room>_...) is a link against the order. Each finding fails
# with the file and line; an entry of the known exceptions that no longer
# occurs fails as well, so the list only ever shrinks.
#
# Every file is read once and every include followed once: the time grows
# with the size of the tree, never with the length of the chains.

cmake_minimum_required(VERSION 3.25)

if(NOT APP_DIR)
  message(FATAL_ERROR "CheckLayerOrder: APP_DIR not given")
endif()
get_filename_component(APP_DIR "${APP_DIR}" ABSOLUTE)
if(PLATFORM_DIR)
  get_filename_component(PLATFORM_DIR "${PLATFORM_DIR}" ABSOLUTE)
endif()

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
# The rooms that reach no widget header, at any depth.
set(widget_free_rooms models)

# Known exceptions, "<file relative to APP_DIR>|<included header or linked library>",
# each with the reason it is still there.
set(layer_known_exceptions)
if(DEFINED LAYER_EXCEPTIONS)
  set(layer_known_exceptions ${LAYER_EXCEPTIONS})
endif()

# The headers of our tree, each known by its name as the findings show it
# ("app/<path>", "platform/<path>"), and by base name.
set(tree_roots "app|${APP_DIR}")
if(PLATFORM_DIR)
  list(APPEND tree_roots "platform|${PLATFORM_DIR}")
endif()
set(tree_headers "")
foreach(entry IN LISTS tree_roots)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 prefix)
  list(GET entry 1 root)
  file(GLOB_RECURSE headers RELATIVE "${root}" "${root}/*.h")
  foreach(h IN LISTS headers)
    get_filename_component(base "${h}" NAME)
    list(APPEND "headers_named_${base}" "${prefix}/${h}")
    list(APPEND tree_headers "${prefix}/${h}")
    set("path_of_${prefix}/${h}" "${root}/${h}")
  endforeach()
endforeach()

# Which rooms hold a header of each base name.
foreach(room IN LISTS layer_rooms)
  file(GLOB_RECURSE headers RELATIVE "${APP_DIR}/${room}" "${APP_DIR}/${room}/*.h")
  foreach(h IN LISTS headers)
    get_filename_component(base "${h}" NAME)
    list(APPEND "rooms_of_${base}" ${room})
  endforeach()
endforeach()

# The folders of the tree as prefixes of absolute paths, for the tree name
# of a path by string alone (no look at the disk).
string(LENGTH "${APP_DIR}/" app_dir_length)
if(PLATFORM_DIR)
  string(LENGTH "${PLATFORM_DIR}/" platform_dir_length)
endif()

set(layer_findings "")
set(layer_excused "")

# One finding: kept when it is not a known exception; `detail` is added to
# what is shown.
macro(layer_finding rel line what target_room detail)
  if("${rel}|${what}" IN_LIST layer_known_exceptions)
    list(APPEND layer_excused "${rel}|${what}")
  else()
    list(APPEND layer_findings "app/${rel}:${line}: ${room} -> ${target_room}: ${what}${detail}")
  endif()
endmacro()

# The line number of the include line `l` of `src`: the file is read whole
# only when something is found.
function(line_number_of src l out)
  file(STRINGS "${src}" all_lines)
  list(FIND all_lines "${l}" at)
  math(EXPR at "${at} + 1")
  set(${out} ${at} PARENT_SCOPE)
endfunction()

# The rooms' files, and the links of each room's CMake lists: a library of a
# higher room named there.
set(room_files "")
foreach(room IN LISTS layer_rooms)
  set(own_rank ${rank_${room}})
  file(GLOB_RECURSE sources RELATIVE "${APP_DIR}" "${APP_DIR}/${room}/*.h" "${APP_DIR}/${room}/*.cpp")
  foreach(rel IN LISTS sources)
    list(APPEND room_files "app/${rel}")
    set("room_of_app/${rel}" ${room})
    set("path_of_app/${rel}" "${APP_DIR}/${rel}")
  endforeach()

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
          layer_finding("${rel}" ${at} "${lib}" ${target_room} "")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

# Every file read once: the rooms' files, then the headers outside the rooms
# (platform/, app's own top level). Of each file `rd_name` (its tree name):
# the headers of our tree it includes (includes_<name>, with the include
# line and the name as written of each: line_<name>+<header>,
# written_<name>+<header>; and included_by_<header>) and the first widget
# header it names (widget_<name>, its line widget_line_<name>); of a room's
# file, the includes against the order of the rooms, and the widget headers
# a widget-free room names itself.
set(read_files ${room_files})
foreach(h IN LISTS tree_headers)
  if(NOT DEFINED "room_of_${h}")
    list(APPEND read_files "${h}")
  endif()
endforeach()
foreach(rd_name IN LISTS read_files)
  set(rd_path "${path_of_${rd_name}}")
  set(room "")
  if(DEFINED "room_of_${rd_name}")
    set(room "${room_of_${rd_name}}")
    set(own_rank ${rank_${room}})
    string(SUBSTRING "${rd_name}" 4 -1 rel)
  endif()
  set(rd_room "${room}")
  get_filename_component(rd_dir "${rd_path}" DIRECTORY)
  file(STRINGS "${rd_path}" rd_lines REGEX "^[ \t]*#[ \t]*include")
  set("includes_${rd_name}" "")
  foreach(l IN LISTS rd_lines)
    if(NOT l MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    # A header of Qt's widget module: a "QtWidgets/..." path, or a Qt name
    # found in its folder (each name looked up once).
    set(rd_widget FALSE)
    if(inc MATCHES "^QtWidgets(/|$)")
      set(rd_widget TRUE)
    elseif(WIDGET_HEADERS_DIR AND inc MATCHES "^Q[A-Za-z0-9_]*$")
      if(NOT DEFINED "qt_widget_${inc}")
        if(EXISTS "${WIDGET_HEADERS_DIR}/${inc}")
          set("qt_widget_${inc}" TRUE)
        else()
          set("qt_widget_${inc}" FALSE)
        endif()
      endif()
      set(rd_widget ${qt_widget_${inc}})
    endif()
    if(rd_widget)
      if(NOT DEFINED "widget_${rd_name}")
        set("widget_${rd_name}" "${inc}")
        set("widget_line_${rd_name}" "${l}")
      endif()
      continue()
    endif()
    # A name without an extension (<vector>, <QString>) is no file of ours.
    if(NOT inc MATCHES "\\.")
      continue()
    endif()
    set(rd_targets "")
    set(rd_candidates "")
    # A path relative to the including file: a header of the tree, known by
    # its tree name; another file (a path with folders) found on the disk.
    get_filename_component(rd_resolved "${rd_dir}/${inc}" ABSOLUTE)
    set(rd_target "")
    string(SUBSTRING "${rd_resolved}" 0 ${app_dir_length} rd_head)
    if(rd_head STREQUAL "${APP_DIR}/")
      string(SUBSTRING "${rd_resolved}" ${app_dir_length} -1 rd_inside)
      set(rd_target "app/${rd_inside}")
    elseif(PLATFORM_DIR)
      string(SUBSTRING "${rd_resolved}" 0 ${platform_dir_length} rd_head)
      if(rd_head STREQUAL "${PLATFORM_DIR}/")
        string(SUBSTRING "${rd_resolved}" ${platform_dir_length} -1 rd_inside)
        set(rd_target "platform/${rd_inside}")
      endif()
    endif()
    if(rd_target AND (DEFINED "path_of_${rd_target}" OR (inc MATCHES "/" AND EXISTS "${rd_resolved}"
                                                         AND NOT IS_DIRECTORY "${rd_resolved}")))
      if(DEFINED "path_of_${rd_target}")
        set(rd_targets "${rd_target}")
      endif()
      if(rd_target MATCHES "^app/([^/]+)/")
        set(rd_candidates "${CMAKE_MATCH_1}")
      endif()
    else()
      get_filename_component(rd_base "${inc}" NAME)
      if(rd_room AND DEFINED "rooms_of_${rd_base}" AND rd_room IN_LIST "rooms_of_${rd_base}")
        foreach(h IN LISTS "headers_named_${rd_base}")
          if(h MATCHES "^app/${rd_room}/")
            list(APPEND rd_targets "${h}")
          endif()
        endforeach()
      else()
        set(rd_targets ${headers_named_${rd_base}})
        if(rd_room AND DEFINED "rooms_of_${rd_base}")
          set(rd_candidates ${rooms_of_${rd_base}})
          list(REMOVE_DUPLICATES rd_candidates)
        endif()
      endif()
    endif()
    foreach(t IN LISTS rd_targets)
      if(NOT DEFINED "line_${rd_name}+${t}")
        list(APPEND "includes_${rd_name}" "${t}")
        set("line_${rd_name}+${t}" "${l}")
        set("written_${rd_name}+${t}" "${inc}")
        list(APPEND "included_by_${t}" "${rd_name}")
      endif()
    endforeach()
    # Against the order of the rooms.
    foreach(target_room IN LISTS rd_candidates)
      if(DEFINED rank_${target_room} AND NOT target_room STREQUAL room
         AND NOT rank_${target_room} GREATER own_rank)
        line_number_of("${rd_path}" "${l}" at)
        layer_finding("${rel}" ${at} "${inc}" ${target_room} "")
      endif()
    endforeach()
  endforeach()
  if(room IN_LIST widget_free_rooms AND DEFINED "widget_${rd_name}")
    line_number_of("${rd_path}" "${widget_line_${rd_name}}" at)
    layer_finding("${rel}" ${at} "${widget_${rd_name}}" "Qt widgets" "")
  endif()
endforeach()

# Which files reach a widget header, found backwards from the files that
# include one, a level at a time: each file is reached once, and remembers
# the header it reaches the widget through (reach_next_<name>).
set(frontier "")
foreach(name IN LISTS read_files)
  if(DEFINED "widget_${name}")
    set("reaches_${name}" TRUE)
    list(APPEND frontier "${name}")
  endif()
endforeach()
while(frontier)
  set(next_frontier "")
  foreach(t IN LISTS frontier)
    foreach(f IN LISTS "included_by_${t}")
      if(NOT DEFINED "reaches_${f}")
        set("reaches_${f}" TRUE)
        set("reach_next_${f}" "${t}")
        list(APPEND next_frontier "${f}")
      endif()
    endforeach()
  endforeach()
  set(frontier ${next_frontier})
endwhile()

# A file of a widget-free room that includes a header outside its room from
# which a widget header is reached: the chain, from the file to the widget.
foreach(name IN LISTS room_files)
  set(room "${room_of_${name}}")
  if(NOT room IN_LIST widget_free_rooms OR NOT DEFINED "reaches_${name}")
    continue()
  endif()
  foreach(t IN LISTS "includes_${name}")
    if(t MATCHES "^app/${room}/" OR NOT DEFINED "reaches_${t}")
      continue()
    endif()
    set(chain "${name} -> ${t}")
    set(step "${t}")
    while(DEFINED "reach_next_${step}")
      set(step "${reach_next_${step}}")
      string(APPEND chain " -> ${step}")
    endwhile()
    string(APPEND chain " -> ${widget_${step}}")
    string(REGEX REPLACE "^app/" "" rel "${name}")
    line_number_of("${APP_DIR}/${rel}" "${line_${name}+${t}}" at)
    layer_finding("${rel}" ${at} "${written_${name}+${t}}" "Qt widgets" ", through ${chain}")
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
                      "models reach no widget header):\n  ${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
