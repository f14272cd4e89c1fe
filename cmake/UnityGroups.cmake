# Unity builds: a target's .cpp files are compiled in groups, each group as one file, so that the
# headers they share are parsed once per group instead of once per file.
#
# teluma_unity_groups(TARGET BASE SIZE [ALONE file...])
# Groups the files of each area (the first two folders under BASE, "view/record") in name order,
# SIZE at a time: a file added to one area moves no file of another area into another group.
# The ALONE files (paths under BASE) are compiled on their own; they define a file-local name
# that a neighbour in their group defines too, which one file cannot hold twice. A build that
# fails with "redefinition of '{anonymous}::...'" in a Unity/ file needs its file listed there.
function(teluma_unity_groups target base size)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "ALONE")
  if(NOT TELUMA_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH relative ${base} ${source})
    if(relative IN_LIST arg_ALONE)
      continue()
    endif()
    string(REPLACE "/" ";" parts "${relative}")
    list(LENGTH parts depth)
    if(depth GREATER 2)
      list(SUBLIST parts 0 2 parts)
    else()
      list(POP_BACK parts)
    endif()
    string(JOIN "_" area "${target}" ${parts})
    string(MAKE_C_IDENTIFIER "${area}" area)
    if(NOT DEFINED count_${area})
      set(count_${area} 0)
    endif()
    math(EXPR group "${count_${area}} / ${size}")
    math(EXPR count_${area} "${count_${area}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${area}_${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
