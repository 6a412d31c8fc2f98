# The kinds of target in this project. A target is made of the sources of the folder that
# declares it, including those of subfolders that have no CMakeLists.txt of their own.

include(GoogleTest)

# The complete, relocatable program folder, and the development tools that stay out of it.
set(TESSMARK_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)
set(TESSMARK_TOOLS_DIR ${PROJECT_BINARY_DIR}/tools)
# Only what is named by an install() is installed, never whatever lies in the program folder.
set(TESSMARK_INSTALL_DIR lib/tessmark)

add_custom_target(runtime_files)   # what the program loads or reads by name at run time
add_custom_target(threaded_tests)  # what the thread sanitizer runs
add_custom_target(fuzzers)
add_custom_target(benchmarks)

# Adds each direct subfolder that has a CMakeLists.txt.
function(tessmark_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(_tessmark_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$|_fuzz\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes this folder's headers visible as "<layer>/...", but only to those who link the target.
# That is what keeps a layer from including one that it does not depend on.
function(_tessmark_publish_headers target scope)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^((src|tests)/)?[^/]+" layer ${path})
    cmake_path(GET layer FILENAME name)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# tessmark_library(<name> [MOC] [DEPENDS <target>...]): a static library.
function(tessmark_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MOC" "" "DEPENDS")
    _tessmark_sources(sources)
    add_library(${name} STATIC ${sources})
    _tessmark_publish_headers(${name} PUBLIC)
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})
endfunction()

# tessmark_headers(<name> [DEPENDS <target>...]): this folder's headers without its code.
function(tessmark_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
    add_library(${name} INTERFACE)
    _tessmark_publish_headers(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_DEPENDS})
endfunction()

# Puts a program or shared library into the program folder, where it finds its neighbours.
function(tessmark_ship target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${TESSMARK_PROGRAM_DIR}
        LIBRARY_OUTPUT_DIRECTORY ${TESSMARK_PROGRAM_DIR}
        BUILD_WITH_INSTALL_RPATH ON
        INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${target} DESTINATION ${TESSMARK_INSTALL_DIR})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
        add_dependencies(runtime_files ${target})
    endif()
endfunction()

# tessmark_shared_library(<name> [SOURCES <file>...] [EXPORTS <function>...] [DEPENDS <target>...])
# A shared library of the program folder. With EXPORTS it exports those names and nothing else.
function(tessmark_shared_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;EXPORTS;DEPENDS")
    if(NOT arg_SOURCES)
        _tessmark_sources(arg_SOURCES)
    endif()
    add_library(${name} SHARED ${arg_SOURCES})
    _tessmark_publish_headers(${name} PUBLIC)
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS})
    tessmark_ship(${name})
    if(arg_EXPORTS)
        set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
        file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${arg_EXPORTS}; local: *; };\n")
        target_link_options(${name} PRIVATE LINKER:--version-script=${script})
        set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET default
                                                 LINK_DEPENDS ${script})
    endif()
endfunction()

# tessmark_tests(<name> [THREADED] [DEPENDS <target>...] [SCREENS <screen>...]): each test case
# runs as its own process. THREADED tests also run under the thread sanitizer. With SCREENS, each
# case runs once on each screen, given as "1600x1200@2" for 1600 by 1200 pixels at 200%, and in
# each language that follows it, as in "1600x1200@2:en,de,ru". The sanitizers, which find nothing
# that a language changes, take the first language only. Such tests have the label "screens".
function(tessmark_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "THREADED" "" "DEPENDS;SCREENS")
    _tessmark_sources(sources)
    add_executable(${name} ${sources})
    # Optimising the tests themselves only costs build time.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS} GTest::gmock)
    set(label unit)
    if(arg_THREADED)
        set(label threaded)
        add_dependencies(threaded_tests ${name})
    elseif(TESSMARK_SANITIZERS STREQUAL "thread")
        return()
    endif()
    if(NOT arg_SCREENS)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES LABELS ${label} TIMEOUT 240)
    endif()
    foreach(entry IN LISTS arg_SCREENS)
        string(REPLACE ":" ";" entry "${entry}")
        list(POP_FRONT entry screen)
        string(REPLACE "," ";" languages "${entry}")
        if(TESSMARK_SANITIZERS)
            list(SUBLIST languages 0 1 languages)
        endif()
        # A property takes one value here: the language goes on the command line.
        foreach(language IN LISTS languages)
            gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                                 NO_PRETTY_VALUES TEST_PREFIX "${screen}.${language}."
                                 EXTRA_ARGS --language=${language}
                                 PROPERTIES LABELS screens TIMEOUT 240
                                            ENVIRONMENT TESSMARK_TEST_SCREEN=${screen})
        endforeach()
    endforeach()
endfunction()

# tessmark_fuzzer(<name> [DEPENDS <target>...]): a libFuzzer target built from <name>_fuzz.cpp.
# The files of corpus/<name>/ beside it, if any, are its seeds.
function(tessmark_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
    if(NOT TESSMARK_FUZZ)
        return()
    endif()
    add_executable(${name}_fuzz ${name}_fuzz.cpp)
    target_link_libraries(${name}_fuzz PRIVATE ${arg_DEPENDS})
    target_include_directories(${name}_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name}_fuzz PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/corpus/${name}_fuzz)
    file(GLOB seeds CONFIGURE_DEPENDS corpus/${name}/*)
    file(COPY ${seeds} DESTINATION ${PROJECT_BINARY_DIR}/corpus/${name}_fuzz)
    add_dependencies(fuzzers ${name}_fuzz)
endfunction()

# tessmark_benchmark(<name> [DEPENDS <target>...]): a program built from <name>_bench.cpp.
function(tessmark_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
    if(TESSMARK_SANITIZERS)
        return()
    endif()
    add_executable(${name}_bench ${name}_bench.cpp)
    target_link_libraries(${name}_bench PRIVATE ${arg_DEPENDS})
    set_target_properties(${name}_bench PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
    add_dependencies(${name}_bench runtime_files)
    add_dependencies(benchmarks ${name}_bench)
endfunction()
