#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace kestro {

class AudioSource;
class CarControl;
class CarPh;

/// Turns the pedals into drive and brake. The drive comes from the speed curves alone: the automatic gearbox only
/// decides when it pauses for a shift, and how the engine sounds.
class CarEngine : public Component {
 public:
  static constexpr float kIdleRpm = 750, kIdleTopRpm = 1100;  ///< Off the gas it wanders between the two.
  static inline std::vector<Ref<CarEngine>> engines;
  static inline std::vector<Ref<CarEngine>> enginesForRace;

  // Set by the template.
  /// The drive by km/h / 100.
  Curve forward = Curve::Smooth({{0, 0.6f}, {0.6f, 0.7f}, {1, 0.9f}, {1.6f, 0.9f}, {2.4f, 0.5f}});
  Curve back = Curve::Smooth({{0, 0.4f}, {0.25f, 0.3f}, {0.4f, 0}});
  Curve volumeCurve = Curve::Smooth({{0, 0.2f}, {0.5f, 0.5f}, {1, 0.7f}});  ///< By `rpm_alpha`.
  Curve pitchCurve = Curve::Linear({{0, 0.6f}, {1, 2.2f}});                 ///< By `rpm_alpha`.
  Ref<AudioSource> source;                                                  ///< A loop; optional.
  std::vector<float> gears = {0, 4.2f, 3.1f, 2.2f, 1.6f, 1};                ///< The ratios, neutral first.
  float gear_back = 4;
  float top_gear = 3.5f;  ///< The final drive.
  bool canUseInRace = true;

  Ref<CarPh> car;
  Ref<CarControl> carControl;
  float rpm = 0;
  float rpm_alpha = 0;          ///< As a share of the red line.
  int cur_gear = 0;             ///< -1 is reverse, 0 neutral.
  float time_change_gear = 0;   ///< Game ms.
  float alpha_change_gear = 0;  ///< How far the shift has got, 0..1; 0 when there is none.
  bool is_fly = false;
  float use_volume = 1, use_pith = 1;
  float low_live = 1;  ///< A damaged engine's sputter.
  float last_chane_low_live = 0;

  void Init(CarPh& phCar);
  /// `linear` is the working velocity in the body's frame, on which the air drags.
  void ManualFixedUpdate(Vec3& linear);
  void UpdateSound();
  /// Whether it has wound down to its idle, or no higher. Till then the car stays awake, so that its note falls.
  bool IsIdling() const { return rpm <= kIdleTopRpm; }
  /// The present gear's ratio.
  float GetCurCoff() const { return cur_gear < 0 ? gear_back : gears.at(cur_gear); }

  /// The default engine and those of the car templates, each once. Both lists are made on the first call.
  static const std::vector<Ref<CarEngine>>& GetEnginesFromCars();
  static const std::vector<Ref<CarEngine>>& GetEnginesForRade();

 private:
  float GetNewRPM(Vec3 linear) const;
  void UpdateGear();
  void Shift(int gear);
  void UpdateCarBase(Vec3& linear);
  float GetLowLiveAlpha();
};

}  // namespace kestro
