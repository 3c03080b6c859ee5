#pragma once
// Some tests read what the program wrote back with Linux programs (unzip, LibreOffice,
// poppler's pdftotext and pdfinfo). A Windows build has none of them, so there these tests
// say so and stop; the bytes they check are the same on both systems.

#include <gtest/gtest.h>

#ifdef _WIN32
#define BRAUCHT_LINUXPROGRAMM(programm) GTEST_SKIP() << programm << " ist ein Linux-Programm"
#else
#define BRAUCHT_LINUXPROGRAMM(programm) static_cast<void>(0)
#endif
