include(CMakePackageConfigHelpers)

install(TARGETS zel EXPORT ZelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The public headers, and of the internal ones only what they include.
install(CODE "
  set(ZEL_HEADER_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(ZEL_HEADER_DESTINATION \"${CMAKE_INSTALL_INCLUDEDIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/ZelInstallHeaders.cmake\")")

install(EXPORT ZelTargets NAMESPACE Zel:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Zel)
configure_package_config_file(cmake/ZelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZelConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Zel)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelConfig.cmake ${PROJECT_BINARY_DIR}/ZelConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Zel)

configure_file(cmake/zel.pc.in ${PROJECT_BINARY_DIR}/zel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
