/*
 * Gets the template of one object type and turns it into objects for the instances. isReady is
 * polled until the load has finished, SetLoadedObject then prepares what copies are made from, and
 * TryGetOne places a pooled or a new object, which ToCach later puts back to sleep. The spares
 * stay below the type's own parent object, and TrimPool thins them out according to how many lay
 * idle.
 */
#include "game/world/map/MapProObjInfo.h"

#include "engine/assets/Assets.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/BinaryReader.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Consts.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/startup/settings/Quality.h"
#include "game/weapons/props/CollisionParticles.h"
#include "game/weapons/props/Destruction.h"
#include "game/world/Initializer.h"
#include "game/world/decals/Decal.h"
#include "game/world/decals/DecalData.h"
#include "game/world/distance/Distance.h"
#include "game/world/distance/DistanceView.h"
#include "game/world/environment/TreeMatFix.h"
#include "game/world/map/MapProLoader.h"
#include "game/world/packages/DownloadAssetBundle.h"
#include "game/world/packages/LinkResource.h"

namespace kestro {
namespace {

// Null when the holder is missing, has no link, or links to something other than a scene object;
// the type then ends up loaded but without a template.
SceneObject* TemplateIn(const SceneObject* holder) {
  const LinkResource* link = holder ? holder->Get<LinkResource>().Get() : nullptr;
  const auto* resource = link ? std::get_if<Ref<SceneObject>>(&link->resource) : nullptr;
  return resource ? resource->Get() : nullptr;
}

}  // namespace

Ref<MapProData> MapProObjInfo::GetData(const SceneObject& object) { return object.Get<MapProData>(); }

void MapProObjInfo::LoadBinary(BinaryReader& reader) {
  constexpr int kFirstVersionWithServerFlag = 14;
  objGUID = reader.ReadString();
  isDecal = reader.Read<bool>();
  // A file of version 13 has no such byte. Reading one there would shift everything after it, so
  // the flag keeps its default.
  if (MapPro::curLoadingVersion >= kFirstVersionWithServerFlag) needLoadOnServer = reader.Read<bool>();
  for (float& face : dists) {
    face = reader.Read<float>();
    if (!std::isfinite(face)) throw std::runtime_error(Format("a face of the type \"{}\" is not finite", objGUID));
  }
}

// ---- The template

bool MapProObjInfo::isReady() {
  if (isLoaded) return true;
  // The call that starts the load reports false in any case. Later calls poll loadAsync, which
  // stays empty for a bundle; there the callback sets isLoaded.
  if (!std::exchange(startLoad, true)) {
    StartLoad();
    return false;
  }
  if (loadAsync && loadAsync->IsDone()) SetLoadedObject(TemplateIn(loadAsync->GetTemplate()));
  return isLoaded;
}

void MapProObjInfo::StartLoad() {
  if (MapPro::existsObjFolder) {
    loadAsync = assets::RequestTemplate("Objects/" + objGUID, Consts::LoadingPriority::MapProObject);
    return;
  }
  // The answer may come after the map has dropped this type. The weak pointer then no longer
  // locks, and the answer is ignored.
  DownloadAssetBundle::DownloadByGUID(objGUID, [self = weak_from_this()](const Bundle* bundle) {
    if (const auto type = self.lock()) type->ObjLoadedCallBack(*bundle);
  });
}

void MapProObjInfo::ObjLoadedCallBack(const Bundle& bundle) {
  if (!bundle.mainAsset) LogWarning("Bundle mainAsset for objGUID is null: {}", objGUID);
  SetLoadedObject(bundle.mainAsset);
}

void MapProObjInfo::SetLoadedObject(SceneObject* file) {
  // Set even for a null file, so that isReady stops asking and isFailObj can tell a failed load
  // from one that is still running.
  isLoaded = true;
  loadAsync.reset();
  obj = copyFrom = file;
  if (!file) return;

  // Copies come out asleep, and wake only once they stand at their place.
  file->SetActive(false);
  if (NetManager::isServer()) {
    StripForServer();
  } else if (file->Get<Destruction>()) {
    ShareBrokenVersion();
  }
  decalData = obj->Get<DecalData>();
  // The template has the last word here and replaces the flag read from the map file.
  isDecal = static_cast<bool>(decalData);
  isMovable = static_cast<bool>(obj->GetBelow<RigidBody>());
  quality = obj->Get<Quality>();
}

template <class... Kinds>
void MapProObjInfo::DeleteAllByType() {
  for (const Ref<Component>& component : obj->GetAll<Component>()) {
    if ((component.As<Kinds>() || ...)) component->DestroyNow();
  }
}

void MapProObjInfo::StripForServer() {
  obj = obj->Clone(&InitSetParent());
  DeleteAllByType<Distance, DistanceView, LodGroup, MeshRenderer, Quality, TreeMatFix, CollisionParticles>();
}

// The pieces are only needed when a prop breaks, so instances do without a set of their own.
void MapProObjInfo::ShareBrokenVersion() {
  // The clone may have brought its own copy of the pieces. It is pointed at the template's pieces
  // and its copy is destroyed. If both references already name the same object, that object has to
  // stay, since the instances share it.
  const Ref<SceneObject> shared_pieces = obj->Get<Destruction>()->DestroedObject;
  copyFrom = obj->Clone(&InitSetParent());
  const Ref<SceneObject> own_pieces = std::exchange(copyFrom->Get<Destruction>()->DestroedObject, shared_pieces);
  if (own_pieces != shared_pieces) own_pieces->DestroyNow();
}

SceneObject& MapProObjInfo::InitSetParent() {
  // Made on first use below the loader's object, so MapProLoader::Unload destroys it along with
  // everything under it.
  if (!setParent) setParent = MapProLoader::curTr->AddChild(obj->Name());
  return *setParent;
}

// ---- The pool

void MapProObjInfo::TryGetOne(Items_By_GUID::Item& it, bool isIgnoreTime) {
  if (!isLoaded || !(Initializer::isHaveTime || isIgnoreTime)) return;
  const nTime::WorkWatch watch;
  std::unique_ptr<Obj> record = TakeFromPool();
  if (!record) record = CreateObj();
  // Counted even for a record without an object, which a type without a template yields. ToCach
  // lowers the count before it looks at the object, so the two stay paired.
  ++MapProLoader::me->Used_Count;
  if (record->go) InitIt(it, *record);
  it.created = std::move(record);
  Initializer::AddTime(watch.Ms());
}

// A prop may have been destroyed in the very frame in which it came back.
std::unique_ptr<MapObject> MapProObjInfo::TakeFromPool() {
  std::unique_ptr<Obj> record = cached.GetOne();
  while (record && !record->go) record = cached.GetOne();
  fewestSpares = std::min(fewestSpares, cached.Count());
  return record;
}

std::unique_ptr<MapObject> MapProObjInfo::CreateObj() {
  ++MapProLoader::me->Instance_Count;
  ++localCreateCount;
  auto record = std::make_unique<Obj>();
  // A decal type is not cloned: each object is built around the shared decalData, and sleeps like
  // a clone until InitIt wakes it.
  if (decalData) {
    record->go = InitSetParent().AddChild("Decal");
    record->go->SetActive(false);
    record->go->Add<Decal>().data = decalData;
  } else if (copyFrom) {
    record->go = copyFrom->Clone(&InitSetParent());
  }
  if (record->go) record->InitData();
  return record;
}

// Waking comes last, so that the object does not appear at its former place or with its former
// data. A record that fails to load is logged, and the object is still shown.
void MapProObjInfo::InitIt(const Items_By_GUID::Item& it, const Obj& ctr) {
  ctr.go->SetLocalPose(it.pos, Quat::FromEuler(it.rot));
  ctr.go->SetLocalScale(it.scale);
  if (ctr.data && !it.dataBytes.empty()) {
    try {
      ctr.data->LoadIt(it.dataBytes);
    } catch (const std::exception& error) {
      LogError("Fail to load binary data, name:{} {}", ctr.go->Name(), error.what());
    }
  }
  // A pooled body may still have the speed of its previous use.
  if (ctr.rb) {
    ctr.rb->SetVelocity({});
    ctr.rb->SetAngularVelocity({});
  }
  ctr.go->SetActive(true);
}

void MapProObjInfo::ToCach(std::unique_ptr<Obj> created) {
  --MapProLoader::me->Used_Count;
  if (!created->go) return;
  created->go->SetActive(false);
  cached.ToCache(std::move(created));
}

int MapProObjInfo::RemoveCache() {
  const int count = cached.Count();
  for (const auto& record : cached) record->Unload();
  cached.ResetToZero();
  fewestSpares = 0;
  return count;
}

// With 10 spares of which 7 were never needed, 3 are destroyed and 7 stay. If the next period
// needs none of them, 3 more go, which leaves the 4 that are kept.
void MapProObjInfo::TrimPool() {
  constexpr int kSparesKept = 4;
  for (int surplus = fewestSpares - kSparesKept; surplus > 0 && cached.Count() > 0; --surplus) {
    cached.GetOne()->Unload();
  }
  fewestSpares = cached.Count();
}

}  // namespace kestro
