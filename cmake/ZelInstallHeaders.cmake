# Installs the library's headers, run by `cmake --install`:
#   - every header and list (.def) under zel/, except those in an internal/
#     folder and those of zel/platform/ (the Linux layer, internal as a whole);
#   - of those internal ones, only what an installed header includes, so that
#     every installed header compiles; each of them says it is not for callers.
# Computed from the includes at install time, so there is no list to keep.
#
# Expects ZEL_HEADER_SOURCE_DIR (the source tree) and ZEL_HEADER_DESTINATION
# (the include folder, absolute or relative to the prefix).
cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW)

function(zel_is_internal_header path out)
  if(path MATCHES "(^|/)internal/" OR path MATCHES "^zel/platform/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# ZEL_INSTALLED_HEADERS: every header to install, relative to the source tree.
function(zel_installed_headers source_dir out)
  file(GLOB_RECURSE all RELATIVE ${source_dir} ${source_dir}/zel/*.h ${source_dir}/zel/*.def)
  list(SORT all)
  set(installed "")
  foreach(header ${all})
    zel_is_internal_header(${header} internal)
    if(NOT internal)
      list(APPEND installed ${header})
    endif()
  endforeach()
  set(queue ${installed})
  while(queue)
    list(POP_FRONT queue header)
    file(STRINGS ${source_dir}/${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"zel/[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(zel/[^\"]+)\".*" "\\1" included "${line}")
      if(NOT included IN_LIST installed AND included IN_LIST all)
        list(APPEND installed ${included})
        list(APPEND queue ${included})
      endif()
    endforeach()
  endwhile()
  list(SORT installed)
  set(${out} ${installed} PARENT_SCOPE)
endfunction()

if(ZEL_HEADER_SOURCE_DIR)
  zel_installed_headers(${ZEL_HEADER_SOURCE_DIR} headers)
  if(IS_ABSOLUTE "${ZEL_HEADER_DESTINATION}")
    set(destination "${ZEL_HEADER_DESTINATION}")
  else()
    set(destination "${CMAKE_INSTALL_PREFIX}/${ZEL_HEADER_DESTINATION}")
  endif()
  foreach(header ${headers})
    get_filename_component(dir ${header} DIRECTORY)
    file(INSTALL ${ZEL_HEADER_SOURCE_DIR}/${header} DESTINATION ${destination}/${dir})
  endforeach()
endif()
cmake_policy(POP)
