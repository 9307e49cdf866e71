/*
 * Fills a model's parts from its shared package, one part per call. LoadIt takes a hold and asks
 * for the package; when that arrives, the model registers with Initializer, and InitOneChild then
 * fills the next part until none is left. Disabling or destroying the model gives the hold back.
 */
#include "game/world/packages/MeshesLoader.h"

#include "game/actors/Control.h"
#include "game/character/PlayerControl.h"
#include "game/startup/settings/Settings.h"
#include "game/vehicles/CarControl.h"
#include "game/world/Initializer.h"
#include "game/world/packages/LinkResourceFile.h"
#include "game/world/packages/MeshLoadFromResources.h"

namespace kestro {

std::string MeshesLoader::useDir() const { return std::string(is_car_ ? kCarPackages : kCharacterPackages); }

void MeshesLoader::LoadIt() {
  if (wasLoaded) return;
  wasLoaded = true;
  FindActor();  // A model that has never been shown has not been created yet.
  if (!std::exchange(gathered_, true)) childs = Object().GetAllBelow<MeshLoadFromResources>(Inactive::kInclude);
  for (const Ref<MeshLoadFromResources>& part : childs) {
    if (part) part->meshesLoader = this;
  }
  // The count tells a stale answer from a current one. If the model asks at count 0, is released
  // and asks again at count 1, the first callback finds 1 instead of 0 and does nothing, so the
  // model is registered once.
  LinkResourceFile::LoadFile(useResName(), [self = Ref(this), asked_at = release_count_](LinkResourceFile& file) {
    if (!self || self->release_count_ != asked_at) return;
    self->link_file = Ref(file);
    Initializer::Add(*self);
  });
}

void MeshesLoader::InitOneChild() {
  if (isAllInited()) return;
  if (const Ref<MeshLoadFromResources> part = childs[inited_child_count++]) part->Loaded(*link_file);
  if (isAllInited() && control) control->EventAllMeshesLoaded();
}

void MeshesLoader::WhenDisabled() {
  if (!wasLoaded || !(isHuman || Settings::isLowMemory())) return;
  ReleasePackage();
  // Parts beyond the count were not filled yet, so they need no emptying.
  for (const Ref<MeshLoadFromResources>& part : std::span(childs).first(inited_child_count)) {
    if (part) part->Unload();
  }
  inited_child_count = 0;
}

void MeshesLoader::FindActor() {
  control = Object().GetAbove<Control>();
  isHuman = static_cast<bool>(control.As<PlayerControl>());
  is_car_ = control && control->ToCar();
}

void MeshesLoader::ReleasePackage() {
  // Makes a second release harmless: destroying a model after it was disabled must not give back a
  // hold twice.
  if (!wasLoaded) return;
  wasLoaded = false;
  ++release_count_;
  link_file = Ref<LinkResourceFile>();
  Initializer::Remove(*this);
  LinkResourceFile::Unload(useResName());
}

}  // namespace kestro
