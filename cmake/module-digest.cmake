# cmake -DMODULE=<file> [-DDIGEST=<file>] -P module-digest.cmake
# Notes the SHA-256 of the module in DIGEST (default: <module>.sha256) as sha256sum writes it,
# "<64 hexadecimal digits>  <file name>", so that `sha256sum -c` checks it as the program does.
# Run after the module's link, included by its install rule (cmake/NorvaneModules.cmake), run by
# scripts/build-windows.sh after its strip.
if(NOT MODULE)
  message(FATAL_ERROR "module-digest.cmake : MODULE, le fichier du module, manque")
endif()
if(NOT DIGEST)
  set(DIGEST "${MODULE}.sha256")
endif()
file(SHA256 "${MODULE}" norvane_module_sum)
get_filename_component(norvane_module_name "${MODULE}" NAME)
file(WRITE "${DIGEST}" "${norvane_module_sum}  ${norvane_module_name}\n")
