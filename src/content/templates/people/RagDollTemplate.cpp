#include "content/templates/people/RagDollTemplate.h"

#include <span>
#include <vector>

#include "content/bake/people/People.h"
#include "content/bake/people/Skeleton.h"
#include "engine/assets/Model.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Format.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "game/character/ragdoll/RagDoll.h"
#include "game/character/ragdoll/RagDoll_Bone.h"
#include "game/core/physics/Layers.h"

namespace kestro {

namespace {

using enum HumanBone;

/// One rigid piece of the body. The limits are degrees from the rest pose: +x swings a hanging limb backwards and bends
/// the back forwards, y twists, and +z lifts a limb to the right.
struct Piece {
  HumanBone bone;
  HumanBone parent;
  float mass;  ///< kg.
  Vec3 low, high;
  Vec3 box;         ///< The size of a box, which does not roll; without one the piece is a capsule.
  float box_y = 0;  ///< Its middle, from the joint (m)...
  float box_z = 0;  ///< ...up and forwards.
};

constexpr Vec3 kFootSize{0.1f, skeleton::kAnkleY, skeleton::kToeZ - skeleton::kHeelZ};
constexpr float kFootMiddle = (skeleton::kToeZ + skeleton::kHeelZ) / 2;

/// The middle and the right side, parents first. No limb may lie straight along the body, or he would fall like a
/// plank.
constexpr Piece kPieces[] = {
    {kHips, kHips, 14, {}, {}, {0.28f, 0.3f, 0.21f}, 0.06f},
    {kChest, kHips, 16, {-20, -25, -20}, {45, 25, 20}, {0.28f, 0.27f, 0.23f}, 0.135f},
    {kHead, kChest, 6, {-35, -45, -25}, {45, 45, 25}},
    {kRightUpperLeg, kHips, 8, {-100, -25, 2}, {20, 25, 40}},
    {kRightLowerLeg, kRightUpperLeg, 5, {8, 0, 0}, {125, 0, 0}},
    // From heel to toes, so that lying on his front he rests on his insteps and not on toes dug into the ground.
    {kRightFoot, kRightLowerLeg, 1.2f, {-25, -10, -10}, {75, 10, 10}, kFootSize, -skeleton::kAnkleY / 2, kFootMiddle},
    {kRightUpperArm, kChest, 3, {-140, -50, 14}, {50, 50, 110}},
    {kRightLowerArm, kRightUpperArm, 3, {-130, 0, 0}, {-12, 0, 0}},
};

Piece Mirrored(Piece piece) {
  const auto opposite = [](HumanBone bone) { return static_cast<HumanBone>(kHumanBones[bone].opposite); };
  return {opposite(piece.bone),
          opposite(piece.parent),
          piece.mass,
          {piece.low.x, -piece.high.y, -piece.high.z},
          {piece.high.x, -piece.low.y, -piece.low.z},
          piece.box,
          piece.box_y,
          piece.box_z};
}

/// How far a round piece reaches from its joint along its bone, down for a limb and up for the head (m).
float Reach(const Piece& piece) {
  const skeleton::BoneShape& shape = skeleton::kShapes[piece.bone];
  // The last piece of a limb takes in the hand or the foot.
  const bool is_end = kHumanBones[piece.parent].opposite != static_cast<int>(piece.parent) || piece.bone == kHead;
  const float reach = shape.end.y - shape.joint.y;
  return reach + Sign(reach) * (is_end ? 0.09f : 0);
}

Collider& AddShape(SceneObject& object, const Piece& piece) {
  if (piece.box != Vec3::kZero) return object.Add<BoxCollider>(piece.box, Vec3{0, piece.box_y, piece.box_z});
  const float reach = Reach(piece);
  return object.Add<CapsuleCollider>(skeleton::kShapes[piece.bone].radius, std::abs(reach), Vec3::kUp * (reach / 2));
}

RagDoll_Bone& AddPiece(SceneObject& root, const Piece& piece, RagDoll_Bone* parent) {
  static const auto kClothes =
      std::make_shared<const SurfaceMaterial>(SurfaceMaterial{.name = "Ragdoll", .friction = 0.9f});
  const Vec3 joint = skeleton::kShapes[piece.bone].joint;
  SceneObject& object = root.AddChild(std::string(kHumanBones[piece.bone].name), joint);
  RagDoll_Bone& bone = object.Add<RagDoll_Bone>();
  bone.boneType = piece.bone;
  // A thin limb's true inertia about its length would let the solver spin it wildly.
  bone.body = object.Add<RigidBody>(RigidBody::Properties{
      .mass = piece.mass, .drag = 0.1f, .angular_drag = 2.5f, .inertia = Vec3::kOne * (piece.mass * 0.025f)});
  AddShape(object, piece).SetSurface(kClothes);
  if (!parent) return bone;
  bone.offset_in_parent = parent->Object().PointToLocal(joint);
  parent->childs.emplace_back(bone);
  object.Add<Joint>().Connect(*parent->body, {piece.low, piece.high});
  return bone;
}

/// Upright through the middle of `box`, from its bottom to its top, and as wide as the points lie from its axis: as
/// the box that a capsule takes as its girth. Its rounded ends leave out the corners of a jaw or a fringe: to hold them
/// it would have to be so wide that the head lay well off the ground.
Bounds CapsuleAround(std::span<const Vec3> points, const Bounds& box) {
  const Vec3 middle = box.Center();
  float radius = 0;
  for (const Vec3 point : points) radius = Max(radius, (point - middle).XZ().Length());
  return Bounds::Around(middle, {2 * radius, Max(box.Size().y, 2 * radius), 2 * radius});
}

}  // namespace

PerBone<Bounds> BodyGirth(const Model& model) {
  constexpr float kGive = 0.005f;  // Of the clothes, under the weight (m).
  PerBone<Bounds> girth;
  girth.fill(Bounds::Empty());
  const Model::Node& body = model.RequireNode(bake::kNearMesh);
  const auto joint_of = [&](HumanBone bone) {
    const auto joint =
        std::ranges::find_if(body.joints, [&](int node) { return model.nodes[node].name == kHumanBones[bone].name; });
    if (joint == body.joints.end())
      throw std::runtime_error(Format("{} has no bone {}", model.path, kHumanBones[bone].name));
    return static_cast<int>(joint - body.joints.begin());
  };
  // The piece that carries each bone: its own, or that of the nearest bone above it that has one.
  PerBone<bool> has_piece{};
  for (const Piece& piece : kPieces) has_piece[piece.bone] = has_piece[Mirrored(piece).bone] = true;
  std::vector<HumanBone> carrier(body.joints.size(), kHips);
  for (size_t joint = 0; joint < body.joints.size(); ++joint) {
    const auto named = std::ranges::find(kHumanBones, model.nodes[body.joints[joint]].name, &HumanBoneInfo::name);
    int bone = named == std::end(kHumanBones) ? 0 : static_cast<int>(named - std::begin(kHumanBones));
    while (bone > 0 && !has_piece[bone]) bone = kHumanBones[bone].parent;
    carrier[joint] = static_cast<HumanBone>(bone);
  }
  const int belly = joint_of(kSpine);
  const MeshData& skin = body.mesh->Data();
  const auto fit = [&](const Piece& piece) {
    const int joint = joint_of(piece.bone);
    const bool trunk = piece.box != Vec3::kZero;
    const float low = piece.box_y - piece.box.y / 2, high = piece.box_y + piece.box.y / 2;
    std::vector<Vec3> flesh;
    for (size_t vertex = 0; vertex < skin.positions.size(); ++vertex) {
      const int bone = skin.bone_weights[vertex].bones[0];
      // What lies between the trunk's pieces goes to the one at its height; a limb's piece takes in the hand below it.
      if (trunk ? bone != joint && bone != belly : carrier[bone] != piece.bone) continue;
      const Vec3 local = body.bind_poses[joint].TransformPoint(skin.positions[vertex]);
      if (!trunk || (local.y >= low && local.y <= high)) flesh.push_back(local);
    }
    if (flesh.empty()) return;
    Bounds& around = girth[piece.bone];
    for (const Vec3 point : flesh) around.Include(point);
    const bool limb = kHumanBones[piece.bone].opposite != static_cast<int>(piece.bone);
    if (limb) {
      // From its joint to the far end of the bone or of the flesh, whichever lies further: the knee and the elbow are
      // filled by the pieces on both sides.
      around.max.y = Max(around.max.y, 0.f);
      around.min.y = Min(around.min.y, Reach(piece));
    }
    if (!trunk) around = CapsuleAround(flesh, around);
    around = around.Grown(-kGive);
  };
  // A foot keeps at least the sole and the toes of the template's box, and takes in a shoe's heel below it.
  const auto fit_foot = [&](const Piece& piece) {
    const int joint = joint_of(piece.bone);
    Bounds& around = girth[piece.bone];
    for (size_t vertex = 0; vertex < skin.positions.size(); ++vertex) {
      if (carrier[skin.bone_weights[vertex].bones[0]] != piece.bone) continue;
      around.Include(body.bind_poses[joint].TransformPoint(skin.positions[vertex]));
    }
    if (around.IsEmpty()) return;
    around = around.Grown(-kGive);
    around.Include(Bounds::Around({0, piece.box_y, piece.box_z}, piece.box));
  };
  for (const Piece& piece : kPieces) {
    const bool foot = piece.box != Vec3::kZero && kHumanBones[piece.bone].opposite != static_cast<int>(piece.bone);
    const auto fit_piece = [&](const Piece& each) { foot ? fit_foot(each) : fit(each); };
    fit_piece(piece);
    if (const Piece left = Mirrored(piece); left.bone != piece.bone) fit_piece(left);
  }
  return girth;
}

void BuildRagDoll(SceneObject& root) {
  root.SetActive(false);
  root.SetLayer(layers::kWheelsIgnore);  // Or the camera would take its own player for a wall.
  PerBone<RagDoll_Bone*> bones{};
  const auto add = [&](const Piece& piece) { bones[piece.bone] = &AddPiece(root, piece, bones[piece.parent]); };
  for (const Piece& piece : kPieces) {
    add(piece);
    if (const Piece left = Mirrored(piece); left.bone != piece.bone) add(left);
  }
  root.Add<RagDoll>().rootBodyParts = bones[kHips];
}

}  // namespace kestro
