# One static library per folder, its sources found by glob so that a new
# unit needs no edit here. Tests live in <folder>/tests; every *_test.cpp
# there becomes one test program (one ctest entry).
function(quarvel_layer name)
  cmake_parse_arguments(L "" "" "LINKS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(_src)
    add_library(${name} STATIC ${_src} ${_hdr})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LINKS})
  else()
    # A folder whose first unit is not written yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LINKS})
  endif()
endfunction()

# Registers every tests/*_test.cpp of the current folder as a test program.
# GUI selects the Qt test main (a QApplication on the offscreen platform).
function(quarvel_tests)
  cmake_parse_arguments(T "GUI" "" "LINKS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    add_executable(${_n} ${_t})
    if(T_GUI)
      target_link_libraries(${_n} PRIVATE ${T_LINKS} testsupport_gui GTest::gtest)
    else()
      target_link_libraries(${_n} PRIVATE ${T_LINKS} GTest::gtest GTest::gtest_main)
    endif()
    add_test(NAME ${_n} COMMAND ${_n} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${_n} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;QUARVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR};LC_ALL=C.UTF-8"
      TIMEOUT 300)
  endforeach()
endfunction()
