/*
 * Assembles a complete character on one root object. BuildHumanActor adds the PlayerControl first,
 * because the other parts are stored in it or point back to it. The physics body follows, then the
 * visible person, whose PersonView supplies the bones, IK and materials that the ragdoll, hit
 * spheres, IK and head are built from. Those four steps therefore have to stay after
 * AddPersonView.
 */
#include "content/templates/people/HumanActor.h"

#include "content/bake/people/Skeleton.h"
#include "content/templates/people/PersonView.h"
#include "content/templates/people/RagDollTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ik.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/actors/ControlLink.h"
#include "game/actors/ControlTriggers.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/hooks/PlyaerAnimEventsReciver.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/ik/PlyaerHoldIK.h"
#include "game/character/look/PlayerHead.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/character/ragdoll/PlayerRagDoll_Item.h"
#include "game/character/sound/PlayerSound.h"
#include "game/core/physics/Layers.h"
#include "game/weapons/shots/PlayerShotsBones.h"
#include "game/world/packages/MeshesLoader.h"

namespace kestro {

namespace {

/// Shots tell a character's body from others by a mass between 50 and 150 kg.
constexpr float kMass = 70;
constexpr float kHeight = 1.8f, kRadius = 0.3f;
/// How near other actors are noticed (m).
constexpr float kAwareness = 3;

void AddBody(PlayerControl& actor) {
  // Walls must not hold a capsule that is pressed against them.
  static const auto kSlippery = std::make_shared<const SurfaceMaterial>(
      SurfaceMaterial{.name = "Character", .friction = 0, .blend = SurfaceMaterial::Blend::kLower});
  SceneObject& body = actor.Object().AddChild("Body");
  // Rotation is locked because a free capsule would topple at the first push, and the body stays
  // awake even while the character stands still.
  actor.body =
      body.Add<RigidBody>(RigidBody::Properties{.mass = kMass, .rotation_locked = true, .sleeps_by_itself = false});
  // The centre is 0.9 m up, so the capsule's foot rests at the body's origin and its top is at 1.8
  // m.
  actor.body_collider = body.Add<CapsuleCollider>(kRadius, kHeight, Vec3::kUp * (kHeight / 2));
  actor.body_collider->SetSurface(kSlippery);
  actor.physics = body.Add<PlayerPhysics>();
  // Leads from the physics body back to its actor, which sits on the parent object.
  body.Add<ControlLink>().control = actor;

  // A child of its own, so that the sphere can be on the trigger layer while the solid capsule
  // keeps the body's layer.
  SceneObject& trigger = body.AddChild("Trigger", Vec3::kUp * (kHeight / 2));
  trigger.SetLayer(layers::kTriggers);
  trigger.Add<SphereCollider>(kAwareness).SetTrigger(true);
  actor.triggers = trigger.Add<ControlTriggers>();
  actor.triggers->Init(actor);
}

// Gives each body bone an item and links the items into a tree that follows the skeleton, with the
// hips as its root.
void AddRagDollItems(PlayerControl& actor, const PersonView& view) {
  const PerBone<Bounds> girth = BodyGirth(view.model);
  PerBone<PlayerRagDoll_Item*> items{};
  for (int bone = 0; bone < kBodyBoneCount; ++bone) {
    items[bone] = &view.bones[bone]->Add<PlayerRagDoll_Item>();
    items[bone]->player = actor;
    items[bone]->boneType = static_cast<HumanBone>(bone);
    items[bone]->girth = girth[bone];
    // Linking in the same pass needs every parent to have a lower index than its children, or
    // items[parent] would still be null here. A negative parent marks a bone that has none.
    if (const int parent = kHumanBones[bone].parent; parent >= 0) items[parent]->childs.emplace_back(items[bone]);
  }
  actor.ragdoll = actor.Object().Add<PlayerRagDoll>();
  actor.ragdoll->Hips = view.bones[HumanBone::kHips];
  actor.ragdoll->Head = view.bones[HumanBone::kHead];
  actor.ragdoll->rootBodyParts = items[HumanBone::kHips];
}

/// A row of spheres along the bone, close enough to leave no gap for a bullet.
PlayerShotsBones::Bone HitSpheres(HumanBone bone, const PersonView& view) {
  constexpr float kGenerosity = 1.25f;
  const skeleton::BoneShape& shape = skeleton::kShapes[bone];
  const Vec3 span = shape.end - shape.joint;
  PlayerShotsBones::Bone spheres{.radius = shape.radius * kGenerosity, .tr = view.bones[bone], .bone = bone};
  // Rounding up keeps the spacing within one radius, so neighbours overlap. A bone 0.45 long with
  // a shape radius of 0.08 gets spheres of 0.1, and 4.5 becomes 5 of them, centred at 10, 30, 50,
  // 70 and 90% of its length. A bone of no length would get none.
  const int count = CeilToInt(span.Length() / spheres.radius);
  for (int i = 0; i < count; ++i) spheres.offsets.push_back(span * ((i + 0.5f) / count));
  return spheres;
}

void AddHitSpheres(PlayerControl& actor, const PersonView& view) {
  using enum HumanBone;
  actor.ShotBones = actor.Object().Add<PlayerShotsBones>();
  actor.ShotBones->playerControl = actor;
  // The first bone that is met counts, so the vital ones come first.
  for (const HumanBone bone :
       {kHead, kChest, kSpine, kHips, kNeck, kLeftUpperLeg, kRightUpperLeg, kLeftUpperArm, kRightUpperArm,
        kLeftLowerLeg, kRightLowerLeg, kLeftLowerArm, kRightLowerArm, kLeftHand, kRightHand, kLeftFoot, kRightFoot}) {
    // The spheres reach past the ends of their bone, so those of joined bones can overlap; a shot
    // that meets both head and neck counts for the head, which is pushed first.
    actor.ShotBones->bones.push_back(HitSpheres(bone, view));
  }
}

void AddIk(PlayerControl& actor, const PersonView& view) {
  actor.ik = view.body_ik;
  actor.player_ik = actor.Object().Add<PlayerIK>();
  // Has to run before the hand poses are set, as they are written through ik_hand_left and
  // ik_hand_right, which must exist by then.
  actor.player_ik->Init(actor);
  actor.player_ik->Aim = view.aim_ik;
  actor.player_ik->ik_hand_left->handPoser = view.left_hand_pose;
  actor.player_ik->ik_hand_right->handPoser = view.right_hand_pose;
}

void AddHead(PlayerControl& actor, const PersonView& view) {
  constexpr Vec3 kEyes{0, 0.1f, 0.08f};
  actor.Object().Add<PlayerHead>().HideMaterials = {view.head_material};
  // Hangs from the head bone and so moves with it, 10 cm up and 8 cm forward of the joint. It
  // starts disabled, or every character built would bring another active camera into the scene.
  view.bones[HumanBone::kHead]->AddChild("Cam_FirstPerson", kEyes).Add<Camera>().SetEnabled(false);
}

}  // namespace

void BuildHumanActor(SceneObject& root, const PersonInfo& person) {
  constexpr float kMoveValuePerSpeed = 0.72f;  // A move value of 1 is a walk at 1.39 m/s.
  PlayerControl& actor = root.Add<PlayerControl>();
  actor.view = {.isMan = person.is_man,
                .Suit = person.wears_suit,
                .Worker = person.is_worker,
                .Vitality = person.toughness,
                .nikName = std::string(person.nickname)};
  actor.mul = kMoveValuePerSpeed;
  AddBody(actor);

  // This bundle lives only as long as the function, so whatever the actor needs later is stored in
  // its own fields.
  const PersonView view = AddPersonView(root, person.name);
  actor.tr_view = view.object;
  actor.animator = view.animator;
  // Fetched, not added: AddPersonView has to have put the loader on the view's object already,
  // unlike the event receiver, which is added next.
  actor.meshes_loader = view.object.Get<MeshesLoader>();
  actor.anims = view.object.Add<PlyaerAnimEventsReciver>();
  actor.anims->InitInEditor();
  actor.enterTo = root.Add<PlayerEnterTo>();
  actor.InCar = root.Add<PlayerInCar>();
  actor.InCar->player = actor;
  actor.sound = root.Add<PlayerSound>();
  AddRagDollItems(actor, view);
  AddHitSpheres(actor, view);
  AddIk(actor, view);
  AddHead(actor, view);
}

}  // namespace kestro
