/*
 * Turns the extras listed in a design into meshes and merges them into the car's shell at one
 * level of detail. AddExtras makes one builder for the level and hands it the extras in turn;
 * Build either calls the method that makes the piece or returns an empty mesh where that level
 * leaves it out. Positions come from the car's surface and its design, so pieces follow a change
 * of shape. Parts of different colours get their trim or paint before they are merged, because
 * Trimmed gives one trim to the whole mesh it receives.
 */
#include "content/bake/cars/CarParts.h"
#include "content/bake/toolkit/Shapes.h"

namespace kestro::bake {
namespace {

using Extra = CarDesign::Extra;

/// Builds the pieces at one level of detail.
class Extras {
 public:
  // At the middle level both flags are false. A piece that needs `near_` is thus built close up
  // alone, while one that needs `far_` to be false is built at the near and middle levels.
  Extras(const CarSurface& surface, CarDetailLevel level)
      : surface_(surface),
        design_(surface.Design()),
        near_(level == CarDetailLevel::kNear),
        far_(level == CarDetailLevel::kFar) {}

  MeshBuilder Build(Extra extra) const {
    switch (extra) {
      case Extra::kChromeBumpers:
        return Bumpers(Trim::kChrome);
      case Extra::kPlasticBumpers:
        return Bumpers(Trim::kPlastic);
      case Extra::kLipSpoiler:
        return near_ ? LipSpoiler() : MeshBuilder();
      case Extra::kRoofSpoiler:
        return far_ ? MeshBuilder() : RoofSpoiler();
      case Extra::kWing:
        return Wing();
      case Extra::kHoodScoop:
        return far_ ? MeshBuilder() : HoodScoop();
      case Extra::kRoofRack:
        return far_ ? MeshBuilder() : RoofRack();
      case Extra::kSpareWheel:
        return SpareWheel();
      case Extra::kBullBar:
        return near_ ? BullBar() : MeshBuilder();
      case Extra::kSideSteps:
        return far_ ? MeshBuilder() : SideSteps();
      case Extra::kRoofLamps:
        return far_ ? MeshBuilder() : RoofLamps();
      case Extra::kLoadBed:
        return far_ ? MeshBuilder() : RollBar().Add(Crates());
      case Extra::kCargoBox:
        return CargoBox();
      case Extra::kRearDoors:
        return far_ ? MeshBuilder() : RearDoorPost();
      case Extra::kExhaust:
        return near_ ? Exhaust() : MeshBuilder();
      case Extra::kTwinExhausts:
        return near_ ? Exhaust().AddMirrorImage() : MeshBuilder();
      case Extra::kAerial:
        return near_ ? Aerial() : MeshBuilder();
      // Cladding adds no piece here. Naming the case keeps the switch complete, so a compiler can
      // warn when an Extra is added without one.
      case Extra::kCladding:
        break;
    }
    return {};
  }

 private:
  // `low` must be the smaller corner on all three axes, since the bevelled box takes the
  // difference as its size. That box is made around the origin, hence the move to the midpoint.
  MeshBuilder Block(Vec3 low, Vec3 high, float bevel) const {
    return near_ ? BevelledBox(high - low, bevel).Move((low + high) / 2) : BoxBetween(low, high);
  }
  MeshBuilder Tube(std::vector<Vec3> path, float radius) const {
    return Sweep(CircleOutline(radius, near_ ? 6 : 3), path, {.caps = false, .crease_degrees = 70});
  }

  /// Even far off, a bumper of another colour than the paint is part of the car's face.
  MeshBuilder Bumpers(Trim trim) const {
    const bool is_slim = design_.category == CarDesign::Category::kSport;
    const Outline section = RectangleOutline({0.11f, is_slim ? 0.085f : 0.22f}, near_ ? 0.025f : 0);
    MeshBuilder mesh;
    for (bool front : {true, false}) {
      // With a cargo box the body's tail is the back of the cab, so a rear bumper would end up
      // between cab and box.
      if (!front && design_.Has(Extra::kCargoBox)) continue;
      std::vector<Vec3> path;
      for (float angle : near_ ? std::vector{90.f, 66.f, 52.f, 43.f, 30.f, 0.f} : std::vector{90.f, 46.f, 0.f}) {
        const Vec3 point = surface_.Side(surface_.EndStation(front, angle), 0.42f);
        // The height is read at the middle of the end, angle 90, for all points, which keeps the
        // bumper level while x and z follow the body round the corner.
        const float height = surface_.Side(surface_.EndStation(front, 90), is_slim ? 0.4f : 0.13f).y;
        path.push_back({point.x * 0.975f, height, point.z});
        // From the centre line, where x is 0 and the point is not doubled, the path grows at both
        // ends: the right side at the back, its mirror image at the front. Near, six angles give
        // 11 points in order from left to right; otherwise three give 5.
        if (point.x > 0.01f) path.insert(path.begin(), Scale(path.back(), {-1, 1, 1}));
      }
      mesh.Add(Sweep(section, path));
    }
    return Trimmed(mesh, trim);
  }

  /// A blade that grows backwards out of an edge of the body.
  MeshBuilder Blade(auto&& edge, Vec3 tip, float chord) const {
    std::vector<std::vector<Vec3>> sections;
    // `edge` is asked for the right half alone, and the sign of `across` mirrors it. The outermost
    // pair, past 0.9, shrinks the tip to 0.3, so the blade dies away at its ends: a sports car's
    // lip of 0.075 drops to 0.0225 there.
    for (float across : {-0.97f, -0.85f, -0.45f, 0.f, 0.45f, 0.85f, 0.97f}) {
      const Vec3 root = Scale(edge(std::abs(across)), {Sign(across), 1, 1});
      const Vec3 end = root + tip * (std::abs(across) > 0.9f ? 0.3f : 1);
      sections.push_back({root + Vec3{0, 0, chord}, end, end + Vec3{0, -0.014f, 0}, root + Vec3{0, -0.03f, -0.01f}});
    }
    return Painted(Loft(sections, {.crease_degrees = 35}));
  }

  MeshBuilder LipSpoiler() const {
    const float height = design_.category == CarDesign::Category::kSport ? 0.075f : 0.032f;
    // The centre, 0, maps to angle 90 and the outer end to nearly 44, so the lip wraps round the
    // corner of the tail; 0.45 gives 69.3.
    const auto edge = [&](float across) { return surface_.Side(surface_.EndStation(false, Lerp(90, 44, across)), 1); };
    return Blade(edge, {0, height, -0.045f}, 0.15f);
  }

  MeshBuilder RoofSpoiler() const {
    return Blade([&](float across) { return surface_.Roof(design_.cabin.back.foot, across * 0.95f); },
                 {0, 0.015f, -0.17f}, 0.12f);
  }

  MeshBuilder Wing() const {
    const Vec3 center = surface_.Deck(surface_.Back(), 0) + Vec3{0, 0.13f, 0.06f};
    const float reach = design_.body.half_width - 0.1f;
    MeshBuilder mesh = Painted(Block({-reach, -0.016f, -0.13f}, {reach, 0.016f, 0.13f}, 0.012f).Rotate({8, 0, 0}));
    // Far off the end plates go, but not the stalks, or the wing would float.
    MeshBuilder right = Beam({0.42f, -0.18f, 0.06f}, {0.42f, -0.025f, 0.02f}, {0.025f, 0.11f});
    if (!far_) right.Add(BoxBetween({reach, -0.05f, -0.15f}, {reach + 0.012f, 0.045f, 0.14f}));
    mesh.Add(Trimmed(right.AddMirrorImage(), Trim::kGlossBlack));
    // The parts are built around the wing's own origin, so this one move places blade, stalks and
    // end plates together.
    return mesh.Move(center);
  }

  MeshBuilder HoodScoop() const {
    const Vec3 center = surface_.Deck(Lerp(design_.cabin.front.foot, surface_.Front(), 0.4f), 0);
    const auto section = [](float half, float height, float z) {
      return std::vector<Vec3>{
          {-half - 0.03f, -0.02f, z}, {-half, height, z}, {half, height, z}, {half + 0.03f, -0.02f, z}};
    };
    const std::vector<Vec3> sections[] = {section(0.2f, 0.012f, -0.4f), section(0.26f, 0.07f, 0.3f)};
    MeshBuilder mesh = Painted(Loft(sections, {.crease_degrees = 0}));
    // The dark panel reaches 4 mm ahead of the scoop's front edge at z = 0.3, so the mouth shows
    // as an opening. Its top at 0.055 stays under the painted 0.07, which leaves a rim.
    return mesh.Add(Trimmed(BoxBetween({-0.24f, 0, 0.29f}, {0.24f, 0.055f, 0.304f}), Trim::kShadow)).Move(center);
  }

  MeshBuilder RoofRack() const {
    const CarDesign::Cabin& cabin = design_.cabin;
    const float x = cabin.roof_half_width - 0.1f;
    const float y = cabin.height + 0.08f;
    const float front = cabin.front.head - 0.25f;
    const float back = cabin.back.head + 0.15f;
    // The ends drop 0.14 from a rail 0.08 above the cabin's height, so the feet sink 0.06 below it
    // rather than hover. Skarn's rail runs at 1.96 and its feet end at 1.82.
    MeshBuilder mesh =
        Tube({{x, y - 0.14f, back}, {x, y, back + 0.08f}, {x, y, front - 0.1f}, {x, y - 0.14f, front}}, 0.024f);
    // Mirrored before the crossbars go in, as those already span both sides and would be doubled.
    mesh.AddMirrorImage();
    for (float share : {0.12f, 0.37f, 0.62f, 0.87f}) {
      mesh.Add(Tube({{-x, y, Lerp(back, front, share)}, {x, y, Lerp(back, front, share)}}, 0.018f));
    }
    return Trimmed(mesh, Trim::kPlastic);
  }

  MeshBuilder SpareWheel() const {
    // A copy, so that shrinking the spare leaves the car's own wheels alone.
    CarDesign::Wheels spare = design_.wheels;
    spare.radius *= 0.9f;
    spare.width *= 0.75f;
    const CarDetailLevel level = near_ ? CarDetailLevel::kNear : far_ ? CarDetailLevel::kFar : CarDetailLevel::kMiddle;
    return BuildWheel(spare, level)
        .Rotate({0, 90, 0})
        .Move({0, design_.body.rear_belt - 0.14f, design_.RearEnd() - 0.07f});
  }

  MeshBuilder BullBar() const {
    const float z = design_.body.nose.z + 0.07f;
    const float low = design_.body.sill + 0.22f;
    const float high = design_.body.nose.height - 0.04f;
    MeshBuilder mesh = Tube({{-0.46f, low, z - 0.04f},
                             {-0.46f, high - 0.08f, z},
                             {-0.38f, high, z},
                             {0.38f, high, z},
                             {0.46f, high - 0.08f, z},
                             {0.46f, low, z - 0.04f}},
                            0.028f);
    return Trimmed(mesh.Add(Tube({{-0.46f, low + 0.2f, z - 0.02f}, {0.46f, low + 0.2f, z - 0.02f}}, 0.022f)),
                   Trim::kSteel);
  }

  /// Running boards under the doors, between the wheel arches.
  MeshBuilder SideSteps() const {
    constexpr float kGap = 0.06f;
    const float front = design_.WheelCenter(true).z - surface_.LipRadius() - kGap;
    const float back = design_.WheelCenter(false).z + surface_.LipRadius() + kGap;
    const float sill = design_.body.sill;
    const float outer = design_.body.half_width + 0.01f;
    return Trimmed(BoxBetween({outer - 0.22f, sill - 0.07f, back}, {outer, sill - 0.02f, front}).AddMirrorImage(),
                   Trim::kPlastic);
  }

  /// A row of amber marker lamps along the front edge of a cab's roof.
  MeshBuilder RoofLamps() const {
    constexpr Vec3 kSize{0.12f, 0.045f, 0.06f};
    MeshBuilder mesh;
    for (float x : {-0.34f, 0.f, 0.34f}) {
      // Roof takes x as a share of the roof's half width: 0.34 m on a roof 0.6 m to each side is
      // about 0.57.
      const Vec3 foot = surface_.Roof(design_.cabin.front.head - 0.1f, x / design_.cabin.roof_half_width);
      mesh.Add(
          Block(foot - Vec3{kSize.x / 2, 0.01f, kSize.z / 2}, foot + Vec3{kSize.x / 2, kSize.y, kSize.z / 2}, 0.01f));
    }
    return Trimmed(mesh, Trim::kAmber);
  }

  MeshBuilder RollBar() const {
    const Vec3 foot = surface_.Side(design_.cabin.back.foot - 0.16f, 1) - Vec3{0.04f, 0.02f, 0};
    const Vec3 head{design_.cabin.roof_half_width - 0.03f, design_.cabin.height - 0.14f, foot.z};
    // One half of the hoop, ending at x = 0 so that its mirror image meets it there.
    MeshBuilder mesh = Tube({foot, head, head + Vec3{-0.1f, 0.1f, 0}, {0, head.y + 0.1f, head.z}}, 0.035f);
    mesh.Add(Tube({head, foot - Vec3{0, 0, 0.7f}}, 0.03f));
    return Trimmed(mesh.AddMirrorImage(), Trim::kChrome);
  }

  MeshBuilder Crates() const {
    // The floor lies level with the top of the wheel arch: the axle's height, which equals the
    // wheel's radius, plus the arch's lip radius.
    const Vec3 floor{0, design_.wheels.radius + surface_.LipRadius(), design_.cabin.back.foot};
    MeshBuilder mesh = Trimmed(Block({-0.62f, 0, -0.85f}, {0.05f, 0.36f, -0.25f}, 0.02f), Trim::kLeather);
    if (near_) mesh.Add(Trimmed(Cylinder(0.2f, 0.42f, 10), Trim::kReflector), {0.42f, 0, -0.5f});
    return mesh.Move(floor);
  }

  MeshBuilder CargoBox() const {
    constexpr float kFloor = 1.08f, kRoof = 2.9f;
    const float x = design_.body.half_width + 0.05f;
    const float front = design_.body.tail.z - 0.1f;
    const float back = design_.RearEnd();
    const Vec3 wheel = design_.WheelCenter(false);
    MeshBuilder mesh = Trimmed(Block({-x, kFloor, back}, {x, kRoof, front}, 0.05f), Trim::kWhite);
    mesh.Add(Trimmed(BoxBetween({-0.5f, 0.45f, back + 0.1f}, {0.5f, kFloor, front + 0.3f}), Trim::kShadow));
    mesh.Add(Trimmed(BoxBetween({-x, 0.68f, back + 0.02f}, {x, 0.92f, back + 0.12f}), Trim::kPlastic));
    // The chassis and the rear beam come before this return, so that the box does not float when
    // seen from far off.
    if (far_) return mesh;
    // Stands out 0.015 from the box at the sides and back, so that the painted band and the white
    // wall do not share a plane.
    mesh.Add(Painted(Block({-x - 0.015f, kFloor - 0.08f, back - 0.015f}, {x + 0.015f, kFloor + 0.06f, front}, 0.02f)));
    MeshBuilder right =
        Trimmed(Block({0.62f, 0.45f, front - 1.15f}, {x - 0.04f, 0.92f, front - 0.15f}, 0.1f), Trim::kAlloy);
    // A wheel's centre is as high as its radius, so the flap hangs one radius plus 0.1 behind the
    // axle. For Mammet that is -1.95 - 0.45 - 0.1 = -2.5.
    const float flap = wheel.z - wheel.y - 0.1f;
    right.Add(Trimmed(BoxBetween({0.66f, 0.24f, flap - 0.02f}, {x, kFloor, flap}), Trim::kTyre));
    return mesh.Add(right.AddMirrorImage());
  }

  MeshBuilder RearDoorPost() const {
    return Painted(Beam(surface_.CabinEnd(false, 0, 0), surface_.CabinEnd(false, 0, kRearDoorGlassHead + 0.02f),
                        {0.14f, 0.012f}, Vec3::kBack));
  }

  MeshBuilder Exhaust() const {
    constexpr float kRadius = 0.045f;
    const Vec3 mouth = surface_.Side(surface_.EndStation(false, 58), 0.1f) + Vec3{0, -0.005f, -0.05f};
    MeshBuilder pipe = Trimmed(Lathe(Outline{{kRadius, -0.2f}, {kRadius, 0}, {kRadius * 0.75f, 0}}, 10), Trim::kChrome);
    pipe.Add(Trimmed(Lathe(Outline{{kRadius * 0.75f, 0}, {0, -0.01f}}, 10), Trim::kShadow));
    // Rotation comes first, so the resize makes the mouth wider and flatter as seen from behind.
    // Its height is capped at 0.2 above the sill, which is 0.34 for Vesper.
    return pipe.Rotate({-90, 0, 0}).Resize({1.3f, 0.9f, 1}).Move(mouth.WithY(Min(mouth.y, design_.body.sill + 0.2f)));
  }

  MeshBuilder Aerial() const {
    const Vec3 foot{0, design_.cabin.height - 0.04f, design_.cabin.back.head + 0.12f};
    return Trimmed(Cone(0.03f, 0.006f, 0.1f, 5).Resize({0.7f, 1, 2.4f}).Rotate({-18, 0, 0}).Move(foot),
                   Trim::kGlossBlack);
  }

  const CarSurface& surface_;
  const CarDesign& design_;
  bool near_;
  bool far_;
};

}  // namespace

// An empty list leaves the shell as it is, and an extra listed twice is built twice.
void AddExtras(const CarSurface& surface, CarDetailLevel level, CarShell& shell) {
  const Extras extras(surface, level);
  for (Extra extra : surface.Design().extras) {
    // Near, the scoop joins the hood's own mesh and so goes wherever the hood goes; at the other
    // levels it is part of the body.
    const bool on_hood = extra == Extra::kHoodScoop && level == CarDetailLevel::kNear;
    (on_hood ? shell.hood : shell.body).Add(extras.Build(extra));
  }
}

}  // namespace kestro::bake
