# The plain PDFs that engine_checks writes for the reference cases, after
# qpdf --qdf, against the SHA-256 in REFERENCE of the same form of the last
# release's `torimoa print --pdf` files: the same objects, the same page
# content and glyph forms, whatever compressor a build has.
#   cmake -DCHECKS=engine_checks -DQPDF=qpdf -DWORK=dir -DREFERENCE=file -P this
include(${REFERENCE})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CHECKS} --write-plain ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "engine_checks --write-plain failed: ${status}")
endif()
set(differ "")
set(compared 0)
foreach(entry IN LISTS REFERENCE_SHEETS)
  string(REPLACE "=" ";" parts ${entry})
  list(GET parts 0 name)
  list(GET parts 1 expected)
  execute_process(
    COMMAND ${QPDF} --qdf --object-streams=disable --stream-data=uncompress --deterministic-id
            ${WORK}/${name}.pdf ${WORK}/${name}.qdf
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(APPEND differ "\n  ${name}: qpdf refused it (${status})")
    continue()
  endif()
  file(SHA256 ${WORK}/${name}.qdf actual)
  if(NOT actual STREQUAL expected)
    string(APPEND differ "\n  ${name}: ${actual}, the release's ${expected}")
  endif()
  math(EXPR compared "${compared} + 1")
endforeach()
if(differ)
  message(FATAL_ERROR "pages differ from the release's:${differ}")
endif()
list(LENGTH REFERENCE_SHEETS count)
if(count LESS 60)
  message(FATAL_ERROR "only ${count} reference sheets")
endif()
message(STATUS "${compared} PDFs equal the release's pages")
