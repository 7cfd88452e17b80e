# Each library publishes one include folder of its own in the build tree, holding nothing but a
# link named after the library's source folder. "#include "engine/catalogue.h"" then finds the
# headers of the libraries a target links, and no others: an include that reaches a layer the
# target does not link fails to compile. No target has the source root on its include path.
function(tarnholt_publish_headers target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(include_dir ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${include_dir})
endfunction()
