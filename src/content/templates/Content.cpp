#include "content/templates/Content.h"

#include "content/templates/people/PersonView.h"
#include "engine/scene/Scene.h"

namespace kestro {

void RegisterContent() {
  RegisterPeoplePackages();
  // TODO(startup): the first scene has no InitializeScene yet.
  scene::Register(std::string(kFirstScene), [](SceneObject&) {});
}

}  // namespace kestro
