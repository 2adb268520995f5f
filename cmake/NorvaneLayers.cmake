# Each folder of the program is one target, and a target sees the headers of its own folder and
# of the targets it links, nothing else: a window that includes another tool's header, or a
# computation that includes a widget's, does not build. Headers keep their paths from the
# repository's root ("forms/forms.h"): each target's include directory is a tree of its own in
# the build folder, holding a link to its folder alone at that path.
#
# norvane_folder_headers(target): the headers of the current folder, for the target and every
# target that links it.
function(norvane_folder_headers target)
  file(RELATIVE_PATH folder ${NORVANE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/folder-headers/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  # Made again when it points elsewhere: a build folder kept after the sources moved.
  set(link ${root}/${folder})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} pointed)
    if(NOT pointed STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      file(REMOVE ${link})
    endif()
  endif()
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
