# The headers precompiled (KELVARA_PCH) for a layer that asks for them (kelvara_add_layer PCH)
# and for every test: the chart widget's, which brings in most of Qt Widgets, the widgets every
# form uses, and for the tests Qt Test.
set(KELVARA_PCH_HEADERS <qcustomplot.h> <QComboBox> <QGridLayout> <QLabel> <QLineEdit> <QPushButton> <QTabWidget>)

# kelvara_add_layer(NAME USES lib... [EXCLUDE file...] [EXTRA source...] [PCH])
# One library per top-level folder: static, or shared with KELVARA_SHARED_LAYERS (the test build,
# where some 190 executables would otherwise each carry a copy of the layers). Its sources are every .cpp/.h/.qrc below the
# folder; its only include directory is the folder itself, so a layer can include only what
# it links (a layer breach fails the build). PCH: its files are compiled on the precompiled
# headers (for the layers whose files nearly all parse Qt Widgets and the chart).
function(kelvara_add_layer name)
  cmake_parse_arguments(A "PCH" "" "USES;EXCLUDE;EXTRA" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(x ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  list(APPEND srcs ${A_EXTRA})
  if(NOT srcs MATCHES "\\.cpp")
    return()   # nothing built in this layer yet
  endif()
  if(KELVARA_SHARED_LAYERS)
    add_library(${name} SHARED ${srcs})
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(h ${headers})
    get_filename_component(d ${h} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  target_include_directories(${name} PUBLIC ${dirs})
  target_link_libraries(${name} PUBLIC ${A_USES})
  if(KELVARA_PCH AND A_PCH)
    target_precompile_headers(${name} PRIVATE ${KELVARA_PCH_HEADERS})
  endif()
  # Extra build steps of the layer (generated sources, resources) live in <folder>/*.cmake.
  file(GLOB parts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
  foreach(part ${parts})
    include(${part})
  endforeach()
endfunction()

# kelvara_add_tests(AREA LIBS lib... [ROAD_LIBS lib...] [SOURCES source...] [PARTS name count...])
# Every tst_*.cpp in the calling folder becomes one Qt Test executable registered with CTest.
# A test named tst_*_road or tst_*_download runs its window through the console against the
# simulated instrument (tests/common/data_road.h): it also links ROAD_LIBS and runs alone, like
# the other socket tests. A test named in PARTS is registered as `count` entries
# <area>.<name>.<k>, each running every count-th data row, or every count-th case, from the k-th
# (tests/common/test_parts.h), so that a long test stays well within its time limit on a loaded
# machine.
# The sanitizer runtime of GCC up to 13 (LLVM up to 16) intercepts __tls_get_addr and takes a
# dynamic TLS block for a glibc 2.19 block with a header whenever its address modulo 4096 equals
# that header's size; the leak check then scans a bogus range from the two words before it and
# dies at exit ("Tracer caught signal 11"). Whether it strikes depends on where the loader puts the
# block, i.e. on the libraries a machine has. Newer glibc has no such header: turn the
# interception off (leaks are still reported). The caller's own options follow and win. Drop this
# once the compilers are newer.
set(kelvara_sanitizer_tls_option "intercept_tls_get_addr=0")
set(kelvara_sanitizer_environment "ASAN_OPTIONS=string_prepend:${kelvara_sanitizer_tls_option}:")

function(kelvara_add_tests area)
  cmake_parse_arguments(A "" "" "LIBS;ROAD_LIBS;SOURCES;PARTS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  # A test builds a form through its set_up_ui / retranslate_ui (foundation/form_set_up.h): the
  # form's own setupUi / retranslateUi would compile its whole set-up again in the test.
  file(GLOB test_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(f ${test_files})
    file(STRINGS ${f} own_set_up REGEX "(setupUi|retranslateUi)[ ]*\\(")
    if(own_set_up)
      message(FATAL_ERROR "${f} calls a form's setupUi/retranslateUi; call set_up_ui/retranslate_ui "
                          "of the form's <window>_form.h instead (foundation/form_set_up.h)")
    endif()
  endforeach()
  # Sources every test of the area links are compiled once, into an object library.
  set(support)
  if(A_SOURCES AND tests)
    set(support ${area}_test_support)
    add_library(${support} OBJECT ${A_SOURCES})
    target_link_libraries(${support} PRIVATE Qt5::Test ${A_LIBS})
    target_include_directories(${support} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/common)
  endif()
  foreach(t ${tests})
    get_filename_component(n ${t} NAME_WE)
    set(target ${area}_${n})
    add_executable(${target} ${t})
    target_link_libraries(${target} PRIVATE Qt5::Test ${A_LIBS} ${support})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/common)
    # The tests of an area share one precompiled header, made with the first.
    if(KELVARA_PCH)
      if(NOT pch_owner)
        set(pch_owner ${target})
        target_precompile_headers(${target} PRIVATE ${KELVARA_PCH_HEADERS} <QtTest>)
      else()
        target_precompile_headers(${target} REUSE_FROM ${pch_owner})
      endif()
      # A test's moc output is included by the test itself; this file is all but empty.
      set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    # The time limit only catches a hang: the longest tests take about two minutes alone and
    # must still pass on a machine with every core busy. Qt Test's own watchdog (five minutes a
    # test function; Qt 5.15's can miss the end of a data row and so time a whole data-driven
    # function) gets the same limit, so that it never ends a slow but working test first.
    set(time_limit 600)
    math(EXPR function_time_limit_ms "${time_limit} * 1000")
    set(environment "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;QTEST_FUNCTION_TIMEOUT=${function_time_limit_ms}")
    set(entries ${area}.${n})
    set(part_count 0)
    list(FIND A_PARTS ${n} at)
    if(at GREATER -1)
      math(EXPR at "${at} + 1")
      list(GET A_PARTS ${at} part_count)
      math(EXPR last_part "${part_count} - 1")
      set(entries)
      foreach(k RANGE ${last_part})
        list(APPEND entries ${area}.${n}.${k})
      endforeach()
    endif()
    set(timed_exchange OFF)
    if(n MATCHES "_(road|download)$")
      set(timed_exchange ON)
      target_link_libraries(${target} PRIVATE ${A_ROAD_LIBS})
    endif()
    set(k 0)
    foreach(entry ${entries})
      add_test(NAME ${entry} COMMAND ${target})
      set(entry_environment ${environment})
      if(part_count GREATER 0)
        list(APPEND entry_environment "KELVARA_TEST_PART=${k}/${part_count}")
        math(EXPR k "${k} + 1")
      endif()
      set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${entry_environment}" TIMEOUT ${time_limit}
                           ENVIRONMENT_MODIFICATION "${kelvara_sanitizer_environment}")
      if(timed_exchange)
        kelvara_timed_exchange_test(${entry})
      endif()
    endforeach()
  endforeach()
endfunction()

# A test that times real exchanges with the simulated instrument (sockets, pseudo-terminals, the
# console's worker threads) runs while no other such test runs; the other tests run beside it.
function(kelvara_timed_exchange_test test)
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK timed_exchange)
endfunction()
