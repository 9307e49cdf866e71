#include "game/ui/map/MiniMap_Render.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "game/actors/Control.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/hVR.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/routes/AI_Trassa.h"
#include "game/core/Radurido.h"
#include "game/core/time/nTime.h"
#include "game/missions/Race.h"
#include "game/net/NetManagerTools.h"
#include "game/startup/Localize.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/ui/map/MiniMap_Icon.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/world/environment/Weather.h"
#include "game/world/ground/GroundLoader.h"

namespace kestro {

namespace {

Quat LookingDown() { return Quat::FromEuler(90, 0, 0); }

/// Pulls a point back into the unit square, along the line from its middle.
/// `margin` keeps it that far inside each edge (shares of the view).
Vec2 KeptInView(Vec2 point, Vec2 margin) {
  constexpr Vec2 kMiddle{0.5f, 0.5f};
  constexpr float kLeastReach = 0.05f;
  const Vec2 offset = point - kMiddle, reach = Max(kMiddle - margin, {kLeastReach, kLeastReach});
  return kMiddle + offset / Max(Max(std::abs(offset.x) / reach.x, std::abs(offset.y) / reach.y), 1);
}

/// How much wider than laid out the full map is on a phone.
float PhoneStretch() {
  constexpr float kLaidOutAspect = 16.f / 9;
  const float stretch = display::Size().x / display::Size().y / kLaidOutAspect;
  return std::isfinite(stretch) ? Clamp(stretch, 1, 1.5f) : 1;
}

}  // namespace

// ---- Setting up

void MiniMap_Render::WhenCreated() {
  useCamera->SetEnabled(false);
  baseSize = Object().Get<UiRect>()->SizeDelta();
  copyImageFrom = PlayerImg;
  PlayerImg = CloneWithObject(*copyImageFrom, copyImageFrom->Object().Parent());
  PlayerImg->color = player_color;
  if (player_size != Vec2::kZero) PlayerImg->Rectangle().SetSizeDelta(player_size);
  copyImageFrom->Object().SetActive(false);
  playerRealImg = PlayerImg->Object().Child(0).Get<UiImage>();
}

void MiniMap_Render::Init(bool is_mini_map) {
  if (NetManagerTools::isCommandLineArgHaveServerStr()) return Object().SetActive(false);
  isMiniMap = is_mini_map;
  buff.name = isMiniMap ? "MiniMap Camera" : "Mini Map in menu";
  useCamera->Object().SetName(buff.name);
  useCamera->Object().SetRotation(LookingDown());
  const float stretch = isMiniMap || Platform::isPC() ? 1 : PhoneStretch();
  Object().Get<UiRect>()->SetSizeDelta({baseSize.x * stretch, baseSize.y});
  FitTexture();
  UpMiniMapColor();
}

void MiniMap_Render::FitTexture() {
  constexpr float kMiniMapTexelsPerUnit = 1.5f, kMenuTexelsPerPixel = 0.8f;
  rootSize = rawImage->Rectangle().Size();
  const float pixels_per_unit = Max(rawImage->Object().WorldScale().x, 1);
  Vec2 size =
      rootSize * (isMiniMap ? Max(kMiniMapTexelsPerUnit, pixels_per_unit) : kMenuTexelsPerPixel * pixels_per_unit);
  if (NetManagerTools::isCommandLineArgBatchmode()) size = {2, 2};
  const RenderTextureLayout layout{.width = std::max(ToInt(size.x), 1), .height = std::max(ToInt(size.y), 1)};
  if (renderTexure && renderTexure->Layout() == layout) return;
  rawImage->texture = useCamera->target = renderTexure = RenderTexture::Create(layout, "MiniMap_Rt");
  last_time_render = 0;
}

void MiniMap_Render::UpMiniMapColor() {
  constexpr float kOpacityOnPc = 0.8f;
  if (!isMiniMap) return;
  rawImage->color = Weather::lastSetCur ? Weather::lastSetCur->miniMapColor : Color::kWhite;
  if (Platform::isPC() || Platform::isEditor()) rawImage->color.a *= kOpacityOnPc;
}

void MiniMap_Render::MakeActive(bool isMouseKlick) {
  if (!isMiniMap || hVR::isVrMode()) return;
  if (!isMouseKlick && !isSelected()) return MenuButton::MakeActive(false);
  Radurido::me()->Esc(false);
}

// ---- The frame

void MiniMap_Render::AfterFrameStep() {
  MenuButton::AfterFrameStep();
  if (isMiniMap) return;
  const Ref<InputControl> user = InputControl::GetFirstUser();
  mLateUpdate(user ? user->currentOrParent() : nullptr);
}

void MiniMap_Render::mLateUpdate(Control* control) {
  if (!renderTexure) return;
  if (control && curControl != control) {
    constexpr float kFarthestMoveOver = 30;  // m
    posChangeControl = curControl ? curControl->body_pos : control->body_pos;
    // The full map shows while the game clock stands still, so its marker would never arrive. Nor does the marker
    // sweep across the island to a new actor far from the last, as when he wakes at the hospital after dying at the
    // wheel: the map is hidden while he is carried there, and shows the new place at once.
    const bool near = DistanceBetween(posChangeControl, control->body_pos) <= kFarthestMoveOver;
    timeChangeControl = isMiniMap && near ? nTime::GameThisFrame : 0;
  }
  curControl = control;
  FitTexture();
  UpdatePlayerPos();
  if (isMiniMap) FollowPlayer();
  UpPlayerMarker();
  UpIcons();
  if (IsRenderDue()) ManualRender();
}

void MiniMap_Render::UpdatePlayerPos() {
  constexpr float kHeight = 1.5f, kMoveOverMs = 1000;
  if (!curControl) return;
  usePlayerPos = curControl->body_pos.WithY(kHeight);
  if (timeChangeControl <= 0) return;
  const float share = (nTime::GameThisFrame - timeChangeControl) / kMoveOverMs;
  usePlayerPos = Slerp(posChangeControl, usePlayerPos, Min(share, 1));
  if (share > 1) timeChangeControl = 0;
}

void MiniMap_Render::FollowPlayer() {
  constexpr float kHalfHeightAtRest = 100, kSecondsAhead = 1.5f;
  if (!curControl) return;
  useCamera->orthographic_size = kHalfHeightAtRest + std::abs(curControl->body_linear.z) * kSecondsAhead;
  const Vec2 heading = Cam::me->ParentTr->Forward().XZ().Normalized();
  if (heading != Vec2::kZero) camForward2 = heading;
  useCamera->Object().SetPose(usePlayerPos, Quat::Looking(FromXZ(camForward2)) * LookingDown());
}

// ---- Markers

void MiniMap_Render::UpPlayerMarker() const {
  constexpr float kBlinkPerMs = 0.007f;
  if (!curControl) return;
  SetImgPos(*PlayerImg, usePlayerPos);
  SetImgRot(*PlayerImg, curControl->body_rot);
  if (!isMiniMap) playerRealImg->color = Color::kWhite.Shaded(std::abs(std::sin(nTime::Ms() * kBlinkPerMs)));
}

void MiniMap_Render::UpIcons() {
  for (MiniMap_Icon* icon : MiniMap_Icon::arr) {
    Ref<UiImage>& marker = isMiniMap ? icon->miniMapImg : icon->menuImg;
    const Vec3 position = icon->position();
    if (isMiniMap && icon->DistShow > 1 && hCamera::GetMinDist(position) > icon->DistShow) {
      if (marker) std::exchange(marker, nullptr)->Object().Destroy();
      continue;
    }
    if (!marker) marker = CreateMarker(*icon);
    SetImgPos(*marker, position);
    if (icon->isNeedRotate) SetImgRot(*marker, icon->rotation());
  }
  SpreadMarkers();
}

namespace {

Rect OnCanvas(const UiRect& rect) {
  const auto corners = rect.WorldCorners();
  return Rect::FromCorners(Min(corners[0].XY(), corners[2].XY()), Max(corners[0].XY(), corners[2].XY()));
}

Vec2 Turned(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float DistanceTo(const Rect& box, Vec2 point) { return DistanceBetween(point, Max(box.Low(), Min(point, box.High()))); }

}  // namespace

void MiniMap_Render::SpreadMarkers() const {
  constexpr int kTurns = 12, kRings = 6;
  constexpr float kLeastApart = 0.01f, kSlack = 0.25f;
  struct Settled {
    Vec2 at;
    float radius;
  };
  std::vector<Settled> settled;
  std::vector<Rect> names;
  const Rect frame = OnCanvas(rawImage->Rectangle());
  const auto settle = [&](UiImage& image) {
    UiRect& rect = image.Rectangle();
    const Rect box = OnCanvas(rect);
    const float radius = box.width / 2;
    const Vec2 from = box.Center(), inset{radius, radius};
    // The full map keeps every marker wholly inside its frame; the minimap's edge may cut one.
    const auto framed = [&](Vec2 at) {
      return isMiniMap || frame.width < 2 * radius ? at : Max(frame.Low() + inset, Min(at, frame.High() - inset));
    };
    // Only what stands within the widest ring can be in the way.
    const float around = radius * (kRings + 2);
    std::vector<Settled> near;
    std::ranges::copy_if(settled, std::back_inserter(near),
                         [&](const Settled& o) { return DistanceBetween(from, o.at) < o.radius + around; });
    std::vector<Rect> near_names;
    std::ranges::copy_if(names, std::back_inserter(near_names),
                         [&](const Rect& name) { return DistanceTo(name, from) < around; });
    const auto clear = [&](Vec2 at) {
      return std::ranges::all_of(
                 near, [&](const Settled& o) { return DistanceBetween(at, o.at) >= radius + o.radius - kSlack; }) &&
             std::ranges::all_of(near_names, [&](const Rect& name) { return DistanceTo(name, at) >= radius - kSlack; });
    };
    if (clear(from)) return settled.push_back({from, radius});
    // Where it would touch what it meets, nearest first; failing those, ever wider rings round its own spot.
    std::vector<Vec2> spots;
    const Vec2 outwards = from - frame.Center(), along{-outwards.y, outwards.x};
    for (const Settled& other : near) {
      const Vec2 apart = from - other.at;
      const float reach = radius + other.radius;
      // Two markers on one spot, as two far places pinned to the same edge, part along that edge first.
      const Vec2 away = apart.Length() > kLeastApart   ? apart.Normalized()
                        : along.Length() > kLeastApart ? along.Normalized()
                                                       : Vec2{1, 0};
      for (int turn = 0; turn < kTurns; ++turn) spots.push_back(other.at + Turned(away, 360.f * turn / kTurns) * reach);
    }
    for (const Rect& name : near_names) {
      spots.insert(spots.end(), {Vec2{name.x - radius, from.y}, Vec2{name.High().x + radius, from.y},
                                 Vec2{from.x, name.y - radius}, Vec2{from.x, name.High().y + radius}});
    }
    for (int ring = 1; ring <= kRings; ++ring) {
      for (int turn = 0; turn < kTurns; ++turn)
        spots.push_back(from + Turned({1, 0}, 360.f * turn / kTurns) * (radius * ring));
    }
    Vec2 at = from;
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2 spot : spots) {
      const Vec2 kept = framed(spot);
      const float distance = DistanceBetween(kept, from);
      if (distance < nearest && clear(kept)) {
        at = kept;
        nearest = distance;
      }
    }
    const float scale = image.Object().Parent()->WorldScale().x;
    if (at != from && scale > 0) rect.SetAnchoredPosition(rect.AnchoredPosition() + (at - from) / scale);
    settled.push_back({at, radius});
  };
  // Named places settle first, and the others give way to them and to their names; the mark the player set stays on
  // its spot. His arrow stands over them all, but where he is out of the view it is pinned to the edge like them, and
  // they stand aside for it there.
  const auto out_of_view = [&] {
    const Vec3 seen = useCamera->WorldToViewport(usePlayerPos);
    return seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1;
  };
  if (curControl && out_of_view()) {
    const Rect arrow = OnCanvas(PlayerImg->Rectangle());
    settled.push_back({arrow.Center(), arrow.width / 2});
  }
  for (const bool named : {true, false}) {
    for (const MiniMap_Icon* icon : MiniMap_Icon::arr) {
      const Ref<UiImage>& marker = isMiniMap ? icon->miniMapImg : icon->menuImg;
      if (!marker || icon->ShowTextOnMap != named || icon->type == MiniMap_Icon::Type::UserPoint) continue;
      settle(*marker);
      if (!named || isMiniMap) continue;
      UpLabel(*marker);
      const Ref<SceneObject> label = marker->Object().FindChild("Label");
      if (!label || !label->IsActiveInScene()) continue;
      // A name that would cross another place's, or its marker, as two far places side by side on one edge, waits
      // until there is room for it.
      const Rect name = OnCanvas(*label->Get<UiRect>());
      const bool crowded = std::ranges::any_of(names, [&](const Rect& other) { return other.Overlaps(name); }) ||
                           std::any_of(settled.begin(), settled.end() - 1,
                                       [&](const Settled& o) { return DistanceTo(name, o.at) < o.radius; });
      if (crowded)
        label->SetActive(false);
      else
        names.push_back(name);
    }
  }
}

UiImage& MiniMap_Render::CreateMarker(const MiniMap_Icon& icon) {
  UiImage& marker = *CloneWithObject(*copyImageFrom, copyImageFrom->Object().Parent());
  marker.Object().SetActive(true);
  SceneObject& face = marker.Object().Child(0);
  face.Get<UiImage>()->sprite = icon.spriteTexture;
  face.Get<UiImage>()->color = icon.color;
  face.SetLocalPosition(face.LocalPosition() + Vec3::kForward * static_cast<float>(icon.order));
  // Markers stand over those of a lower order, as a gun does over the home at whose door it lies.
  std::vector<const MiniMap_Icon*> above;
  for (const MiniMap_Icon* other : MiniMap_Icon::arr) {
    if (other->order > icon.order && (isMiniMap ? other->miniMapImg : other->menuImg)) above.push_back(other);
  }
  std::ranges::stable_sort(above, {}, &MiniMap_Icon::order);
  for (const MiniMap_Icon* other : above)
    (isMiniMap ? other->miniMapImg : other->menuImg)->Object().SetSiblingIndex(-1);
  // The player's arrow stands over every place, and the mark he set over the arrow: marked where he stands, as the
  // full map's confirming key does on opening, it still shows.
  PlayerImg->Object().SetSiblingIndex(-1);
  if (MiniMap_Icon* mark = MiniMap_Icon::globalUserPoint) {
    const Ref<UiImage>& shown = isMiniMap ? mark->miniMapImg : mark->menuImg;
    if (&icon == mark)
      marker.Object().SetSiblingIndex(-1);
    else if (shown)
      shown->Object().SetSiblingIndex(-1);
  }
  if (!isMiniMap && icon.ShowTextOnMap) {
    Localize& label = *marker.Object().GetBelow<Localize>(Inactive::kInclude);
    label.SetText(icon.infoText);
    label.ui()->color = icon.color;
  }
  return marker;
}

void MiniMap_Render::UpLabel(const UiImage& marker) const {
  UiRect& label = *marker.Object().FindChild("Label")->Get<UiRect>();
  // Where the menu is drawn smaller than laid out, as on a narrow screen, a place's name keeps its laid-out size.
  const float pixels_per_unit = marker.Object().WorldScale().x,
              grown = pixels_per_unit > 0 ? Max(1 / pixels_per_unit, 1) : 1;
  if (label.Object().LocalScale().x != grown) label.Object().SetLocalScale({grown, grown, 1});
  const Vec2 at = marker.Rectangle().AnchoredPosition(), laid_out = label.Size(), size = laid_out * grown;
  // A name stands above its place, or below it while the player's arrow stands on that spot.
  const float gap = std::abs(label.AnchoredPosition().y), reach = marker.Rectangle().Size().y / 2 + gap;
  const Rect above = Rect::FromCorners({at.x - size.x / 2, at.y + reach - size.y}, {at.x + size.x / 2, at.y + reach});
  const UiRect& arrow = PlayerImg->Rectangle();
  const bool below = curControl && above.Overlaps(Rect::FromCorners(arrow.AnchoredPosition() - arrow.Size() / 2,
                                                                    arrow.AnchoredPosition() + arrow.Size() / 2));
  if (below != (label.Pivot().y == 0))
    label.Place(below ? anchor::kBottom : anchor::kTop, {0, below ? -gap : gap}, laid_out);
  const float low = below ? 2 * size.y : 1, high = below ? 1 : 2 * size.y;
  const Rect inside = Rect::FromCorners({size.x / 2, low}, rootSize - Vec2{size.x / 2, high});
  label.Object().SetActive(inside.Contains(at));
}

void MiniMap_Render::SetImgPos(UiImage& image, Vec3 position) const {
  constexpr float kLeastMove = 0.5f, kDepth = 0.005f, kDepthInVr = 1;
  UiRect& rect = image.Rectangle();
  // On the full map a marker stops wholly inside the frame; the minimap's edge may cut it.
  const bool framed = !isMiniMap && rootSize.x > 0 && rootSize.y > 0;
  const Vec2 margin = framed ? Scale(rect.Size() / 2, {1 / rootSize.x, 1 / rootSize.y}) : Vec2::kZero;
  const Vec2 target = Scale(KeptInView(useCamera->WorldToViewport(position).XY(), margin), rootSize);
  if (DistanceBetween(target, rect.AnchoredPosition()) <= kLeastMove) return;
  const Vec3 place = image.Object().LocalPosition();
  image.Object().SetLocalPosition({place.x, place.y, hVR::isVrNoVirtualScreen() ? kDepthInVr : kDepth});
  rect.SetAnchoredPosition(target);
}

void MiniMap_Render::SetImgRot(const UiImage& image, Quat rotation) const {
  constexpr float kLeastTurn = 5;
  const Vec2 heading = (rotation * Vec3::kForward).XZ();
  if (heading == Vec2::kZero) return;
  const float degrees = std::atan2(Cross(camForward2, heading), Dot(camForward2, heading)) * kRadToDeg;
  const Quat turned = Quat::FromEuler(0, 0, degrees);
  SceneObject& face = image.Object().Child(0);
  if (AngleBetween(turned, face.LocalRotation()) > kLeastTurn) face.SetLocalRotation(turned);
}

// ---- The picture

bool MiniMap_Render::IsRenderDue() {
  constexpr float kIntervalMsByQuality[] = {40, 30, 20, 10};
  if (!isMiniMap) return true;
  const float interval = kIntervalMsByQuality[std::min(static_cast<int>(SettingsQuality::type), 3)];
  if (nTime::GameThisFrame - last_time_render <= interval * (Platform::isAndroid() ? 1.5f : 1)) return false;
  last_time_render = nTime::GameThisFrame;
  return true;
}

void MiniMap_Render::ManualRender() {
  buff.Reset();
  buff.ClearTarget(useCamera->background_color, false);
  buff.SetMatrices(useCamera->ViewMatrix(), useCamera->ProjectionMatrix());
  if (GroundLoader::me) GroundLoader::me->DrawLod(buff);
  if (const Ref<Race> race = Race::cur(); race && race->trassa_select) race->trassa_select->RenderInToMiniMap(buff);
  render::Execute(buff, renderTexure);
}

}  // namespace kestro
