# Builds faces in BUILD_DIR and checks how that went. With TARGET: it must
# build. With FACES, a list of target:header pairs: each must fail, and for
# want of its header (the compiler's words for a header it cannot find), so
# that a build failing for any other reason fails the test.
function(build target)
  execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  set(result "${result}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

if(TARGET)
  build(${TARGET})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} does not build:\n${output}")
  endif()
  return()
endif()

foreach(face IN LISTS FACES)
  string(REPLACE ":" ";" pair "${face}")
  list(GET pair 0 target)
  list(GET pair 1 header)
  build(${target})
  if(result EQUAL 0)
    message(FATAL_ERROR "${target} built: a face that includes ${header} reaches the engine's own parts")
  endif()
  string(REPLACE "." "\\." header_pattern "${header}")
  if(NOT output MATCHES "${header_pattern}('?: No such file or directory|' file not found)")
    message(FATAL_ERROR "${target} failed, but not for want of ${header}:\n${output}")
  endif()
  message(STATUS "${target}: ${header} is out of a face's reach")
endforeach()
