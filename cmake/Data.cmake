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

# The baker keeps its own record of what it has written, in data/baked.stamp, and bakes whatever that shows missing: a
# generator that has not run with this build of the baker, whose files have gone or changed size since, or whose paths
# that assets/ also holds have changed. It never writes over a copy from assets/ (kestro-bake's main).
add_custom_target(data ALL COMMAND kestro-bake --needed USES_TERMINAL COMMENT "Checking that the data is baked")
