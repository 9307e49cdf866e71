/*
 * Streams placed instances in and out as their cell is entered and they come into view. An
 * instance starts with its own worker, whose verdict puts it into the cell's needToCreate queue;
 * UpdateLoading() then asks the type for an object, and SetCreated() passes the watching on to
 * that object's worker. Going out of view, leaving the cell or failing the density setting all
 * lead to eventVisibleChanged(false), which gives the object back or withdraws the request.
 */
#include "game/world/map/Items_By_GUID.h"

#include "engine/platform/BinaryReader.h"
#include "engine/scene/SceneObject.h"
#include "game/core/components/OffsetManager.h"
#include "game/core/saving/hBinaryWriter.h"
#include "game/net/NetManager.h"
#include "game/net/NetManagerTools.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/Quality.h"
#include "game/world/decals/Decal.h"
#include "game/world/distance/Distance.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/map/MapPro.h"
#include "game/world/map/MapProObjInfo.h"
#include "game/world/map/MapProXZ.h"

namespace kestro {
namespace {

bool KeepsDataRecords() {
  if (Platform::isOS() && Settings::isLowMemory()) return false;
  return !NetManager::isServer() && !NetManagerTools::isCommandLineArgHaveServerStr();
}

Vec3 ReadFiniteVector(BinaryReader& reader) {
  const Vec3 vector = hBinaryWriter::Vec3(reader);
  if (!vector.IsFinite()) throw std::runtime_error("an instance's pose is not finite");
  return vector;
}

/// The worker that watches a placed object, if the object brings one.
DistanceWorker* WorkerOf(const MapObject& record) { return record.distance ? record.distance->worker.get() : nullptr; }

}  // namespace

// ---- The group

void Items_By_GUID::LoadBinary(BinaryReader& reader, MapPro& map) {
  // The least an instance takes is 9 * 4 + 2 = 38 bytes: its pose, and an empty record with the
  // older, shorter length field.
  constexpr size_t kShortestInstance = 9 * sizeof(float) + sizeof(uint16_t);
  objGUID = reader.ReadString();
  // With false the lookup creates a missing type instead of returning null, so Type() can
  // dereference objInfo.
  objInfo = map.objInfoByGUID(objGUID, false);
  items = std::vector<Item>(reader.ReadCount(kShortestInstance));
  const bool keep_data = KeepsDataRecords();
  for (Item& item : items) {
    item.parent = this;
    item.LoadBinary(reader, keep_data);
  }
}

void Items_By_GUID::SetCamIntersect(bool entered) {
  for (Item& item : items) entered ? item.Enable() : item.Disable();
}

void Items_By_GUID::Unload() {
  for (Item& item : items) item.Unload();
  items.clear();
}

// ---- An instance

void Items_By_GUID::Item::LoadBinary(BinaryReader& reader, bool keep_data) {
  constexpr int kFirstVersionWithLongRecords = 13;
  pos = ReadFiniteVector(reader);
  scale = ReadFiniteVector(reader);
  rot = ReadFiniteVector(reader);
  const int length =
      MapPro::curLoadingVersion < kFirstVersionWithLongRecords ? reader.Read<uint16_t>() : reader.Read<int32_t>();
  if (length <= 0) return;
  const std::span<const uint8_t> record = reader.ReadBytes(length);
  // The bytes are consumed before this check, so the reader stands at the next instance even when
  // the record is dropped.
  if (!keep_data) return;
  dataBytes.assign(record.begin(), record.end());
  if (Type().isDecal) viewLine = Decal::GetViewLinesFromData(dataBytes);
}

void Items_By_GUID::Item::Enable() {
  if (std::exchange(isEnabled, true)) return;
  InitCurDencity();
  // Until the type is ready its density is unknown and view_by_dencity keeps its default of true.
  // The instance is then watched provisionally, and UpdateLoading() settles the density before it
  // asks for an object.
  if (!view_by_dencity) return;
  if (NetManager::isServer()) return eventVisibleChanged(Type().needLoadOnServer);
  if (!worker)
    worker = std::make_shared<DistanceWorker>(Type().dists, [this](bool seen) { eventVisibleChanged(seen); });
  SetWorkerPosRotScale();
  worker->SetDistanceWokrerEnable(true);
}

void Items_By_GUID::Item::Disable() {
  if (!std::exchange(isEnabled, false)) return;
  if (worker) worker->SetDistanceWokrerEnable(false);
  eventVisibleChanged(false);
}

void Items_By_GUID::Item::eventVisibleChanged(bool visible) {
  // The job's verdict comes a frame late: the instance may have stopped being watched meanwhile.
  visible = visible && isEnabled && view_by_dencity;
  if (std::exchange(isVisible, visible) == visible) return;
  if (visible) {
    parent->parentXZ->needToCreate.Add(this);
  } else if (created) {
    CreatedMoveToCache();
  } else {
    parent->parentXZ->needToCreate.Remove(this);
  }
}

void Items_By_GUID::Item::UpdateLoading() {
  if (!isVisible) LogError("Item.isVisible must be true, but if not");
  if (created) return LogError("Item.created != null - ie Its created, but we try to load it, from needToCreate list");
  if (Type().isReady()) {
    InitCurDencity();
    if (!view_by_dencity) return;
    Type().TryGetOne(*this, false);
    if (created) return SetCreated();
  }
  // An instance still waiting for its object holds back the ramp in MapPro::AdvanceRamp for this
  // pass.
  MapPro::allLoadedByPercent = false;
}

void Items_By_GUID::Item::SetCreated() {
  // An object without a worker leaves the instance's own one watching. Otherwise the two are
  // linked and the own one pauses; CreatedMoveToCache() cuts the link, or a pooled object would
  // stay tied to this instance.
  if (DistanceWorker* successor = WorkerOf(*created); successor && worker) {
    successor->UpTr();
    successor->eventVisibleSecond = worker;
    successor->isMovable = Type().isMovable;
    worker->SetDistanceWokrerEnable(false);
  }
  parent->parentXZ->needToCreate.Remove(this);
  if (MapPro::loggerLevel >= mLogger::Level::Full) {
    LogInfo("MapProXZ_Items.SetCreated, created: {}", created->go ? created->go->Name() : "");
  }
}

void Items_By_GUID::Item::CreatedMoveToCache() {
  if (DistanceWorker* successor = WorkerOf(*created)) successor->eventVisibleSecond.reset();
  Type().ToCach(std::move(created));
  if (!worker) return;
  SetWorkerPosRotScale();
  // Disable() clears isEnabled before it gets here, so watching resumes only when the object went
  // out of view while its cell is still entered.
  if (isEnabled) worker->SetDistanceWokrerEnable(true);
}

void Items_By_GUID::Item::InitCurDencity() {
  if (curDencity != not_inited_dencity || !Type().isReady()) return;
  curDencity = Type().quality ? Type().quality->GenerateVal() : -1;
  UpdateObjectsDencity();
}

void Items_By_GUID::Item::UpdateObjectsDencity() {
  if (curDencity == not_inited_dencity || !Type().quality) return;
  const bool allowed = Quality::CanUseIt(curDencity);
  // A changed verdict restarts the instance: when it is now refused, Disable() takes its object
  // away and Enable() stops at the density check; when allowed, Enable() begins to watch. Outside
  // an entered cell only the flag is stored.
  if (std::exchange(view_by_dencity, allowed) == allowed || !isEnabled) return;
  Disable();
  Enable();
}

void Items_By_GUID::Item::SetWorkerPosRotScale() {
  if (worker) worker->SetData(pos + OffsetManager::globalToLocalAdd, Quat::FromEuler(rot), scale, viewLine);
}

void Items_By_GUID::Item::Unload() {
  // The worker is shared and its callback points at this item, so it is stopped and reset before
  // the fields are wiped.
  if (worker) {
    worker->SetDistanceWokrerEnable(false);
    worker->Reset();
  }
  *this = {};
}

}  // namespace kestro
