/*
 * Records what the game would play and judges the recording by number. A test brings the game into
 * a steady state, starts a tape, acts, and then compares loudness or checks for clipping and
 * clicks. The tape is a component that pulls one frame of sound from the offline mixer after each
 * frame of the game, so sound and play keep the same time however fast the test runs. What happens
 * before the tape starts is not recorded.
 */
#include <cstdlib>
#include <fstream>

#include "content/templates/Surfaces.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "game/garage/GunShop_Item.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/weapons/Weapone.h"
#include "game/weapons/melee/PlayerWeaponeHand.h"
#include "harness/DowntownDrive.h"
#include "harness/ProvingGround.h"
#include "harness/YardTest.h"

namespace kestro {
namespace {

/// Hears the game as the player does: after each frame it mixes that frame's sound, left and right alternating.
class Tape : public Component {
 public:
  static constexpr int kFramesPerSecond = 60;
  // At 44.1 kHz this is 88200 / 60 = 1470 floats, or 735 for each ear. The division leaves no
  // remainder, so the tape does not drift against the game.
  static constexpr size_t kSamplesPerFrame = 2 * audio::kOfflineSampleRate / kFramesPerSecond;

  std::vector<float> samples;

  void AfterFrameStep() override {
    samples.resize(samples.size() + kSamplesPerFrame);
    // The span is taken after the resize, which may move the buffer.
    audio::MixOffline(std::span(samples).last(kSamplesPerFrame));
  }

  /// The root of the mean square of the last `seconds`.
  float Loudness(float seconds) const {
    // The tape must already be at least this long, as last() requires it. One second is 88200
    // floats, both channels together.
    const auto last = std::span(samples).last(static_cast<size_t>(seconds * 2 * audio::kOfflineSampleRate));
    // Summed in double, as a float would lose small squares once the sum over many thousands of
    // samples has grown.
    double sum = 0;
    for (const float sample : last) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(last.size())));
  }

  float Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = Max(peak, std::abs(sample));
    return peak;
  }

  /// The largest step between two samples of a channel that stands out of its surroundings: a sound that starts,
  /// stops or loops with a jump clicks, while a loud noise only has many large steps.
  float LargestClick() const {
    constexpr size_t kAround = 64;  // Frames on each side.
    float largest = 0;
    for (size_t channel = 0; channel < 2; ++channel) {
      const auto step = [&](size_t frame) {
        return std::abs(samples[2 * (frame + 1) + channel] - samples[2 * frame + channel]);
      };
      const size_t frames = samples.size() / 2;
      // A step reads one frame further than its index, hence the extra 1. The margin is added to
      // frame and not taken from frames, which is unsigned and would wrap round on a short tape;
      // such a tape gives 0.
      for (size_t frame = kAround; frame + kAround + 1 < frames; ++frame) {
        const float here = step(frame);
        // What is subtracted below is never negative, so a step no larger than the record cannot
        // beat it, and its 127 neighbours need not be searched.
        if (here <= largest) continue;
        float others = 0;
        for (size_t near = frame - kAround; near < frame + kAround; ++near) {
          if (near != frame) others = Max(others, step(near));
        }
        // A step of 0.2 among neighbours of at most 0.05 counts as 0.1; among neighbours of 0.1 it
        // counts as nothing.
        largest = Max(largest, here - 2 * others);
      }
    }
    return largest;
  }

  /// When `KESTRO_SOUND_TAPES` names a folder, the recording goes there as raw 32-bit floats, stereo at 44.1 kHz.
  void Keep(std::string_view name) const {
    const char* folder = std::getenv("KESTRO_SOUND_TAPES");
    if (!folder) return;
    // The folder has to exist already, as a file stream does not create one.
    std::ofstream file(std::filesystem::path(folder) / (std::string(name) + ".f32"), std::ios::binary);
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 4));
  }
};

class SoundMix : public YardTest {
 protected:
  // Runs before the destructor of the base class, and also when an ASSERT has ended a test early.
  ~SoundMix() override { audio::Close(); }

  Tape& StartTape() {
    // The offline mixer has to be open before the tape's first frame asks it for sound.
    audio::OpenOffline();
    return SceneObject::Create("Tape").Add<Tape>();
  }

  static void Pave(Vec3 center, Vec3 size, std::string_view surface) {
    AddBlock(center, size).Get<BoxCollider>()->SetSurface(SurfaceNamed(surface));
  }

  /// A saloon driven by the player on the proving ground, settled on its wheels.
  CarControl& SettledSaloon() {
    Boot(ProvingGround());
    RunFrames(2);
    CarControl& car = SpawnDrivenCar("Lexi", {});
    Run(2s);
    return car;
  }

  /// Keeps the recording and checks that nothing clipped; and that nothing clicked, but where sharp blows and
  /// footsteps are the point.
  enum class Clicks { kChecked, kExpected };
  static void KeepAndCheck(const Tape& tape, std::string_view name, Clicks clicks = Clicks::kChecked) {
    // Written before the checks, so a recording that fails them can be listened to.
    tape.Keep(name);
    EXPECT_LT(tape.Peak(), 1);
    if (clicks == Clicks::kChecked) {
      EXPECT_LT(tape.LargestClick(), 0.05f);
    }
  }
};

TEST_F(SoundMix, TheMenu) {
  Boot();
  WaitForMenu();
  Tape& tape = StartTape();
  Run(1s);
  for (const Key key : {Key::ArrowDown, Key::ArrowDown, Key::ArrowUp, Key::Escape}) {
    Tap(key);
    Run(0.6s);
  }
  Run(1s);
  KeepAndCheck(tape, "menu");
}

TEST_F(SoundMix, ACarThroughTheGearsAndBraking) {
  CarControl& car = SettledSaloon();
  const Ref<InputBut> buttons = car.child_controls.front()->input->buts;
  Tape& tape = StartTape();
  Run(1s);
  const AudioSource& engine = *car.ph_car->engine->source;
  const float idling = engine.Pitch();
  buttons->SetValExternal(InputBut::But::Car_Gaz, 1);
  float lowest = idling, highest = 0;
  // Twelve seconds, read frame by frame, so that a short dip in pitch between two gears or at the
  // start is not missed.
  for (int frame = 0; frame < 12 * Tape::kFramesPerSecond; ++frame) {
    RunFrames();
    lowest = Min(lowest, engine.Pitch());
    highest = Max(highest, engine.Pitch());
  }
  EXPECT_GT(lowest, 0.9f * idling);  // No sag as it pulls away.
  EXPECT_GT(highest, 2.5f * idling);
  buttons->SetValExternal(InputBut::But::Car_Gaz, 0);
  buttons->SetValExternal(InputBut::But::Car_Tormoz, 1);
  Run(4s);
  buttons->SetValExternal(InputBut::But::Car_Tormoz, 0);
  buttons->SetValExternal(InputBut::But::Car_Horn, 1);
  Run(1s);
  buttons->SetValExternal(InputBut::But::Car_Horn, 0);
  Run(2s);
  KeepAndCheck(tape, "drive");
}

TEST_F(SoundMix, APauseSilencesTheDriveAndItPlaysOnWithoutAClick) {
  CarControl& car = SettledSaloon();
  car.child_controls.front()->input->buts->SetValExternal(InputBut::But::Car_Gaz, 1);
  Tape& tape = StartTape();
  Run(3s);
  // The last of the three seconds, when the car is already under way, is the measure for what
  // follows.
  const float driving = tape.Loudness(1);
  Tap(Key::KeypadEnter);
  Run(1s);
  // The second half of the paused second is measured, which leaves the first half for fading out.
  // A hundredth of the loudness is 40 dB less.
  EXPECT_LT(tape.Loudness(0.5f), 0.01f * driving);
  Tap(Key::KeypadEnter);
  Run(1s);
  EXPECT_GT(tape.Loudness(0.5f), 0.5f * driving);
  KeepAndCheck(tape, "pause");
}

TEST_F(SoundMix, ACrash) {
  CarControl& car = SettledSaloon();
  const Ref<InputBut> buttons = car.child_controls.front()->input->buts;
  buttons->SetValExternal(InputBut::But::Car_Gaz, 1);
  // The speed is waited for instead of a fixed time, so the blow stays hard even if the car's
  // acceleration changes.
  ASSERT_TRUE(RunUntil([&] { return car.body_linear.z * kMpsToKmh > 80; }, 20s));
  Tape& tape = StartTape();
  SceneObject& wall = SceneObject::Create("Wall");
  wall.SetLayer(layers::kStatic);
  // At 80 km/h the car covers about 22 m in a second, so it meets a wall 12 m ahead after roughly
  // half a second, well within the next 1.5 s.
  wall.SetPosition(car.body_pos + Vec3{0, 2, 12});
  wall.Add<BoxCollider>(Vec3{20, 8, 2}).SetSurface(SurfaceNamed("Paving"));
  Run(1.5s);
  buttons->SetValExternal(InputBut::But::Car_Gaz, 0);
  Run(2.5s);
  KeepAndCheck(tape, "crash", Clicks::kExpected);
}

TEST_F(SoundMix, AWreckThatBurnsOutAndExplodes) {
  CarControl& car = SettledSaloon();
  Tape& tape = StartTape();
  Run(1s);
  const float idling = tape.Loudness(1);
  car.SetLive(12);
  Run(2s);
  // Two seconds have passed, and the loudness covers the second one, when the fire has had time to
  // rise.
  EXPECT_GT(tape.Loudness(1), 1.4f * idling);  // The fire roars over the engine.
  // The wreck burns down by itself; the time this takes is bounded but not fixed.
  ASSERT_TRUE(RunUntil([&] { return car.isDead(); }, 30s));
  Run(6s);
  EXPECT_LT(tape.Loudness(1), 0.1f * idling);  // And goes out with the wreck.
  KeepAndCheck(tape, "explosion");
}

TEST_F(SoundMix, DrivingDowntownThroughTraffic) {
  BootCity(*this, SettingsQuality::Types::Good, {.graphics = false});
  DowntownDrive drive(*this);
  Tape& tape = StartTape();
  for (int frame = 0; frame < 15 * Tape::kFramesPerSecond; ++frame) {
    // Steering comes before the frame that is to use it.
    drive.Steer();
    RunFrames();
  }
  KeepAndCheck(tape, "downtown");
}

TEST_F(SoundMix, GettingIntoACarAndOutAgain) {
  EnterYard();
  SpawnCar("Lexi", {4, 0, 2});
  Run(1s);
  Tape& tape = StartTape();
  Tap(Key::E);
  ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::InCar; }, 15s));
  Run(2s);
  Tap(Key::E);
  // Being out of the car is not enough: the player must also be detached from it, or the walk away
  // would still belong to the car.
  ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::None && !player->parent_control; }, 15s));
  Run(2s);
  KeepAndCheck(tape, "doors");
}

TEST_F(SoundMix, AParkedCarIsSilentUntilSomeoneDrivesIt) {
  EnterYard();
  SpawnCar("Lexi", {4, 0, 2});
  Run(1s);
  Tape& tape = StartTape();
  Run(1s);
  // 0.001 of full scale is -60 dB, which leaves room for faint rounding but not for an idling
  // engine.
  EXPECT_LT(tape.Loudness(1), 1e-3f);
  Tap(Key::E);
  ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::InCar; }, 15s));
  Run(1s);
  EXPECT_GT(tape.Loudness(1), 0.02f);
  Tap(Key::E);
  ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::None && !player->parent_control; }, 15s));
  Run(2s);  // He shuts the door behind him.
  // Only the last half second is measured, so that the sound of the door has died away.
  EXPECT_LT(tape.Loudness(0.5f), 1e-3f);
}

TEST_F(SoundMix, WalkingOverAsphaltGrassAndMetal) {
  EnterYard();
  // The three strips are 6 m long with their centres 6 m apart, so they join from z = 6 to z = 24,
  // where the walk begins and ends. Centred half a metre down and one metre thick, they have their
  // tops at the height of the ground.
  Pave({0, -0.5f, 9}, {4, 1, 6}, "Asphalt");
  Pave({0, -0.5f, 15}, {4, 1, 6}, "Grass");
  Pave({0, -0.5f, 21}, {4, 1, 6}, "Metal");
  PutAt(*player, {0, 0.05f, 6});
  Run(0.5s);
  Tape& tape = StartTape();
  Press(Key::LeftShift);
  Press(Key::W);
  ASSERT_TRUE(RunUntil([&] { return Where().z > 24; }, 30s));
  Release(Key::W);
  Release(Key::LeftShift);
  Run(0.5s);
  KeepAndCheck(tape, "walk", Clicks::kExpected);
}

TEST_F(SoundMix, AFistFight) {
  EnterYard();
  // He stands 0.9 m in front of the player, turned round to face him. The cast is unchecked and
  // relies on a Human being spawned as a PlayerControl.
  auto& opponent = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, {0, 0, 0.9f}, 180));
  // Enough life to stay on his feet through six blows.
  opponent.SetLive(1000);
  Run(0.5s);
  Tape& tape = StartTape();
  for (int blow = 0; blow < 6; ++blow) {
    Hold(Key::Mouse0, 0.15s);
    Run(0.6s);
  }
  Run(1s);
  KeepAndCheck(tape, "fight", Clicks::kExpected);
}

TEST_F(SoundMix, AGunFired) {
  EnterYard();
  // Something for the shots to hit, so that the impacts are on the tape too.
  AddBlock({0, 1, 8}, {6, 3, 1});
  GunShop_Item::Take("Gun");
  // The weapon is given time to be drawn before the tape starts.
  Run(1.2s);
  Tape& tape = StartTape();
  for (int round = 0; round < 4; ++round) {
    Hold(Key::Mouse0, 0.1s);
    Run(0.5s);
  }
  GunShop_Item::Take("Ak47");
  Run(1.2s);
  // The trigger is held this time, for one long burst after the single shots. Unlike blows and
  // footsteps, shots are checked for clicks.
  Press(Key::Mouse0);
  Run(1.5s);
  Release(Key::Mouse0);
  Run(1s);
  KeepAndCheck(tape, "gun");
}

}  // namespace
}  // namespace kestro
