/*
 * Sets the player on a grey slab and offers helpers that place blocks, actors and cars around him.
 * Positions are relative to `kYard`, so a test can count from zero. A test first calls
 * `EnterYard`, or `Boot` and then `GoToYard`; until then `player` is null and neither `Where` nor
 * `CarState` may be asked.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/ControlArray.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/TrafficItem.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/physics/Layers.h"
#include "game/vehicles/CarControl.h"
#include "harness/PlayTest.h"

namespace kestro {

/// The player on a bare yard out at sea, away from the city and its traffic, facing +z.
class YardTest : public PlayTest {
 protected:
  static constexpr Vec3 kYard{0, 0, 1600};

  void EnterYard(bool graphics = false) {
    Boot({.graphics = graphics, .scene = "Misc"});
    GoToYard();
  }

  /// After a `Boot` of one's own.
  void GoToYard() {
    // The slab is there before the player, who would otherwise have nothing to stand on. Its
    // centre is 1 m down and it is 2 m thick, so its top is at height 0.
    AddBlock({0, -1, 0}, {200, 2, 400});
    EnterStreet();
    player = InputControl::firstUser->currentPlayer();
    PutAt(*player, {});
    Run(1s);
  }

  static SceneObject& AddBlock(Vec3 center, Vec3 size) {
    SceneObject& block = SceneObject::Create("Block");
    block.SetLayer(layers::kStatic);
    block.SetPosition(kYard + center);
    // The collider and the cube mesh are left at their own size, and the object's scale stretches
    // both.
    block.SetLocalScale(size);
    block.Add<BoxCollider>();
    block.Add<MeshRenderer>(Mesh::Cube(), Material::Create("Lit", Color::kGrey));
    return block;
  }

  static void PutAt(Control& actor, Vec3 position, float yaw = 0) {
    actor.body->SetPose(kYard + position, Quat::FromEuler(0, yaw, 0));
    // An actor that was moving would otherwise keep its speed at the new place.
    actor.body->SetVelocity({});
    actor.UpBodyInfo();
  }

  /// The first actor of its pool, without a controller.
  static Control& Spawn(ControlArray::Type type, Vec3 position, float yaw = 0) {
    // The ready actor only supplies a name; the actor itself is then taken from the pool by that
    // name.
    ControlArray& pool = *ControlArray::byType(type);
    Control& actor = *pool.GetOrCreateByName(pool.GetReadyControl()->name)->control;
    PutAt(actor, position, yaw);
    return actor;
  }

  /// Set down on level ground at `position`.
  static CarControl& SpawnCar(std::string_view name, Vec3 position, float yaw = 0) {
    CarControl& car = *ControlArray::byType(ControlArray::Type::Car)->GetOrCreateByName(name)->control->ToCar();
    // A car's origin lies above its underside: with a `buttomY` of 0.7, a car for height 0 is
    // placed at 0.7.
    PutAt(car, position + Vec3::kUp * car.buttomY, yaw);
    return car;
  }

  Vec3 Where() const { return player->body_pos - kYard; }
  PlayerInCar::CarState CarState() const { return player->InCar->carState(); }

  Ref<PlayerControl> player;
};

}  // namespace kestro
