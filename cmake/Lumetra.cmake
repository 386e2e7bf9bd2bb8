# Helpers shared by every folder of the tree.
#
# lumetra_library(<target> [LINKS <libs...>])
#   A static library from every source below the calling folder (new files are
#   picked up at the next build without editing any list).
#
# lumetra_tests(LIBS <libs...>)
#   One Qt Test executable per tst_*.cpp in the calling folder, each registered
#   with CTest under the folder's name, e.g. "core/tst_settings".

function(lumetra_library target)
  cmake_parse_arguments(ARG "" "" "LINKS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(FILTER _srcs EXCLUDE REGEX "${_ex}")
  endforeach()
  add_library(${target} STATIC ${_srcs})
  target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/..")
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
endfunction()

function(lumetra_tests)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  get_filename_component(_group "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  file(GLOB _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
  foreach(_src IN LISTS _tests)
    get_filename_component(_name "${_src}" NAME_WE)
    set(_target "${_group}_${_name}")
    add_executable(${_target} "${_src}")
    set_target_properties(${_target} PROPERTIES OUTPUT_NAME "${_name}"
      RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/${_group}")
    target_link_libraries(${_target} PRIVATE ${ARG_LIBS} lumetra_testsupport Qt5::Test)
    add_test(NAME "${_group}/${_name}" COMMAND ${_target}
      WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/tests/${_group}")
    set_tests_properties("${_group}/${_name}" PROPERTIES TIMEOUT 300 LABELS "${_group}")
  endforeach()
endfunction()
