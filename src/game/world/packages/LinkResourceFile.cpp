/*
 * Shares model packages among their users by counting holds. LoadFile finds or creates the entry
 * for a name and adds a hold; the entry's own routine then loads the template, collects its links
 * and runs the waiting callbacks. Unload gives a hold back, but an entry without holds stays in
 * `arr` for reuse until a cleanup drops it.
 */
#include "game/world/packages/LinkResourceFile.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/canvas/Gui.h"
#include "engine/scene/Templates.h"
#include "game/core/Consts.h"
#include "game/core/components/Created.h"
#include "game/startup/settings/Settings.h"

namespace kestro {

void LinkResourceFile::ShowGUI::GuiPass() {
  if (gui::Button({200, 10, 300, 50}, Format("Unload {} / {}", UnusedCount(), arr.size()))) UnloadUnused();
  if (gui::Button({200, 100, 300, 50}, "GC ")) assets::ReleaseUnused();
}

void LinkResourceFile::LoadFile(std::string_view resName, Callback callback) {
  LinkResourceFile* file = Find(resName);
  if (!file) {
    file = &Created::me->link_resources->AddChild(std::string(resName)).Add<LinkResourceFile>();
    file->res_name = resName;
  }
  ++file->ref_count;
  // The hold is counted before this, so a callback may give it back straight away.
  if (file->isLoaded) return callback(*file);
  file->call_back.push_back(std::move(callback));
}

void LinkResourceFile::Unload(std::string_view resName) {
  LinkResourceFile* file = Find(resName);
  if (file && --file->ref_count == 0) UnloadUnusedIfNeed();
}

void LinkResourceFile::UnloadUnused() {
  // Walks a copy, since UnloadResource erases the entry from `arr`.
  for (const Ref<LinkResourceFile>& file : std::vector(arr)) {
    if (file->ref_count == 0) file->UnloadResource();
  }
}

LinkResourceFile* LinkResourceFile::Find(std::string_view resName) {
  const auto found = std::ranges::find(
      arr, resName, [](const auto& file) -> auto& { return file->res_name; });
  return found == arr.end() ? nullptr : found->Get();
}

int LinkResourceFile::UnusedCount() {
  return static_cast<int>(std::ranges::count_if(arr, [](const auto& file) { return file->ref_count == 0; }));
}

void LinkResourceFile::UnloadUnusedIfNeed() {
  constexpr int kMostUnused = 15;  // Cleaning up stalls a frame, so it is done in batches.
  // Fifteen unused packages may linger; the sixteenth sets off the cleanup, and only when memory
  // is low.
  if (!Settings::isLowMemory() || UnusedCount() <= kMostUnused) return;
  UnloadUnused();
  Settings::UnloadAllUnused(false, true);
}

const LinkResource* LinkResourceFile::FindLink(std::string_view guid, std::string_view name) const {
  for (const Ref<LinkResource>& link : links) {
    if (link && link->guid == guid && (name.empty() || link->name == name)) return link;
  }
  return nullptr;
}

Routine LinkResourceFile::Load() {
  const auto loadAsync = assets::RequestTemplate(res_name, Consts::LoadingPriority::ControlView);
  while (!loadAsync->IsDone()) co_await NextFrame{};
  // Set before the callbacks run, so that a LoadFile made inside one is answered directly. It is
  // set for a missing package too, whose callers get an entry without links.
  isLoaded = true;
  loaded = loadAsync->GetTemplate();
  if (loaded) links = loaded->GetAll<LinkResource>();
  for (const Callback& callback : std::exchange(call_back, {})) RunGuarded([&] { callback(*this); });
}

void LinkResourceFile::UnloadResource() {
  links.clear();
  loaded = nullptr;
  templates::Release(res_name);
  // Find no longer sees this entry, so the next LoadFile for the name creates a new one and loads
  // again.
  std::erase(arr, this);
}

}  // namespace kestro
