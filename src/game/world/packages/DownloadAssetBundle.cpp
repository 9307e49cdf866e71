/*
 * Turns the XML dependency list into bundle records and answers requests for them through
 * callbacks. The map by identifier owns the records; the map by path, the queue and the dependency
 * lists only point into it, which holds because map nodes do not move. A request is answered at
 * once if its record is unknown, already has its main asset, or the scene's links have been
 * applied. Otherwise its callback waits in the record while the queue is advanced, both on request
 * and once a frame. With direct links nothing is queued, and initLinks answers whatever waits.
 */
#include "game/world/packages/DownloadAssetBundle.h"

#include <algorithm>

#include "engine/platform/Xml.h"
#include "game/core/time/nTime.h"
#include "game/world/environment/WeatherManager.h"
#include "game/world/packages/LinksToGUID.h"

namespace kestro {
namespace {

std::string AttributeOf(const XmlElement& element, std::string_view name) {
  const std::string* value = element.FindAttribute(name);
  return value ? *value : std::string();
}

/// A missing section is an empty one.
const XmlElement& Section(const XmlElement& parent, std::string_view name) {
  // Static, because a reference to it is returned. A lookup below a missing section thus finds
  // nothing instead of failing.
  static const XmlElement kEmpty("");
  const XmlElement* section = parent.FindChild(name);
  return section ? *section : kEmpty;
}

void AppendActors(const XmlElement& section, std::vector<ControlArray::ItemPtr>& actors) {
  for (const XmlElement& entry : section.Children()) {
    ControlArray::ControlItem& actor = *actors.emplace_back(std::make_shared<ControlArray::ControlItem>());
    actor.name = AttributeOf(entry, "name");
    actor.fileGUID = AttributeOf(entry, "GUID");
  }
}

}  // namespace

void DownloadAssetBundle::DownloadByGUID(std::string_view objGUID, const CallBackLoaded& loadedCallBack) {
  Download(me ? me->GetBundleByGUID(objGUID, true) : nullptr, loadedCallBack);
}

void DownloadAssetBundle::DownloadByPath(std::string_view pathInBundles, const CallBackLoaded& loadedCallBack) {
  Download(me ? me->GetBundleByName(pathInBundles) : nullptr, loadedCallBack);
}

void DownloadAssetBundle::Download(Bundle* b, const CallBackLoaded& loadedCallBack) {
  if (!b || b->mainAsset || useDirectLinksAndLinksLoaded) {
    // Lives on the stack, so a callback must not keep the pointer it gets for an unknown bundle.
    Bundle unknown;
    if (loadedCallBack) loadedCallBack(b ? b : &unknown);
    return;
  }
  if (loadedCallBack) b->loadDelegates.push_back(loadedCallBack);
  // The callback stays in the record until initLinks runs; queueing it would open a file.
  if (me->useDirectLinks) return;
  // A bundle that is still queued is not added again, so two early requests share one load and
  // raise the total by one.
  if (std::ranges::count(me->loading, b) == 0) {
    me->loading.push_back(b);
    ++me->total;
  }
  me->UpLoading();
}

Bundle* DownloadAssetBundle::GetBundleByGUID(std::string_view guid, bool canBeNull) {
  if (const auto found = bundles_by_guid.find(guid); found != bundles_by_guid.end()) return &found->second;
  if (canBeNull) return nullptr;
  Bundle& added = bundles_by_guid[std::string(guid)];
  added.fileGUID = guid;
  return &added;
}

Bundle* DownloadAssetBundle::GetBundleByName(std::string_view name) const {
  const auto found = bundles_by_name.find(name);
  return found == bundles_by_name.end() ? nullptr : found->second;
}

void DownloadAssetBundle::initLinks() {
  if (!LinksToGUID::me) return;
  // Set before any callback runs, so that a request made inside one is answered at once instead of
  // joining a list that is being emptied.
  useDirectLinksAndLinksLoaded = true;
  for (const LinksToGUID::Link& link : LinksToGUID::me->links) {
    if (Bundle* record = GetBundleByGUID(link.GUID, true)) record->SetObjFromLinks(link.file);
  }
  // Only now, since a callback may ask for another link. A request that the table cannot serve gets an empty record.
  for (auto& [guid, record] : bundles_by_guid) {
    if (useDirectLinks || record.wasInited) record.AnswerRequests();
  }
}

void DownloadAssetBundle::WhenCreated() {
  me = this;
  // The flag is static and would otherwise carry over from an earlier instance, answering requests
  // before this one has its links.
  useDirectLinksAndLinksLoaded = false;
  allTimeStart = nTime::Ms();
  if (depsFile.empty()) return;
  Guarded("Cannot read the dependency list", [&] {
    const XmlDocument list = XmlDocument::Parse(depsFile);
    if (list.Root() && list.Root()->Name() == "Root") ReadList(*list.Root());
  });
  ControlArray::InitControlItems();
  WeatherManager::InitBundles();
  // Serves a link table that was created before this object. One created later finds `me` and
  // calls initLinks itself.
  if (useDirectLinks) initLinks();
}

void DownloadAssetBundle::ReadList(const XmlElement& root) {
  const XmlElement& data = Section(root, "Data");
  AppendActors(Section(data, "Cars"), cars);
  AppendActors(Section(data, "Players"), players);
  for (const XmlElement& entry : Section(data, "RenderSettings").Children()) {
    // The items are not read yet, so this usually makes the record; the item with the same
    // identifier fills in its path later.
    renderSettings.push_back(GetBundleByGUID(AttributeOf(entry, "GUID"), false));
  }
  std::vector<const XmlElement*> registered;
  for (const XmlElement& item : Section(root, "Items").Children()) {
    if (RegisterItem(item)) registered.push_back(&item);
  }
  // Needs a second pass, since an item may name a dependency that stands further down the list.
  // Rejected items are left out, or their dependencies would land on the record that owns the
  // path.
  for (const XmlElement* item : registered) ReadDependencies(*item);
}

bool DownloadAssetBundle::RegisterItem(const XmlElement& item) {
  const std::string path = AttributeOf(item, "path");
  if (GetBundleByName(path)) {
    LogError("The dependency list gives the path \"{}\" to a second item", path);
    return false;
  }
  Bundle* record = GetBundleByGUID(AttributeOf(item, "GUID"), false);
  record->fname = path;
  bundles_by_name[path] = record;
  return true;
}

void DownloadAssetBundle::ReadDependencies(const XmlElement& item) {
  Bundle& record = *GetBundleByName(AttributeOf(item, "path"));
  for (const XmlElement& entry : item.Children()) {
    if (entry.Name() != "Dep") continue;
    const std::string path = AttributeOf(entry, "path");
    // Checking before each insertion keeps the graph free of cycles: if A already depends on B,
    // then B's entry for A is refused because A needs B. An item that names itself is refused too,
    // as a bundle needs itself.
    if (Bundle* dependency = GetBundleByName(path); !dependency) {
      LogError("The bundle \"{}\" depends on \"{}\", which the dependency list lacks", record.fname, path);
    } else if (dependency->Needs(record)) {
      LogError("The bundle \"{}\" depends on itself through \"{}\"", record.fname, path);
    } else {
      record.dependecies.push_back(dependency);
    }
  }
}

void DownloadAssetBundle::UpLoading() {
  // A callback run from the loop below can get back here through Download. The flag turns that
  // call away, so the queue is not walked or popped twice at once; the new bundle simply stays at
  // the back.
  if (loading.empty() || std::exchange(advancing_, true)) return;
  allTime = (nTime::Ms() - allTimeStart) / 1000;
  // Files are opened in queue order, and the walk stops at the first bundle whose opening is not
  // done.
  for (Bundle* record : loading) {
    if (!record->UpLoad()) break;
  }
  while (!loading.empty() && loading.front()->UpInit(false)) {
    // Download saw the bundle still queued and did not add it again, so popping it now would
    // strand the new request. It stays in front for the next pass.
    if (!loading.front()->loadDelegates.empty()) break;  // One of its callbacks has asked for it again.
    loading.pop_front();
  }
  advancing_ = false;
}

}  // namespace kestro
