# In the fuzz build, libjpeg is Debian's own libjpeg-turbo source compiled
# with the fuzzer's coverage and AddressSanitizer, so that the tile-sheet
# fuzzer can steer into the decoder; Debian's library is not instrumented.
# The source is the one of the installed libjpeg62-turbo-dev, fetched once
# by apt-get source (which needs the archive's deb-src entries, see
# scripts/install-deps). Where it cannot be had, the fuzz build uses
# Debian's library and says so.
include(ExternalProject)

# The fuzz build compiles with clang; its C compiler lies beside clang++.
get_filename_component(compilers ${CMAKE_CXX_COMPILER} DIRECTORY)
find_program(jpeg_c_compiler NAMES clang HINTS ${compilers})
if(NOT jpeg_c_compiler)
    message(WARNING "No clang for C: the fuzz targets use Debian's uninstrumented libjpeg")
    return()
endif()

set(jpeg_sources ${CMAKE_BINARY_DIR}/libjpeg-turbo-source)
set(jpeg_prefix ${CMAKE_BINARY_DIR}/libjpeg-turbo-instrumented)
execute_process(COMMAND dpkg-query -W -f=\${source:Version} libjpeg62-turbo-dev
                OUTPUT_VARIABLE jpeg_version RESULT_VARIABLE status)
file(GLOB jpeg_source_dir LIST_DIRECTORIES true ${jpeg_sources}/libjpeg-turbo-*)
list(FILTER jpeg_source_dir EXCLUDE REGEX "[.](gz|xz|dsc)$")
if(NOT jpeg_source_dir AND status EQUAL 0)
    file(MAKE_DIRECTORY ${jpeg_sources})
    execute_process(COMMAND apt-get source -qq libjpeg-turbo=${jpeg_version}
                    WORKING_DIRECTORY ${jpeg_sources} RESULT_VARIABLE status
                    OUTPUT_QUIET ERROR_QUIET)
    file(GLOB jpeg_source_dir LIST_DIRECTORIES true ${jpeg_sources}/libjpeg-turbo-*)
    list(FILTER jpeg_source_dir EXCLUDE REGEX "[.](gz|xz|dsc)$")
endif()
if(NOT jpeg_source_dir)
    message(WARNING "No libjpeg-turbo source (apt-get source libjpeg-turbo failed): the fuzz "
                    "targets use Debian's uninstrumented libjpeg")
    return()
endif()
message(STATUS "Fuzzing with libjpeg-turbo ${jpeg_version} instrumented, from ${jpeg_source_dir}")

# The C code paths only (no SIMD, which the fuzzer could not see into), the
# libjpeg 6b interface as Debian builds it. No UBSan here: the decoder is
# checked for memory errors, our code for everything.
ExternalProject_Add(libjpeg_turbo_instrumented
    SOURCE_DIR ${jpeg_source_dir}
    INSTALL_DIR ${jpeg_prefix}
    CMAKE_ARGS -DCMAKE_C_COMPILER=${jpeg_c_compiler}
               "-DCMAKE_C_FLAGS=-g -O1 -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer"
               -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR> -DCMAKE_INSTALL_LIBDIR=<INSTALL_DIR>/lib
               -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
               -DCMAKE_POSITION_INDEPENDENT_CODE=ON -Wno-dev
    BUILD_BYPRODUCTS ${jpeg_prefix}/lib/libjpeg.a
    LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON)
file(MAKE_DIRECTORY ${jpeg_prefix}/include)

# Stands in for FindJPEG's target, which find_package(JPEG) then leaves be.
add_library(tumblo_instrumented_jpeg INTERFACE)
target_include_directories(tumblo_instrumented_jpeg SYSTEM INTERFACE ${jpeg_prefix}/include)
target_link_libraries(tumblo_instrumented_jpeg INTERFACE ${jpeg_prefix}/lib/libjpeg.a)
add_dependencies(tumblo_instrumented_jpeg libjpeg_turbo_instrumented)
add_library(JPEG::JPEG ALIAS tumblo_instrumented_jpeg)
