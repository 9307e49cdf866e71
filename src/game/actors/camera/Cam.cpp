/*
 * Builds the views of the followed actor, turns the orbit with the user's input and moves the
 * rendering camera. ApplyCam runs in the physics step, and the resulting pose is held in
 * `last_set_tr`. Once a frame ApplyToRealCam gives that pose to the player's view source, then
 * copies whichever source is current to the rendering camera, so another source can take over the
 * picture while the orbit goes on. FromObject rebuilds `slots` for a new actor, and the slot
 * chosen sets the last node of the orbit.
 */
#include "game/actors/camera/Cam.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostEffects.h"
#include "game/actors/Control.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/camera/CamFirstPerson.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/hVR.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/debug/Statistics.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/physics/Layers.h"
#include "game/core/text/hEnum.h"
#include "game/core/time/nTime.h"
#include "game/startup/Platform.h"
#include "game/startup/services/Ads.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/wheels/WeaponeSelect.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/weapons/Weapone.h"

namespace kestro {

void Cam::WhenCreated() {
  me = this;
  FirstPerson = Object().Add<CamFirstPerson>();
  // Chained so that yaw carries pitch, and both carry the slot's pose.
  pitch_node.SetParentNode(&root_node);
  cam_pos_node.SetParentNode(&pitch_node);
  hCamera::InitStartPose();
}

void Cam::InitCams() {
  SceneObject& object = Object().AddChild("Cam UI");
  // Switched off before it gets its camera, and left off here.
  object.SetActive(false);
  cameraForUI = object.Add<Camera>();
  cameraForUI->layer_mask = layers::Mask(layers::kUi);
  cameraForUI->background = Background::kColor;
  cameraForUI->background_color = Color::kClear;
}

// ---- Queries

bool Cam::isFirstPerson() { return me && me->isFirstPersonNow(); }

bool Cam::isFirstPersonNow() const { return FirstPerson && FirstPerson->IsEnabled(); }

Ref<InputControl> Cam::input() { return InputControl::GetFirstUser(); }

Quat Cam::GetCamDir() const { return isFirstPersonNow() ? FirstPerson->cam_rot : last_set_tr.tr.rot; }

float Cam::pitch() const {
  return isFirstPersonNow() ? FirstPerson->pitch : AngleDifference(0, pitch_node.GetRot().Euler().x);
}

Vec3 Cam::WorldToScreenPointScreen01(Vec3 p) const { return engineCam ? engineCam->WorldToViewport(p) : Vec3::kZero; }

AABB Cam::getAABBFromCar(const RigidBody& carBody) {
  AABB box;
  // Looks only at the body's own object, so the mesh bounds share one frame and merge without
  // conversion.
  for (const Ref<MeshCollider>& collider : carBody.Object().GetAll<MeshCollider>()) {
    if (collider->GetMesh()) box.Merge(AABB(collider->GetMesh()->LocalBounds()));
  }
  return box;
}

void Cam::CheckCanRot(bool isNeedHideMouse) { canRotCam = isNeedHideMouse && !WeaponeSelect::isStartSelect; }

// ---- Steps

void Cam::ApplyCam(Control& current, const InputBut& input, Vec3 pos, Quat rot) {
  // A share of what remains, taken in each step: 50 degrees off becomes 40, then 32.
  constexpr float kTurnToTarget = 0.2f;
  const nTime::Watch watch = nTime::Cur();
  // Turned to look at the target from where the eye stands, not from where he stands, the view has it in the middle of
  // the picture: looking from him, it set the opponent he faces right behind his back.
  if (Vec3 target; current.selectWeapone && current.selectWeapone->RotateCamOnTarget(target)) {
    // With the height flattened out, only the heading turns; the pitch node keeps its tilt.
    root_node.SetRot(Slerp(root_node.GetRot(), Quat::Looking((target - last_set_tr.tr.pos).WithY(0)), kTurnToTarget));
  } else {
    turn(input.GetAxis(true), -input.GetAxis(false), {input.GetGlidingAxis(true), -input.GetGlidingAxis(false)});
  }
  Apply(pos, rot, current);
  Statistics::time_cam += watch.Ms();
}

void Cam::PlacePlayerSource() {
  Camera& source = *currentForPlayer->engineCam;
  source.Object().SetPose(last_set_tr.tr.pos, last_set_tr.tr.rot);
  source.field_of_view = last_set_tr.fov_y;
}

void Cam::ApplyToRealCam() {
  // Comes before the current view is read below, which may be this very source; otherwise the
  // picture would show the pose of the frame before.
  PlacePlayerSource();
  if (isFirstPersonNow()) FirstPerson->LateUpdateManual();
  if (!CamCurrent::curView) return;
  const Camera& view = *CamCurrent::curView->engineCam;
  ParentTr->SetPose(view.Object().Position(), view.Object().Rotation());
  engineCam->field_of_view = view.field_of_view;
  // Replaces the rotation just set with the heading alone, so that the orbit's pitch does not tilt
  // the wearer's world.
  if (hVR::isVrNoVirtualScreen()) ParentTr->SetRotation(Quat::FromEuler(0, last_set_tr.tr.rot.Euler().y, 0));
  NameRiders();
  PutFollowedLampsForemost();
  hCamera::UpdateCamerasInfo();
}

void Cam::NameRiders() const {
  const Ref<PostEffects> effects = engineCam->Object().Get<PostEffects>();
  if (!effects) return;
  // Cleared before the next return, so that nobody stays listed once no actor is followed.
  effects->riders.clear();
  if (!camSetupForControl) return;
  effects->riders.emplace_back(&camSetupForControl->Object());
  const Ref<InputControl> user = input();
  const Ref<PlayerControl> player = user ? user->currentPlayer() : nullptr;
  // A player followed on foot is already listed as the actor himself, so he is added only as the
  // occupant of the followed vehicle.
  if (player && player != camSetupForControl && player->parent_control == camSetupForControl)
    effects->riders.emplace_back(&player->Object());
}

void Cam::PutFollowedLampsForemost() {
  if (lamps_foremost_for == camSetupForControl) return;
  // The two differ here, so the old car gives up its place and the new one takes it. Either may be
  // null or a person, and is then skipped.
  for (const Ref<Control>& control : {lamps_foremost_for, camSetupForControl}) {
    const Ref<CarControl> car = control ? control->ToCar() : nullptr;
    if (car && car->lights) car->lights->SetForemost(control == camSetupForControl);
  }
  lamps_foremost_for = camSetupForControl;
}

void Cam::CheckMainCameraState() {
  // The camera should be on exactly when no ad shows, so unequal values mean that nothing has to
  // change.
  if (engineCam->IsEnabled() != Ads::nowVisible) return;
  engineCam->SetEnabled(!Ads::nowVisible);
  if (!Ads::nowVisible) GameUI::me->UpResolution();
}

// ---- View slots

void Cam::FromObject(Control& control) {
  // A new actor within 10 m of the last eye is reached by a blend of 1.2 s. For one farther off,
  // or the very first, who finds `slots` empty, the orbit starts afresh.
  constexpr float kBlendReach = 10, kBlendMs = 1200;
  if (!slots.empty() && DistanceBetween(control.body_pos, last_set_tr.tr.pos) < kBlendReach) {
    ApplyBlend(kBlendMs, true, true);
  } else {
    ResetRotation({});
  }
  slots.clear();
  // Must go with the clearing, since `cur_slot` would otherwise index into an empty list.
  current_slot = -1;
  car_box.reset();
  if (dynamic_cast<PlayerControl*>(&control)) AddSlot(defPlayerCamPOs, Quat::FromEuler(defPlayerCamRot), defPlayerFovY);
  control.InitCameras(*this);
  AddFixedSlots(control);
  if (control.ToCar()) ApplyCamCar(control);
  if (Platform::isEditor()) slots.push_back({.type = Type::Cam_FirstPerson});
  // Keeps a slot already chosen, such as a car's Cam_BackLow. With no slots at all, this does
  // nothing.
  if (!cur_slot()) setSlot(0);
}

// The type stays Cam_BackLow, by which SelectSlotByType finds a person's default view again.
void Cam::AddSlot(Vec3 pos, Quat rot, float fovy) { slots.push_back({.pos = pos, .rot = rot, .fovy = fovy}); }

void Cam::AddFixedSlots(const Control& control) {
  for (const Ref<Camera>& camera : control.Object().GetAllBelow<Camera>(Inactive::kInclude)) {
    // The mounted camera only marks a pose and a field of view; it must not render itself.
    camera->SetEnabled(false);
    const SceneObject& mount = camera->Object();
    Type type{};
    // A camera whose name is not one of the types is no view slot and is passed over.
    if (!Guarded(control.Name(), [&] { type = hEnum::Parse<Type>(mount.Name()); })) continue;
    // These two types belong to the orbit, and ApplyCamCar works them out from the car's box.
    if (type == Type::Cam_BackLow || type == Type::Cam_BackHi) {
      LogError("obj {} exists cam slot: {}", control.Name(), EnumName(type));
      continue;
    }
    // The slot is used without its parent, so the parent's scale goes into the position: 1 m under
    // a scale of 2 becomes 2 m.
    slots.push_back({Scale(mount.Parent()->LocalScale(), mount.LocalPosition()), mount.LocalRotation(), type, true,
                     camera->field_of_view});
  }
}

void Cam::ApplyCamCar(const Control& car) {
  const Ref<SceneObject>& frame = car.CamViewBox;
  const Bounds box =
      frame ? Bounds::Around(frame->LocalPosition(), frame->LocalScale()) : getAABBFromCar(*car.body).bounds();
  car_box = box;
  // Longer and taller cars push the eye farther off. A box reaching back to -2 and up to 1 gives a
  // height of 1.7 and a depth of -4.2; the high view, 1.2 times that, stands at 2.04 and -5.04.
  const Vec3 behind{0, box.max.y + 0.7f, 1.6f * box.min.z - box.max.y};
  const Quat tilt = Quat::FromEuler(12, 0, 0);
  GetOrCreateSlotByType(Type::Cam_BackLow) = {behind, tilt, Type::Cam_BackLow, false, 45};
  GetOrCreateSlotByType(Type::Cam_BackHi) = {behind * 1.2f, tilt, Type::Cam_BackHi, false, 50};
  SelectSlotByType(Type::Cam_BackLow);
}

int Cam::IndexOfSlot(Type type) const {
  const auto found = std::ranges::find(slots, type, &Slot::type);
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// The reference points into `slots`, so it must be used before another slot is added.
Cam::Slot& Cam::GetOrCreateSlotByType(Type type) {
  const int index = IndexOfSlot(type);
  return index >= 0 ? slots[index] : slots.emplace_back(Slot{.type = type});
}

void Cam::setSlot(int i) {
  // Turns away the -1 that IndexOfSlot gives for a missing type, and the present slot stays.
  if (i < 0 || i >= nHelp::Size(slots)) return;
  current_slot = i;
  cam_pos_node_pos = slots[i].pos;
  cam_pos_node.SetLocalTransform({.rot = slots[i].rot, .pos = slots[i].pos});
}

void Cam::SelectSlotByType(Type type) {
  // On foot the first-person view turns him, not the orbit: back from it, the orbit takes his heading, or the view
  // would swing back to where it looked before.
  if (isFirstPersonNow() && type != Type::Cam_FirstPerson && camSetupForControl && !camSetupForControl->ToCar())
    ResetRotation(camSetupForControl->body_rot);
  // Into it on foot, he turns to where the view looked: it sees through his eyes, which look the way he faces, and
  // standing sideways to the orbit he would otherwise snap the view round by as much.
  if (type == Type::Cam_FirstPerson && !isFirstPersonNow()) TurnHimToTheView();
  setSlot(IndexOfSlot(type));
  // Switched last, because the tests above ask whether first person was on before this call.
  FirstPerson->SetEnabled(type == Type::Cam_FirstPerson);
}

void Cam::TurnHimToTheView() {
  const Ref<PlayerControl> person = camSetupForControl.As<PlayerControl>();
  // Someone seated, or whose ragdoll is in use, is not turned.
  if (!person || person->parent_control || !person->body || (person->ragdoll && person->ragdoll->isUsed())) return;
  const Vec3 ahead = (last_set_tr.tr.rot * Vec3::kForward).WithY(0);
  // A view straight up or down has no heading to turn him to.
  if (ahead.Length() < kFloatEpsilon) return;
  person->body->SetRotation(Quat::Looking(ahead));
}

void Cam::NextSlot() {
  // Ends the search when no type fits. Six tries go through all the types once, so an actor with a
  // single usable view comes back to it.
  constexpr int kMostTries = 99;
  LogInfo("Netw slot cam {}", nTime::Ms());
  Type type = cur_slot() ? cur_slot()->type : Type::Cam_BackLow;
  for (int tries = 0; tries < kMostTries; ++tries) {
    // Goes on in the order of the enum and wraps round: after Cam_FirstPerson, (5 + 1) % 6 gives
    // 0, Cam_BackLow.
    type = static_cast<Type>((static_cast<int>(type) + 1) % static_cast<int>(Type::Count));
    if (IndexOfSlot(type) >= 0 && (type != Type::Cam_Wheel || Platform::isEditor())) break;
  }
  SelectSlotByType(type);
}

}  // namespace kestro
