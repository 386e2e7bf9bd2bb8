# Helpers shared by every folder of the tree.
#
# lumetra_library(<target> SOURCES <files...> [LINKS <libs...>])
#   A static library from the listed files of the calling folder. Its public include root
#   exposes the folder alone, under its path below src/ (src/core/ui is included as
#   "core/ui/X.h"); files of the folder also include each other by bare name. A library
#   sees the headers of what it links and nothing else. Every library is recorded with its
#   folder and its direct links for the layering check (tests/layering).
#
# lumetra_tests(LIBS <libs...>)
#   One Qt Test executable per tst_*.cpp in the calling folder, each registered
#   with CTest under the folder's name, e.g. "core/tst_settings".

function(lumetra_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "lumetra_library(${target}): no SOURCES")
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})

  file(RELATIVE_PATH _rel "${CMAKE_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(_root "${CMAKE_BINARY_DIR}/include/${target}")
  get_filename_component(_link "${_root}/${_rel}" ABSOLUTE)
  get_filename_component(_link_parent "${_link}" DIRECTORY)
  file(MAKE_DIRECTORY "${_link_parent}")
  if(NOT EXISTS "${_link}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${_link}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${_root}")
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()

  set_property(GLOBAL APPEND PROPERTY LUMETRA_LIBRARIES ${target})
  set_property(GLOBAL PROPERTY "LUMETRA_DIR_${target}" "${_rel}")
  set_property(GLOBAL PROPERTY "LUMETRA_LINKS_${target}" "${ARG_LINKS}")
endfunction()

# Writes the libraries, their folders and direct links, one library a line:
#   <target> <folder below src> <link>;<link>;...
function(lumetra_write_layering file)
  get_property(_libs GLOBAL PROPERTY LUMETRA_LIBRARIES)
  set(_body "")
  foreach(_lib IN LISTS _libs)
    get_property(_dir GLOBAL PROPERTY "LUMETRA_DIR_${_lib}")
    get_property(_links GLOBAL PROPERTY "LUMETRA_LINKS_${_lib}")
    string(APPEND _body "${_lib} ${_dir} ${_links}\n")
  endforeach()
  file(CONFIGURE OUTPUT "${file}" CONTENT "${_body}")
endfunction()

# A test program's whole run, an upper bound only: each test function has Qt Test's own 300 s.
# The window tests with many rows take over two minutes on a busy two-core machine; instrumented
# code runs several times slower.
if(LUMETRA_SANITIZE)
  set(LUMETRA_TEST_TIMEOUT 1200)
else()
  set(LUMETRA_TEST_TIMEOUT 900)
endif()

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
    set_tests_properties("${_group}/${_name}" PROPERTIES TIMEOUT ${LUMETRA_TEST_TIMEOUT} LABELS "${_group}")
  endforeach()
endfunction()
