/*
 * Builds a person's body as a skinned mesh out of tubes, each described by a stack of rings from
 * bottom to top. A part starts from fixed measurements, is adapted to the build in Look, gets its
 * clothes from Clothe and Pad, and is then turned into a mesh and bound to bones by the position
 * of its points. Arms, hands, legs and shoes are modelled for the right side only, and MakeBody
 * puts them on both sides. Cut supplies the heights where the clothes end, which the paint uses as
 * well, so mesh and texture agree.
 */
#include "content/bake/people/Body.h"

#include <algorithm>

#include "content/bake/people/Skeleton.h"

namespace kestro::bake {
namespace {

using enum HumanBone;
using namespace skeleton;
using Rings = std::vector<Ring>;

// Names the last value of a Ring in the tables below. Clothe never drops a ring marked like this,
// however close to an edge it lies.
constexpr bool kFar = true;
/// How much wider the chest of the broadest build is (share).
constexpr float kBroadening = 0.07f;
constexpr float kCreaseDegrees = 75;

// Height and centre stay as they are. A negative amount makes the ring thinner, as for women's
// legs.
void Pad(Ring& ring, float amount) {
  ring.half_width += amount;
  ring.front += amount;
  ring.back += amount;
}

/// Puts cloth `bulk` thick on everything above `edge`, with a step there.
void Clothe(Rings& rings, float edge, float bulk) {
  constexpr float kStep = 0.004f, kCrowded = 0.02f;
  // An edge above the top ring means that there is no such garment here, which is how a sleeveless
  // top leaves the arm bare. The rings must not be empty and the last must be the highest.
  if (edge >= rings.back().y) return;
  // Both are sampled before any ring is dropped, so that they follow the original outline. For a
  // hem at 0.985 they lie at 0.981 and 0.989, and only the upper one is padded below, which makes
  // the step.
  const Ring inner = RingAt(rings, edge - kStep), outer = RingAt(rings, edge + kStep);
  std::erase_if(rings, [&](const Ring& ring) { return !ring.far && std::abs(ring.y - edge) < kCrowded; });
  rings.insert(rings.end(), {inner, outer});
  // The two new rings were appended at the end, and the code here relies on the order from bottom
  // to top.
  std::ranges::sort(rings, {}, &Ring::y);
  for (Ring& ring : rings) {
    if (ring.y > edge) Pad(ring, bulk);
  }
}

// The bare torso without clothes. Skirt samples it too, so a change of the measurements also moves
// the skirt's waist.
Rings TorsoRings(const Look& look) {
  Rings rings = look.is_man ? Rings{{0.865f, 0.05f, 0.05f, 0.06f, {}, kFar},
                                    {0.93f, 0.15f, 0.082f, 0.108f, {}, kFar},
                                    {1.01f, 0.16f, 0.1f, 0.105f},
                                    {1.11f, 0.145f, 0.1f, 0.085f, {}, kFar},
                                    {1.23f, 0.153f, 0.11f, 0.095f},
                                    {1.34f, 0.168f, 0.12f, 0.11f},
                                    {1.43f, 0.178f, 0.092f, 0.105f, {}, kFar},
                                    {1.48f, 0.148f, 0.058f, 0.084f},
                                    {1.522f, 0.058f, 0.036f, 0.066f, {}, kFar}}
                            : Rings{{0.865f, 0.05f, 0.05f, 0.06f, {}, kFar}, {0.93f, 0.152f, 0.078f, 0.114f, {}, kFar},
                                    {1.01f, 0.155f, 0.086f, 0.108f},         {1.13f, 0.116f, 0.078f, 0.068f, {}, kFar},
                                    {1.25f, 0.128f, 0.092f, 0.078f},         {1.32f, 0.14f, 0.132f, 0.086f},
                                    {1.42f, 0.15f, 0.08f, 0.086f, {}, kFar}, {1.475f, 0.13f, 0.045f, 0.07f},
                                    {1.515f, 0.05f, 0.034f, 0.06f, {}, kFar}};
  for (Ring& ring : rings) {
    // Broader shoulders carry a broader chest, down to a waist that stays as it is.
    const float chest = InverseLerp(1.05f, 1.4f, ring.y);
    // With a breadth of 1, the man's ring at 1.34 has a chest of about 0.83 and becomes about 5.8%
    // wider, from 0.168 to 0.178.
    ring.half_width *= 1 + look.breadth * kBroadening * chest;
    ring.front *= 1 + look.breadth * kBroadening * 0.5f * chest;
    // A bump that is highest at 1.11 and fades to nothing 0.36 above and below. With a stoutness
    // of 1 the man's front there grows from 0.1 to 0.175, but his back only from 0.085 to 0.105.
    const float belly = look.stoutness * Square(Clamp01(1 - Square((ring.y - 1.11f) / 0.36f)));
    ring.half_width += belly * 0.035f;
    ring.front += belly * 0.075f;
    ring.back += belly * 0.02f;
  }
  return rings;
}

MeshBuilder Torso(const Look& look, Detail detail) {
  const Cut cut = Cut::Of(look);
  Rings rings = TorsoRings(look);
  if (cut.bulk > 0) Clothe(rings, cut.hem, cut.bulk);
  // The work vest's bulk is exactly 0.008, so it gets no collar; suits and the thicker tops do.
  if (cut.bulk > 0.008f) {
    // A collar, which is higher behind.
    const float hood = look.top == Top::kHoodie ? 0.045f : 0;
    rings.back().back += hood;
    // Added after Clothe, so these measurements already include the cloth. At 1.548 it lies above
    // all other rings, which keeps the order.
    rings.push_back({1.548f, 0.07f + hood * 0.4f, 0.042f, 0.078f + hood});
  }
  MeshBuilder torso = Tube(rings, 12, panels::kTorso, detail, 0.55f);
  // Lowers the neck opening towards the front, by up to 3.5 cm, and leaves the back of it alone.
  // The bones are bound afterwards, by the lowered positions.
  torso.Deform(
      [](Vec3 p) { return p.WithY(p.y - InverseLerp(1.49f, 1.55f, p.y) * InverseLerp(-0.03f, 0.05f, p.z) * 0.035f); });
  return torso.BindBy([](Vec3 p) {
    auto weights = ChainWeights(p.y, kHips, {{kSpine, 1.08f, 0.09f}, {kChest, 1.25f, 0.1f}});
    // The shoulders go along with the arms a little, and the seat of the trousers with the thighs.
    const float arm = InverseLerp(1.35f, 1.42f, p.y) * InverseLerp(0.085f, 0.16f, std::abs(p.x));
    // These shares come on top of the chain's own weights. At x 0.16 and a height of 1.42 the
    // arm's is the full 0.8; nearer the middle or lower down it fades to 0.
    weights.push_back({static_cast<int>(p.x < 0 ? kLeftUpperArm : kRightUpperArm), arm * 0.8f});
    const float thigh = InverseLerp(1, 0.9f, p.y) * InverseLerp(0.02f, 0.1f, std::abs(p.x));
    weights.push_back({static_cast<int>(p.x < 0 ? kLeftUpperLeg : kRightUpperLeg), thigh * 0.6f});
    return weights;
  });
}

void Place(Rings& rings, float x, float girth) {
  for (Ring& ring : rings) {
    // Girth scales the outline only. The ring's own offset from the limb's axis is kept and moved
    // by x.
    ring = {ring.y, ring.half_width * girth, ring.front * girth, ring.back * girth, ring.centre + Vec2{x, 0}, ring.far};
  }
}

MeshBuilder Arm(const Look& look, Detail detail) {
  Rings rings = {{kWristY - 0.005f, 0.021f, 0.027f, 0.027f, {}, kFar},

                 {1.09f, 0.04f, 0.043f, 0.042f},
                 {kElbowY, 0.038f, 0.036f, 0.044f, {}, kFar},
                 {1.21f, 0.041f, 0.044f, 0.044f},
                 {1.34f, 0.046f, 0.052f, 0.052f},
                 {1.42f, 0.053f, 0.056f, 0.058f, {-0.003f, 0}, kFar},
                 {1.462f, 0.046f, 0.044f, 0.05f, {-0.016f, -0.003f}},
                 {1.478f, 0.024f, 0.022f, 0.026f, {-0.042f, -0.008f}, kFar}};
  Place(rings, kShoulderHalfWidth - ShoulderNarrowing(look),
        (look.is_man ? 1 : 0.82f) + look.stoutness * 0.14f + look.breadth * 0.08f);
  const Cut cut = Cut::Of(look);
  // Comes after Place, so the cloth's thickness doesn't depend on girth. A suit's sleeve is 0.016
  // * 0.7 = 0.0112 thick, while a T-shirt's 0.0035 is raised to the least of 0.005.
  Clothe(rings, cut.sleeve, Max(cut.bulk * 0.7f, 0.005f));
  if (!look.is_man) {
    // Lowers the shoulder by up to 8 mm. The shift grows by only 0.2 per unit of height, so no
    // ring overtakes its neighbour.
    for (Ring& ring : rings) ring.y -= InverseLerp(1.43f, 1.47f, ring.y) * 0.008f;
  }
  return Tube(rings, 8, panels::kArm, detail).BindBy([](Vec3 p) {
    return ChainWeights(
        p.y, kRightHand,
        {{kRightLowerArm, kWristY - 0.01f, 0.025f}, {kRightUpperArm, kElbowY, 0.05f}, {kChest, 1.475f, 0.07f}});
  });
}

/// Four fingers in one, a little bent, so that one joint closes them into a fist.
MeshBuilder Hand(const Look& look, Detail detail) {
  // The same place as in Arm, so that the hand stays under the wrist for every build.
  const float x = kShoulderHalfWidth - ShoulderNarrowing(look);
  const float girth = look.is_man ? 1 : 0.85f;
  Rings rings = {{0.738f, 0.015f, 0.03f, 0.026f, {-0.03f, 0}, kFar},
                 {0.757f, 0.027f, 0.04f, 0.036f, {-0.016f, 0}},
                 {0.803f, 0.021f, 0.043f, 0.041f, {-0.002f, 0}, kFar},
                 {0.85f, 0.026f, 0.04f, 0.038f, {-0.005f, 0}},
                 {0.9f, 0.019f, 0.025f, 0.025f, {}, kFar}};
  Place(rings, x, girth);
  MeshBuilder hand = Tube(rings, 6, panels::kHand, detail, 1).BindBy([](Vec3 p) {
    return ChainWeights(p.y, kRightFingers, {{kRightHand, kKnuckleY, 0.02f}});
  });
  if (detail == Detail::kFar) return hand;

  Rings thumb = {{0.796f, 0.01f, 0.01f, 0.01f, {-0.036f, 0.038f}},
                 {0.828f, 0.015f, 0.016f, 0.015f, {-0.024f, 0.042f}},
                 {0.875f, 0.016f, 0.018f, 0.018f, {-0.006f, 0.016f}}};
  Place(thumb, x, girth);
  // The thumb is added after the fingers were bound and belongs wholly to the hand, so it stays
  // put when the fingers close.
  return hand.Add(Tube(thumb, 4, panels::kHand, detail).BindTo(static_cast<int>(kRightHand)));
}

MeshBuilder Leg(const Look& look, Detail detail) {
  Rings rings = {{0.07f, 0.03f, 0.036f, 0.038f, {}, kFar},
                 {0.17f, 0.031f, 0.034f, 0.038f},
                 {0.38f, 0.05f, 0.045f, 0.066f},
                 {0.465f, 0.048f, 0.05f, 0.054f},
                 {kKneeY, 0.05f, 0.06f, 0.048f, {}, kFar},
                 {0.58f, 0.056f, 0.062f, 0.056f},
                 {0.76f, 0.077f, 0.08f, 0.078f, {-0.005f, 0}},
                 {0.89f, 0.084f, 0.086f, 0.1f, {-0.006f, 0}, kFar},
                 {1, 0.072f, 0.072f, 0.086f, {-0.014f, 0}, kFar}};
  Place(rings, kHipHalfWidth, 0.97f + look.stoutness * 0.08f);
  if (!look.is_man) {
    for (Ring& ring : rings) Pad(ring, -0.005f * InverseLerp(0.9f, 0.6f, ring.y));
  }
  if (look.bottom != Bottom::kSkirt) {
    // Cloth hangs straight down from the calf, and is tight at the hips.
    const float cuff = Cut::Of(look).trouser;
    // A bulk of 0 only inserts the pair of rings at the cuff. The padding follows in the loop,
    // since the slack changes with height: a man's trousers stand off 2 cm at 0.17, but nothing
    // from 0.92 up.
    Clothe(rings, cuff, 0);
    for (Ring& ring : rings) {
      const float slack = look.is_man ? 0.009f + 0.011f * InverseLerp(0.38f, 0.17f, ring.y) : 0.005f;
      if (ring.y > cuff) Pad(ring, slack * InverseLerp(0.92f, 0.6f, ring.y));
    }
  }
  return Opened(Tube(rings, 8, panels::kLeg, detail)).BindBy([](Vec3 p) {
    return ChainWeights(p.y, kRightFoot,
                        {{kRightLowerLeg, 0.08f, 0.04f}, {kRightUpperLeg, kKneeY, 0.06f}, {kHips, 0.97f, 0.1f}});
  });
}

MeshBuilder Shoe(const Look& look, Detail detail) {
  const float ball = 0.07f;
  // The centre lies forward by `ball`, so the reach to the front and back is measured from there:
  // the toe ends at kToeZ and the heel at kHeelZ. A thicker sole extends below 0 instead of
  // lifting the foot.
  Rings rings = {{-look.SoleHeight(), 0.047f, kToeZ - ball, ball - kHeelZ, {0, ball}, kFar},
                 {0.046f, 0.046f, kToeZ - ball - 0.008f, ball - kHeelZ, {0, ball}},
                 {0.082f, 0.038f, 0.072f, 0.072f, {0, 0.018f}, kFar},
                 {0.115f, 0.033f, 0.04f, 0.042f}};
  for (Ring& ring : rings) {
    ring.centre.x += kHipHalfWidth;
    if (look.is_man) continue;
    ring.half_width *= 0.82f;
    // Only the part in front of the centre gets shorter, so the heel stays under the leg.
    ring.front *= 0.86f;
  }
  return Tube(rings, 8, panels::kShoe, detail, 1).BindBy([](Vec3 p) {
    return ChainWeights(p.y, kRightFoot, {{kRightLowerLeg, 0.12f, 0.04f}});
  });
}

MeshBuilder Skirt(const Look& look, Detail detail) {
  const float flare = look.top == Top::kDress ? 0.035f : 0;
  const float hem = Cut::Of(look).trouser;
  Ring waist = RingAt(TorsoRings(look), 1.01f);
  waist.far = true;
  // Slightly outside the bare torso, so that the two surfaces don't coincide.
  Pad(waist, 0.003f);
  const Rings rings = {{hem, 0.178f + flare, 0.098f + flare, 0.102f + flare, {}, kFar},
                       {0.8f, 0.183f + flare / 2, 0.1f + flare / 2, 0.118f + flare / 2},
                       {0.925f, 0.184f, 0.104f, 0.136f, {}, kFar},
                       waist};
  return Tube(rings, 12, panels::kSkirt, detail, 0.7f).BindBy([](Vec3 p) {
    const float thighs = SmoothStep(InverseLerp(1.02f, 0.78f, p.y));
    const float right = SmoothStep(InverseLerp(-0.1f, 0.1f, p.x));
    // The three weights add up to 1 everywhere. At a height of 0.9 in the middle, the hips get 0.5
    // and each thigh 0.25, so the cloth between the legs follows both without a tear.
    return std::vector<MeshBuilder::BoneWeight>{{static_cast<int>(kHips), 1 - thighs},
                                                {static_cast<int>(kLeftUpperLeg), thighs * (1 - right)},
                                                {static_cast<int>(kRightUpperLeg), thighs * right}};
  });
}

}  // namespace

Cut Cut::Of(const Look& look) {
  // No sleeve is a height above the whole body, which both Clothe and the arm's paint take as bare
  // arms.
  constexpr float kLongSleeve = 0.915f, kShortSleeve = 1.28f, kNoSleeve = 2;
  const float shorts = look.is_man ? 0.56f : 0.74f;
  const float trouser = look.bottom == Bottom::kShorts ? shorts : look.bottom == Bottom::kSkirt ? 0.62f : 0.1f;
  switch (look.top) {
    case Top::kTeeShirt:
      return {kShortSleeve, 0.985f, trouser, 0.005f};
    case Top::kTankTop:
      return {kNoSleeve, 1.04f, trouser, 0};
    case Top::kDress:
      // The hem is the bottom of the torso's panel, so the dress colours all of it.
      return {kNoSleeve, 0.85f, trouser, 0};
    case Top::kWorkVest:
      return {kShortSleeve, 0.985f, trouser, 0.008f};
    case Top::kSuit:
      return {kLongSleeve, look.is_man ? 0.955f : 0.985f, trouser, 0.016f};
    default:
      return {kLongSleeve, 0.985f, trouser, 0.013f};
  }
}

float ShoulderNarrowing(const Look& look) {
  constexpr float kChestHalfWidth = 0.17f;  // Where the arms hang against it.
  // Negative values move the arms outwards. A breadth of 1 gives 0.07 * 0.17, about 1.2 cm, which
  // is what the chest gains there.
  return (look.is_man ? 0 : 0.026f) - look.stoutness * 0.012f - look.breadth * kBroadening * kChestHalfWidth;
}

MeshBuilder MakeBody(const Look& look, Detail detail) {
  MeshBuilder body = Torso(look, detail).Smooth(kCreaseDegrees);
  // Lit like the thighs, the crotch shows no seam against them.
  for (Vertex& vertex : body.vertices) {
    // This has to follow Smooth, which would replace these normals, and precede the limbs, because
    // legs and shoes also lie below the hip joint.
    if (vertex.position.y < kHipJointY)
      vertex.normal = Vec3{vertex.position.x * 0.6f, -0.005f, vertex.position.z}.Normalized();
  }
  for (const auto limb : {Arm, Hand, Leg, Shoe}) body.Add(OnBothSides(limb(look, detail).Smooth(kCreaseDegrees)));
  if (look.bottom == Bottom::kSkirt) body.Add(Skirt(look, detail).Smooth(kCreaseDegrees));
  return body;
}

}  // namespace kestro::bake
