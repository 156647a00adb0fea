# Warnings on and clean for every target of the project.
add_library(korvat_warnings INTERFACE)
target_compile_options(korvat_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference
  -Wimplicit-fallthrough -Wno-missing-field-initializers)
if(KORVAT_WERROR)
  target_compile_options(korvat_warnings INTERFACE -Werror)
endif()

# Every test binary links this: it starts Qt offscreen and runs GoogleTest.
function(korvat_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE korvat_test_main ${T_LIBS} korvat_warnings)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
