# Copies each file of SOURCE_DIR into DEST_DIR unless a file of that name is already there, so that a
# rebuild never overwrites an example that the user has changed.
file(GLOB files "${SOURCE_DIR}/*")
file(MAKE_DIRECTORY "${DEST_DIR}")
foreach(f IN LISTS files)
  get_filename_component(name "${f}" NAME)
  if(NOT EXISTS "${DEST_DIR}/${name}")
    file(COPY "${f}" DESTINATION "${DEST_DIR}")
  endif()
endforeach()
