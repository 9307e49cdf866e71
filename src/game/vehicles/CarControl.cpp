#include "game/vehicles/CarControl.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Prefetch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Timing.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Race.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ragdoll/PlayerRagDoll_Item.h"
#include "game/core/Radurido.h"
#include "game/core/debug/Statistics.h"
#include "game/core/help/nHelpPhysics.h"
#include "game/core/help/nHelpText.h"
#include "game/core/math/mRandom.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/pools/CachParticles.h"
#include "game/core/time/nTime.h"
#include "game/garage/CarMaterial.h"
#include "game/garage/CarPaintItems.h"
#include "game/missions/CarBron.h"
#include "game/missions/EventsList.h"
#include "game/missions/Race.h"
#include "game/missions/Race_CarKill.h"
#include "game/missions/Race_CarRespaum.h"
#include "game/net/NetManager.h"
#include "game/net/NetManagerTools.h"
#include "game/startup/settings/Settings.h"
#include "game/vehicles/CarData.h"
#include "game/vehicles/damage/CarDamage.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/seats/Sitdown.h"
#include "game/vehicles/sound/CarSound.h"
#include "game/vehicles/sound/CarSoundCollision.h"
#include "game/vehicles/wheels/CarWheel.h"
#include "game/weapons/props/Destruction.h"
#include "game/world/environment/WaterSettings.h"
#include "game/world/ground/GroundLoader.h"

namespace kestro {
namespace {

using But = InputBut::But;

/// How long a car may go between two steps of full physics (ms).
float PhysicsPeriod(float dist_to_cam, bool visible) {
  if (!visible && dist_to_cam > 5) return dist_to_cam > 15 ? 70 : dist_to_cam > 10 ? 52.5f : 35;
  return Min(dist_to_cam - 20, 30);
}

Ref<SceneObject> SmokeFor(float life) {
  if (!CarData::me || life < 0.1f || life >= 50) return {};
  return life < CarControl::kBurningLife ? CarData::me->percent_15
         : life < 30                     ? CarData::me->percent_30
                                         : CarData::me->percent_50;
}

/// Null unless a bot races with this controller.
const AI_Race* RacerOf(const InputControl* controller) {
  if (!controller || !controller->ai || !controller->ai->isAiRacing()) return nullptr;
  return controller->ai->GetAiRacing();
}

bool IsAtTheWheel(const InputControl& controller) {
  const Ref<PlayerControl> player = controller.currentPlayer();
  return !controller.buts->isInputBlocked && player && player->InCar->carState() == PlayerInCar::CarState::InCar;
}

// A step reads each wheel through a reference in turn, and with many cars every line of a wheel waits for memory on
// its first touch; asked for together as the step begins, their loads overlap.
void PrefetchWheels(const CarControl& car) {
  for (const Ref<CarPhWheel>& wheel : car.ph_car->wheels) {
    if (const CarPhWheel* target = wheel.Get()) Prefetch(*target);
  }
}

}  // namespace

void CarControl::WhenCreated() {
  Control::WhenCreated();
  paintItems = Object().Get<CarPaintItems>();
  carMaterial = Object().Get<CarMaterial>();
  for (const Ref<CarWindow>& window : windows) window->car = this;
  if (lights) lights->car = this;
  body->SetVelocity(body->Velocity() - Vec3{0, 0.15f, 0});  // Or it would fall asleep before it has met the ground.
  for (const Ref<CarWheel>& wheel : wheels) wheel->Init(*this);
  ph_car->Init(*this, wheels);
}

void CarControl::WhenStarted() {
  Control::WhenStarted();
  const auto seat = std::ranges::find_if(sitdowns, [](const Ref<Sitdown>& s) { return s->steering_wheel != nullptr; });
  hadnle_sit = seat == sitdowns.end() ? nullptr : *seat;
  driver_found_at_ = 0;
}

void CarControl::WhenDisabled() {
  Control::WhenDisabled();
  curRadio = nullptr;
  if (engine_smoke_) engine_particles->ReturnToCach();
  engine_particles = nullptr;
  engine_smoke_ = nullptr;
  body->Object().SetLayer(layers::kCar);
  body->SetCollides(true);
  NotUseHandBreakWhenEmpty = false;
  wasAddedForRaceAutomaticly = false;
  if (sound) sound->CarMovedToCache();
}

void CarControl::DestroySelf() {
  for (const Ref<CarWheel>& wheel : std::exchange(wheels, {})) wheel->RemoveIt();
  if (kill) kill->DestroySelf();
}

// ---- The physics step

void CarControl::PreThread_FixedUp(bool calledFromParent) {
  const nTime::Watch watch = nTime::CurProfiler();
  // A car left far behind the camera waits, stopped, for its ground to come back or for the pool to take it. One in
  // the sea stands on no ground: it goes on sinking until it is out of sight, and only then waits.
  constexpr float kOutOfSight = 4;  // Below the surface (m).
  const bool sinking = body_pos.y < WaterSettings::fallDown && body_pos.y > WaterSettings::y - kOutOfSight;
  const bool grounded = isUsedInMenu || sinking || GroundLoader::IsShownAt(body_pos) || isContainUser();
  const bool near = !NetManager::isOnlineClient() || distToCam < (is_view_visibled_in_cam ? 50 : 25);
  SetBodyEnable(grounded && near);
  if (!body->Object().IsActive() && !isUsedInMenu) return Control::PreThread_FixedUp(calledFromParent);
  Drive();
  Statistics::up_ph_time += watch.Ms();

  Control::PreThread_FixedUp(calledFromParent);
  if (paintItems && paintItems->needDraw) paintItems->DrawAll();
}

void CarControl::Drive() {
  PrefetchWheels(*this);
  const bool needSkip = UpNeedSkipUpPhysics();
  Burn();

  Control* const driver = Driver();
  nowHandleUser = driver && driver->isInputFromUser();
  InputIt(driver ? driver->input : nullptr);

  CheckBodySleep();
  if (!isBodySleep) {
    UpBodyInfo();
    ph_car->UpdateStep1(needSkip);
  }
  if (nowHandleUser) MoveCamera();
  ph_car->UpdateStep2(*this);
  StepWheelEffects();
  UpSleep();
  ang = ph_car->GetAngeAlpha();
}

Control* CarControl::Driver() {
  const bool known = driver_found_at_ == seating_changes && (driver_ || !had_driver_);
  if (known) return driver_;
  driver_ = hadnle_sit ? hadnle_sit->who_sit_here() : nullptr;
  if (driver_ && !driver_->ParentAskCanIUseControl()) driver_ = nullptr;
  had_driver_ = driver_ != nullptr;
  driver_found_at_ = seating_changes;
  return driver_;
}

bool CarControl::UpNeedSkipUpPhysics() {
  if (NetManager::isServer() || isUsedInMenu) return false;
  if (NetManager::isOnlineClient()) return Dist2CamType != DistType2Cam::Near;
  if (nTime::GameThisFrame - last_time_up_ph < PhysicsPeriod(distToCam, is_view_visibled_in_cam)) return true;
  last_time_up_ph = nTime::GameThisFrame;
  return false;
}

void CarControl::Burn() {
  constexpr float kPeriod = 5000;
  constexpr float kLoss = 3;
  if (live() >= kBurningLife || isDead() || NetManager::isOnlineClient()) return;
  if (nTime::GameThisFrame - timeMinusLiveWhen_LiveLessThan15 <= kPeriod) return;
  timeMinusLiveWhen_LiveLessThan15 = nTime::GameThisFrame;
  SetLive(live() - kLoss);
  if (isDead() && isContainUser()) LogInfo("{} burnt out", Name());
}

void CarControl::InputIt(InputControl* handleInput) {
  InputControl* controller = input ? input.Get() : handleInput;
  ph_car->to_point = controller ? controller->buts->move2point : InputBut::Move2Point{};

  const bool driven = isAlive() && controller && IsAtTheWheel(*controller);
  CarPh::UserInput& wishes = ph_car->user_input;
  if (driven) {
    ReadPedals(*controller);
  } else {
    wishes.v_up = wishes.v_break = 0;
    wishes.v_hadbreak = NotUseHandBreakWhenEmpty ? 0 : 1;
  }

  constexpr float kHornRange = 100;
  if (sound) {
    sound->SetEnableHorn(driven && distToCam < kHornRange && controller->buts->isPressed(But::Car_Horn) &&
                         !NetManager::isServer());
  }
  if (lights) lights->SetDriven(driven);
  wishes.UpLightBreak(lights);
}

void CarControl::ReadPedals(InputControl& controller) {
  const InputBut& buts = *controller.buts;
  CarPh::UserInput& wishes = ph_car->user_input;
  wishes.v_up = buts.GetVal(But::Car_Gaz);
  wishes.v_break = buts.GetVal(But::Car_Tormoz);
  wishes.v_left = buts.GetVal(But::Car_Left) - buts.GetVal(But::Car_Right);
  wishes.v_hadbreak = buts.isPressed(But::Car_HandBreak) ? 1 : 0;
  wishes.v_azot_mul = azot_mul;

  const AI_Race* racer = RacerOf(input);
  wishes.is_bot_collision_with_some_car = racer && racer->is_bot_collision_with_some_car;

  constexpr float kTopHelpedSpeed = 120 / kMpsToKmh;
  const bool helped = controller.type() == InputControl::Type::Ai && add_fake_speed > 0 && wishes.v_up > 0.1f &&
                      body_linear.z > 0 && body_linear.z < kTopHelpedSpeed;
  wishes.v_add_fake_speed_z = helped ? add_fake_speed * 0.3f : 0;

  if (isBodySleep && Max(std::abs(wishes.v_up), std::abs(wishes.v_break)) > 0.01f) WakeUpBody();
}

void CarControl::MoveCamera() {
  if (!Cam::me) return;
  Cam::me->SetJolt(ph_car->GetCamJolt());
  if (input) Cam::me->ApplyCam(*this, *input->buts, body_pos, body_rot);
}

// Most wheels, most of the time, make no smoke, squeal or marks: only the physics wheel is read to know that.
void CarControl::StepWheelEffects() {
  const std::vector<Ref<CarPhWheel>>& tyres = ph_car->wheels;
  for (size_t i = 0; i < wheels.size() && i < tyres.size(); ++i) {
    const uint64_t bit = uint64_t{1} << i;
    const bool had_effects = wheels_with_effects_ & bit;
    if (!had_effects && !CarWheel::MayStartEffects(*tyres[i])) continue;
    CarWheel& wheel = *wheels[i];
    wheel.UpdateFromCarControl(/*waking=*/!had_effects);
    wheels_with_effects_ = wheel.HasEffects() ? wheels_with_effects_ | bit : wheels_with_effects_ & ~bit;
  }
}

void CarControl::UpSleep() {
  constexpr float kLeastTimeAwake = 100;
  const float rest_speed = nowHandleUser ? 0.003f : 0.05f;
  // In the sea every step starts it from rest, and what one step of gravity gives then sinks it, nose first as it
  // went in. Asleep, it would hang at the surface for good.
  if (body_pos.y < WaterSettings::fallDown) return;
  // A car at rest with its wheels off the ground, on its roof or its side, would otherwise hold the note that the gas
  // last gave it: asleep, its engine is not stepped.
  if (ph_car->engine && !ph_car->engine->IsIdling()) return;
  if (angM >= rest_speed || linM >= rest_speed || nTime::GameThisFrame - timeChangeBodySleep <= kLeastTimeAwake) return;
  body->Sleep();
  timeChangeBodySleep = nTime::GameThisFrame;
}

void CarControl::WakeUpBody() {
  Control::WakeUpBody();
  for (const Ref<CarPhWheel>& wheel : ph_car->wheels) wheel->ResetCacheData();
}

// ---- Driver, view and place

Ref<InputControl> CarControl::GetHandleInput() const {
  const Ref<Control> driver = hadnle_sit ? hadnle_sit->who_sit_here() : nullptr;
  return driver ? driver->input : nullptr;
}

void CarControl::SetInputState(InputControl*) {
  if (lights) lights->SetInputFromUser(isInputFromUser());
}

void CarControl::ChildStartExist(Control&) { ph_car->user_input.PlayerExit(); }

bool CarControl::isNeedUpdateViewPos() {
  if (Control::isNeedUpdateViewPos()) return true;
  // The car itself stays out of the picture: only its visual goes with the body.
  return Dist2CamType != DistType2Cam::Far_Unvisible && lights && lights->IsBeamInView();
}

void CarControl::SetViewPosOnBody() {
  tr_view->SetPose(body_pos, body_rot);
  for (const Ref<CarWheel>& wheel : wheels) wheel->UpViewPos();
}

void CarControl::Dist2CamWasChanget(DistType2Cam wasTypeBeforeChange) {
  const bool hidden = Dist2CamType == DistType2Cam::Far_Unvisible;
  tr_view->SetActive(!hidden);
  if (hidden || wasTypeBeforeChange == DistType2Cam::Far_Unvisible) {
    if (paintItems) hidden ? paintItems->UnloadRt() : paintItems->DrawAll();
    if (carMaterial) carMaterial->Apply();
    // Its lamps were left as they were while it was out of sight, through any change from day to night.
    if (!hidden && lights) lights->CheckState();
  }
  if (damage) damage->Dist2CamWasChanget();
}

void CarControl::Align(Vec3 pos, Quat rot, float maxY) {
  RayHit ground;
  if (maxY > 0.01f && hPhysics::RaycastNoTriggers({pos + rot * Vec3::kUp, Vec3::kDown}, ground, maxY, body)) {
    pos = ground.point;
    rot = Quat::Between(rot * Vec3::kUp, ground.normal) * rot;
  }
  body->SetPose(pos + rot * Vec3{0, buttomY, 0}, rot);
  nHelp::ResetForces(*body);
  body->SetVelocity({0, 0.1f, 0});
  WakeUpBody();
  UpBodyInfo();
  distToCam = hCamera::GetMinDist(body_pos);
  ph_car->WasMovedResetForces();
  SetViewPosOnBody();
}

void CarControl::FrezeeMoveByXZ(float m, float minVelValue) {
  const Vec3 velocity = body->Velocity();
  if (!isBodySleep && velocity.XZ().Length() > minVelValue) body->SetVelocity(Scale(velocity, {m, 1, m}));
}

void CarControl::Resp() { Race_CarRespaum::RespaumIfNeed(*this); }

bool CarControl::isNeedShotRespaumBut() const {
  if (!Race::cur()) return false;
  const auto in_air = [](const Ref<CarPhWheel>& wheel) { return !wheel->contactInfo.isInContact; };
  return ph_car->is_fly || (CanResp() && std::ranges::count_if(ph_car->wheels, in_air) > 1);
}

void CarControl::ContolFallDown() {
  if (net_control && !NetManager::isServer()) return;
  const Ref<InputControl> driver = GetHandleInput();
  if (RacerOf(driver) && Race::cur()) return;  // The race puts its own bots back.
  const bool was_user = driver && driver->isUser();
  if (was_user) EventsList::RemoveCurrentMission();
  if (!child_controls.empty()) LogInfo("{} fell in at {}", Name(), nHelp::ToStringMy(body_pos));

  for (const Ref<Control>& occupant : std::vector(child_controls)) {
    if (!occupant) continue;
    occupant->SetParentControl(nullptr);
    occupant->ContolFallDown();
  }
  nHelp::ResetForces(*body);
  if (was_user && Cam::me) Cam::me->ApplyBlend(0.01f, true, true);
}

// ---- Harm

bool CarControl::IsShielded() const { return bron && bron->time_create > 0; }

bool CarControl::GetCanKill() {
  const AI_Race* racer = RacerOf(input);
  return !(racer && racer->is_finish) && CanResp() && !IsShielded();
}

bool CarControl::MinusLive(Vec3, float val, Control*) {
  constexpr float kUsersShare = 0.7f;
  if (GetCanKill()) SetLive(live() - (isInputFromUser() ? Settings::curHardLevelMul() * kUsersShare * val : val));
  return !isAlive();
}

// The ground is laid in tiles, and a yard's asphalt or a path lies on the plot beneath it: a car that lands or hits
// a wall where several of them meet touches each of them in the same step. That is one blow, and it does what the
// hardest of them does, to the body and to the car's health.
void CarControl::TakeCollision(const Contact& collision, bool isEnter) {
  if (CollisionEvent) CollisionEvent(collision, isEnter, Object().Child(0));
  const nHelp::Impact impact = nHelp::GetMaxImpact(collision);
  const bool fixed = !collision.other_body;
  if (fixed && scenery_blows_.at != timing::GameTime()) scenery_blows_ = {.at = timing::GameTime()};
  if (damage) {
    nHelp::Impact dealt = impact;
    if (fixed) {
      dealt.impulce -= scenery_blows_.impulse;
      scenery_blows_.impulse = Max(scenery_blows_.impulse, impact.impulce);
    }
    if (dealt.impulce > 0) damage->CollisionHit(dealt);
  }

  constexpr float kHarmfulImpulse = 1000;
  const bool harmful = impact.impulce > kHarmfulImpulse;
  const bool into_prop = harmful && collision.other_collider && collision.other_collider->Object().Get<Destruction>();
  if (harmful && isEnter) {
    TakeCrashDamage(impact.impulce, impact.point.point, into_prop, fixed, impact.TryFindControl());
  }
  if (isEnter && !NetManagerTools::isCommandLineArgBatchmode()) {
    CarSoundCollision::NewImpact(impact.impulce, impact.point.point, *this);
  }
  constexpr float kThrowingImpulse = 5000;
  if (impact.impulce > kThrowingImpulse && !into_prop) ThrowDriverIfHeadOn(collision, impact);
}

void CarControl::TakeCrashDamage(float impulse, Vec3 point, bool into_prop, bool fixed, Control* other) {
  constexpr float kLifePerImpulse = 0.002f;
  constexpr float kPropShare = 0.3f;
  constexpr float kLastLife = 5;
  const float from_engine = Clamp(DistanceBetween(locaToGlobal(engine_pos), point), 0.3f, 1);
  float loss = impulse * hardness * kLifePerImpulse / from_engine * (into_prop ? kPropShare : 1);
  if (fixed) {
    const float hardest = Max(scenery_blows_.harm, loss);
    loss -= scenery_blows_.harm;
    scenery_blows_.harm = hardest;
    if (loss <= 0) return;
  }
  if (live() <= loss && live() >= kBurningLife) SetLive(kLastLife);
  if (live() <= loss) {
    MinusLive(point, loss, other);
    if (isDead() && isContainUser()) {
      LogInfo("{} was wrecked by a crash of impulse {} at {} km/h", Name(), impulse, body_linearW.Length() * kMpsToKmh);
    }
  } else {
    SetLive(live() - loss);
  }
}

// Only a car that was faster than 72 km/h and lost as much at once throws anyone out: a knock in town traffic never
// does. For a saloon against a wall the impulse of 5000 falls at the same speed.
void CarControl::ThrowDriverIfHeadOn(const Contact& collision, const nHelp::Impact& impact) {
  constexpr float kSpeedLoss = 20;      // m/s.
  constexpr float kLightestMass = 400;  // What has no body counts as heavy.
  if (child_controls.empty() || body_linear.z <= kSpeedLoss) return;
  if (body_linear.z - nHelp::GetLocalVeloctiy(*body).z < kSpeedLoss) return;
  if (collision.other_body && collision.other_body->Mass() < kLightestMass) return;

  const Vec3 local = body_rot_inv * (impact.point.point - body_pos);
  const Ref<PlayerControl> occupant = child_controls.front().As<PlayerControl>();
  if (local.z <= 1.5f || std::abs(local.x) >= 1 || !occupant || !occupant->physics->ExitTrougtWindow(false)) return;
  // Finding himself on foot after a crash, the player should be able to learn why.
  if (occupant->isInputFromUser()) {
    LogInfo("{} was thrown through the windscreen of {} by a crash of impulse {} at {} km/h", occupant->Name(), Name(),
            impact.impulce, body_linear.z * kMpsToKmh);
  }
}

void CarControl::ImpactCallBack(ImpactHandler::Data& data) {
  const bool shot = data.type == ImpactHandler::Type::Shot;
  float share = shot ? 0.03f : 1;
  if (data.hitRagDollItem && data.hitRagDollItem->player && data.hitRagDollItem->player->parent_control == this) {
    data.isHitRagdollInside = true;
    share /= 2;
  }
  if (damage && shot) damage->Bullet(data.pos);
  if (damage && data.type == ImpactHandler::Type::Mine) damage->Mine(data.pos);

  constexpr float kHarmless = 1100;
  if (data.impVal > kHarmless)
    MinusLive(data.pos, share * InverseLerp(900, 1700, data.impVal) * kFullHealth, data.whoDidIt);
}

void CarControl::LiveChanget(float, bool, bool, bool isInitLive) {
  if (!isAlive()) {
    const Ref<Race> race = Race::cur();
    if (!race || !race->isHaveFireZone()) {
      KillIt(isInitLive);
    } else if (CanResp()) {
      kill = Object().Add<Race_CarKill>();
    }
  }
  if (!NetManager::isServer()) UpdateSmoke();
}

void CarControl::UpdateSmoke() {
  const Ref<SceneObject> wanted = SmokeFor(live());
  if (wanted == (engine_smoke_ ? engine_particles->fromObject : nullptr)) return;
  if (engine_smoke_) engine_particles->ReturnToCach_WaitPartiles();
  engine_particles = wanted ? &CachObj::Get(*wanted, /*auto_enable=*/false) : nullptr;
  engine_smoke_ = wanted ? engine_particles->obj : nullptr;
  if (!engine_smoke_) return;
  engine_smoke_->SetParent(tr_view, Keep::kLocalPose);
  engine_smoke_->SetLocalPose(engine_pos, {});
  engine_particles->SetActive(/*needSimParticles=*/true);
}

void CarControl::KillIt(bool isInitLive) {
  if (bron) bron->SetVisible(false);
  if (!isInitLive) Explode();
  for (const Ref<Control>& occupant : std::vector(child_controls)) {
    if (occupant) occupant->SetLive(0);
  }
  if (NetManager::isServer()) return;
  // The panes first, since the dispatch would break them with their effect.
  for (const Ref<CarWindow>& window : windows) window->SetState(CarWindow::State::Destroed, isInitLive);
  if (damage) damage->SetKilled();
}

void CarControl::Explode() {
  const Ref<Radurido> root = Radurido::me();
  if (root && root->destruction.CarExplosionLow) {
    CachParticles::PlayAll(body->Object(), &root->destruction.CarExplosionLow->Object());
  }
  constexpr float kJolt = 80;
  if (isInputFromUser() && Cam::me) Cam::me->SetJolt(kJolt);

  body->AddImpulseAt({10, 30, 0}, body->Position());
  body->AddImpulseAt({0, 20, 0}, body->Position() + Vec3{-2, 0, 2});
  body->AddAngularImpulse({2800, 0, 0});
  body->SetVelocity(body->Velocity() + Vec3{0, 2, 0});
  // Upper bounds exclusive: a roll of 2 to 4, to one side five times in nine.
  const auto roll = static_cast<float>(mRandom::Range(2, 5));
  const Vec3 tumble{2, 2, mRandom::Range(0, 9) < 5 ? roll : -roll};
  nHelp::SetLocalAngularVelocity(*body, nHelp::GetLocalAnglarVeloctiy(*body) + tumble);

  // A skipped step would write the motion from before the blast back over it.
  ph_car->body_linearW = body->Velocity();
  ph_car->body_angularW = body->AngularVelocity();
}

}  // namespace kestro
