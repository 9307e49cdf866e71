/*
 * Builds the right-hand road wheels and the steering wheel. A near wheel is made of turned rings,
 * a brake disc, a hub and lofted spokes; the coarser ones are a drum with a flat disc for the rim.
 * Both kinds are modelled about y, and BuildWheel turns them onto their axle as its last step.
 */
#include "content/bake/cars/CarParts.h"
#include "content/bake/toolkit/Shapes.h"

// Wheels are turned about y with their outside up, and then laid on their side.
namespace kestro::bake {
namespace {

MeshBuilder Turned(const Outline& profile, int sides, Trim trim) { return Trimmed(Lathe(profile, sides), trim); }

MeshBuilder DetailedWheel(const CarDesign::Wheels& wheels) {
  constexpr int kSides = 18;
  const float tyre = wheels.radius;
  const float rim = tyre * wheels.rim;
  const float face = wheels.width / 2;
  MeshBuilder mesh =
      Turned({{0, -face}, {tyre, -face}, {tyre, face - 0.04f}, {tyre - 0.035f, face}, {rim, face - 0.006f}}, kSides,
             Trim::kTyre);
  mesh.Add(Turned({{rim, face - 0.006f}, {rim - 0.022f, face - 0.012f}}, kSides, wheels.finish));
  // Behind the spokes, the well of the rim and a brake disc.
  constexpr float kDiscDepth = 0.085f;
  // Starts at the radius and height where the ring before it ends, so the two must change
  // together.
  mesh.Add(Turned({{rim - 0.022f, face - 0.012f}, {rim * 0.8f, face - kDiscDepth}}, kSides, Trim::kShadow));
  mesh.Add(
      Turned({{rim * 0.74f, face - kDiscDepth - 0.005f}, {rim * 0.28f, face - kDiscDepth - 0.005f}}, 8, Trim::kSteel));
  mesh.Add(Turned({{rim * 0.3f, face - 0.03f}, {0, face - 0.01f}}, 8, wheels.finish));

  // The spokes share the room around the hub: five of them on a rim of 0.2 m get 0.0288 m here,
  // ten get half of that.
  const float half = rim * 0.72f / wheels.spokes;
  const auto section = [&](float radius, float width, float height) {
    return std::vector<Vec3>{{-width * 1.2f, height - 0.025f, radius},
                             {-width * 0.6f, height, radius},
                             {width * 0.6f, height, radius},
                             {width * 1.2f, height - 0.025f, radius}};
  };
  const std::vector<Vec3> sections[] = {section(rim * 0.15f, half * 1.15f, face - 0.02f),
                                        section(rim - 0.015f, half * 0.85f, face - 0.012f)};
  // An open strip, without an underside. It starts beneath the hub's edge and ends at the height
  // of the rim's inner edge.
  const MeshBuilder spoke = Trimmed(Loft(sections, {.closed = false, .crease_degrees = 0}), wheels.finish);
  for (int i = 0; i < wheels.spokes; ++i) mesh.Add(spoke, {}, Quat::FromEuler(0, 360.f * i / wheels.spokes, 0));
  return mesh;
}

MeshBuilder PlainWheel(const CarDesign::Wheels& wheels, int sides) {
  const float rim = wheels.radius * wheels.rim;
  const float face = wheels.width / 2;
  const auto disc = [&](float radius, float height) {
    return Extrude(CircleOutline(radius, sides), height, {.bottom = false});
  };
  // With 12 or 7 sides the tread turns by 30 or about 51 degrees at each edge. Both are below 61,
  // so it is smoothed, while the right angle to the face stays sharp.
  MeshBuilder mesh = Trimmed(disc(wheels.radius, wheels.width).Move({0, -face, 0}).Smooth(61), Trim::kTyre);
  // The rim lies 6 mm outside the tyre's face, as two faces in one plane would flicker. The
  // mapping takes -rim to 0 and +rim to 1 along both axes.
  return mesh.Add(Trimmed(disc(rim, 0)
                              .Move({0, face + 0.006f, 0})
                              .MapPlane({-rim, 0, -rim}, Vec3::kRight / (2 * rim), Vec3::kForward / (2 * rim)),
                          Trim::kRim));
}

}  // namespace

MeshBuilder BuildWheel(const CarDesign::Wheels& wheels, CarDetailLevel level) {
  MeshBuilder mesh = level == CarDetailLevel::kNear ? DetailedWheel(wheels)
                                                    : PlainWheel(wheels, level == CarDetailLevel::kMiddle ? 12 : 7);
  // Takes +y to +x, so that the outside faces right.
  return mesh.Rotate({0, 0, -90});
}

MeshBuilder BuildSteeringWheel() {
  MeshBuilder mesh = Torus(kSteeringWheelRadius, 0.017f, 16, 4).Rotate({90, 0, 0});
  // The hub lies 0.03 m further from the driver than the ring, so the spokes slant. The column's
  // tilt is not applied here.
  constexpr Vec3 kHub{0, 0, 0.03f};
  for (Vec3 out : {Vec3::kLeft, Vec3::kRight, Vec3::kDown}) {
    mesh.Add(Beam(kHub, out * kSteeringWheelRadius, {0.04f, 0.014f}, Vec3::kBack));
  }
  mesh.Add(Box({0.1f, 0.09f, 0.2f}).Move({0, 0, 0.1f}));
  return Trimmed(mesh, Trim::kPlastic);
}

}  // namespace kestro::bake
