# Linux with clang and LLVM's libc++ (Debian's clang-14 and libc++-14-dev): the nearest check of
# Apple's toolchain that a Linux machine can run. GoogleTest is built from its sources with the same
# standard library (KAS_GTEST_SOURCE).
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++")
