find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(meshoptimizer REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 epoxy bullet openal sndfile freetype2 pugixml tinygltf stb)
pkg_check_modules(BAKE REQUIRED IMPORTED_TARGET tinygltf stb sndfile)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(kestro-libraries INTERFACE)
target_link_libraries(kestro-libraries INTERFACE PkgConfig::ENGINE Recast Detour)
target_include_directories(kestro-libraries SYSTEM INTERFACE ${RECAST_INCLUDE})

add_library(kestro-bake-libraries INTERFACE)
target_link_libraries(kestro-bake-libraries INTERFACE PkgConfig::BAKE meshoptimizer::meshoptimizer)
