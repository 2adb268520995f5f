# Cross-compiling for Windows x86-64 from Debian with MinGW-w64 (the posix thread model, which
# std::thread and Qt need). Used by scripts/build-windows.sh, for Qt itself and for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(NORVANE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${NORVANE_MINGW_TRIPLET}-windres)

# Libraries and headers only from MinGW's own tree and from the prefixes given by the caller (the
# cross-built Qt); programs (moc, rcc, the compilers) from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${NORVANE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
