# SPDX-License-Identifier: GPL-3.0-or-later
# A GoogleTest executable, label unit (the engine) unless LABEL names another (consegna):
# restolino_gtest(<name> SOURCES ... LIBS ... [LABEL <label>]). Included by tests/CMakeLists.txt and
# by tests/windows/CMakeLists.txt; a cross build for Windows registers no ctest, as this machine cannot run a Windows program by itself (wine_e2e.sh runs them
# in its prefix).
function(restolino_gtest name)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    restolino_avvisi(${name})
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL})
    restolino_altri_ordini_alla_fine(${name} gtest)
endfunction()
