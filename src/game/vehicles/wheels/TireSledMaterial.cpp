/*
 * Draws one wheel's tyre marks in one material as a trail of quads in a mesh of fixed size. Update
 * decides in each step whether to begin, stretch, bend, close or break off the trail. NextQuad
 * starts a quad at the front edge of the last one, and StretchQuad pulls its front edge along with
 * the tyre. When the ring is full, the oldest quads are overwritten.
 */
#include "game/vehicles/wheels/TireSledMaterial.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/components/Created.h"
#include "game/core/physics/Layers.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"
#include "game/vehicles/wheels/CarWheel.h"
#include "game/world/decals/GRenderer.h"

namespace kestro {
namespace {

// A quad's first two vertices are its back edge, the others its front edge.
constexpr int kQuadVertices = 4;
constexpr int kVertices = 128;
/// The last quad stays empty, so that the one before it has a successor to blank.
constexpr int kRingVertices = kVertices - kQuadVertices;

// All corners start at one point, so a quad not drawn yet has no area.
MeshData EmptyRing() {
  MeshData ring{.positions = std::vector<Vec3>(kVertices),
                .normals = std::vector(kVertices, Vec3::kUp),
                .tangents = std::vector(kVertices, Vec4{1, 0, 0, 1}),
                .uvs = std::vector<Vec2>(kVertices),
                .colors = std::vector(kVertices, Color::kBlack)};
  std::vector<uint32_t>& indices = ring.submeshes.emplace_back();
  for (uint32_t v = 0; v < kVertices; v += kQuadVertices)
    indices.insert(indices.end(), {v + 2, v, v + 1, v + 2, v + 1, v + 3});
  return ring;
}

// Normals and tangents are the same in all vertices and need no copy.
void CopyVertex(MeshData& ring, int from, int to) {
  ring.positions[to] = ring.positions[from];
  ring.uvs[to] = ring.uvs[from];
  ring.colors[to] = ring.colors[from];
}

// The first child is the ring that has gone longest without a new quad. It is destroyed before the
// new ring is attached.
void MakeRoom(SceneObject& rings) {
  if (rings.ChildCount() >= TireSledMaterial::kMostRings) rings.Child(0).DestroyNow();
}

}  // namespace

TireSledMaterial::TireSledMaterial(std::shared_ptr<Material> material)
    : fromMat(std::move(material)), go(SceneObject::Create("Sled")) {
  go->SetLayer(layers::kStatic);
  if (Created::me) {
    MakeRoom(*Created::me->Sleds);
    go->SetParent(Created::me->Sleds);
  }
  renderer = go->Add<MeshRenderer>(Mesh::Create(EmptyRing(), "TireSled(Generated)"), MeshRenderer::Materials{});
  renderer->SetEnabled(false);
  go->Add<GRenderer>().m_Material = fromMat;
}

void TireSledMaterial::Update(const CarWheel& wheel, const Material* wanted) {
  if (IsLost()) return;
  const bool goes_on = wanted == fromMat.get();
  const Vec3 point = wheel.ph_wheel->mContactPointWs;
  if (!wasStarted) {
    if (!goes_on) return;
    last_point = point;
    return NextQuad(wheel, goes_on);
  }

  constexpr float kLongestStep = 1;
  const float step = DistanceBetween(point, last_up_contact_pos);
  // At 20 m from the camera, moves under 0.2 m are left to add up, since last_up_contact_pos
  // stays.
  if (step < 0.01f * wheel.car->distToCam) return;
  last_up_contact_pos = point;
  // A jump of over a metre breaks the trail without a closing quad. Written this way round, the
  // test also catches a step that is not a number.
  if (!(step <= kLongestStep)) {
    wasStarted = false;
  } else if (!goes_on || HasTurned(point)) {
    NextQuad(wheel, goes_on);
  } else {
    StretchQuad(wheel);
  }
}

/// The longer the quad, the less of a turn it takes; at 5 m it ends in any case.
bool TireSledMaterial::HasTurned(Vec3 point) const {
  const float length = DistanceBetween(point, last_point);
  // The sign is dropped because last_dir points forward on a first quad and backward on later
  // ones. At 3 m a cosine under 0.98, some 11 degrees, ends the quad.
  return length > 0.5f && std::abs(Dot(last_dir, point - last_point)) / length < 0.95f + 0.01f * length;
}

void TireSledMaterial::NextQuad(const CarWheel& wheel, bool goes_on) {
  go->SetSiblingIndex(-1);  // The ring drawn on last is the last to be given up.
  // Both calls read the old last_point and wasStarted, so these change only afterwards.
  AddQuad(wheel);
  StretchQuad(wheel);
  last_point = last_up_contact_pos = wheel.ph_wheel->mContactPointWs;
  wasStarted = goes_on;
  // Closes the trail at zero strength. The fill reaches one vertex into the next quad: from index
  // 120 up to 124, still within the 128.
  if (!goes_on) std::fill_n(renderer->SharedMesh()->Edit().colors.begin() + curIndex, kQuadVertices + 1, Color::kBlack);
}

void TireSledMaterial::AddQuad(const CarWheel& wheel) {
  const CarPhWheel& tyre = *wheel.ph_wheel;
  MeshData& ring = renderer->SharedMesh()->Edit();
  // After 120 the index returns to 0.
  const int previous = std::exchange(curIndex, (curIndex + kQuadVertices) % kRingVertices);
  if (wasStarted) {
    last_dir = (last_point - tyre.mContactPointWs).Normalized();
    // All four corners begin on the previous front edge, so there is no gap and no length yet.
    for (int i = 0; i < kQuadVertices; ++i) CopyVertex(ring, previous + 2 + i % 2, curIndex + i);
  } else {
    last_dir = tyre.word_rotation * Vec3::kForward;
    // No suspension force gives about 0.53, and 0.8 or more gives 1.
    const float strength = std::pow(Clamp01(tyre.m_SuspensionForce + 0.2f), 0.4f);
    std::fill_n(ring.colors.begin() + curIndex, kQuadVertices, Color{strength, 0, 0, 0});
  }
}

void TireSledMaterial::StretchQuad(const CarWheel& wheel) {
  const CarPhWheel& tyre = *wheel.ph_wheel;
  const Vec3 point = tyre.mContactPointWs, up = tyre.mContactNormalWs;
  const Vec3 back = wasStarted ? (last_point - point).Normalized() : tyre.word_rotation * Vec3::kBack;
  const PhysicMaterialData* ground = tyre.contactInfo.phMatData();
  const Vec3 across = Cross(up, back) * (tyre.width_mm * (1 + (ground ? ground->wheel.SledAddWidth : 0)));

  // The contact is at the tyre's outer edge, and the mark lies inwards of it.
  MeshData& ring = renderer->SharedMesh()->Edit();
  const Vec3 edge = tyre.IsLeft ? point - across : point;
  ring.positions[curIndex + 2] = edge + up * 0.03f;
  ring.positions[curIndex + 3] = edge + across + up * 0.035f;

  constexpr float kRepeatsPerMetre = 2;
  for (const int side : {0, 1}) {
    const int rear = curIndex + side, front = rear + 2;
    // Counted on from the rear edge, so the texture runs on across quads: from 4, a stretch of 1.5
    // m gives 1.
    const float v = wasStarted ? ring.uvs[rear].y - kRepeatsPerMetre * DistanceBetween(last_point, point) : 0;
    ring.uvs[front] = {static_cast<float>(side), v};
    if (wasStarted) continue;
    CopyVertex(ring, front, rear);
    ring.colors[rear] = Color::kBlack;  // A mark fades in over its first quad.
  }
}

}  // namespace kestro
