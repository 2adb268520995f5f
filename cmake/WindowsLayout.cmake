# The program folder on Windows: the program, its two modules and its data files side by side,
# as the program looks for them in its own folder. The lists users edit are ordinary files
# there; the installer keeps an edited copy (packaging/windows/norvane.nsi). Qt's own files are
# added by scripts/build-windows.sh.

# The faces the windows were laid out with, shipped with the program (forms/fonts.cpp), from
# this machine's Debian packages, with their licences.
set(NORVANE_FONTS_DIR /usr/share/fonts/truetype CACHE PATH
    "Folder of the Liberation and DejaVu TrueType files shipped with the Windows program")
set(NORVANE_FONT_FILES
    ${NORVANE_FONTS_DIR}/liberation/LiberationSans-Regular.ttf
    ${NORVANE_FONTS_DIR}/liberation/LiberationSans-Bold.ttf
    ${NORVANE_FONTS_DIR}/liberation/LiberationSans-BoldItalic.ttf
    ${NORVANE_FONTS_DIR}/liberation/LiberationSerif-Regular.ttf
    ${NORVANE_FONTS_DIR}/liberation/LiberationSerif-Bold.ttf
    ${NORVANE_FONTS_DIR}/dejavu/DejaVuSans.ttf)

# Beside the programs of the build too, for the window tests.
set(NORVANE_FONT_STAMPS)
foreach(font_file IN LISTS NORVANE_FONT_FILES)
  get_filename_component(font_name ${font_file} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/fonts/${font_name}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font_file}
                             ${CMAKE_BINARY_DIR}/fonts/${font_name}
                     DEPENDS ${font_file} VERBATIM)
  list(APPEND NORVANE_FONT_STAMPS ${CMAKE_BINARY_DIR}/fonts/${font_name})
endforeach()
add_custom_target(norvane_fonts ALL DEPENDS ${NORVANE_FONT_STAMPS})
add_dependencies(norvane_data norvane_fonts)

install(TARGETS norvane RUNTIME DESTINATION .)
norvane_install_modules(. norvane_soundmodule norvane_printqueue)
install(FILES ${NORVANE_DATA_FILES} ${PROJECT_SOURCE_DIR}/resources/icons/norvane.ico
        DESTINATION .)
install(FILES ${NORVANE_FONT_FILES} DESTINATION fonts)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/LISEZMOI-polices.txt DESTINATION fonts)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION fonts
        RENAME Liberation-licence.txt)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION fonts
        RENAME DejaVu-licence.txt)

# Each of the program's files says what it is and its version (Explorer's "Détails", the
# practice's IT tools): a version resource, in French, from project(VERSION). The program also
# carries its manifest: made for Windows 10 and 11, scaled by itself on every screen, a user's
# program. A DLL's manifest would change nothing of this (Windows reads these settings from the
# program's own), so the modules carry their version alone.
set(NORVANE_COPYRIGHT_YEAR 2026)
set(NORVANE_VERSION_PARTS ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
foreach(part PATCH TWEAK)
  if(PROJECT_VERSION_${part} STREQUAL "")
    list(APPEND NORVANE_VERSION_PARTS 0)
  else()
    list(APPEND NORVANE_VERSION_PARTS ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN NORVANE_VERSION_PARTS "," NORVANE_VERSION_COMMAS)
list(JOIN NORVANE_VERSION_PARTS "." NORVANE_VERSION_DOTS)
set(NORVANE_WINDOWS_RESOURCES_DIR ${CMAKE_BINARY_DIR}/windows-resources)

# norvane_version_resource(target file-name description): the target's version resource. The
# descriptions hold a no-break space before their colon, as every French text of the program.
function(norvane_version_resource target file_name description)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(NORVANE_FILE_TYPE VFT_APP)
  else()
    set(NORVANE_FILE_TYPE VFT_DLL)
  endif()
  set(NORVANE_FILE_NAME ${file_name})
  get_filename_component(NORVANE_INTERNAL_NAME ${file_name} NAME_WE)
  set(NORVANE_FILE_DESCRIPTION ${description})
  set(rc ${NORVANE_WINDOWS_RESOURCES_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/versioninfo.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

norvane_version_resource(norvane norvane.exe "Norvane : outils de calcul pour le médecin")
norvane_version_resource(norvane_soundmodule libnorvane_sound.dll "Norvane : sons du métronome")
norvane_version_resource(norvane_printqueue libnorvane_printqueue.dll
                         "Norvane : impression du compte rendu")

configure_file(${PROJECT_SOURCE_DIR}/resources/windows/norvane.exe.manifest.in
               ${NORVANE_WINDOWS_RESOURCES_DIR}/norvane.exe.manifest @ONLY)
file(WRITE ${NORVANE_WINDOWS_RESOURCES_DIR}/norvane-manifest.rc
     "// The program's manifest, resource 1 of type 24 (RT_MANIFEST).\n"
     "1 24 \"${NORVANE_WINDOWS_RESOURCES_DIR}/norvane.exe.manifest\"\n")
target_sources(norvane PRIVATE ${NORVANE_WINDOWS_RESOURCES_DIR}/norvane-manifest.rc)
set_property(SOURCE ${NORVANE_WINDOWS_RESOURCES_DIR}/norvane-manifest.rc APPEND PROPERTY
             OBJECT_DEPENDS ${NORVANE_WINDOWS_RESOURCES_DIR}/norvane.exe.manifest)
