# The program's two modules (and the tests' stand-ins) carry their digest beside them: the
# SHA-256 of the module's file, noted in <module>.sha256 once the file is as it will be opened.
# The program checks it before it opens the module (engine/modulefile.*), because the system's
# loader trusts a library's bytes: a damaged table or page of code kills the program at its
# first call. Every way a module reaches a folder notes its digest: the build after each link
# (norvane_module_digest), `cmake --install` and the Debian package after their strip
# (norvane_install_modules), scripts/build-windows.sh after its own strip.

set(NORVANE_MODULE_DIGEST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/module-digest.cmake)

# norvane_module_digest(target): the digest of the target's file noted beside it at each link.
function(norvane_module_digest target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DMODULE=$<TARGET_FILE:${target}> -P ${NORVANE_MODULE_DIGEST_SCRIPT}
    VERBATIM)
endfunction()

# norvane_install_modules(destination target...): each module installed in that folder with its
# digest, taken from the installed file after the strip that `--strip` and the package ask for.
function(norvane_install_modules destination)
  foreach(target IN LISTS ARGN)
    install(TARGETS ${target} LIBRARY DESTINATION ${destination} RUNTIME DESTINATION ${destination})
    set(name $<TARGET_FILE_NAME:${target}>)
    # Noted in the build folder, then installed from there, so that the installation lists it.
    install(CODE "set(MODULE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/${name}\")
      set(DIGEST \"${CMAKE_BINARY_DIR}/module-digests/${name}.sha256\")
      include(\"${NORVANE_MODULE_DIGEST_SCRIPT}\")
      file(INSTALL \"\${DIGEST}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\")")
  endforeach()
endfunction()
