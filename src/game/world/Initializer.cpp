/*
 * Rations the time a frame spends on creating things. `Reset` opens a budget, `AddTime` charges it
 * and clears `isHaveTime` once it is used up, and `FrameStep` spends what is left on the queue,
 * front first. `FrameStep` does not reopen the budget itself, so `Reset` has to run before it in
 * each frame.
 */
#include "game/world/Initializer.h"

#include "engine/math/Scalar.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/startup/FadeUI.h"
#include "game/startup/Loading.h"
#include "game/world/packages/MeshesLoader.h"

namespace kestro {
namespace {

/// Nobody sees a hitch on a server or behind a black screen.
float BudgetMultiplier() {
  if (NetManager::isServer()) return 15;
  constexpr auto kBlack = black_fade::State::Faded;
  return FadeUI::fadeState == kBlack || (Loading::me && Loading::fadeState == kBlack) ? 5 : 1;
}

}  // namespace

void Initializer::Reset() {
  if (me) me->UpdateBudget();
  thisFrameSpendTime = 0;
  isHaveTime = true;
}

void Initializer::AddTime(float ms) {
  thisFrameSpendTime += ms;
  isHaveTime = thisFrameSpendTime < usedMaxPerFrame;
}

void Initializer::Add(MeshesLoader& loader) {
  me->needLoad.push_back(loader);
  me->SetEnabled(true);
}

void Initializer::Remove(MeshesLoader& loader) {
  if (me) std::erase(me->needLoad, &loader);
}

void Initializer::UpdateForce() {
  if (!me) return;
  Reset();
  me->FrameStep();
}

void Initializer::WhenCreated() {
  me = this;
  UpdateBudget();
}

void Initializer::FrameStep() {
  UpdateBudget();
  if (needLoad.empty()) return SetEnabled(false);
  while (!needLoad.empty() && isHaveTime) {
    // A copy, not a reference: the erase below removes the very element it came from.
    const Ref<MeshesLoader> loader = needLoad.front();
    if (loader && !loader->isAllInited()) {
      const nTime::WorkWatch watch;
      loader->InitOneChild();
      AddTime(watch.Ms());
    }
    // Drops finished loaders and null references, along with repeats of the same one. An
    // unfinished loader stays in front and gets the next unit.
    if (!loader || loader->isAllInited()) std::erase(needLoad, loader);
  }
}

// A setting of 3 gives 3 ms in normal play, 15 behind a black screen and 45 on a server. A setting
// of 10 counts as 5.
void Initializer::UpdateBudget() const { usedMaxPerFrame = Clamp(setMaxPerFrame, 1.f, 5.f) * BudgetMultiplier(); }

}  // namespace kestro
