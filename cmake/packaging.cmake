# SPDX-License-Identifier: MIT
# `cpack -G DEB` (or the `package` target) packs what `cmake --install` installs, under /usr,
# into pikorino_<version>-<revision>_<arch>.deb; the library dependencies come from dpkg-shlibdeps, which
# needs dpkg-dev and file.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pikorino)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pikorino developers <pikorino@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop hamster pet")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PIKORINO_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for IPAPGothic; dpkg-shlibdeps adds the libraries to this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
# CPack puts the summary line in front and indents the rest as the Debian control file wants.
set(CPACK_PACKAGE_DESCRIPTION "Keep up to two hamsters, each in its own cage window: a calm grey one and a
quick, short-tempered white one. Fill its dish, change its water, clean its
toilet, look after its health and play with it through the mouse cursor.

Once your own mouse travel has filled its vigour meter, let it out to walk
over your desktop. Neglect it for too long and it runs away.")

include(CPack)
