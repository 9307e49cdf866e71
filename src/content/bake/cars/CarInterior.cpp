/*
 * Builds what is seen inside a car and finishes the panels that open. BuildInterior joins
 * dashboard, floor, shelf and seats into one mesh, working on the right half where it can and
 * mirroring it. FinishPanels narrows the hood and doors to open the gaps around them, then gives
 * the doors their inner slabs, handles and mirrors. SeatPosition, DoorHinge and DoorLatch are the
 * shared source of points on the right side, so that parts made here and markers placed by other
 * code agree.
 */
#include "content/bake/cars/CarParts.h"
#include "content/bake/toolkit/MeshTools.h"
#include "content/bake/toolkit/Shapes.h"

namespace kestro::bake {
namespace {

constexpr float kHipsAboveFloor = 0.29f;
constexpr float kShutLine = 0.016f;  // Wide enough to read as a line, not dots, ten metres off.
constexpr float kDoorThickness = 0.05f;

/// About the hips.
MeshBuilder Seat(bool low) {
  // Far enough behind the hips for the back of a stout sitter in a thick coat; a low seat reclines further, and
  // there the seat of his trousers comes nearer.
  const float backrest_z = low ? -0.235f : -0.205f;
  // Built upwards from its own foot, so that the tilt below turns it there. The back ends at 0.56
  // and the headrest starts at 0.555, which leaves no gap between them.
  MeshBuilder back = BevelledBox({0.48f, 0.62f, 0.12f}, 0.04f).Move({0, 0.25f, 0});
  back.Add(Box({0.22f, 0.15f, 0.08f}).Move({0, 0.63f, -0.01f}));
  MeshBuilder seat = BoxBetween({-0.24f, -kHipsAboveFloor, -0.2f}, {0.24f, -0.1f, 0.34f});
  return Trimmed(seat.Add(back, {0, -0.04f, backrest_z}, Quat::FromEuler(low ? -30 : -18, 0, 0)), Trim::kLeather);
}

MeshBuilder Dashboard(const CarSurface& surface, float floor) {
  const CarDesign& design = surface.Design();
  // The driver sits on the left, whereas SeatPosition answers for the right.
  const Vec3 wheel = Scale(SeatPosition(design, 0), {-1, 1, 1}) + kSteeringWheelOffset;
  const float top = design.body.belt;
  const float face = wheel.z + 0.17f;
  // Stays at least 0.1 ahead of the dashboard's face, even where the windscreen's foot lies far
  // back.
  const float toe_board = Max(design.cabin.front.foot, face + 0.1f);
  std::vector<std::vector<Vec3>> sections;
  // Deck takes a share of the half width without a sign, so the sign is put back on x afterwards.
  for (float across : {-1.f, -0.64f, 0.f, 0.64f, 1.f}) {
    const Vec3 foot = surface.Deck(design.cabin.front.foot, std::abs(across));
    const float x = foot.x * Sign(across) * 0.99f;
    // Each section runs from just under the foot of the windscreen, back to the face, then down
    // and forward to the toe board and the floor. All have six points, in the same order, for the
    // loft to join.
    sections.push_back({{x, foot.y - 0.004f, foot.z + 0.02f},
                        {x, top, face + 0.05f},
                        {x, top - 0.06f, face},
                        {x, top - 0.25f, face + 0.04f},
                        {x, top - 0.3f, toe_board},
                        {x, floor, toe_board}});
  }
  MeshBuilder mesh = Trimmed(Loft(sections, {.closed = false, .crease_degrees = 30}), Trim::kDashboard);
  const Vec3 binnacle{wheel.x, wheel.y + 0.04f, face + 0.04f};
  mesh.Add(Trimmed(BevelledBox({0.36f, 0.16f, 0.16f}, 0.025f).Move(binnacle), Trim::kDashboard));
  // The binnacle is 0.16 deep, so its rear face lies at -0.08; the dials stand 0.002 clear of it
  // to avoid flickering.
  return mesh.Add(Trimmed(Grid({0.3f, 0.11f}).Rotate({-90, 0, 0}).Move(binnacle + Vec3{0, 0, -0.082f}), Trim::kDials));
}

/// Pulls a panel's edges in by the width of a shut line, along the axes that are 1 in `axes`.
void OpenShutLines(MeshBuilder& panel, Vec3 axes) {
  const Bounds bounds = panel.GetBounds();
  Vec3 scale;
  // A panel 1 long is scaled by 0.968, which takes 0.016 off each end. The bounds need some extent
  // on all three axes, since the division is done even where `axes` is 0.
  for (int axis = 0; axis < 3; ++axis) scale[axis] = 1 - axes[axis] * 2 * kShutLine / bounds.Size()[axis];
  panel.Move(-bounds.Center()).Resize(scale).Move(bounds.Center());
}

/// The dark slab inside a door, which also shows through its shut lines.
MeshBuilder DoorCard(const CarSurface& surface, const Bounds& door) {
  const CarDesign& design = surface.Design();
  std::vector<std::vector<Vec3>> sections;
  for (float share : {0.f, 0.35f, 0.7f, 1.f}) {
    const float z = Lerp(door.min.z, door.max.z, share);
    // Distance along the car from the nearer axle, less a margin: z > 0 picks the front one.
    const float from_axle = std::abs(z - design.WheelCenter(z > 0).z) - 0.12f;
    // Near a wheel the slab must end above the arch. With a wheel radius of 0.33 and a lip radius
    // of 0.38, the bottom rises to 0.71 wherever the section is within 0.5 of the axle.
    const float arch = from_axle < surface.LipRadius() ? design.wheels.radius + surface.LipRadius() : 0;
    const Vec3 top = surface.Side(z, 1);
    // The arch may raise the bottom to no more than 0.15 below the top, so that the slab doesn't
    // turn inside out there.
    const float bottom = Max(door.min.y, Min(arch, top.y - 0.15f));
    const float outer = design.body.half_width - 0.06f;
    const float inner = top.x - kDoorThickness;
    sections.push_back({{outer, bottom, z},
                        {outer, top.y - 0.09f, z},
                        {top.x - 0.02f, top.y + 0.028f, z},
                        {inner, top.y + 0.01f, z},
                        {inner, bottom, z}});
  }
  return Trimmed(Loft(sections, {.crease_degrees = 0}), Trim::kDashboard);
}

MeshBuilder Mirror(const CarSurface& surface) {
  const CarDesign& design = surface.Design();
  const Vec3 root = surface.Side(surface.Windows()[0].front.foot - 0.14f, 1);
  const bool tall = design.cabin.height > 1.7f;
  const Vec3 size = tall ? Vec3{0.15f, 0.22f, 0.08f} : Vec3{0.17f, 0.1f, 0.08f};
  // A low car's mirror sits close in, on a short arm; a tall one's stands out to see past a load.
  const Vec3 center = root + Vec3{tall ? 0.17f : 0.12f, size.y / 2 + 0.02f, 0};
  const MeshBuilder housing = BevelledBox(size, 0.028f).Smooth(50).Move(center);
  MeshBuilder mesh = tall ? Trimmed(housing, Trim::kPlastic) : Painted(housing);
  // The arm ends at the centre of the housing, which hides its end.
  mesh.Add(Trimmed(Beam(root, center, {0.05f, 0.03f}), Trim::kPlastic));
  // Smaller than the housing, to leave a rim, and set 0.002 behind its rear face.
  const MeshBuilder glass = Grid(size.XY() - Vec2{0.045f, 0.04f}).Rotate({-90, 0, 0});
  return mesh.Add(Trimmed(glass, Trim::kChrome), center - Vec3{0, 0, size.z / 2 + 0.002f});
}

}  // namespace

// On the right side; callers mirror x for the left. With a half width of 0.85 the first row sits
// at x = 0.33 and the second at 0.28. A row that the design lacks makes at() throw.
Vec3 SeatPosition(const CarDesign& design, int row) {
  constexpr float kElbowRoom = 0.52f, kClearOfTheWheels = 0.05f;
  return {design.body.half_width - kElbowRoom - row * kClearOfTheWheels, design.cabin.seat_height,
          design.cabin.seat_rows.at(row)};
}

// The first door hangs at the foot of the windscreen pillar, each later one where the window ahead
// of it ends.
Vec3 DoorHinge(const CarSurface& surface, int door) {
  const auto& windows = surface.Windows();
  return surface.Side(door == 0 ? windows[0].front.foot : windows[door - 1].back.foot, 0.78f);
}

Vec3 DoorLatch(const CarSurface& surface, int door) {
  return surface.Side(surface.Windows()[door].back.foot + 0.16f, 0.8f);
}

MeshBuilder BuildInterior(const CarSurface& surface) {
  const CarDesign& design = surface.Design();
  const CarDesign::Cabin& cabin = design.cabin;
  // Seats stand on the floor at hip height, but the floor may not sink below the sill.
  const float floor = Max(cabin.seat_height - kHipsAboveFloor, design.body.sill + 0.02f);
  const float wall = surface.Side(cabin.seat_rows[0], 1).x - 0.005f;
  const float shelf_front = cabin.seat_rows.back() - (design.SitsLow() ? 0.5f : 0.38f);
  const float well = design.WheelCenter(false).x - design.wheels.width - 0.1f;

  MeshBuilder mesh = Dashboard(surface, floor);
  const auto add_dark = [&](Vec3 low, Vec3 high) { mesh.Add(Trimmed(BoxBetween(low, high), Trim::kDashboard)); };
  const float last_arch = design.WheelCenter(false).z + surface.ArchRadius();
  const float first_arch = design.WheelCenter(true).z - surface.ArchRadius();
  // The floor ends at the wheel arches, so that it doesn't show inside them.
  add_dark({-wall - 0.05f, design.body.sill + 0.01f, Max(last_arch, cabin.back.foot)},
           {wall + 0.05f, floor, first_arch});
  add_dark({-0.1f, floor, cabin.seat_rows[0] - 0.2f}, {0.1f, cabin.seat_height, cabin.front.foot});
  add_dark({-well, floor, cabin.back.foot + 0.1f}, {well, design.body.belt - 0.02f, shelf_front});

  // The shelf reaches from the seats to the rear window, and hides the boot.
  std::vector<Vec3> shelf;
  // Right to left along the rear window, then left to right along the front edge: the points must
  // go round in one direction or the polygon crosses itself.
  for (float across : {1.f, 0.6f, 0.f, -0.6f, -1.f}) {
    const Vec3 foot = surface.Deck(cabin.back.foot, std::abs(across));
    shelf.push_back({foot.x * Sign(across), design.body.rear_belt - 0.01f, foot.z});
  }
  for (float side : {-1.f, 1.f}) shelf.push_back({side * wall, surface.Side(shelf_front, 1).y - 0.01f, shelf_front});
  MeshBuilder top;
  top.AddPolygon(shelf);
  mesh.Add(Trimmed(top, Trim::kDashboard));

  MeshBuilder right;
  const float last_door = surface.Windows()[cabin.doors - 1].back.foot;
  // With the last door ending at -0.6 and the shelf starting at -0.9, the wall fills the 0.3
  // between. Where the shelf starts ahead of the door's end, the wall shrinks to nothing and only
  // the partition is left.
  const float behind = Min(shelf_front, last_door);
  right.AddQuad({wall, floor, last_door}, {wall, design.body.belt, last_door}, {wall, design.body.belt, behind},
                {wall, floor, behind});
  right.AddQuad({wall, floor, behind}, {wall, design.body.belt, behind}, {0, design.body.belt, behind},
                {0, floor, behind});
  // Trimmed before the seats are added, as they bring their own leather.
  right = Trimmed(right, Trim::kDashboard);
  for (int row = 0; row < std::ssize(cabin.seat_rows); ++row)
    right.Add(Seat(design.SitsLow()), SeatPosition(design, row));
  return mesh.Add(right.AddMirrorImage());
}

void FinishPanels(const CarSurface& surface, CarShell& shell) {
  OpenShutLines(shell.hood, {1, 0, 1});
  // The hood is painted inside as well, so that it stays one draw. What is only seen from within can be coarse.
  constexpr float kHiddenError = 0.004f;
  // Copied after the shut lines are opened, so that both skins share the same edges.
  shell.hood.Add(Simplified(Painted(shell.hood), 0, 2 * kHiddenError).Flip().Move({0, -0.015f, 0}));
  shell.lining = Simplified(shell.lining, 0, kHiddenError);
  shell.hollows = Simplified(shell.hollows, 0, kHiddenError / 2);

  for (int index = 0; index < std::ssize(shell.doors); ++index) {
    MeshBuilder& door = shell.doors[index];
    // Measured before the door is narrowed, so that the card still fills the whole opening and
    // backs the gaps.
    const MeshBuilder card = DoorCard(surface, door.GetBounds());
    OpenShutLines(door, {0, 0, 1});
    const Trim handle = surface.Design().Has(CarDesign::Extra::kCladding) ? Trim::kPlastic : Trim::kChrome;
    // Handle and mirror come after the narrowing too, and keep their true size and place.
    door.Add(card).Add(Trimmed(Box({0.04f, 0.028f, 0.15f}), handle), DoorLatch(surface, index));
    if (index == 0) door.Add(Mirror(surface));
  }
}

}  // namespace kestro::bake
