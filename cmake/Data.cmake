# The data folder beside the programs: `assets` copies the hand-written files into it, `data` bakes the rest.
set(data_folder ${CMAKE_BINARY_DIR}/data)
set(copies)

macro(kestro_copy_asset source name)
  add_custom_command(OUTPUT ${data_folder}/${name} DEPENDS ${source} COMMENT "Copying ${name}"
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${data_folder}/${name})
  list(APPEND copies ${data_folder}/${name})
endmacro()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*)
foreach(name IN LISTS assets)
  kestro_copy_asset(${CMAKE_SOURCE_DIR}/assets/${name} ${name})
endforeach()

set(fonts /usr/share/fonts/truetype)
foreach(weight Regular Medium Bold)
  kestro_copy_asset(${fonts}/roboto/unhinted/RobotoTTF/Roboto-${weight}.ttf Fonts/${weight}.ttf)
endforeach()
kestro_copy_asset(${fonts}/materialdesignicons-webfont/materialdesignicons-webfont.ttf Fonts/Icons.ttf)
add_custom_target(assets DEPENDS ${copies})

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/baked.stamp DEPENDS kestro-bake USES_TERMINAL
                   COMMENT "Baking the content"
                   COMMAND kestro-bake
                   COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/baked.stamp)
add_custom_target(data ALL DEPENDS ${CMAKE_BINARY_DIR}/baked.stamp)
