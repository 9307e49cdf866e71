/*
 * Renders placed meshes in software: faces are rasterised first, and colours worked out
 * afterwards. AddMesh and Place fill the scene, and have to be done before Take, which reads it
 * from several threads. Take builds an Exposure, whose constructor draws the triangles into three
 * depth buffers: from the eye, from the eye mirrored in the sea, and from the sun. Exposure::At
 * then decides whether land, sea or sky is seen at a point, and Shade finds the colour from the
 * stored face and depth.
 */
#include "content/bake/city/views/Photographer.h"

#include <algorithm>

#include "content/bake/city/Places.h"
#include "content/bake/toolkit/Output.h"

namespace kestro::bake {
namespace {

using places::kSeaLevel;
using Corners = std::array<Vec3, 3>;

/// Notes for each pixel which face is nearest, and how near.
class DepthBuffer {
 public:
  struct Pixel {
    // One over the depth, so greater is nearer, and an empty pixel loses to any face.
    float nearness = -kInfinity;
    int face = -1;
  };

  DepthBuffer(int columns, int rows) : width(columns), height(rows), pixels_(static_cast<size_t>(columns) * rows) {}

  const int width, height;

  /// Clamped to the edges.
  const Pixel& At(Vec2 point) const {
    return pixels_[ClampInt(ToInt(point.y), 0, height - 1) * width + ClampInt(ToInt(point.x), 0, width - 1)];
  }

  /// Corners are pixels, with their nearness as z.
  void Fill(const Corners& corners, int face) {
    const auto& [a, b, c] = corners;
    const Vec3 normal = Cross(b - a, c - a), low = Min(a, Min(b, c)), high = Max(a, Max(b, c));
    if (std::abs(normal.z) < 1e-6f || high.x < 0 || low.x > width) return;
    // A row counts if its centre lies inside: from low.y = 2.3 the first is CeilToInt(1.8) = 2,
    // with its centre at 2.5.
    for (int y = std::max(0, CeilToInt(low.y - 0.5f)); y < height && y + 0.5f <= high.y; ++y) {
      const Vec2 span = SpanAt(corners, y + 0.5f);
      for (int x = std::max(0, CeilToInt(span.x - 0.5f)); x < width && x + 0.5f <= span.y; ++x) {
        // One over the depth is linear across the picture, as the depth itself is not, so the
        // plane through the corners gives it exactly.
        const float nearness = a.z - (normal.x * (x + 0.5f - a.x) + normal.y * (y + 0.5f - a.y)) / normal.z;
        if (Pixel& pixel = pixels_[y * width + x]; nearness > pixel.nearness) pixel = {nearness, face};
      }
    }
  }

 private:
  static Vec2 SpanAt(const Corners& corners, float y) {
    Vec2 span{kInfinity, -kInfinity};
    for (int i = 0; i < 3; ++i) {
      const Vec3 from = corners[i], to = corners[(i + 1) % 3];
      if ((from.y < y) == (to.y < y)) continue;
      const float x = Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
      span = {Min(span.x, x), Max(span.y, x)};
    }
    return span;
  }

  std::vector<Pixel> pixels_;
};

/// A camera's frame, in which the picture is the plane z = 1.
struct Lens {
  Vec3 eye, right, up, ahead;
  Vec2 centre;
  float focus;  ///< Pixels to one unit of that plane.

  Vec3 Seen(Vec3 point) const { return {Dot(point - eye, right), Dot(point - eye, up), Dot(point - eye, ahead)}; }
  Vec3 Project(Vec3 seen) const {
    return {centre.x + seen.x / seen.z * focus, centre.y + seen.y / seen.z * focus, 1 / seen.z};
  }
  // Not normalised: its part along `ahead` is 1, so `eye + Direction(pixel) * depth` is the point
  // at that depth.
  Vec3 Direction(Vec2 pixel) const {
    return ahead + right * ((pixel.x - centre.x) / focus) + up * ((pixel.y - centre.y) / focus);
  }
  /// What looks up from under the sea, and so sees its reflection.
  Lens Mirrored() const {
    // With the axes flipped as well as the eye, a point lands on the pixel where its reflection in
    // flat water would be seen, so both buffers share their pixel coordinates.
    const auto flip = [](Vec3 v) { return v.WithY(-v.y); };
    return {eye.WithY(2 * kSeaLevel - eye.y), flip(right), flip(up), flip(ahead), centre, focus};
  }

  // Clips at kNear before projecting, as a depth of zero or less cannot be divided by. With one
  // corner too near, two corners and two crossings are kept, which the fan fills as two triangles;
  // with two too near, three points make one.
  void Draw(DepthBuffer& buffer, const Corners& corners, int face) const {
    constexpr float kNear = 1;
    std::array<Vec3, 4> kept;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
      const Vec3 from = Seen(corners[i]), to = Seen(corners[(i + 1) % 3]);
      if (from.z >= kNear) kept[count++] = Project(from);
      if ((from.z < kNear) != (to.z < kNear)) kept[count++] = Project(Lerp(from, to, InverseLerp(from.z, to.z, kNear)));
    }
    for (int i = 2; i < count; ++i) buffer.Fill({kept[0], kept[i - 1], kept[i]}, face);
  }
};

Color Sample(const std::vector<Painter>& mipmaps, Vec2 uv, float uv_per_pixel) {
  const int level =
      ClampInt(std::ilogb(Max(uv_per_pixel * mipmaps[0].Width(), 1)), 0, static_cast<int>(mipmaps.size()) - 1);
  const Painter& picture = mipmaps[level];
  return picture.At(FloorToInt(uv.x * picture.Width()), FloorToInt(uv.y * picture.Height()));
}

}  // namespace

/// One picture in the making.
class Photographer::Exposure {
 public:
  Exposure(const Photographer& photographer, const Viewpoint& viewpoint, int width, int height)
      : light_(viewpoint.light), to_sun_(light_.to_sun.Normalized()), direct_(width, height), mirrored_(width, height) {
    const Quat look = Quat::Looking(viewpoint.target - viewpoint.eye);
    lens_ = {viewpoint.eye,
             look * Vec3::kRight,
             look * Vec3::kUp,
             look * Vec3::kForward,
             {width / 2.f, height / 2.f},
             height / 2.f / std::tan(viewpoint.field_of_view / 2 * kDegToRad)};
    // The sun is a camera so far away that its rays are as good as parallel.
    constexpr float kSunDistance = 20000, kShadowTexel = 0.5f;
    const Quat shine = Quat::Looking(-to_sun_);
    // The focus of 40000 makes a pixel 0.5 units wide at the target, so the 2560 pixels span 1280
    // units around it.
    sun_ = {viewpoint.target + to_sun_ * kSunDistance, shine * Vec3::kRight,       shine * Vec3::kUp, -to_sun_,
            Vec2::kOne * (shadows_.width / 2.f),       kSunDistance / kShadowTexel};
    for (const Placed& placed : photographer.placed_) {
      const Vec3 seen = lens_.Seen(placed.pose.Position());
      const bool is_ground = placed.range == kInfinity;
      // Only the object's origin is tested, against 45 degrees to either side with 100 units to
      // spare. What fails is missing from the reflection too, and casts no shadow.
      if (is_ground || (seen.Length() < placed.range && std::abs(seen.x) < seen.z + 100)) Draw(placed);
    }
  }

  Color At(Vec2 pixel) const {
    const Vec3 direction = lens_.Direction(pixel);
    // Comparable with 1 / nearness, as `direction` is not normalised: an eye 34 above the sea with
    // direction.y = -0.1 gives 340. Land beyond that depth is under water, and hidden.
    const float to_sea = direction.y < 0 ? (kSeaLevel - lens_.eye.y) / direction.y : kInfinity;
    const DepthBuffer::Pixel& hit = direct_.At(pixel);
    if (hit.face >= 0 && 1 / hit.nearness < to_sea) return Shade(lens_, pixel, hit);
    return to_sea < kInfinity ? Sea(pixel, direction, to_sea) : Sky(direction.Normalized());
  }

 private:
  struct Face {
    Corners corners;
    const Shape* shape;
    const Triangle* triangle;
  };

  void Draw(const Placed& placed) {
    const MeshBuilder& mesh = placed.shape->mesh;
    const Lens mirrored = lens_.Mirrored();
    for (const Triangle& triangle : mesh.triangles) {
      Corners corners;
      for (int i = 0; i < 3; ++i) corners[i] = placed.pose.TransformPoint(mesh.vertices[triangle.corners[i]].position);
      // A face shows on the side that this points to. One without area gets zero and passes none
      // of the tests below, so Shade does not come to divide by its length.
      const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
      const int face = static_cast<int>(faces_.size());
      faces_.push_back({corners, placed.shape, &triangle});
      if (Dot(normal, lens_.eye - corners[0]) > 0) lens_.Draw(direct_, corners, face);
      if (Dot(normal, mirrored.eye - corners[0]) > 0) mirrored.Draw(mirrored_, corners, face);
      // Faces turned away from the sun cast the shadows, so a lit wall is compared with the far
      // side of its building and not with itself.
      if (Dot(normal, to_sun_) < 0) sun_.Draw(shadows_, corners, face);
    }
  }

  Color ClearSky(Vec3 direction) const {
    const float nearness = Square(Square(Max(Dot(direction, to_sun_), 0)));
    return Lerp(light_.zenith, light_.horizon, std::exp(-5 * Max(direction.y, 0))) +
           light_.sun * (0.5f * nearness * Square(nearness));
  }

  Color Sky(Vec3 direction) const {
    const float height = Max(direction.y, 0);
    // Lays the clouds on a flat sheet overhead. The 0.12 keeps the divisor above zero at the
    // horizon, where coordinates reach 1.6 / 0.12 = 13.3, and the 50 keeps them positive.
    const Vec2 overhead = direction.XZ() * (1.6f / (height + 0.12f)) + Vec2{50, 50};
    const float cloud =
        SmoothNoise(overhead) * 0.55f + SmoothNoise(overhead * 2.7f) * 0.3f + SmoothNoise(overhead * 7.1f) * 0.15f;
    return Lerp(ClearSky(direction), light_.horizon + light_.sun * 0.3f,
                SmoothStep(InverseLerp(0.55f, 0.78f, cloud)) * Clamp01(height * 9) * 0.85f);
  }

  // Fades to the clear sky at the horizon in the same direction, so that far things melt into it.
  // At 1000 units, exp(-0.26) leaves 77% of the colour.
  Color Hazed(Color color, Vec3 direction, float distance) const {
    constexpr float kDensity = 0.00026f;
    return Lerp(ClearSky(direction.WithY(0).Normalized()), color, std::exp(-kDensity * distance));
  }

  Color Sea(Vec2 pixel, Vec3 direction, float distance) const {
    constexpr Color kWater = Color::Hex(0x1c7c9c);
    const Vec2 spot = (lens_.eye + direction * distance).XZ() + Vec2{9000, 9000};
    const float swell = SmoothNoise(spot / 1.3f) + SmoothNoise(spot / 4.7f) - 1;
    // Ripples shift the lookup, mostly up and down. The focus scales them with the picture's size,
    // and the root calms them towards the horizon; At calls this only with direction.y below 0.
    const Vec2 rippled = pixel + Vec2{0.008f, 0.02f} * (swell * lens_.focus * std::sqrt(-direction.y));
    const Lens mirrored = lens_.Mirrored();
    const DepthBuffer::Pixel& hit = mirrored_.At(rippled);
    const Color reflection =
        hit.face >= 0 ? Shade(mirrored, rippled, hit) : Sky(mirrored.Direction(rippled).Normalized());
    const Color depths = kWater * (light_.ambient + light_.sun * to_sun_.y);
    // The steeper the look down, the more of the depths shows: without swell the reflection's
    // share is 0.62 at the horizon, and 0.29 at direction.y = -0.3.
    return Hazed(Lerp(depths, reflection, 0.62f + direction.y * 1.1f + swell * 0.08f), direction, distance);
  }

  Color Shade(const Lens& lens, Vec2 pixel, const DepthBuffer::Pixel& hit) const {
    const auto& [corners, shape, triangle] = faces_[hit.face];
    const float distance = 1 / hit.nearness;
    const Vec3 direction = lens.Direction(pixel), point = lens.eye + direction * distance;
    const Vec3 ab = corners[1] - corners[0], ac = corners[2] - corners[0], across = Cross(ab, ac),
               normal = across / across.Length();
    // Weights of the second and third corners. The clamps keep all three weights within 0..1 where
    // a point falls just outside its face, as a rippled one can.
    const float u = Clamp01(Dot(Cross(point - corners[0], ac), across) / across.LengthSquared());
    const float v = Clamp(Dot(Cross(ab, point - corners[0]), across) / across.LengthSquared(), 0, 1 - u);
    const auto& vertices = shape->mesh.vertices;
    const auto& indices = triangle->corners;
    const auto vertex = [&](int corner) -> const Vertex& { return vertices[indices[corner]]; };
    const Vec2 uv_ab = vertex(1).uv - vertex(0).uv, uv_ac = vertex(2).uv - vertex(0).uv,
               uv = vertex(0).uv + uv_ab * u + uv_ac * v;
    // The root gives uv per unit of length, and depth over focus gives length per pixel. The
    // face's slant is ignored.
    const float uv_per_pixel = std::sqrt(std::abs(Cross(uv_ab, uv_ac)) / across.Length()) * distance / lens.focus;

    Color color = vertex(0).color * (1 - u - v) + vertex(1).color * u + vertex(2).color * v;
    if (shape->colors) color = color * Sample(*shape->colors, uv, uv_per_pixel);
    const Color albedo = color;
    // Lifted off the surface, so that the coarse shadow pixels do not make it shade itself.
    const Vec3 from_sun = sun_.Project(sun_.Seen(point + normal * 0.4f));
    const bool is_shaded = shadows_.At(from_sun.XY()).nearness > from_sun.z;
    const float sunshine = is_shaded ? 0 : std::sqrt(Max(Dot(normal, to_sun_), 0));
    color = color * (light_.ambient * (0.9f + 0.14f * normal.y + 0.06f * normal.x) + light_.sun * sunshine);
    if (shape->lights) {
      Color glow = Sample(*shape->lights, uv, uv_per_pixel) * light_.night;
      const Color& floodlit = shape->floodlit;
      // Between rows r and g the light falls on the wall, so the wall's own colour tints it, at
      // strength b. Elsewhere it shines as painted.
      if (uv.y > floodlit.r && uv.y < floodlit.g) glow = glow * albedo * floodlit.b;
      color = color + glow;
    }
    return Hazed(color, direction, distance);
  }

  Daylight light_;
  Vec3 to_sun_;
  Lens lens_{}, sun_{};
  DepthBuffer direct_, mirrored_;
  DepthBuffer shadows_{2560, 2560};
  std::vector<Face> faces_;
};

// Built once for a path; later calls get the same levels, whatever their material. Entries of a
// std::map stay put, so shapes can keep the pointer.
const Photographer::Mipmaps* Photographer::MipmapsOf(const std::string& path, const MaterialSpec* material) {
  constexpr int kLevels = 5;
  if (path.empty()) return nullptr;
  Mipmaps& mipmaps = mipmaps_[path];
  if (!mipmaps.empty()) return &mipmaps;
  mipmaps.push_back(textures_.at(path));
  // Has to come before the alpha is overwritten below, since low alpha inside the band is what
  // marks a letter.
  if (material && material->colors.contains("_Letters")) {
    const Color band = material->colors.at("_Floodlit"), letters = material->colors.at("_Letters");
    mipmaps[0].Shade(
        [&](Vec2 uv, Color color) { return uv.y > band.r && uv.y < band.g && color.a < 0.5f ? letters : color; });
  }
  mipmaps[0].Shade([](Vec2, Color color) { return color.WithAlpha(1); });  // It marks panes, and hides nothing.
  while (mipmaps.size() < kLevels) {
    Painter half(mipmaps.back().Width() / 2, mipmaps.back().Height() / 2);
    half.Draw(mipmaps.back(), half.Area());
    mipmaps.push_back(std::move(half));
  }
  return &mipmaps;
}

int Photographer::AddMesh(MeshBuilder mesh, const MaterialSpec& material) {
  const auto lights = material.textures.find("_EmissionMap");
  shapes_.push_back({std::move(mesh), MipmapsOf(material.texture, &material),
                     lights == material.textures.end() ? nullptr : MipmapsOf(lights->second),
                     material.colors.contains("_Floodlit") ? material.colors.at("_Floodlit") : Color::kClear});
  return static_cast<int>(shapes_.size()) - 1;
}

// `mesh` is a number from AddMesh. A deque leaves its elements in place as it grows at the end, so
// the pointer holds while more meshes are added. A range of kInfinity exempts the object from
// culling.
void Photographer::Place(int mesh, const Mat4& pose, float range) { placed_.push_back({&shapes_[mesh], pose, range}); }

Painter Photographer::Take(const Viewpoint& viewpoint, int width, int height) const {
  // Two samples each way smooth the edges.
  const Exposure exposure(*this, viewpoint, 2 * width, 2 * height);
  Painter picture(width, height);
  // The exposure is only read from here on, and each row of the picture is written by one call, so
  // no lock is needed.
  ForEachInParallel(height, [&](int y) {
    for (int x = 0; x < width; ++x) {
      Color sum;
      for (int i = 0; i < 4; ++i) sum = sum + exposure.At({2 * x + i % 2 + 0.5f, 2 * y + i / 2 + 0.5f});
      picture.At(x, y) = (sum * 0.25f).WithAlpha(1);
    }
  });
  return picture;
}

}  // namespace kestro::bake
