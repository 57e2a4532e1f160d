# Keeps every target of the tree to the headers it may use: its own, and the public headers
# of the libraries it links directly. `kinema_check_includes()` runs once, after every
# target exists.
#
# At configure time a target fails that puts a folder outside its own on its include path
# or compiles a source of another folder: a test, benchmark or fuzz target reaches another
# library's helpers through that library's testing target. At build time, before a target
# compiles, `check_includes.cmake` follows its quoted includes and fails the build on one
# that reaches a header of a library it does not link, or another library's private or
# test folder.

# Every target defined in `dir` and the folders below it.
function(kinema_targets_below dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    kinema_targets_below(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether `path` is `dir` or lies below it. The build folder, which may lie in the tree,
# belongs to no folder of the tree.
function(kinema_path_within path dir out)
  string(FIND "${path}/" "${dir}/" at)
  string(FIND "${path}/" "${CMAKE_BINARY_DIR}/" built)
  if(path AND at EQUAL 0 AND NOT built EQUAL 0)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The paths of `paths` that are `dir` or lie below it.
function(kinema_paths_within paths dir out)
  set(kept)
  foreach(p IN LISTS paths)
    kinema_path_within("${p}" "${dir}" within)
    if(within)
      list(APPEND kept ${p})
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# Whether a target is one of ours: defined in the tree, outside the vendored folder.
function(kinema_is_ours target out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  get_target_property(aliased ${target} ALIASED_TARGET)
  get_target_property(home ${target} SOURCE_DIR)
  kinema_path_within("${home}" "${PROJECT_SOURCE_DIR}" inside)
  kinema_path_within("${home}" "${PROJECT_SOURCE_DIR}/third_party" vendored)
  if(NOT imported AND NOT aliased AND inside AND NOT vendored)
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The folders in the tree whose headers a target offers to those that link it; an interface
# target (a bundle of test helpers, say) offers those of what it links as well.
function(kinema_offered_roots target out)
  set(roots)
  kinema_is_ours(${target} ours)
  if(ours)
    get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    kinema_paths_within("${dirs}" "${PROJECT_SOURCE_DIR}" roots)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      kinema_roots_linked_publicly(${target} more)
      list(APPEND roots ${more})
    endif()
  endif()
  set(${out} ${roots} PARENT_SCOPE)
endfunction()

# The folders that what a target links publicly offers.
function(kinema_roots_linked_publicly target out)
  set(roots)
  get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  foreach(l IN LISTS links)
    kinema_offered_roots(${l} more)
    list(APPEND roots ${more})
  endforeach()
  set(${out} ${roots} PARENT_SCOPE)
endfunction()

# The headers below each of `roots`.
function(kinema_headers_below roots out)
  set(headers)
  foreach(r IN LISTS roots)
    file(GLOB_RECURSE found "${r}/*.hpp" "${r}/*.h")
    list(APPEND headers ${found})
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

function(kinema_check_includes)
  kinema_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(ours)
  set(all_roots)
  foreach(t IN LISTS targets)
    kinema_is_ours(${t} is_ours)
    get_target_property(type ${t} TYPE)
    if(is_ours AND NOT type STREQUAL "UTILITY")
      list(APPEND ours ${t})
      get_target_property(dirs ${t} INCLUDE_DIRECTORIES)
      get_target_property(offered ${t} INTERFACE_INCLUDE_DIRECTORIES)
      kinema_paths_within("${dirs};${offered}" "${PROJECT_SOURCE_DIR}" roots)
      list(APPEND all_roots ${roots})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES all_roots)

  set(problems)
  foreach(t IN LISTS ours)
    get_target_property(type ${t} TYPE)
    get_target_property(home ${t} SOURCE_DIR)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(dirs ${t} INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
      set(sources)
    else()
      get_target_property(dirs ${t} INCLUDE_DIRECTORIES)
      get_target_property(links ${t} LINK_LIBRARIES)
      get_target_property(sources ${t} SOURCES)
    endif()

    # Its own folders: those on its include path, each within its home (vendored headers
    # aside).
    kinema_paths_within("${dirs}" "${PROJECT_SOURCE_DIR}" in_tree)
    kinema_paths_within("${in_tree}" "${home}" own_roots)
    kinema_paths_within("${in_tree}" "${PROJECT_SOURCE_DIR}/third_party" vendored)
    foreach(d IN LISTS in_tree)
      if(NOT d IN_LIST own_roots AND NOT d IN_LIST vendored)
        list(APPEND problems "${t} puts ${d} on its include path")
      endif()
    endforeach()

    # Its files: its sources, which lie in its home, and the headers it offers from there
    # (for a compiled target not those of its whole folder, which its neighbours may share,
    # as the benchmarks share theirs).
    set(files)
    set(source_dirs)
    foreach(s IN LISTS sources)
      get_filename_component(s "${s}" ABSOLUTE BASE_DIR "${home}")
      kinema_path_within("${s}" "${PROJECT_SOURCE_DIR}" inside)
      kinema_path_within("${s}" "${home}" at_home)
      if(inside AND NOT at_home)
        list(APPEND problems "${t} compiles ${s}, which belongs to another folder")
      elseif(at_home)
        list(APPEND files ${s})
        get_filename_component(sd "${s}" DIRECTORY)
        list(APPEND source_dirs ${sd})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES source_dirs)
    kinema_offered_roots(${t} offered)
    kinema_paths_within("${offered}" "${home}" offered_here)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(REMOVE_ITEM offered_here "${home}")
    endif()
    kinema_headers_below("${offered_here}" offered_headers)
    list(APPEND files ${offered_headers})

    # What it may reach besides its own: the public headers of what it links directly. The
    # helpers that the targets of one folder share count as each one's own code, and what
    # they link publicly as linked directly.
    set(dep_roots)
    foreach(l IN LISTS links)
      kinema_offered_roots(${l} roots)
      list(APPEND dep_roots ${roots})
      kinema_is_ours(${l} linked_ours)
      if(linked_ours)
        get_target_property(linked_home ${l} SOURCE_DIR)
        if(linked_home STREQUAL home)
          list(APPEND own_roots ${roots})
          kinema_roots_linked_publicly(${l} more)
          list(APPEND dep_roots ${more})
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES dep_roots)

    if(NOT files)
      continue()
    endif()
    kinema_headers_below("${own_roots}" watched)
    set(config "${CMAKE_BINARY_DIR}/include_check/${t}.cmake")
    set(stamp "${CMAKE_BINARY_DIR}/include_check/${t}.stamp")
    file(CONFIGURE OUTPUT "${config}" CONTENT "set(TARGET \"${t}\")
set(FILES \"${files}\")
set(OWN_ROOTS \"${own_roots};${source_dirs}\")
set(DEP_ROOTS \"${dep_roots}\")
set(ALL_ROOTS \"${all_roots}\")
")
    add_custom_command(OUTPUT "${stamp}"
      COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
      DEPENDS "${config}" ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake ${files} ${watched}
      COMMENT "Checking the includes of ${t}" VERBATIM)
    add_custom_target(${t}_includes DEPENDS "${stamp}")
    add_dependencies(${t} ${t}_includes)
  endforeach()

  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "A target reaches into another folder; link that folder's library (its testing "
                        "target for test helpers) instead:\n  ${text}")
  endif()
endfunction()
