# The engine: the fixed-point numbers and their readers, the summaries, the program folder and
# its modules (engine/), what a capability that tools share computes (sound/engine/: the sound
# files; datafiles/engine/: the data files), and each tool's computation and lists
# (tools/*/engine/).
# It needs Qt Core alone, so its tests run without a display and the fuzzers build it as it is.
# The program's build and the fuzzers' build both include this file, with NORVANE_SOURCE_DIR
# pointing at the repository.
#
# Each of these folders is a library of its own over Qt Core (and engine/ for the tools'):
# norvane_engine_common, then norvane_<capability>_engine and norvane_<tool folder>_engine.
# norvane_engine is all of them, for the tests and the fuzzers.
include(${CMAKE_CURRENT_LIST_DIR}/NorvaneLayers.cmake)

# norvane_tool_engine(source...): the computation of the tool whose folder holds this engine/.
function(norvane_tool_engine)
  get_filename_component(tool_dir ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  get_filename_component(tool ${tool_dir} NAME)
  add_library(norvane_${tool}_engine STATIC ${ARGN})
  target_link_libraries(norvane_${tool}_engine PUBLIC norvane_engine_common Qt6::Core)
  norvane_folder_headers(norvane_${tool}_engine)
endfunction()

# norvane_capability_engine(source...): the computation of the capability whose folder holds
# this engine/, which the tools' computations link as they need it.
function(norvane_capability_engine)
  norvane_tool_engine(${ARGN})
endfunction()

# The capabilities that tools share, each a folder of the repository's root between the window
# kit and the tools: printing, the sounds, the data files.
set(NORVANE_CAPABILITIES printing sound datafiles)

add_subdirectory(${NORVANE_SOURCE_DIR}/engine ${CMAKE_BINARY_DIR}/engine)

add_library(norvane_engine INTERFACE)
target_link_libraries(norvane_engine INTERFACE norvane_engine_common)
foreach(capability IN LISTS NORVANE_CAPABILITIES)
  set(dir ${NORVANE_SOURCE_DIR}/${capability}/engine)
  if(EXISTS ${dir}/CMakeLists.txt)
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/${capability}/engine)
    target_link_libraries(norvane_engine INTERFACE norvane_${capability}_engine)
  endif()
endforeach()
file(GLOB NORVANE_TOOL_ENGINE_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS
     ${NORVANE_SOURCE_DIR}/tools/*/engine)
foreach(dir IN LISTS NORVANE_TOOL_ENGINE_DIRS)
  get_filename_component(tool_dir ${dir} DIRECTORY)
  get_filename_component(tool ${tool_dir} NAME)
  add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/tools/${tool}/engine)
  target_link_libraries(norvane_engine INTERFACE norvane_${tool}_engine)
endforeach()
