#include "game/startup/Rehearsal.h"

#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/Cam.h"
#include "game/core/time/nTime.h"
#include "game/startup/Loading.h"
#include "game/world/environment/Weather.h"
#include "game/world/environment/WeatherManager.h"
#include "game/world/ground/GroundLoader.h"

namespace kestro {
namespace {

/// So that the loading picture still moves while they compile.
constexpr int kProgramsAPicture = 3;
/// A weather's lamps come on once the visibility of the picture after it was made current has been worked out, so the
/// first pictures may need nothing new and still not be the whole of it.
constexpr int kFewestPictures = 3;
/// Whatever it still lacks after so many, the street is not kept waiting for it.
constexpr int kMostPictures = 60;
/// A lamp that stands in for those that play will bring: where it is in the eye's frame (m), how far it reaches (m) and
/// how bright it is.
struct StandIn {
  Vec3 place;
  float reach = 0;  ///< None, for a set of fewer lamps.
  float intensity = 1;
};
/// The ways in which lamps light the street at night, each drawn in turn once the dark street is. A picture lights each
/// surface by the two lamps that count the most, and adds what the others give afterwards; how it adds that depends on
/// whether the eye is inside their light and whether the two lamps reach there too. So each set has more than two.
/// First a car's headlamps by the eye, another lamp beside them, and street lamps ahead, some within the headlamps'
/// reach and one beyond it: then a faint lamp round the eye, outshone by two ahead.
constexpr std::array<std::array<StandIn, 5>, 2> kStandIns{{
    {{{{-3, 0, 0}, 40}, {{3, 0, 0}, 40}, {{0, 0, 3}, 40}, {{0, 0, 45}, 10}, {{0, 0, 60}, 10}}},
    {{{{-3, 0, 30}, 10}, {{3, 0, 30}, 10}, {{0, 0, 0}, 5, 0.01f}, {}, {}}},
}};
/// How long it waits for the other weathers to load (ms).
constexpr float kMostWaitMs = 5000;
/// How long it waits for the player camera to follow him, should no player come (ms).
constexpr float kMostWaitForThePlayerMs = 5000;
/// Frames without a picture after which it takes it that none are drawn.
constexpr int kMostFramesWithoutAPicture = 10;

}  // namespace

void Rehearsal::FrameStep() {
  if (done_) return;
  const Loading* loading = Object().Get<Loading>();
  if (!render::IsStarted()) return Finish();
  if (!loading || !loading->canLoadScenes || !GroundLoader::isAllLoaded) return;
  // What is drawn must be what play opens on, and that is known only once the player camera follows him.
  if (!std::exchange(street_ready_, true)) street_ready_at_ = nTime::Ms();
  if (!loading->ShowsThePlayersView() && nTime::Ms() - street_ready_at_ < kMostWaitForThePlayerMs) return;
  if (!WeatherManager::me) return Finish();
  if (!std::exchange(weathers_asked_, true)) {
    WeatherManager::me->LoadAll();
    asked_at_ = nTime::Ms();
  }
  if (staged_) {
    const int64_t pictures = render::Pictures();
    frames_without_a_picture_ = pictures == pictures_seen_ ? frames_without_a_picture_ + 1 : 0;
    pictures_seen_ = pictures;
    if (frames_without_a_picture_ > kMostFramesWithoutAPicture) return Finish();
    if (!IsStagedDrawn()) return;
    if (LightTheEye()) return;
    GiveBack();
  }
  if (StageNext()) return;
  const bool all_loaded =
      std::ranges::all_of(WeatherManager::me->items, &Ref<Weather>::operator bool, &WeatherManager::It::loaded);
  if (all_loaded || nTime::Ms() - asked_at_ > kMostWaitMs) Finish();
}

void Rehearsal::WhenDestroyed() { Finish(); }

bool Rehearsal::IsStagedDrawn() const {
  const int64_t pictures = render::Pictures() - staged_at_;
  const RenderCounters& last = render::Counters();
  return pictures >= kMostPictures || (pictures >= kFewestPictures && last.compiled == 0 && last.left_out == 0);
}

bool Rehearsal::StageNext() {
  const Ref<Weather> own = Weather::lastSetCur;
  if (!own) return false;
  for (const WeatherManager::It& item : WeatherManager::me->items) {
    const Ref<Weather> other = item.loaded;
    if (!other || other == own || std::ranges::count(drawn_, item.name)) continue;
    drawn_.push_back(item.name);
    own_ = own;
    staged_ = other;
    staged_was_active_ = other->Object().IsActive();
    staged_at_ = pictures_seen_ = render::Pictures();
    frames_without_a_picture_ = 0;
    render::LimitNewPrograms(kProgramsAPicture);
    other->MakeCurrent();
    return true;
  }
  return false;
}

bool Rehearsal::LightTheEye() {
  if (!staged_->IsNight || lamp_set_ >= static_cast<int>(kStandIns.size()) || !Cam::me || !Cam::me->engineCam)
    return false;
  if (lamp_set_ == 0 && std::exchange(lamps_drawn_, true)) return false;
  if (lamps_) lamps_->Destroy();
  const SceneObject& eye = Cam::me->engineCam->Object();
  SceneObject& lamps = SceneObject::Create("Rehearsal lamps");
  lamps.SetPose(eye.Position(), eye.Rotation());
  for (const StandIn& stand_in : kStandIns[lamp_set_++]) {
    if (stand_in.reach <= 0) continue;
    Light& light = lamps.AddChild("Lamp", stand_in.place).Add<Light>();
    light.range = stand_in.reach;
    light.intensity = stand_in.intensity;
  }
  lamps_ = lamps;
  staged_at_ = pictures_seen_ = render::Pictures();
  return true;
}

void Rehearsal::GiveBack() {
  if (!staged_) return;
  if (own_) own_->MakeCurrent();
  staged_->Object().SetActive(staged_was_active_);
  if (lamps_) lamps_->Destroy();
  lamps_ = nullptr;
  lamp_set_ = 0;
  staged_ = nullptr;
  own_ = nullptr;
}

void Rehearsal::Finish() {
  GiveBack();
  render::LimitNewPrograms(-1);
  done_ = true;
}

}  // namespace kestro
