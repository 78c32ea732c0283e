# What keeps the build folder small and a one-file rebuild quick (docs/building.md).
#
# The game program keeps its full debug information; the test and benchmark programs, of
# which there are thirty and more, each linking the whole engine and game, do not: their own
# sources are compiled without debug information and their links drop the libraries' debug
# sections. FRUITRUN_TEST_DEBUG_INFO=ON gives them full debug information again, for stepping
# through a test in a debugger.
option(FRUITRUN_TEST_DEBUG_INFO "Full debug information in the test and benchmark programs" OFF)

# Debug sections are written compressed (zlib), in the objects and in the game program;
# gdb and the linkers read them as they are.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-gz FRUITRUN_HAS_GZ)
if(FRUITRUN_HAS_GZ)
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

# lld (Debian's lld) links several times faster than the default linker, which matters with
# one link per test program after every change.
find_program(FRUITRUN_LLD ld.lld)
if(FRUITRUN_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Thin archives: a library's .a names its objects instead of holding a second copy of them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Linked into every test and benchmark program and the test support library.
add_library(fruitrun_light_debug INTERFACE)
if(NOT FRUITRUN_TEST_DEBUG_INFO)
  target_compile_options(fruitrun_light_debug INTERFACE -g0)
  target_link_options(fruitrun_light_debug INTERFACE -Wl,--strip-debug)
endif()
