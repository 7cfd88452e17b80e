# Each library publishes one include folder of its own in the build tree, holding nothing but a
# link named after the library's source folder. "#include "engine/catalogue.h"" then finds the
# headers of the libraries a target links, and no others: an include that reaches a layer the
# target does not link fails to compile. No target has the source root on its include path.
function(tarnholt_publish_headers target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(include_dir ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${include_dir})
  else()
    target_include_directories(${target} PUBLIC ${include_dir})
  endif()
endfunction()

# The layers, from the bottom, as name:layer:Qt modules: a library may link the libraries of
# lower layers and the Qt modules named, nothing else. tarnholt_version, the build's options, is open to every
# layer.
set(TARNHOLT_LAYERS
  "engine:0:"
  "text:1:Core"
  "site:1:Core,Gui"
  "report:2:Core,Gui"
  "shell:2:Core,Gui,Widgets"
  "assets:2:Core,Gui"
  "ui:3:Core,Gui,Widgets,PrintSupport"
  "app:4:Core,Gui,Widgets,PrintSupport")

# Checks what each library links against the table when the project is configured: a link
# that reaches sideways or up stops the configuration with the reason. An include of a layer
# that is not linked already fails to compile (tarnholt_publish_headers).
function(tarnholt_check_layers)
  foreach(entry IN LISTS TARNHOLT_LAYERS)
    string(REPLACE ":" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 level)
    set(layer_${name} ${level})
  endforeach()
  foreach(entry IN LISTS TARNHOLT_LAYERS)
    string(REPLACE ":" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 level)
    list(GET fields 2 qt_modules)
    string(REPLACE "," ";" qt_modules "${qt_modules}")
    set(target tarnholt_${name})
    if(NOT TARGET ${target})
      message(FATAL_ERROR "Layers: the table names ${target}, which the build does not make")
    endif()
    get_target_property(direct ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    set(links)
    foreach(linked IN LISTS direct interface)
      if(linked MATCHES "^\\$<")
        # A generator expression (Qt's resources are linked so): the libraries it names.
        string(REGEX MATCHALL "(tarnholt|Qt6::)[A-Za-z0-9_]+" named "${linked}")
        list(APPEND links ${named})
      else()
        list(APPEND links ${linked})
      endif()
    endforeach()
    foreach(linked IN LISTS links)
      if(linked MATCHES "-NOTFOUND$" OR linked STREQUAL "tarnholt_version" OR
         linked MATCHES "^tarnholt_[a-z]+_resources_[0-9]+$" OR linked STREQUAL "Qt6::Platform")
        continue()
      elseif(linked MATCHES "^tarnholt_(.*)$")
        set(other ${CMAKE_MATCH_1})
        if(NOT DEFINED layer_${other} OR NOT layer_${other} LESS level)
          message(FATAL_ERROR
            "Layers: ${target} (layer ${level}) links ${linked}, which is not below it")
        endif()
      elseif(linked MATCHES "^Qt6::(.*)$")
        if(NOT CMAKE_MATCH_1 IN_LIST qt_modules)
          message(FATAL_ERROR "Layers: ${target} links ${linked}; it may link only Qt "
            "${qt_modules}")
        endif()
      else()
        message(FATAL_ERROR "Layers: ${target} links ${linked}, which the table does not know")
      endif()
    endforeach()
  endforeach()
endfunction()
