/*
 * Works out the revs, the gear and the pedals' effect in each physics step, and the sound
 * separately from the resulting revs. ManualFixedUpdate leaves the drive and brake in CarPh and
 * slows the velocity it is given. The gear never scales the drive; a shift only interrupts it.
 */
#include "game/vehicles/physics/CarEngine.h"

#include "engine/audio/AudioSource.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/math/mRandom.h"
#include "game/core/math/nuBase.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/CarData.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/seats/Sitdown.h"

namespace kestro {
namespace {

constexpr float kShiftDownRpm = 4500;
constexpr float kShiftUpRpm = 7500;
constexpr float kRedLineRpm = 9000;
constexpr float kShiftTime = 100;  // Without drive (ms).
constexpr float kTimeBetweenShifts = 1000;

}  // namespace

void CarEngine::Init(CarPh& phCar) {
  car = phCar;
  carControl = phCar.car;
  if (!source) return;
  // The loop starts silent; UpdateSound later sets its volume and turns the source on and off, and
  // it plays again whenever it is enabled.
  source->play_when_enabled = true;
  source->SetVolume(0);
  source->Play();
}

void CarEngine::ManualFixedUpdate(Vec3& linear) {
  is_fly = car->is_fly;
  rpm = nuBase::FloatStep(rpm, GetNewRPM(linear), is_fly ? 90 : 60, 0.02f);
  UpdateGear();
  UpdateCarBase(linear);
  // Worked out last, so the pause begins after the shift's own step: 20 ms later it is 0.2, and
  // the drive stays off until it passes 1 and returns to 0.
  const float progress = (nTime::GameThisFrame - time_change_gear) / kShiftTime;
  alpha_change_gear = progress > 1 ? 0 : progress;
}

float CarEngine::GetNewRPM(Vec3 linear) const {
  const float radius = car->wheels.empty() ? 30 : car->wheels.front()->radius_with_tire_mm;
  const float geared = std::abs(linear.z) / radius * GetCurCoff() * top_gear * 60 / (2 * kPi);
  // Idles without gas, and also when the division gives no number, which would otherwise stick in
  // rpm.
  if (std::isnan(geared) || std::abs(car->user_input.v_up) < 0.05f) return mRandom::Range(kIdleRpm, kIdleTopRpm);
  return is_fly ? static_cast<float>(mRandom::Range(8500, 9000)) : geared;
}

void CarEngine::UpdateGear() {
  // Time in the air restarts the wait, so the gearbox holds its gear until a second after landing.
  if (time_change_gear == 0 || is_fly) time_change_gear = nTime::GameThisFrame;
  if (nTime::GameThisFrame - time_change_gear <= kTimeBetweenShifts) return;

  // This is the previous step's drive, as UpdateCarBase runs after this method.
  const float drive = car->val_up;
  if (drive > 0 && cur_gear < 1) Shift(1);
  if (drive < 0 && cur_gear >= 0) Shift(-1);
  if (std::abs(drive) <= 0.001f) return;
  // The wide gap between the limits prevents hunting: with the default ratios, 7500 rpm in fourth
  // becomes about 4690 in fifth, still above the limit for shifting down.
  if (rpm > kShiftUpRpm) Shift(cur_gear + 1);
  if (rpm < kShiftDownRpm && cur_gear > 1) Shift(cur_gear - 1);
}

void CarEngine::Shift(int gear) {
  // In top gear the request is dropped without restarting the wait.
  if (gear >= nHelp::Size(gears)) return;
  cur_gear = gear;
  time_change_gear = nTime::GameThisFrame;
}

void CarEngine::UpdateCarBase(Vec3& linear) {
  constexpr float kReverseBelow = 20, kCoastAbove = 15, kHoldBelow = 2;  // km/h.
  constexpr float kWeakLife = 50;
  const CarPh::UserInput& wishes = car->user_input;
  const float kmh = car->speed * kMpsToKmh;
  const float curve_input = std::abs(kmh) / 100;

  float drive = 0, brake = wishes.v_break;
  if (wishes.v_up != 0) {
    drive = forward.Evaluate(curve_input) * wishes.v_up;
  } else if (brake > 0) {
    // Below 20 km/h the brake pedal becomes reverse drive, and the brake is zeroed so as not to
    // work against it. The default curve ends this drive at 40 km/h backwards.
    if (kmh < kReverseBelow) drive = -std::exchange(brake, 0) * back.Evaluate(curve_input);
  } else if (std::abs(kmh) < kCoastAbove) {
    // With no pedal pressed, a slow car is braked lightly, then held fully below 2 km/h, which
    // includes rolling backwards.
    brake = kmh < kHoldBelow ? 1 : 0.01f;
  }
  drive *= wishes.v_azot_mul;
  if (carControl->live() < kWeakLife) drive *= GetLowLiveAlpha();

  car->val_up = alpha_change_gear == 0 ? drive : 0;
  car->val_break = brake;
  constexpr float kFullAirDrag = 0.001f;
  // At 115 km/h each step takes 0.05% off the velocity, and at 130 km/h 0.1%.
  linear *= 1 - kFullAirDrag * InverseLerp(100, 130, kmh);
}

float CarEngine::GetLowLiveAlpha() {
  constexpr float kSputterPeriod = 200;
  if (nTime::GameThisFrame - last_chane_low_live > kSputterPeriod) {
    last_chane_low_live = nTime::GameThisFrame;
    // Drawn anew every 200 ms; a draw below zero counts as 0, so the extra pull often vanishes.
    low_live = Clamp01(Random::Shared().Range(-0.3f, 0.5f));
  }
  // At a life of 35 the factor lies between 0.525 and 1.
  return Clamp01(low_live + Clamp01(carControl->live() / 70) * 0.95f + 0.05f);
}

void CarEngine::UpdateSound() {
  if (!source) return;
  // A car with nobody at the wheel is switched off, rather than idling wherever it was parked or left.
  const bool at_the_wheel = carControl->hadnle_sit && carControl->hadnle_sit->who_sit_here();
  if (carControl->distToCam > 1.3f * source->max_distance || carControl->isDead() || !at_the_wheel ||
      NetManager::isServer()) {
    return source->SetEnabled(false);
  }
  rpm_alpha = Clamp01(rpm / kRedLineRpm);
  use_volume = volumeCurve.Evaluate(rpm_alpha);
  const bool audible = use_volume > 0.05f;
  if (audible) {
    use_pith = pitchCurve.Evaluate(rpm_alpha);
    source->SetVolume(use_volume);
    source->SetPitch(use_pith);
  }
  source->SetEnabled(audible);
}

const std::vector<Ref<CarEngine>>& CarEngine::GetEnginesFromCars() {
  // Once filled, the list is kept, so cars loaded later do not join it.
  if (!engines.empty()) return engines;
  if (CarData::me && CarData::me->DefEngine) engines.push_back(CarData::me->DefEngine);
  for (const Ref<CarControl>& loaded : CarData::LoadedCars()) {
    // Templates may share an engine, which is listed once.
    if (loaded->ph_car->engine) nHelp::AddIfNotExits(engines, loaded->ph_car->engine);
  }
  return engines;
}

const std::vector<Ref<CarEngine>>& CarEngine::GetEnginesForRade() {
  // If no engine qualifies, the list stays empty and is searched for again on the next call.
  if (!enginesForRace.empty()) return enginesForRace;
  for (const Ref<CarEngine>& engine : GetEnginesFromCars()) {
    if (engine->canUseInRace) enginesForRace.push_back(engine);
  }
  return enginesForRace;
}

}  // namespace kestro
