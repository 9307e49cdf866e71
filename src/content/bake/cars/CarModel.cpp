/*
 * Turns each car design into a model file. Assembler first builds the near level as separate nodes
 * for body, hood, doors, panes, lamps and wheels, with markers for hinges, latches and seats. It
 * then adds merged meshes for the middle and far levels, a shadow caster, a hit mesh and a hull,
 * and last of all unwraps the paint of everything at once. Shell parts that come in pairs exist
 * for the right side only, and the left is made by mirroring x.
 */
#include "content/bake/cars/CarModel.h"

#include "content/bake/cars/CarParts.h"
#include "content/bake/toolkit/MeshTools.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Shapes.h"
#include "engine/platform/Format.h"

namespace kestro::bake {
namespace {

constexpr Vec3 kMirror{-1, 1, 1};

struct CarSide {
  const char* letter;
  Vec3 scale;
};
// Left comes first; elsewhere a positive x scale is what marks the right side.
constexpr CarSide kSides[] = {{"L", kMirror}, {"R", Vec3::kOne}};

/// Sports cars wear a deep metallic, working ones a plain hard-wearing paint.
std::map<std::string, float> PaintFinish(CarDesign::Category category) {
  using enum CarDesign::Category;
  const bool works = category == kCountry || category == kLorry;
  const float gloss = category == kSport ? 0.85f : works ? 0.65f : 0.75f;
  const float metal = category == kSport ? 0.45f : works ? 0.1f : 0.3f;
  return {{"_Gloss", gloss}, {"_Mettalic", metal}};
}

// Only the trim and the tail lamps get a night emission, and of these only the trim reads it from
// a map.
std::vector<MaterialSpec> CarMaterials(const CarDesign& design) {
  const std::map<std::string, float> trim = {{"_Gloss", 0.9f}, {"_Mettalic", 0.3f}, {"_GlossMask", 1}};
  const std::map<std::string, Color> night = {{"_NightEmission", Color::kWhite.Shaded(0.75f)}};
  const std::map<std::string, std::string> night_map = {{"_EmissionMap", kCarNightAtlasPath}};
  using namespace car_material;
  return {
      {kPaint, "Vehicle", design.color, "", PaintFinish(design.category)},
      {kTrim, "Vehicle", Color::kWhite, kCarAtlasPath, trim, night, night_map},
      {kPlate, "Vehicle", Color::kWhite, kCarAtlasPath, trim},
      {kWheel, "Vehicle", Color::kWhite, kCarAtlasPath, trim},
      {kGlass, "Window", Color::kBlack.WithAlpha(0.4f), kBrokenGlassPath},
      {kHeadLamp, "Lamp", Color::kWhite, kCarAtlasPath, trim},
      {kTailLamp, "Lamp", Color::kWhite, kCarAtlasPath, trim, night},
  };
}

// Takes the mesh by value, so the caller's right-hand part stays as it was for the other side.
MeshBuilder OnSide(MeshBuilder right, const CarSide& side) { return std::move(right.Resize(side.scale)); }

MeshBuilder AllGlass(const CarShell& shell) {
  MeshBuilder glass;
  for (const MeshBuilder& window : shell.side_windows) glass.Add(window);
  // Mirrored before the windscreen and rear window are added: these already span the car and would
  // be doubled.
  return glass.AddMirrorImage().Add(shell.windscreen).Add(shell.rear_window);
}

MeshBuilder AllWheels(const CarDesign& design, CarDetailLevel level) {
  MeshBuilder wheels;
  for (bool front : {true, false}) wheels.Add(BuildWheel(design.wheels, level), design.WheelCenter(front));
  return wheels.AddMirrorImage();
}

// Every level, the shadow caster, the hit mesh and the hull start from here, so an extra added to
// the design appears in all of them. Fittings come later, because they are cut from the finished
// panels.
CarShell ShellWithExtras(const CarSurface& surface, CarDetailLevel level) {
  CarShell shell = BuildCarShell(surface, level);
  AddExtras(surface, level, shell);
  return shell;
}

/// The whole car in two draws.
MeshBuilder Merged(const CarSurface& surface, CarDetailLevel level) {
  CarShell shell = ShellWithExtras(surface, level);
  // Adds the fittings to shell.body as well as returning the lamps, so it has to run before the
  // body is merged below.
  auto [head, tail] = AddFittings(surface.Design(), level, shell);
  return shell.body.Add(shell.hollows)
      .Add(AllGlass(shell))
      .Add(head.Add(tail).AddMirrorImage())
      .Add(AllWheels(surface.Design(), level));
}

/// Lies inside the near panels everywhere, so that it never shades them.
MeshBuilder ShadowCaster(const CarSurface& surface) {
  // Scales about the origin on the car's middle line: a side at x = 0.9 moves in to 0.855.
  constexpr Vec3 kShrink{0.95f, 0.975f, 0.975f};
  CarShell shell = ShellWithExtras(surface, CarDetailLevel::kFar);
  return shell.body.Add(AllGlass(shell))
      .Add(AllWheels(surface.Design(), CarDetailLevel::kFar))
      .Resize(kShrink)
      .UseMaterial(car_material::kTrim);
}

/// Chamfered, and lifted under the overhangs so that kerbs and ramps pass below.
MeshBuilder Hull(const CarSurface& surface) {
  const CarDesign& design = surface.Design();
  const bool has_box = design.Has(CarDesign::Extra::kCargoBox);
  const float x = design.body.half_width;
  const float floor = Max(design.body.sill, 0.24f);
  // Measured from the built body instead of the design, so that extras standing above the roof
  // count.
  const float roof = ShellWithExtras(surface, CarDetailLevel::kFar).body.GetBounds().max.y;
  const auto section = [&](float z, float width, float lift, float top, float top_width) {
    // Kept at least 0.08 below the top, so that the upper edge of the ring never collapses.
    const float belt = Min(design.body.belt, top - 0.08f);
    std::vector<Vec3> ring = {{width, floor + lift, z}, {width, belt, z}, {top_width, top, z}};
    // The left half is added from the top down, which closes the ring in one direction: three
    // points up the right side, three down the left.
    for (int i = 2; i >= 0; --i) ring.push_back(Scale(ring[i], kMirror));
    return ring;
  };
  const float roof_width = has_box ? x : design.cabin.roof_half_width;
  const float back = design.RearEnd();
  const float tail_top = has_box ? roof : design.body.tail.height;
  // From tail to nose, each a ring of six points. The second never lies ahead of the third: with
  // the rear end at -2.2 and the roof's end at -2, they come to -1.9 and -1.8. It is already at
  // roof height when the roof reaches behind -1.2 or there is a cargo box; otherwise it stays 0.1
  // above the tail.
  const std::vector<Vec3> sections[] = {
      section(back, x * 0.85f, 0.12f, tail_top, x * 0.8f),
      section(Max(back + 0.3f, has_box ? back : Min(design.cabin.back.head, -design.wheels.base / 2)), x, 0,
              design.cabin.back.head < -1.2f || has_box ? roof : tail_top + 0.1f, roof_width),
      section(Max(back + 0.4f, design.cabin.back.head), x, 0, roof, roof_width),
      section(design.cabin.front.head, x, 0, design.cabin.height, design.cabin.roof_half_width),
      section(design.body.nose.z - 0.4f, x, 0.04f, design.body.nose.height + 0.08f, x * 0.85f),
      section(design.body.nose.z, x * 0.7f, 0.1f, design.body.nose.height, x * 0.65f),
  };
  return Loft(sections, {.crease_degrees = 180});
}

/// Puts the pieces into a model, with the origin where the car's rigid body has it.
class Assembler {
 public:
  // Keeps a reference to the design, which must outlive the assembler.
  explicit Assembler(const CarDesign& design)
      : design_(design), surface_(design), origin_{0, design.OriginHeight(), 0} {
    model_.materials = CarMaterials(design);
  }

  // To be called once, since it moves the model out. Fittings are cut before FinishPanels narrows
  // the panels, so that they shrink along with them, and UnwrapPaint comes last because it needs
  // the paint of all the nodes.
  ModelFile Assemble() {
    CarShell shell = ShellWithExtras(surface_, CarDetailLevel::kNear);
    const CarLamps lamps = AddFittings(design_, CarDetailLevel::kNear, shell);
    FinishPanels(surface_, shell);
    AddPanel(car_node::kBody,
             shell.body.Add(shell.hollows).Add(shell.lining).Add(BuildInterior(surface_)).Add(Engine()));
    AddHood(shell.hood);
    AddPane("Front", shell.windscreen);
    AddPane("Back", shell.rear_window);
    for (const CarSide& side : kSides) {
      AddDoorsAndWindows(shell, side);
      AddLamp(car_node::kHeadLamp, side, lamps.head, car_material::kHeadLamp);
      AddLamp(car_node::kTailLamp, side, lamps.tail, car_material::kTailLamp);
      AddWheels(side);
      AddSeats(side);
    }
    AddPanel(car_node::kMiddle, Merged(surface_, CarDetailLevel::kMiddle));
    AddPanel(car_node::kFar, Merged(surface_, CarDetailLevel::kFar));
    AddPanel(car_node::kShadow, ShadowCaster(surface_));
    AddPanel(car_node::kHitMesh, ShellWithExtras(surface_, CarDetailLevel::kFar).body.UseMaterial(""));
    AddPanel(car_node::kHull, Hull(surface_));
    UnwrapPaint();
    return std::move(model_);
  }

 private:
  // Shifts the vertices and gives the node no position of its own. Markers below a panel can
  // therefore use the same offset as those at the root.
  int AddPanel(std::string name, MeshBuilder mesh, int parent = ModelFile::kNoParent) {
    return model_.AddMesh(std::move(name), std::move(mesh.Move(-origin_)), parent);
  }
  void AddMarker(std::string name, Vec3 position, int parent = ModelFile::kNoParent) {
    model_.AddNode(std::move(name), parent, position - origin_);
  }

  // With the foot of the windscreen at 0.7 and the front at 2.1, this is 0.49.
  float EngineLength() const { return (surface_.Front() - design_.cabin.front.foot) * 0.35f; }
  /// Low enough that no corner of the block meets the hood, which falls away to the nose and the wings, nor a hood
  /// dented a hand deep.
  Vec3 EngineTop() const {
    constexpr float kUnderTheHood = 0.1f;
    const float middle = Lerp(design_.cabin.front.foot, surface_.Front(), 0.45f);
    float lowest = surface_.Deck(middle, 0).y;
    for (float along : {-0.5f, 0.5f}) {
      // The block is 0.25 wide to each side, so its corners lie just inside the outer samples.
      for (float x : {0.f, 0.26f}) {
        const float station = middle + along * EngineLength();
        // Deck wants a share of the half width: x = 0.26 on a car 0.8 wide at this station becomes
        // 0.325.
        lowest = Min(lowest, surface_.Deck(station, x / surface_.Side(station, 1).x).y);
      }
    }
    return surface_.Deck(middle, 0).WithY(lowest - kUnderTheHood);
  }
  MeshBuilder Engine() const {
    const float length = EngineLength();
    // Heights count down from EngineTop: the block ends at -0.02, and the cam covers reach exactly
    // 0.
    MeshBuilder engine = Trimmed(Box({0.5f, 0.2f, length}).Move({0, -0.12f, 0}), Trim::kSteel);
    // Its cam covers, in bare alloy: where a crumpled hood sinks into them, what shows is the engine's, and not a red
    // that reads as a fault of the paint.
    engine.Add(Trimmed(Box({0.13f, 0.04f, length * 0.9f}).Move({0.15f, -0.02f, 0}).AddMirrorImage(), Trim::kAlloy));
    return engine.Move(EngineTop());
  }

  void AddHood(const MeshBuilder& hood) {
    const int node = AddPanel(car_node::kHood, hood);
    // Hinge and latch hang below the hood's node and move with it; the engine's marker belongs to
    // the car and stays put.
    AddMarker(car_node::kHinge, surface_.Deck(design_.cabin.front.foot, 0), node);
    AddMarker(car_node::kLatch, surface_.Deck(surface_.Front(), 0), node);
    AddMarker(car_node::kEngine, EngineTop());
  }

  /// Cracks are drawn over coordinates of 0..1.
  void AddPane(std::string_view name, MeshBuilder pane, int parent = ModelFile::kNoParent) {
    const Bounds bounds = pane.GetBounds();
    const Vec3 size = bounds.Size();
    // A pane that crosses the middle line is a windscreen or rear window and is mapped along x. A
    // side window has both x bounds of the same sign, on the left too, and is mapped along z.
    // Dividing by the size brings both coordinates to 0..1.
    const Vec3 across = bounds.min.x * bounds.max.x < 0 ? Vec3::kRight / size.x : Vec3::kForward / size.z;
    pane.UseMaterial(car_material::kGlass).MapPlane(bounds.min, across, Vec3::kUp / size.y);
    AddPanel(Format("{}{}", car_node::kPane, name), std::move(pane), parent);
  }

  void AddDoorsAndWindows(const CarShell& shell, const CarSide& side) {
    for (int row = 0; row < std::ssize(shell.side_windows); ++row) {
      const std::string name = Format("{}{}", side.letter, row + 1);
      int door = ModelFile::kNoParent;
      // A window with a door becomes its child and opens with it. With three windows and two
      // doors, the third pane gets no parent.
      if (row < std::ssize(shell.doors)) {
        door = AddPanel(car_node::kDoor + name, OnSide(shell.doors[row], side));
        AddMarker(car_node::kHinge, Scale(DoorHinge(surface_, row), side.scale), door);
        AddMarker(car_node::kLatch, Scale(DoorLatch(surface_, row), side.scale), door);
      }
      AddPane(name, OnSide(shell.side_windows[row], side), door);
    }
  }

  void AddLamp(std::string name, const CarSide& side, const MeshBuilder& right, const char* material) {
    const MeshBuilder glass = OnSide(right, side).UseMaterial(material);
    const Bounds bounds = glass.GetBounds();
    const Vec3 center = bounds.Center();
    // The glow sits on the outer surface of the glass: the foremost point of a lamp ahead of the
    // car's centre, the rearmost of one behind it.
    AddMarker(car_node::kGlow, {center.x, center.y, center.z > 0 ? bounds.max.z : bounds.min.z},
              AddPanel(name + side.letter, glass));
  }

  void AddWheels(const CarSide& side) {
    const CarDesign::Wheels& wheels = design_.wheels;
    // The mesh is divided by this size and the node multiplied by it, so the wheel ends up as
    // large as before. A radius of 0.3 gives a size of 0.9: the mesh has a radius of a third,
    // whatever the car.
    const Vec3 size = Vec3{wheels.width, wheels.radius, wheels.radius} * 3;
    MeshBuilder wheel = OnSide(BuildWheel(wheels, CarDetailLevel::kNear), side).UseMaterial(car_material::kWheel);
    wheel.Resize({1 / size.x, 1 / size.y, 1 / size.z});
    for (bool front : {true, false}) {
      model_.AddMesh(Format("{}{}{}", car_node::kWheel, side.letter, front ? 1 : 2), wheel, ModelFile::kNoParent,
                     Scale(design_.WheelCenter(front), side.scale) - origin_);
      // Applies to the node that AddMesh has just appended, so nothing may be added in between.
      model_.nodes.back().scale = size;
    }
  }

  void AddSeats(const CarSide& side) {
    for (int row = 0; row < std::ssize(design_.cabin.seat_rows); ++row) {
      AddMarker(Format("{}{}{}", car_node::kSeat, side.letter, row + 1), Scale(SeatPosition(design_, row), side.scale));
    }
    // Both sides have seats, but only the left gets the steering wheel. It uses the same offset
    // from the seat as the dashboard, which keeps the dials in line with it.
    if (side.scale.x > 0) return;
    model_.AddMesh(car_node::kSteeringWheel, BuildSteeringWheel(), ModelFile::kNoParent,
                   Scale(SeatPosition(design_, 0), side.scale) + kSteeringWheelOffset - origin_,
                   Quat::FromEuler(kSteeringColumnTilt, 0, 0));
  }

  /// Gives all the near paint one unwrap. The merged levels take theirs from the nearest of those vertices.
  void UnwrapPaint() {
    MeshBuilder near_paint;
    std::vector<MeshBuilder*> merged;
    for (size_t index = 0; index < model_.nodes.size(); ++index) {
      ModelFile::Node& node = model_.nodes[index];
      if (node.name == car_node::kMiddle || node.name == car_node::kFar) {
        // These pointers stay valid because no node is added until the function ends.
        merged.push_back(&node.mesh);
      } else {
        // For the while, each face's material names the node that it goes back to.
        near_paint.Add(TakePaint(node.mesh).UseMaterial(std::to_string(index)));
      }
    }
    Unwrap(near_paint, 0.004f);
    // After the unwrap, which makes the coordinates, and before the loop below hands the near
    // faces back to their nodes.
    for (MeshBuilder* mesh : merged) mesh->Add(WithCoordinatesOf(TakePaint(*mesh), near_paint));
    for (size_t index = 0; index < model_.nodes.size(); ++index) {
      const int own = near_paint.MaterialIndex(std::to_string(index));
      MeshBuilder paint = near_paint.Extract([&](const Triangle& face) { return face.material == own; });
      // Painted replaces the temporary material names with the real one.
      model_.nodes[index].mesh.Add(Painted(std::move(paint)));
    }
  }

  // Moves the painted faces out of the mesh; the caller has to add them back once they have
  // coordinates.
  static MeshBuilder TakePaint(MeshBuilder& mesh) {
    const int paint = mesh.MaterialIndex(car_material::kPaint);
    return mesh.Extract([&](const Triangle& face) { return face.material == paint; });
  }

  /// Each face continues the mapping of the fine face that lies nearest and looks the same way.
  static MeshBuilder WithCoordinatesOf(MeshBuilder coarse, const MeshBuilder& fine) {
    // One entry for each fine triangle, in the same order, so that a position in this list is also
    // the triangle's index. There must be at least one if the coarse mesh has any faces.
    std::vector<std::pair<Vec3, Vec3>> places;
    for (const Triangle& face : fine.triangles) places.emplace_back(fine.FaceCenter(face), fine.FaceNormal(face));
    // Neighbouring faces may follow different fine faces, so each needs corners of its own; in a
    // shared vertex the later face would overwrite the earlier one's coordinates.
    for (const Triangle& face : coarse.Unweld().triangles) {
      const Vec3 center = coarse.FaceCenter(face);
      const Vec3 normal = coarse.FaceNormal(face);
      const auto nearest = std::ranges::min_element(places, {}, [&](const auto& place) {
        // The lowest score wins. A face 0.05 away that looks the same way scores -0.95, while one
        // only 0.01 away that looks the opposite way scores 1.01.
        return DistanceBetween(place.first, center) - Dot(place.second, normal);
      });
      const auto [a, b, c] = fine.triangles[nearest - places.begin()].corners;
      const Vertex& first = fine.vertices[a];
      // The axes are two edges of the fine face and its normal, with the origin at its first
      // corner.
      const Mat4 from_face{{Extend(fine.vertices[b].position - first.position, 0),
                            Extend(fine.vertices[c].position - first.position, 0), Extend(nearest->second, 0),
                            Extend(first.position, 1)}};
      for (uint32_t corner : face.corners) {
        // The fine corners lie at (0, 0), (1, 0) and (0, 1) here. A coarse corner outside the
        // triangle gets shares beyond that range and so continues the mapping in a straight line;
        // its height along the normal is ignored.
        const Vec3 shares = from_face.Inverse().TransformPoint(coarse.vertices[corner].position);
        coarse.vertices[corner].uv =
            first.uv + (fine.vertices[b].uv - first.uv) * shares.x + (fine.vertices[c].uv - first.uv) * shares.y;
      }
    }
    return coarse;
  }

  const CarDesign& design_;
  CarSurface surface_;
  Vec3 origin_;
  ModelFile model_;
};

}  // namespace

// Pass an element of CarDesigns() itself, because AddFittings finds the car's number from its
// address.
ModelFile BuildCarModel(const CarDesign& design) { return Assembler(design).Assemble(); }

void BakeCars(const Output& output) {
  BakeCarAtlas(output);
  // Each call has an assembler of its own and reads the designs without changing them; only
  // `output` is shared between the calls.
  ForEachInParallel(static_cast<int>(CarDesigns().size()), [&](int index) {
    output.WriteModel(CarDesigns()[index].ModelPath(), BuildCarModel(CarDesigns()[index]));
  });
}

}  // namespace kestro::bake
