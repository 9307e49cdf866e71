/*
 * Lends copies of templates from one deque of items, found by a linear search on template and
 * `canUse`. `Get` hands out a free item or clones a new one; the caller gives it back through
 * `ReturnToCach`, or through `ReturnToCach_WaitPartiles` when its particles should fade in sight.
 * The code here only appends items, which keeps references to them valid.
 */
#include "game/core/pools/CachObj.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/pools/PoolHolder.h"

namespace kestro {

namespace {

void MoveUnderPool(SceneObject& copy) {
  SceneObject& pool = CachObj::me().Object();
  if (copy.Parent() != &pool) copy.SetParent(&pool);
}

}  // namespace

// `partiles` is empty until the copy is first returned to fade out, so one given back by
// `ReturnToCach` alone is free at once.
bool CachObj::Item::canUse() const {
  const auto has_particles = [](const Ref<ParticleSystem>& system) { return system && system->LiveCount() > 0; };
  return obj && !isUsed && std::ranges::none_of(partiles, has_particles);
}

void CachObj::Item::SetActive(bool needSimParticles) {
  isUsed = true;
  obj->SetActive(true);
  // A copy that was left to fade out was never switched off, so its loops did not start again by themselves.
  for (const Ref<AudioSource>& sound : obj->GetAllBelow<AudioSource>()) {
    if (sound->play_when_enabled && !sound->IsPlaying()) sound->Play();
  }
  for (const Ref<ParticleSystem>& system : partiles) {
    system->emitting = true;
    if (needSimParticles) system->Restart();
  }
}

void CachObj::Item::ReturnToCach() {
  isUsed = false;
  if (!obj) return;
  obj->SetActive(false);
  MoveUnderPool(*obj);
}

void CachObj::Item::ReturnToCach_WaitPartiles() {
  isUsed = false;
  if (!obj) return;
  if (partiles.empty()) partiles = obj->GetAllBelow<ParticleSystem>();
  for (const Ref<ParticleSystem>& system : partiles) system->emitting = false;
  for (const Ref<AudioSource>& sound : obj->GetAllBelow<AudioSource>()) {
    if (sound->loop) sound->Stop();  // What goes out falls silent, though its last smoke still drifts.
  }
  MoveUnderPool(*obj);
}

CachObj& CachObj::me() { return FindOrCreatePool<CachObj>("CachObj"); }

CachObj::Item& CachObj::Get(const SceneObject& of, bool auto_enable) {
  CachObj& pool = me();
  for (Item& item : pool.items) {
    if (item.fromObject != &of || !item.canUse()) continue;
    if (auto_enable) item.SetActive(false);
    return item;
  }
  // A new item starts with `isUsed` set, so it is taken even when `auto_enable` is false.
  return pool.items.emplace_back(Item{of, of.Clone(&pool.Object())});
}

CachObj::Item& CachObj::Get(Vec3 pos, Quat rot, const SceneObject& go) {
  Item& item = Get(go);
  item.obj->SetPose(pos, rot);
  return item;
}

CachObj::Item& CachObj::ReturnToCach(SceneObject& obj, const SceneObject& of) {
  for (Item& item : me().items) {
    // A second item for the same object would let it be lent twice, so the existing item is
    // returned with its state unchanged.
    if (item.obj != &obj) continue;
    LogError("Already exists in CachObj {}", obj.Name());
    return item;
  }
  Item& item = me().items.emplace_back(Item{of, obj});
  item.ReturnToCach();
  return item;
}

}  // namespace kestro
