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
norvane_install_modules(. norvane_sound norvane_printqueue)
install(FILES ${NORVANE_DATA_FILES} ${PROJECT_SOURCE_DIR}/resources/icons/norvane.ico
        DESTINATION .)
install(FILES ${NORVANE_FONT_FILES} DESTINATION fonts)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/LISEZMOI-polices.txt DESTINATION fonts)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION fonts
        RENAME Liberation-licence.txt)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION fonts
        RENAME DejaVu-licence.txt)
