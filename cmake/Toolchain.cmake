# Compiler, linker and sanitizer settings that hold for every target.

set(TESSMARK_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty")
option(TESSMARK_FUZZ "Build the fuzz targets (needs clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside std::string and std::vector on correct code.
    add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS QT_NO_KEYWORDS)

if(TESSMARK_SANITIZERS)
    add_compile_options(-fsanitize=${TESSMARK_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TESSMARK_SANITIZERS})
    add_compile_definitions(TESSMARK_SANITIZED)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on the machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                    ${CCACHE})
endif()

# lld: as fast as it gets, and it keeps the protected segment page-aligned next to thread-local data,
# where the mold of Debian 12 at times makes binaries that the loader refuses.
find_program(LLD ld.lld)
if(LLD AND NOT TESSMARK_FUZZ)
    add_link_options(-fuse-ld=lld)
endif()
