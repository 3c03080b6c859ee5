# Cross-building for 64-bit Windows with Debian's MinGW-w64 compiler (threads of the POSIX
# model, which std::thread needs). WINDOWS_BIBLIOTHEKEN names the folder into which
# scripts/windows-kern.sh installs the libraries built for Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${WINDOWS_BIBLIOTHEKEN})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WINDOWS_BIBLIOTHEKEN)

# pkg-config answers for the Windows libraries only, with what a static link needs.
if(WINDOWS_BIBLIOTHEKEN)
  set(ENV{PKG_CONFIG_LIBDIR} ${WINDOWS_BIBLIOTHEKEN}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig)
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
  set(PKG_CONFIG_ARGN --static)
endif()

# Linked statically: the programs run without the compiler's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
