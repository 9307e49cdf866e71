/*
 * Looks templates up by package and registers the scene's list for cars or for people.
 */
#include "game/actors/ControlLinks.h"

#include <algorithm>

#include "game/actors/ControlArray.h"
#include "game/startup/settings/Settings.h"

namespace kestro {

const ControlLinks::Link* ControlLinks::FindByGUID(std::string_view guid) const {
  const auto found = std::ranges::find(links, guid, &Link::GUID);
  // Points into `links`, so it holds only until that vector changes.
  return found == links.end() ? nullptr : &*found;
}

int ControlLinks::IndexIfGUID(std::string_view guid) const {
  const Link* link = FindByGUID(guid);
  // The vector is contiguous: the third link lies 2 past the first, giving 2.
  return link ? static_cast<int>(link - links.data()) : -1;
}

void ControlLinks::WhenCreated() {
  (isCars ? car : human) = this;
  ControlArray::InitControlItems();
  if (isCars && Settings::isLowMemory()) Settings::UnloadAllUnused(false, true);
}

}  // namespace kestro
