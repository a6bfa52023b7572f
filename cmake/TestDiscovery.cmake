# Read by ctest (through TEST_INCLUDE_FILES) for one test program: lists its
# tests and adds each as its own ctest test named
#   <folder>_<file stem>.<Suite>.<Test>
# (file stem without "_test"), so names stay unique across folders and
# `ctest -R shell_diagramme` picks the tests of one file. The list is made
# again whenever the program or this script is newer than it.
#
# Set by the caller (a file generated at configure time, TD_CALLER): TD_EXE,
# TD_FOLDER, TD_WORKDIR, TD_ENV (list), TD_TIMEOUT, TD_CMAKE, TD_OUT (the
# generated ctest file), and TD_DISPLAY_FILTER (a gtest filter, may be
# empty) with TD_DISPLAY_RUNNER: the tests the filter picks run a second
# time, each on an X server of its own without a window manager, as
#   <folder>_<file stem>.<Suite>.<Test>.Xvfb

if(NOT EXISTS "${TD_EXE}")
    # Not built yet: one test that fails and says so.
    add_test("${TD_FOLDER}_NOT_BUILT" "${TD_EXE}")
    return()
endif()

if(NOT EXISTS "${TD_OUT}"
   OR NOT "${TD_OUT}" IS_NEWER_THAN "${TD_EXE}"
   OR NOT "${TD_OUT}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}"
   OR NOT "${TD_OUT}" IS_NEWER_THAN "${TD_CALLER}")
    # One quoted argument, so that ctest splits it into the variables.
    string(REGEX REPLACE "([\\\"$])" "\\\\\\1" _env "${TD_ENV}")
    set(_lines "")

    # Lists the tests the filter picks and adds each, run by the runner
    # (none: the program itself), named with the suffix.
    function(_td_add_tests _filter _runner _suffix _timeout)
        set(_json "${TD_OUT}${_suffix}.json")
        file(REMOVE "${_json}")
        # The environment of the tests: listing creates the QApplication too,
        # which needs the offscreen platform on a machine without a display.
        execute_process(
            COMMAND "${TD_CMAKE}" -E env ${TD_ENV}
                    "${TD_EXE}" --gtest_list_tests "--gtest_filter=${_filter}"
                    "--gtest_output=json:${_json}"
            WORKING_DIRECTORY "${TD_WORKDIR}"
            TIMEOUT 60
            RESULT_VARIABLE _rc
            OUTPUT_VARIABLE _log
            ERROR_VARIABLE _log)
        if(NOT _rc EQUAL 0 OR NOT EXISTS "${_json}")
            message(FATAL_ERROR "Listing the tests of ${TD_EXE} failed (${_rc}):\n${_log}")
        endif()
        file(READ "${_json}" _doc)
        set(_out "")
        string(JSON _nsuites LENGTH "${_doc}" testsuites)
        set(_s 0)
        while(_s LESS _nsuites)
            string(JSON _suite_doc GET "${_doc}" testsuites ${_s})
            string(JSON _suite GET "${_suite_doc}" name)
            string(JSON _ntests LENGTH "${_suite_doc}" testsuite)
            set(_t 0)
            while(_t LESS _ntests)
                string(JSON _test_doc GET "${_suite_doc}" testsuite ${_t})
                string(JSON _test GET "${_test_doc}" name)
                string(JSON _file GET "${_test_doc}" file)
                get_filename_component(_stem "${_file}" NAME_WE)
                string(REGEX REPLACE "_test$" "" _stem "${_stem}")
                set(_name "${TD_FOLDER}_${_stem}.${_suite}.${_test}${_suffix}")
                set(_command "")
                if(_runner)
                    set(_command "[==[${_runner}]==] ")
                endif()
                string(APPEND _out
                    "add_test([==[${_name}]==] ${_command}[==[${TD_EXE}]==] [==[--gtest_filter=${_suite}.${_test}]==] --gtest_also_run_disabled_tests)\n"
                    "set_tests_properties([==[${_name}]==] PROPERTIES"
                    " WORKING_DIRECTORY [==[${TD_WORKDIR}]==]"
                    " ENVIRONMENT \"${_env}\""
                    " TIMEOUT ${_timeout}"
                    " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
                if(_suite MATCHES "^DISABLED_" OR _test MATCHES "^DISABLED_")
                    string(APPEND _out "set_tests_properties([==[${_name}]==] PROPERTIES DISABLED TRUE)\n")
                endif()
                math(EXPR _t "${_t} + 1")
            endwhile()
            math(EXPR _s "${_s} + 1")
        endwhile()
        set(_lines "${_lines}${_out}" PARENT_SCOPE)
    endfunction()

    _td_add_tests("*" "" "" ${TD_TIMEOUT})
    if(TD_DISPLAY_FILTER)
        _td_add_tests("${TD_DISPLAY_FILTER}" "${TD_DISPLAY_RUNNER}" ".Xvfb" 120)
    endif()
    file(WRITE "${TD_OUT}" "${_lines}")
endif()

include("${TD_OUT}")
