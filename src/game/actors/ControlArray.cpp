/*
 * Recycles cars and humans through one pool per type, so that an actor out of play is switched off
 * and handed out again rather than destroyed and cloned anew. Templates are listed first, loaded
 * one at a time by `FrameStep`, and cloned on demand by `CreateFrom`. An actor then moves between
 * `used_items` and `free_items`, and its template's `instancesCount` covers both lists: freeing an
 * actor leaves the count alone, while destroying a free one here lowers it. Actors may also be
 * destroyed elsewhere, which leaves null entries, so `ForgetDestroyedActors` has to run before the
 * entries of `free_items` are dereferenced.
 */
#include "game/actors/ControlArray.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/actors/Control.h"
#include "game/actors/ControlLinks.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/TrafficItem.h"
#include "game/ai/TrafficSpawner.h"
#include "game/character/PlayerControl.h"
#include "game/core/Radurido.h"
#include "game/core/components/Created.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/math/mRandom.h"
#include "game/core/time/nTime.h"
#include "game/startup/settings/Settings.h"
#include "game/world/map/MapProLoader.h"
#include "game/world/packages/DownloadAssetBundle.h"

namespace kestro {

namespace {

/// The bundle list wins; the scene's links serve a pool that is still empty.
void FillPool(ControlArray* pool, const std::vector<ControlArray::ItemPtr>* downloadable, const ControlLinks* links) {
  // A pool that already has templates is left as it is, which makes it harmless to call this again
  // for both pools whenever one of them is created.
  if (!pool || !pool->controls.empty()) return;
  // Copies pointers, not items: the pool and the bundle list share each item's load state and
  // instance count.
  if (downloadable) pool->controls = *downloadable;
  if (pool->controls.empty() && links) {
    for (const ControlLinks::Link& link : links->links) {
      if (!link.file) continue;
      ControlArray::ControlItem& item = *pool->controls.emplace_back(std::make_shared<ControlArray::ControlItem>());
      item.name = link.name;
      item.fileGUID = link.GUID;
      item.control = link.file;
      // The linked template is there already, so the item must count neither as waiting for a load
      // nor as loading; otherwise `FrameStep` would request it or wait for it forever.
      item.isCanLoad = false;
      item.wasLoaded = true;
    }
  }
  for (const ControlArray::ItemPtr& item : pool->controls) item->parent = pool;
}

}  // namespace

// ---- Templates

void ControlArray::ControlItem::LoadControl() {
  // The exchange lets only the first call through, so a template is requested once, even if that
  // load brings nothing.
  if (!std::exchange(isCanLoad, false)) return;
  // The callback may run much later, so it holds a shared pointer that keeps the item alive until
  // then.
  DownloadAssetBundle::DownloadByGUID(fileGUID, [item = shared_from_this()](DownloadAssetBundle::Bundle* bundle) {
    item->control = bundle ? bundle->FindByType<Control>() : nullptr;
    // Set after a failed load too. Such an item keeps a null `control`, is passed over when
    // templates are chosen, and no longer holds up the loading of the others.
    item->wasLoaded = true;
    // The pause between loads counts from the end of a load, not from its request. The pool may be
    // gone by now, hence the check.
    if (item->parent) item->parent->lastControlLoaded = nTime::Ms();
  });
}

// Places nothing: both arguments are ignored, and the caller gets the actor wherever the pool left
// it, or null if there is none.
Ref<SceneObject> ControlArray::ControlItem::Spawn(Vec3, const std::array<uint8_t, 16>&) {
  const Ref<TrafficItem> actor = parent->GetOrCreateByName(name);
  return actor ? &actor->Object() : nullptr;
}

void ControlArray::ControlItem::UnSpawn(SceneObject& obj) { parent->ToFreeArr(obj); }

void ControlArray::InitControlItems() {
  const DownloadAssetBundle* bundles = DownloadAssetBundle::me;
  FillPool(byType(Type::Car), bundles ? &bundles->cars : nullptr, ControlLinks::car);
  FillPool(byType(Type::Human), bundles ? &bundles->players : nullptr, ControlLinks::human);
}

void ControlArray::WhenCreated() {
  // Registered before the lists are filled, because `InitControlItems` finds the pools through
  // `instances`. If the other pool does not exist yet, it is skipped now and filled by its own
  // creation.
  instances.at(static_cast<size_t>(type)) = this;
  InitControlItems();
}

void ControlArray::WhenDestroyed() { instances.at(static_cast<size_t>(type)) = nullptr; }

void ControlArray::FrameStep() {
  constexpr float kPauseBetweenLoadsMs = 1000;
  if (lastControlLoaded < 0 || nTime::Ms() - lastControlLoaded < kPauseBetweenLoadsMs) return;
  // An empty list leaves here, before the -1 below can be set, so a pool that is filled later
  // still gets its templates loaded.
  if (controls.empty() || !MapProLoader::canControlsLoad()) return;
  // One load at a time: an item counts as loading from its request until its callback.
  if (std::ranges::any_of(controls, &ControlItem::nowIsLoading)) return;
  // The search starts at a random template and wraps around, so the loading order differs between
  // runs. With 5 templates and a start of 3 it looks at 3, 4, 0, 1, 2.
  const size_t start = Random::Shared().RangeInt(0, nHelp::Size(controls));
  for (size_t i = 0; i < controls.size(); ++i) {
    if (ControlItem& item = *controls[(start + i) % controls.size()]; !item.wasLoaded) return item.LoadControl();
  }
  lastControlLoaded = -1;
}

ControlArray::ItemPtr ControlArray::GetReadyControl() const {
  const auto found = std::ranges::find_if(controls, [](const ItemPtr& item) { return !!item->control; });
  return found == controls.end() ? nullptr : *found;
}

ControlArray::ItemPtr ControlArray::GetByName(std::string_view name) const {
  const auto found = std::ranges::find(controls, name, &ControlItem::name);
  return found == controls.end() ? nullptr : *found;
}

ControlArray::ItemPtr ControlArray::GetRandomControl() const {
  return controls.empty() ? nullptr : Random::Shared().Pick(controls);
}

ControlArray::ItemPtr ControlArray::NextFromWalidFrom(const Control& c) const {
  const int count = nHelp::Size(controls);
  // Searches backwards for the template of `c` and ends at -1 if no name matches; the loop below
  // is then skipped and the least used template is taken.
  int own = count - 1;
  while (own >= 0 && controls[own]->name != c.Name()) --own;
  // Steps run from 1 to count - 1, so every template but that of `c` is tried once, beginning with
  // its neighbour.
  for (int step = 1; own >= 0 && step < count; ++step) {
    const ItemPtr& item = controls[(own + step) % count];
    if (const auto human = item->control.As<PlayerControl>(); human && !human->ignoreToBePlayer) return item;
  }
  const int least_used = GetBestIndexToCreate({});
  return least_used < 0 ? nullptr : controls[least_used];
}

int ControlArray::GetBestIndexToCreate(const Filter& filter) const {
  const int count = nHelp::Size(controls), start = mRandom::Range(0, count);
  int best = -1;
  // Steps 1 to count visit each index once from a random start. As only a strictly lower count
  // replaces the best, the first of equals wins, and the random start varies which one that is.
  for (int step = 1; step <= count; ++step) {
    const int index = (start + step) % count;
    const ControlItem& item = *controls[index];
    if (!item.control || (filter && !filter(*item.control))) continue;
    if (best < 0 || item.instancesCount < controls[best]->instancesCount) best = index;
  }
  return best;
}

// ---- Handing actors out

Ref<TrafficItem> ControlArray::GetOrCreate(const Filter& filter) {
  // For this long after the last creation, any accepted free actor will do, whatever its template.
  // Low memory triples the time, so new actors come more rarely.
  const float prefer_reuse_ms = Settings::isLowMemory() ? 15'000 : 5'000;
  if (nTime::GameThisFrame - lastTimeCreateNew < prefer_reuse_ms) {
    if (Ref<TrafficItem> reused = TakeFromFree(filter)) return reused;
  }
  // Every template gets an actor of its own; after that, variety comes from the free copy of the least used template,
  // and a new actor is made only when nothing free will do. Making one whenever the least used template has no free
  // copy would grow the pools by an actor every few seconds for as long as traffic runs, and never give memory back.
  const int index = GetBestIndexToCreate(filter);
  const bool never_made = index >= 0 && controls[index]->instancesCount == 0;
  if (!never_made) {
    if (Ref<TrafficItem> spare = TakeLeastUsedFree(filter)) return spare;
  }
  // `MakeRoom` comes last because it may destroy a free actor, which is pointless without a
  // template to clone.
  return index >= 0 && MakeRoom() ? CreateFrom(controls[index]) : nullptr;
}

int ControlArray::MostActors() const {
  if (mostBesideTraffic < 0) return -1;
  const Ref<TrafficSpawner> traffic = TrafficSpawner::GetByType(type);
  return mostBesideTraffic + (traffic ? traffic->useMaxCount() : 0);
}

bool ControlArray::MakeRoom() {
  ForgetDestroyedActors();
  const int most = MostActors();
  // Strictly less, since one more actor is about to be added. With 10 beside traffic and a traffic
  // maximum of 20, a pool of 29 may grow to 30; at 30 a free actor is destroyed first, and the
  // clone brings it back to 30.
  if (most < 0 || nHelp::Size(used_items) + nHelp::Size(free_items) < most) return true;
  if (free_items.empty()) return false;
  const auto copies = [](const Ref<TrafficItem>& item) { return item->control_arr_item->instancesCount; };
  // Giving up a copy of the most common template costs the least variety.
  const Ref<TrafficItem> spare = *std::ranges::max_element(free_items, {}, copies);
  nHelp::RemoveFast(free_items, spare);
  --spare->control_arr_item->instancesCount;
  spare->Object().Destroy();
  return true;
}

Ref<TrafficItem> ControlArray::GetOrCreateByName(std::string_view name) {
  return GetOrCreateBy(&ControlItem::name, name);
}

Ref<TrafficItem> ControlArray::GetOrCreateByGUID(std::string_view guid) {
  return GetOrCreateBy(&ControlItem::fileGUID, guid);
}

Ref<TrafficItem> ControlArray::GetOrCreateBy(std::string ControlItem::*key, std::string_view value) {
  ForgetDestroyedActors();
  for (int i = 0; i < nHelp::Size(free_items); ++i) {
    // Reads the chosen field, name or GUID, of the item's template. Returning at once matters, as
    // taking the actor out changes the list being walked.
    if (*free_items[i]->control_arr_item.*key == value) return GetBackFromFree(i);
  }
  const auto found = std::ranges::find(controls, value, key);
  // Does not ask `MakeRoom`, so a request for a particular template can take the pool past its
  // bound.
  return found == controls.end() ? nullptr : CreateFrom(*found);
}

Ref<TrafficItem> ControlArray::TakeFromFree(const Filter& filter) {
  ForgetDestroyedActors();
  const int count = nHelp::Size(free_items), start = mRandom::Range(0, count);
  for (int step = 1; step <= count; ++step) {
    const int index = (start + step) % count;
    if (!filter || filter(*free_items[index]->control)) return GetBackFromFree(index);
  }
  return {};
}

Ref<TrafficItem> ControlArray::TakeLeastUsedFree(const Filter& filter) {
  ForgetDestroyedActors();
  const int count = nHelp::Size(free_items), start = mRandom::Range(0, count);
  int best = -1;
  for (int step = 1; step <= count; ++step) {
    const int index = (start + step) % count;
    const TrafficItem& item = *free_items[index];
    if (filter && !filter(*item.control)) continue;
    if (best < 0 || item.control_arr_item->instancesCount < free_items[best]->control_arr_item->instancesCount)
      best = index;
  }
  return best < 0 ? nullptr : GetBackFromFree(best);
}

Ref<TrafficItem> ControlArray::CreateFrom(const ItemPtr& item) {
  lastTimeCreateNew = nTime::GameThisFrame;
  if (!item->control) return {};
  // Counted only once the template is known to be there, so a failed attempt does not make it look
  // used.
  ++item->instancesCount;
  ++createdCount;
  if (type != Type::Human && type != Type::Car) LogWarning("Unknow type: {}", EnumName(type));
  SceneObject* folder = type == Type::Human ? Created::me->Humans
                        : type == Type::Car ? Created::me->Cars
                                            : Ref(Object());
  const Ref<Control> actor = CloneWithObject(*item->control, folder);
  nHelp::ResetLocal(actor->Object());
  // Whole, as one taken back from the free ones is: a car would otherwise come at an actor's first 85, below what the
  // HUD offers to heal, and the offer would show in some cars and not in others.
  if (type == Type::Car) actor->FixIt(true);
  TrafficItem& traffic_item = actor->Object().Add<TrafficItem>();
  traffic_item.Init(type, *actor, item);
  return used_items.emplace_back(traffic_item);
}

Ref<TrafficItem> ControlArray::GetBackFromFree(int index) {
  const Ref<TrafficItem> item = used_items.emplace_back(free_items.at(index));
  nHelp::RemoveFast(free_items, index);
  // Repaired while the object is still switched off, so it does not come back into play with its
  // old damage.
  if (type == Type::Car) item->control->FixIt(true);
  item->Object().SetActive(true);
  item->SetEnabled(true);
  return item;
}

// ---- Taking them back

void ControlArray::ToFreeArr(SceneObject& obj) {
  const Ref<TrafficItem> item = obj.Get<TrafficItem>();
  item->SetEnabled(false);
  if (type != Type::Human) obj.SetActive(false);
  // Checked after the disabling, so an actor that has left `used_items` by now, or is freed twice,
  // is not listed as free a second time.
  if (!nHelp::isExists(used_items, item)) return;
  nHelp::RemoveFast(used_items, item);
  free_items.push_back(item);
}

void ControlArray::Used2Cache() {
  // Walks a copy, because disabling an actor may send it back to the pool and change `used_items`
  // meanwhile.
  for (const Ref<TrafficItem>& item : std::vector(used_items)) {
    if (item) item->SetEnabled(false);
  }
}

void ControlArray::AllBack2Cache() {
  for (const Type type : {Type::Car, Type::Human}) {
    if (byType(type)) byType(type)->Used2Cache();
  }
}

void ControlArray::RemoveCarsNear(Vec3 position, float radius) {
  for (const Ref<TrafficItem>& item : std::vector(byType(Type::Car)->used_items)) {
    if (!item || item->holdNotBackToCach) continue;
    // A car with a user at the wheel stays; one driven by any other controller, or by none, may
    // go.
    if (const auto driver = item->control->GetHandleInput(); driver && driver->isUser()) continue;
    if (DistanceBetween(item->control->body_pos, position) <= radius) item->MoveToCache();
  }
}

void ControlArray::RemoveAllCache() {
  ForgetDestroyedActors();
  for (const Ref<TrafficItem>& item : std::exchange(free_items, {})) {
    // Lowering the count to 0 makes the template count as never made, so `GetOrCreate` will clone
    // it again.
    --item->control_arr_item->instancesCount;
    item->Object().Destroy();
  }
}

void ControlArray::ForgetDestroyedActors() {
  std::erase(free_items, nullptr);
  std::erase(used_items, nullptr);
}

}  // namespace kestro
