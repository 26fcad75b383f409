# The Debian packages, made with CPack from the install rules themselves:
#   selahword        the launcher, the programs, the manual page
#   selahword-<text> each text's files, architecture-independent
# (cpack -G DEB; scripts/deb runs it on a build with Debian's build flags).

set(SELAH_MAINTAINER "The SELAHWORD authors <selahword@example.org>" CACHE STRING "The packages' maintainer")

# Each package's doc directory holds the copyright file and the changelog,
# compressed as Debian wants it.
compress(${CMAKE_CURRENT_SOURCE_DIR}/changelog changelog)
foreach(component IN ITEMS programs LISTS texts)
  set(package selahword)
  if(NOT component STREQUAL "programs")
    set(package selahword-${component})
  endif()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${SELAH_DOC_ROOT}/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME selahword)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SELAH_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs ${texts})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE selahword)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME selahword)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
# Any one text will do; the King James Version is the one the launcher
# takes when none is named.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "selahword-kjv | selahword-text")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "read and search the Bible in a text terminal
SELAHWORD keeps the look and the keys of a DOS text-mode Bible package and
runs in Linux terminals. VERSCAN searches chosen books or a whole Testament
for up to three whole words, with AND or OR, and keeps every matching verse
in a numbered result file to view, print or edit later. LECTERN shows the
manual, KALAM is a WordStar-style editor, SEE a text viewer and choose a
file chooser. The selahword command starts them in a work directory of the
user's own for each text.")

foreach(text IN LISTS texts)
  string(TOUPPER ${text} upper)
  set(title ${SELAH_TEXT_TITLE_${text}})
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME selahword-${text})
  set(CPACK_DEBIAN_${upper}_PACKAGE_ARCHITECTURE all)
  set(CPACK_DEBIAN_${upper}_PACKAGE_PROVIDES selahword-text)
  set(CPACK_DEBIAN_${upper}_PACKAGE_ENHANCES selahword)
  set(CPACK_DEBIAN_${upper}_DESCRIPTION "${title} for SELAHWORD
The ${title} as the 66 book files of SELAHWORD
and its two topic files, the parables and the miracles,
for searching and reading with selahword --text ${text}.")
endforeach()

include(CPack)
