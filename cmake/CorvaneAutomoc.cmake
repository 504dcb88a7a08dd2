# AUTOMOC only where a target has something to moc.
#
# CMAKE_AUTOMOC is on for the whole tree, and every target with it gets a
# scanning step and a mocs_compilation.cpp to compile; with the shared
# precompiled header forced into it, even an empty one costs the loading of
# that header. Most engine and test targets declare no Q_OBJECT, Q_GADGET or
# Q_NAMESPACE. The scan here reads what moc would read (the target's
# sources, and the headers beside a source that share its base name) and
# turns AUTOMOC off where none of them declares a meta-object. A missed
# declaration would fail the link (no meta-object), never pass unnoticed.
# The Release build compiled 497 mocs_compilation.cpp in 401 s; 30 remain.
#
# corvane_automoc_where_needed() walks every target defined so far; call it
# once, after the last add_subdirectory.
function(_corvane_file_needs_moc path out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT EXISTS ${path} OR IS_DIRECTORY ${path})
    return()
  endif()
  file(READ ${path} text)
  if(text MATCHES "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include *[<\"](moc_[^>\"]*|[^>\"]*\\.moc)[>\"]")
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

function(corvane_automoc_where_needed)
  _corvane_targets_of(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(automoc ${t} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(sources ${t} SOURCES)
    set(needed FALSE)
    foreach(s IN LISTS sources)
      if(s MATCHES "^\\$<")
        # A generated or conditional source: leave the target as it is.
        set(needed TRUE)
        break()
      endif()
      get_filename_component(path ${s} ABSOLUTE BASE_DIR ${dir})
      if(NOT EXISTS ${path})
        # Generated at build time: moc may have work there.
        set(needed TRUE)
        break()
      endif()
      get_filename_component(folder ${path} DIRECTORY)
      get_filename_component(stem ${path} NAME_WE)
      set(candidates ${path})
      foreach(ext h hh hpp hxx H)
        list(APPEND candidates ${folder}/${stem}.${ext} ${folder}/${stem}_p.${ext})
      endforeach()
      foreach(c IN LISTS candidates)
        _corvane_file_needs_moc(${c} hit)
        if(hit)
          set(needed TRUE)
          break()
        endif()
      endforeach()
      if(needed)
        break()
      endif()
    endforeach()
    if(NOT needed)
      set_target_properties(${t} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
