# Installing like a desktop program: the two programs into bin/, the desktop entry, the
# AppStream metadata, the icon in the hicolor theme and the help pages; CPack makes a
# Debian package of the same.
include(GNUInstallDirs)

install(TARGETS hexquire-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(HEXQUIRE_GUI)
  install(TARGETS hexquire RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/org.hexquire.Hexquire.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/org.hexquire.Hexquire.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size IN LISTS HEXQUIRE_ICON_SIZES)
    install(FILES ${HEXQUIRE_ICON_DIR}/${size}x${size}/apps/hexquire.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()
# The program shows the pages it carries; these are for reading them in a browser.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hexquire/help)

set(CPACK_PACKAGE_NAME hexquire)
set(CPACK_PACKAGE_VENDOR "The Hexquire developers")
set(CPACK_PACKAGE_CONTACT "The Hexquire developers <hexquire@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Workbench for players of the play-by-e-mail game Atlantis")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The Qt libraries the programs link come in as dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
