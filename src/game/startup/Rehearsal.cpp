#include "game/startup/Rehearsal.h"

#include <algorithm>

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
/// How far the stand-in for passing headlamps reaches round the eye (m).
constexpr float kLampReach = 40;
/// How long it waits for the other weathers to load (ms).
constexpr float kMostWaitMs = 5000;
/// Frames without a picture after which it takes it that none are drawn.
constexpr int kMostFramesWithoutAPicture = 10;

}  // namespace

void Rehearsal::FrameStep() {
  if (done_) return;
  const Loading* loading = Object().Get<Loading>();
  if (!render::IsStarted()) return Finish();
  if (!loading || !loading->canLoadScenes || !GroundLoader::isAllLoaded) return;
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
    if (other->IsNight && Cam::me && Cam::me->engineCam) {
      SceneObject& lamp = SceneObject::Create("Rehearsal lamp");
      lamp.SetPosition(Cam::me->engineCam->Object().Position());
      lamp.Add<Light>().range = kLampReach;
      lamp_ = lamp;
    }
    return true;
  }
  return false;
}

void Rehearsal::GiveBack() {
  if (!staged_) return;
  if (own_) own_->MakeCurrent();
  staged_->Object().SetActive(staged_was_active_);
  if (lamp_) lamp_->Destroy();
  lamp_ = nullptr;
  staged_ = nullptr;
  own_ = nullptr;
}

void Rehearsal::Finish() {
  GiveBack();
  render::LimitNewPrograms(-1);
  done_ = true;
}

}  // namespace kestro
