# Shared build helpers.

macro(lomavia_find_dependencies)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
  pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
  pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET libebur128)
  pkg_check_modules(PHYSFS REQUIRED IMPORTED_TARGET physfs)
  find_package(box2d REQUIRED)
  find_package(OpenSSL REQUIRED)
  find_package(CURL REQUIRED)
  find_package(nlohmann_json REQUIRED)
  find_package(GTest REQUIRED)
  if(LOMAVIA_BENCH)
    find_package(benchmark REQUIRED)
  endif()
  find_package(Threads REQUIRED)
  find_package(X11 REQUIRED)
endmacro()

function(lomavia_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(LOMAVIA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The same seeds give the same land, rivals and loot on every machine: no
# fused multiply-adds where one processor has them and another has not.
add_compile_options(-ffp-contract=off)

if(LOMAVIA_SANITIZE)
  # GCC's "undefined" leaves out float-cast-overflow: a real outside the
  # range of the integer it is cast to (a level of 1e300 in a save).
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  # Bounds-checked standard containers: an index past size() but inside the
  # capacity is invisible to AddressSanitizer.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(LOMAVIA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LOMAVIA_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage for libFuzzer in all code; the fuzz targets link the fuzzer itself.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# Where the game finds its resources (assets/...) in a build tree.
add_compile_definitions(LOMAVIA_BUILD_DIR="${CMAKE_BINARY_DIR}" LOMAVIA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# lomavia_module(<target> "<dir;dir>" <deps...>): a static library from every
# .cpp under the given folders (re-globbed at build time). An empty module is
# an interface library so that dependants still link.
function(lomavia_module target dirs)
  set(sources "")
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARGN})
    lomavia_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# lomavia_test(<target> "<dir>" <deps...>): one GoogleTest binary from the
# .cpp files of a tests/ folder (not recursive), registered with CTest.
function(lomavia_test target dir)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp")
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  lomavia_warnings(${target})
  if(target MATCHES "^test_game_")
    # The game's tests read the build tree as the game reads its folder: the
    # generated assets and the installation's settings (config/).
    target_compile_definitions(${target} PRIVATE LOMAVIA_TEST_RESOURCES="${CMAKE_BINARY_DIR}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "LOMAVIA_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test_output")
  # The whole binary once more as one process, as a developer runs it: state
  # that one test leaves behind (resources, globals, files) then breaks a later
  # one instead of hiding behind CTest's process per test. Its high cost starts
  # it first, so the long runs overlap the many short ones.
  add_test(NAME ${target}.whole COMMAND ${target} WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
  set_tests_properties(${target}.whole PROPERTIES COST 100000 LABELS whole)
  if(TARGET generated_assets AND target MATCHES "^test_(game|tools)")
    add_dependencies(${target} generated_assets)
  endif()
endfunction()
