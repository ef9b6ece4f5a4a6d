# Fails when any source under FOLDER includes a Qt header: <QString>,
# <QtCore/qglobal.h>, "QObject", <qglobal.h> and the like. The engine is
# plain C++ that links nothing but zlib.
file(GLOB_RECURSE sources LIST_DIRECTORIES false
  ${FOLDER}/*.h ${FOLDER}/*.hpp ${FOLDER}/*.cpp ${FOLDER}/*.cc ${FOLDER}/*.inc)
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*[<\"](Qt[A-Za-z]*/[^>\"]*|Q[A-Za-z0-9_]*|q[a-z0-9_]*\\.h)[>\"]")
      string(APPEND found "\n  ${source}: ${line}")
    endif()
  endforeach()
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources under ${FOLDER}")
endif()
if(found)
  message(FATAL_ERROR "Qt headers included in ${FOLDER}:${found}")
endif()
message(STATUS "${count} sources under ${FOLDER}, none includes a Qt header")
