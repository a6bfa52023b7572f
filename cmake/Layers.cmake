# One static library per folder, its sources found by glob (sub-folders too,
# tests/ excluded) so that a new unit needs no edit here. Libraries and test
# programs are unity builds: file-local names (anonymous namespaces, static
# functions and constants) must be unique within a folder and its sub-folders.
# -DCMAKE_UNITY_BUILD=OFF compiles every file on its own, e.g. to find an
# include that a file lacks but an earlier file of its batch brings along.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
# moc reads only our own headers: it need not wait for the libraries below,
# and every target above the moc'd one would wait with it.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# The sources below the current folder, sub-folders included, without tests/.
function(_quarvel_sources out)
  file(GLOB_RECURSE _rel CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _rel EXCLUDE REGEX "(^|/)tests/")
  list(TRANSFORM _rel PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(${out} ${_rel} PARENT_SCOPE)
endfunction()

# moc runs only for targets with a class that needs it: every moc'd target
# costs an extra scan and compile. A folder's first such class takes effect
# at the next configure (a new file triggers one by itself).
function(_quarvel_automoc target)
  set(_moc OFF)
  foreach(_f IN LISTS ARGN)
    file(STRINGS ${_f} _hit REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(_hit)
      set(_moc ON)
      break()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${_moc})
endfunction()

# UNITS names the units (file names without .h/.cpp) of a library that takes
# only part of its folder; a later library of the folder takes what is left.
function(quarvel_layer name)
  cmake_parse_arguments(L "" "" "LINKS;UNITS" ${ARGN})
  _quarvel_sources(_files)
  get_directory_property(_taken QUARVEL_TAKEN_SOURCES)
  if(_taken)
    list(REMOVE_ITEM _files ${_taken})
  endif()
  if(L_UNITS)
    list(JOIN L_UNITS "|" _units)
    list(FILTER _files INCLUDE REGEX "/(${_units})\\.(h|cpp)$")
    set_property(DIRECTORY APPEND PROPERTY QUARVEL_TAKEN_SOURCES ${_files})
  endif()
  set(_src ${_files})
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(_src)
    add_library(${name} STATIC ${_files})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LINKS})
    _quarvel_automoc(${name} ${_files})
  else()
    # A folder whose first unit is not written yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LINKS})
  endif()
endfunction()

# All tests/*_test.cpp of the current folder (sub-folders' tests/ too) form
# one test program, <folder>_tests; ctest lists each test on its own as
# <folder>_<file stem>.<Suite>.<Test>. GUI selects the Qt test main (a QApplication on
# the offscreen platform). ON_DISPLAY "<gtest filter>": the tests it picks
# run once more each on an X server of its own without a window manager
# (scripts/on-xvfb), as <folder>_<file stem>.<Suite>.<Test>.Xvfb.
function(quarvel_tests)
  cmake_parse_arguments(T "GUI" "ON_DISPLAY" "LINKS" ${ARGN})
  file(GLOB_RECURSE _tests CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(FILTER _tests INCLUDE REGEX "(^|/)tests/[^/]*_test\\.cpp$")
  if(NOT _tests)
    return()
  endif()
  list(TRANSFORM _tests PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(_n ${_folder}_tests)
  add_executable(${_n} ${_tests})
  if(T_GUI)
    target_link_libraries(${_n} PRIVATE ${T_LINKS} testsupport_gui GTest::gtest)
  else()
    target_link_libraries(${_n} PRIVATE ${T_LINKS} GTest::gtest GTest::gtest_main)
  endif()
  _quarvel_automoc(${_n} ${_tests})
  # The code under test keeps the build type's optimisation (it lives in the
  # libraries); test code is mostly expanded assertions, whose optimisation
  # would double the time to compile it and gain nothing.
  # A unity build includes the test files into one source, so GCC takes their
  # anonymous-namespace fixtures for types of a header and warns wrongly.
  target_compile_options(${_n} PRIVATE -O0 $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  # ctest lists the program's tests when it reads the test files (see
  # TestDiscovery.cmake); every test gets this environment.
  set(_caller ${CMAKE_CURRENT_BINARY_DIR}/${_n}_discovery.cmake)
  set(_env "QT_QPA_PLATFORM=offscreen;QUARVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR};LC_ALL=C.UTF-8")
  file(GENERATE OUTPUT ${_caller} CONTENT
"set(TD_CALLER [==[${_caller}]==])
set(TD_EXE [==[$<TARGET_FILE:${_n}>]==])
set(TD_FOLDER [==[${_folder}]==])
set(TD_WORKDIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(TD_ENV [==[${_env}]==])
set(TD_TIMEOUT 300)
set(TD_DISPLAY_FILTER [==[${T_ON_DISPLAY}]==])
set(TD_DISPLAY_RUNNER [==[${PROJECT_SOURCE_DIR}/scripts/on-xvfb]==])
set(TD_CMAKE [==[${CMAKE_COMMAND}]==])
set(TD_OUT [==[${CMAKE_CURRENT_BINARY_DIR}/${_n}_list.cmake]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TestDiscovery.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_caller})
endfunction()
