# Qt 6.4's qmlcachegen declares the registers of each binding it compiles to C++ in the order
# of their types' addresses in its memory, which move from run to run with the address space's
# layout, so that two builds of one tree made different binaries. The QML files of a target
# given to muse_order_qml_cache are compiled by a wrapper that runs qmlcachegen and then sorts
# each run of those declarations, which have no initialisers and mean the same in any order.
function(muse_order_qml_cache target)
  get_target_property(qmlcachegen Qt6::qmlcachegen LOCATION)
  set(wrapper ${CMAKE_BINARY_DIR}/ordered-qmlcachegen)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ordered-qmlcachegen.in ${wrapper} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
      WORLD_EXECUTE)
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_EXECUTABLE ${wrapper})
endfunction()
