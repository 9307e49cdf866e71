/*
 * Draws subjects from one or more sides and puts the pictures together on one sheet. For each
 * scene the subjects are staged, reduced to what can be seen, measured, lit and photographed, and
 * then destroyed before the next scene begins. Environment, quality and screen size are global
 * render state, so they are set anew or before the first scene, and the order of these steps
 * matters. The sheet is created first because it sets the screen size from which the cameras take
 * their aspect.
 */
#include "content/view/Viewer.h"

#include <algorithm>

#include "content/bake/toolkit/Palette.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Process.h"
#include "engine/render/BoxProjector.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/actors/Control.h"
#include "game/world/packages/LinkResource.h"
#include "game/world/packages/MeshLoadFromResources.h"
#include "game/world/packages/MeshesLoader.h"

namespace kestro::view {
namespace {

using bake::Painter;

constexpr Vec2 kAllSides[] = {{35, 16}, {90, 2}, {215, 18}, {0, 5}, {180, 10}, {-60, 55}};
constexpr Vec2 kFewSides[] = {{35, 16}, {215, 18}};
constexpr float kStudioFieldOfView = 28;
constexpr float kStreetFieldOfView = 60;
// Views are drawn at twice the cell's width and height and shrunk onto the sheet, so four drawn
// pixels make one.
constexpr int kSupersampling = 2;

bool IsPartOfTheLook(const Component* component) {
  return dynamic_cast<const MeshRenderer*>(component) || dynamic_cast<const LodGroup*>(component) ||
         dynamic_cast<const Light*>(component) || dynamic_cast<const BoxProjector*>(component);
}

// An object is chosen if its own name or that of an object above it starts with one of the given
// texts. The climb ends with a null parent, which counts as not chosen.
bool IsChosen(const SceneObject* object, const ViewOptions& options) {
  const auto names_it = [&](const std::string& start) { return object->Name().starts_with(start); };
  return object && (std::ranges::any_of(options.nodes, names_it) || IsChosen(object->Parent(), options));
}

/// Gives an actor's empty parts their meshes, as its loader would in the game.
void FillPlaceholders(SceneObject& actor) {
  // Subjects without a loader are not assembled from parts and stay as they are.
  const Ref<MeshesLoader> loader = actor.GetBelow<MeshesLoader>(Inactive::kInclude);
  if (!loader) return;
  const Ref<Control> control = actor.Get<Control>();
  // An actor without a `Control`, or whose control is not a car's, is looked up among the
  // characters.
  const std::string_view folder =
      control && control->ToCar() ? MeshesLoader::kCarPackages : MeshesLoader::kCharacterPackages;
  const auto links = templates::Require(Format("{}{}", folder, loader->res_name)).GetAll<LinkResource>();
  for (const auto& part : actor.GetAllBelow<MeshLoadFromResources>(Inactive::kInclude)) {
    for (const Ref<LinkResource>& link : links) {
      const auto* mesh = std::get_if<std::shared_ptr<Mesh>>(&link->resource);
      // A link may hold another kind of resource, so the mesh is tested before the identifiers are
      // compared. A part that has a matching link needs a mesh renderer on its object.
      if (mesh && link->guid == part->mesh_guid) part->Object().Get<MeshRenderer>()->SetSharedMesh(*mesh);
    }
    part->Object().SetActive(part->activateWhenLoaded);
  }
}

void AddSubject(const std::string& path, SceneObject& holder) {
  if (path.ends_with(".glb")) return assets::RequireModel(path).AddTo(holder);
  // Checked before the template is required, so that a mistyped path is reported by name.
  if (!templates::IsRegistered(path)) throw StartupError(Format("there is no template \"{}\"", path));
  SceneObject& copy = *templates::Require(path).Clone(&holder);
  copy.SetActive(true);
  FillPlaceholders(copy);
}

Ref<SceneObject> Stage(std::span<const std::string> paths, const ViewOptions& options) {
  SceneObject& holder = SceneObject::CreateTemplate("Subject");
  for (const std::string& path : paths) AddSubject(path, holder);
  for (const Ref<Component>& component : holder.GetAllBelow<Component>(Inactive::kInclude)) {
    // With no --node given, everything that can be drawn stays. Otherwise a component also needs a
    // chosen object at or above it.
    const bool shown = IsPartOfTheLook(component) && (options.nodes.empty() || IsChosen(&component->Object(), options));
    // Destroyed at once and not later, because the clone below is made from what is left: it
    // carries none of the game's own behaviour.
    if (!shown) component->DestroyNow();
  }
  const Ref<SceneObject> staged = holder.Clone();
  holder.DestroyNow();
  return staged;
}

// Gives every vertex in world space, not just the corners of a box, which lets the camera move
// closer to slim or slanted shapes.
std::vector<Vec3> Corners(const SceneObject& subject) {
  std::vector<Vec3> points;
  for (const Ref<MeshRenderer>& renderer : subject.GetAllBelow<MeshRenderer>()) {
    if (!renderer->SharedMesh()) continue;
    for (Vec3 point : renderer->SharedMesh()->Data().positions)
      points.push_back(renderer->Object().PointToWorld(point));
  }
  if (points.empty()) throw StartupError("the subject has nothing to show");
  return points;
}

void AddLighting(SceneObject& set, bool night) {
  Light& sun = set.AddChild("Sun", {}, Quat::FromEuler(42, -115, 0)).Add<Light>(LightType::kSun);
  sun.color = Color::Hex(night ? 0x3a4668 : 0xfff0d8);
  // Starts from the defaults for each scene. This also clears the fog setting, so the caller has
  // to set fog after this call.
  Environment& environment = render::GetEnvironment() = {};
  // Set for day as well as night, since a shader global keeps its value from one scene to the
  // next.
  render::Globals().SetFloat("_Night", night);
  if (!night) return;
  environment.ambient_intensity = 0.35f;
  environment.fog_color = Color::Hex(0x1c2540);
  environment.sky = Material::Create("Sky");
  environment.sky->SetColor("_Zenith", Color::Hex(0x060a1c));
  // The horizon has the colour of the fog, so that distant ground fades into the sky without an
  // edge.
  environment.sky->SetColor("_Horizon", environment.fog_color);
  environment.sky->SetFloat("_CloudCover", 0);
  environment.sky->SetFloat("_Stars", 1);
}

void AddGround(SceneObject& set, const Bounds& subject) {
  const float size = subject.Size().Length();
  // The ground lies a thousandth of the subject's size below its lowest point, 5 mm for a size of
  // 5 m, so that flat undersides do not flicker against it.
  SceneObject& ground =
      set.AddChild("Ground", subject.Center().WithY(subject.min.y - size * 1e-3f), Quat::FromEuler(90, 0, 0));
  ground.SetLocalScale(Vec3::kOne * size * 40);
  ground.Add<MeshRenderer>(Mesh::Quad(), Material::Create("Lit", bake::palette::kGranite)).shadows =
      ShadowCasting::kOff;
}

/// The nearest eye, looking at `center` with that rotation, that sees every point.
Vec3 FramingEye(std::span<const Vec3> points, Vec3 center, Quat rotation, const Camera& camera) {
  constexpr float kFill = 0.92f;
  // The vertical half angle as height per unit of depth, reduced to leave a margin. At 28 degrees
  // this is about 0.229.
  const float slope = std::tan(camera.field_of_view / 2 * kDegToRad) * kFill;
  float distance = 0;
  for (Vec3 point : points) {
    const Vec3 seen = rotation.Inverse() * (point - center);
    // A point fits when its height, or its width divided by the aspect, is at most slope *
    // (distance + z), and solving for the distance gives this line. A point 1 up and 0.5 nearer to
    // the camera than the centre needs 1 / 0.229 + 0.5, about 4.86. The largest distance suits all
    // points.
    distance = Max(distance, Max(std::abs(seen.x) / camera.Aspect(), std::abs(seen.y)) / slope - seen.z);
  }
  return center - rotation * Vec3::kForward * distance;
}

Painter TakePicture(Camera& camera, const Bounds& subject) {
  const float size = subject.Size().Length();
  const Vec3 eye = camera.Object().Position();
  const float gap = DistanceBetween(eye, subject.ClosestPoint(eye));
  // A near plane as far out as possible leaves more depth precision. For size 5 and gap 12 it is
  // 1.5; with the eye inside the bounds the gap is 0 and it falls to 0.05.
  camera.near_plane = Max(gap / 8, Min(size / 100, 0.3f));
  camera.far_plane = gap + size * 40;
  // Shadows end soon after the subject, so that the shadow map is not spread over empty ground.
  // Size 5 at gap 12 gives 19.5; size 400 at gap 20 is limited to 20 + 150 = 170.
  render::Quality().shadow_distance = gap + Min(size * 1.5f, Max(gap, 150));
  // The sky can differ between scenes, so its reflection is renewed before drawing.
  render::RefreshSkyReflection();
  render::DrawPicture();
  const Bitmap bitmap = render::ReadPicture();
  Painter picture(bitmap.width, bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) picture.At(x, y) = bitmap.At(x, y).ToColor();
  }
  return picture;
}

std::vector<Vec2> SidesFor(const ViewOptions& options, size_t scene_count) {
  // With a fixed eye there is one view, and its angles do not matter because the camera is then
  // turned towards the target.
  if (options.eye) return {Vec2{}};
  if (!options.sides.empty()) return options.sides;
  // The two arrays differ in length and thus in type, so one is made a span to give both branches
  // a common type.
  const std::span<const Vec2> sides = scene_count > 1 ? std::span<const Vec2>(kFewSides) : kAllSides;
  return {sides.begin(), sides.end()};
}

/// Hands out the cells of a grid in reading order.
class Sheet {
 public:
  // Six cells give 3 columns and (6 + 2) / 3 = 2 rows, so a sheet of 1500x760 has cells of 500x380
  // and views of 1000x760. Pixels left over by the division stay black. There must be at least one
  // cell.
  Sheet(int width, int height, int cells) : picture_(width, height, Color::kBlack) {
    columns_ = cells == 2 ? 2 : CeilToInt(std::sqrt(static_cast<float>(cells)));
    cell_width_ = width / columns_;
    cell_height_ = height / ((cells + columns_ - 1) / columns_);
    render::SetScreenSize(cell_width_ * kSupersampling, cell_height_ * kSupersampling);
  }

  void Add(const Painter& view) {
    const Vec2 size{static_cast<float>(cell_width_), static_cast<float>(cell_height_)};
    // Heights count from the bottom, so the first row is placed at the top. With 3 columns and
    // cells of 500x380, the fifth view (`count_` 4) goes to column 1 of row 1, at {500, 0}.
    const Vec2 low{size.x * (count_ % columns_), picture_.Height() - size.y * (count_ / columns_ + 1)};
    picture_.Draw(view, Rect::FromCorners(low, low + size));
    ++count_;
  }
  const Painter& Picture() const { return picture_; }

 private:
  Painter picture_;
  int columns_ = 1;
  int cell_width_ = 0;
  int cell_height_ = 0;
  int count_ = 0;
};

void DrawScene(std::span<const std::string> subjects, std::span<const Vec2> sides, const ViewOptions& options,
               Sheet& sheet) {
  const Ref<SceneObject> set = Stage(subjects, options);
  // Measured before the ground is added, which would otherwise count as part of the subject and
  // push the camera far away.
  const std::vector<Vec3> points = Corners(*set);
  Bounds bounds = Bounds::Empty();
  for (Vec3 point : points) bounds.Include(point);
  AddLighting(*set, options.night);
  render::GetEnvironment().fog = options.eye.has_value();
  if (options.ground) AddGround(*set, bounds);

  Camera& camera = set->AddChild("Camera").Add<Camera>();
  camera.path = options.deferred ? RenderPath::kDeferred : RenderPath::kForward;
  // Has to be settled before the loop, since the framing distance is worked out from the camera's
  // field of view.
  camera.field_of_view = options.eye ? kStreetFieldOfView : kStudioFieldOfView;
  if (options.field_of_view > 0) camera.field_of_view = options.field_of_view;
  for (Vec2 side : sides) {
    // The half turn makes yaw 0 look back along z, at the subject's front. A positive pitch looks
    // down from above.
    const Quat rotation = Quat::FromEuler(side.y, 180 + side.x, 0);
    camera.Object().SetPose(options.eye.value_or(FramingEye(points, bounds.Center(), rotation, camera)), rotation);
    if (options.eye) camera.Object().LookAt(options.target.value_or(bounds.Center()));
    sheet.Add(TakePicture(camera, bounds));
  }
  const RenderCounters& cost = render::Counters();
  LogInfo("{}: {:.2f} x {:.2f} x {:.2f} m; the last view took {} draws and {} triangles without shadows", subjects[0],
          bounds.Size().x, bounds.Size().y, bounds.Size().z, cost.draws - cost.shadow_draws,
          cost.triangles - cost.shadow_triangles);
  // Sun, ground and camera are children of the set and go with it, so the next scene starts empty.
  set->DestroyNow();
}

}  // namespace

Painter DrawSheet(const ViewOptions& options) {
  // Three subjects together make one scene of three; apart they make three scenes of one. The list
  // must not be empty, as an empty one with --together would divide by zero, so a bare request for
  // help has to be dealt with before this call.
  const size_t per_scene = options.together ? options.subjects.size() : 1;
  const size_t scene_count = options.subjects.size() / per_scene;
  const std::vector<Vec2> sides = SidesFor(options, scene_count);
  render::Quality().shadow_resolution = ShadowResolution::kHigh;
  render::Quality().anisotropy = Anisotropy::kPerTexture;
  // One cell for each side of each scene: three scenes from two sides need six.
  Sheet sheet(options.width, options.height, static_cast<int>(scene_count * sides.size()));
  for (size_t first = 0; first < options.subjects.size(); first += per_scene) {
    DrawScene(std::span(options.subjects).subspan(first, per_scene), sides, options, sheet);
  }
  return sheet.Picture();
}

}  // namespace kestro::view
