# Helpers that keep every subsystem's CMakeLists short and alike.

# kv_add_library(NAME [SOURCES ...] [LIBS ...]): the static library of one subsystem, made of every
# .cpp file in the calling folder (so adding a file needs no edit here), or of the SOURCES given
# when one folder holds two libraries.
function(kv_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# kv_add_test(NAME [LIBS ...]): a GoogleTest program of every .cpp file in the calling folder,
# registered with CTest. It links
# the shared test main, which gives every test program a temporary HOME, the offscreen Qt platform
# and OpenAL's null device, so no test ever touches the real user's files.
function(kv_add_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} GTest::gtest)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ALSOFT_DRIVERS=null"
               LABELS unit)
endfunction()

# kv_add_e2e_test(NAME COMMAND ...): runs a real program under a virtual X server.
function(kv_add_e2e_test name)
  cmake_parse_arguments(ARG "" "" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${ARG_COMMAND})
  # Alone on the machine: the drivers wait for windows and files with time-outs that a parallel
  # compile or fuzz run can stretch past.
  set_tests_properties(${name} PROPERTIES LABELS e2e ENVIRONMENT "ALSOFT_DRIVERS=null" RUN_SERIAL TRUE)
endfunction()

# Adds every subfolder of the calling folder that has a CMakeLists.txt (one per program or benchmark).
function(kv_add_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()
