#include "content/templates/Surfaces.h"

#include <map>

namespace kestro {

SurfaceMaterialPtr SurfaceNamed(std::string_view name) {
  static std::map<std::string, SurfaceMaterialPtr> surfaces;
  SurfaceMaterialPtr& surface = surfaces[std::string(name)];
  if (!surface) surface = std::make_shared<SurfaceMaterial>(SurfaceMaterial{std::string(name)});
  return surface;
}

}  // namespace kestro
