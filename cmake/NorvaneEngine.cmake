# The engine: the fixed-point numbers and their readers, every tool's computation, the data
# files and their lists, the program folder. It needs Qt Core alone, so its tests run without a
# display and the fuzzers build it as it is. The program's build and the fuzzers' build both
# include this file, with NORVANE_SOURCE_DIR pointing at the repository.
#
# Its sources stay in the folders they belong to: each folder lists what it puts into the
# engine in an engine.cmake of its own, so a tool remains one folder.
add_library(norvane_engine STATIC)
target_include_directories(norvane_engine PUBLIC ${NORVANE_SOURCE_DIR})
target_link_libraries(norvane_engine PUBLIC Qt6::Core)

# norvane_engine_sources(file...): sources of the folder whose engine.cmake says so.
function(norvane_engine_sources)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
  target_sources(norvane_engine PRIVATE ${ARGN})
endfunction()

file(GLOB NORVANE_ENGINE_LISTS CONFIGURE_DEPENDS ${NORVANE_SOURCE_DIR}/shell/engine.cmake
     ${NORVANE_SOURCE_DIR}/tools/*/engine.cmake)
foreach(engine_list IN LISTS NORVANE_ENGINE_LISTS)
  include(${engine_list})
endforeach()
