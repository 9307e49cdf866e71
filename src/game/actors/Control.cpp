/*
 * Holds what actors share: health, who sits in whom, a cached copy of the body's state, and
 * visibility to the camera. `UpBodyInfo` fills the cache that the distance and view checks read,
 * so they are as fresh as its last call. Health changes pass through `SetLive` and seating changes
 * through `SetParentControl`, both of which treat an actor with a `net_control` differently.
 * Disabling an actor undoes its seating and network link and resets its health.
 */
#include "game/actors/Control.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "game/actors/ControlLink.h"
#include "game/actors/ControlTriggers.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/core/components/FixIt.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/help/nHelpPhysics.h"
#include "game/core/help/nHelpText.h"
#include "game/core/math/nVec2.h"
#include "game/core/time/nTime.h"
#include "game/net/NetControl.h"
#include "game/net/NetManager.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarDoor.h"
#include "game/vehicles/seats/Sitdown.h"
#include "game/vehicles/seats/SteeringWheel.h"
#include "game/world/environment/ProjectorCulling.h"
#include "game/world/environment/WaterSettings.h"
#include "game/world/packages/MeshesLoader.h"

namespace kestro {

Control::SetParentData Control::SetParentData::Def(Control* enterToControl, SitID sitName, CarExitType exitType) {
  return {.control = enterToControl, .sitID = sitName, .ExitType = exitType};
}

Control::SetParentData Control::SetParentData::FromNetControl(SceneObject* netControlGo, SitID setSitData,
                                                              bool resetPosRot, Vec3 pos, uint32_t rot, int animEnter) {
  // A null object, or one without a `NetControl`, ends up as a null control, which means no
  // parent.
  const Ref<NetControl> net = netControlGo ? netControlGo->Get<NetControl>() : nullptr;
  return {net ? net->control : nullptr, setSitData, resetPosRot, pos, rot, animEnter};
}

Ref<SceneObject> Control::SetParentData::netControlGo() const {
  return control && control->net_control ? &control->net_control->Object() : nullptr;
}

// ---- Life cycle

void Control::InitControl_InEditor() {
  meshes_loader = Object().GetBelow<MeshesLoader>(Inactive::kInclude);
  sitdowns = Object().GetAllBelow<Sitdown>(Inactive::kInclude);
  const auto doors = Object().GetAllBelow<CarDoor>();
  for (const Ref<Sitdown>& seat : sitdowns) seat->Init(*this, doors);
  // A second pass, so that every seat has been through `Init` before the first `InitZIndex`.
  for (const Ref<Sitdown>& seat : sitdowns) seat->InitZIndex(*this);
  if (const auto wheel = Object().GetBelow<SteeringWheel>()) wheel->Init(*this);
  // Reuses an existing link, so running the setup again does not add a second one.
  body->Object().GetOrAdd<ControlLink>().control = this;
  triggers = Object().GetBelow<ControlTriggers>();
  if (triggers) triggers->Init(*this);
  if (const auto projector = Object().GetBelow<ProjectorCulling>()) projector->Init();
}

void Control::WhenCreated() {
  bbox = temp_bbox = {.car = this};
  // With the base half sizes of 1.3 and 2.4 m this outline has half sizes of 0.8 and 4.4 m:
  // narrower but longer than `bbox`.
  bbox_h = {.car = this, .offset_w = -0.5f, .offset_h = 2};
  temp_offset_bbox = {.car = this, .offset_w = 1.5f, .offset_h = 1.5f};
  // Cuts the name at the first bracket, so "Car(2)" becomes "Car"; without a bracket `find` gives
  // `npos` and the whole name stays.
  Object().SetName(Name().substr(0, Name().find('(')));
}

void Control::WhenEnabled() {
  // `isAdded` keeps the actor from entering the shared list twice.
  if (!isAdded) controls.push_back(this);
  isAdded = is_view_visibled_in_cam = true;
  if (meshes_loader) meshes_loader->SetEnabled(true);
  distToCam = hCamera::GetMinDist(body_pos);
  SetViewPosOnBody();
}

void Control::WhenDisabled() {
  if (isAdded) std::erase(controls, this);
  isAdded = false;
  RemoveWeapones();
  if (meshes_loader) meshes_loader->SetEnabled(false);
  isLocked = false;
  // Goes straight to the local change, since `SetParentControl` would hand the request to
  // `net_control`, which is still set here.
  SetParentControlV({});
  child_controls.clear();
  SeatingChanged();
  net_control = nullptr;
  // Needs `net_control` to be null already: otherwise the reset would be ignored off the server,
  // and sent out as an RPC on it.
  SetLive(kStartHealth);
  AdditionalyViewDistance = 0;
  inputOwner = nullptr;
  if (body) body->Object().SetActive(true);
}

void Control::WhenDestroyed() {
  if (isAdded) nHelp::RemoveFast(controls, this);
  isAdded = false;
}

// ---- Health

void Control::SetLive(float value) {
  // A networked actor's health is decided by the server; elsewhere the call does nothing. An actor
  // without a `net_control` changes locally.
  if (net_control && !NetManager::isServer()) return;
  if (_ActualSetLive(value, false) && net_control) net_control->CallRpc_SetLive(value);
}

bool Control::_ActualSetLive(float value, bool isInitLive) {
  // Tiny and negative values become exactly 0, which the test for death below relies on.
  if (value <= kFloatEpsilon) value = 0;
  if (value == live_) return false;
  const bool now_dead = isAlive() && value == 0, was_dead = isDead() && value > 0;
  if (now_dead) timeLiveZero = nTime::GameThisFrame;
  // `live_` already holds the new value when `LiveChanget` runs; the old one is passed as its
  // first argument.
  LiveChanget(std::exchange(live_, value), now_dead, was_dead, isInitLive);
  return true;
}

bool Control::AddLive(int val) {
  if (live_ >= kFullHealth) return false;
  SetLive(Clamp(live_ + static_cast<float>(val), 0, kFullHealth));
  return true;
}

bool Control::MinusLive(Vec3, float val, Control*) {
  SetLive(Max(live_ - val, 0));
  // Where `SetLive` ignored the change, this answers for the unchanged health.
  return isAlive();
}

void Control::FixIt(bool isNowAppear) {
  SetLive(kFullHealth);
  // The qualified name is needed because `FixIt` alone means this method here. Each part is
  // checked again, as an earlier `Fix` may have destroyed it.
  for (const auto& part : Object().GetAllBelow<kestro::FixIt>(isNowAppear ? Inactive::kInclude : Inactive::kSkip)) {
    if (part) part->Fix(isNowAppear);
  }
}

// ---- Seating

void Control::SetParentControl(Control* parent) {
  if (net_control) return net_control->SetParentControl(parent);
  SetParentControlV({.control = parent});
}

void Control::SetParentControlV(const SetParentData& data) {
  if (data.control == parent_control) return;
  // Leaves the old parent's list before joining the new one, so the actor is never in two lists.
  // `SeatingChanged` comes last and sees the finished state.
  if (parent_control) std::erase(parent_control->child_controls, this);
  parent_control = data.control;
  if (parent_control) parent_control->child_controls.push_back(this);
  SeatingChanged();
}

bool Control::isInputFromUser() const { return input && input->isUser(); }

bool Control::isContainUser() const {
  return isInputFromUser() ||
         std::ranges::any_of(child_controls, [](auto& child) { return child && child->isContainUser(); });
}

bool Control::isContainAiRacing() const {
  if (input && input->ai && input->ai->isAiRacing()) return true;
  return std::ranges::any_of(child_controls, [](auto& child) { return child && child->isContainAiRacing(); });
}

Ref<CarControl> Control::ToCar() const { return dynamic_cast<CarControl*>(const_cast<Control*>(this)); }

// ---- The body

void Control::PreThread_FixedUp(bool) {
  for (size_t i = 0; i < child_controls.size(); ++i) {  // A passenger may leave in his own step.
    if (Control* child = child_controls[i]) child->PreThread_FixedUp(true);
  }
}

void Control::UpBodyInfo() {
  constexpr float kEdgeOfTheWorld = 2'111'000;
  const bool simulated = body->Object().IsActiveInScene();
  body_pos = body->Position();
  // Written as a negated `<=` so that NaN is caught too: every comparison with NaN is false, and a
  // plain `>` would let it through.
  if (simulated && !(body_pos.Length() <= kEdgeOfTheWorld)) {
    RescueLostBody();
  } else if (simulated && body_pos.y < WaterSettings::fallDown && !parent_control) {
    ContolFallDown();
    // Read again because the fall handling may have moved the body.
    body_pos = body->Position();
  }
  body_rot = body->Rotation();
  body_rot_inv = body_rot.Inverse();
  body_dir = body_rot * Vec3::kForward;
  // A body that is switched off still gets its pose cached, but the velocities keep their last
  // values.
  if (!simulated) return;
  body_linearW = body->Velocity();
  body_angularW = body->AngularVelocity();
  linM = body_linearW.Length();
  angM = body_angularW.Length();
  body_linear = body_rot_inv * body_linearW;
}

void Control::RescueLostBody() {
  LogInfo("Cath NaN pos for bbody {} body_pos: {}", Name(), nHelp::ToStringMy(body_pos));
  body->Object().SetPose({}, {});
  nHelp::ResetForces(*body);
  if (!isDead()) SetLive(0);
  // `UpBodyInfo` does not read the position again after a rescue, so the cache is set to the new
  // place here.
  body_pos = {};
}

void Control::SetBodyEnable(bool setActive) {
  if (body->Object().IsActive() == setActive) return;
  body->Object().SetActive(setActive);
  if (!setActive) return;
  nHelp::ResetForces(*body);
  // The cached velocities were not updated while the body was off, so they are refreshed at once,
  // after the forces are cleared.
  UpBodyInfo();
}

void Control::WakeUpBody() { body->Wake(); }

void Control::CheckBodySleep() {
  if (body->IsSleeping() == isBodySleep) return;
  isBodySleep = !isBodySleep;
  // Reached just when the state flips, so this is the time of the last falling asleep or waking.
  timeChangeBodySleep = nTime::GameThisFrame;
}

void Control::ApplyOffset(Vec3 offset) {
  // An actor with a parent object is not shifted itself; its cache is refreshed all the same.
  if (!Object().Parent()) body->SetPosition(body->Position() + offset);
  UpBodyInfo();
}

// ---- The view

bool Control::isNeedUpdateViewPos() {
  const bool always_shown = NetManager::isServer() || isUsedInMenu;
  if (always_shown) distToCam = 0;
  // `IsInView` is skipped for actors that are always shown, so their `Dist2CamType` stays as it
  // was. An extra view distance shows the actor even when `IsInView` says no.
  is_view_visibled_in_cam = always_shown || IsInView() || AdditionalyViewDistance > kFloatEpsilon;
  if (is_view_visibled_in_cam && meshes_loader) meshes_loader->LoadIt();
  return is_view_visibled_in_cam;
}

float Control::ViewDistance() const {
  constexpr float kCarDistance = 90, kWalkerDistance = 70;
  if (ToCar()) return kCarDistance;
  return parent_control ? SettingsValues::Render::DistanceView::GetDistViewForPlayerInCar() : kWalkerDistance;
}

bool Control::IsInView() {
  constexpr float kNearShare = 0.4f, kHiddenShare = 1.1f, kCarSize = 7, kHumanSize = 4;
  const float range = ViewDistance() + AdditionalyViewDistance;
  distToCam = hCamera::GetMinDist(parent_control ? parent_control->body_pos : body_pos);
  // For a car with a range of 90 m, up to 36 m is `Near` and up to 90 m `Far`. Between 90 and 99 m
  // the type stays what it was, and beyond 99 m it is `Far_Unvisible`; the gap stops flicker at
  // the border.
  if (distToCam <= range) SetDistType(distToCam > kNearShare * range ? DistType2Cam::Far : DistType2Cam::Near);
  if (distToCam > kHiddenShare * range) SetDistType(DistType2Cam::Far_Unvisible);

  if (Dist2CamType == DistType2Cam::Far_Unvisible) return false;
  // Uses the parent's flag from its own last check, so a passenger shows with the vehicle even if
  // his own bounds are out of the picture.
  if (parent_control && parent_control->is_view_visibled_in_cam) return true;
  // The visual counts too, or it would be left standing in the picture when the body drives out of it.
  const Vec3 size = Vec3::kOne * (ToCar() ? kCarSize : kHumanSize);
  return hCamera::isVisible(hCamera::cameraPlanes, Bounds::Around(body_pos, size)) ||
         hCamera::isVisible(hCamera::cameraPlanes, Bounds::Around(tr_view->Position(), size));
}

void Control::SetDistType(DistType2Cam set) {
  // The new type is stored before the callback runs, which receives the old one.
  if (set != Dist2CamType) Dist2CamWasChanget(std::exchange(Dist2CamType, set));
}

void Control::SetCamDirByVector(Vec3 dir) {
  cur_cam_dir = Quat::AboutAxis(Vec3::kUp, nVec2::GetAngeInRadiansXZ(dir) * kRadToDeg);
}

}  // namespace kestro
