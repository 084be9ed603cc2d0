# `make package`: a Debian package of the installed tree (program, desktop entry, icons, file
# type, AppStream metadata, help pages, manual page), its library dependencies found by
# dpkg-shlibdeps. Included last by the top-level CMakeLists.txt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drawkeep)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Drawkeep developers")
set(CPACK_PACKAGE_CONTACT "The Drawkeep developers <developers@drawkeep.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep the drawings of numbers lotteries")
set(CPACK_PACKAGE_DESCRIPTION
    "Drawkeep keeps the past drawings of the numbers lotteries you follow (six of
49 and the like), one file per lottery: entering drawings with checks,
editing, deleting, merging and importing them, listings, per-number
statistics, hot, cold and forecast numbers, bar charts, wheels of tickets
with guarantees, ticket checks, and the money accounts of lottery pools.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://drawkeep.org/")
set(CPACK_STRIP_FILES ON)
# The install rules refresh the desktop's caches only without DESTDIR; in a package the
# system's triggers do it. The tree is configured with the prefix /usr (make package).
set(CPACK_SET_DESTDIR ON)
include(CPack)
