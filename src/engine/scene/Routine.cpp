/*
 * Each kind of co_await records in the promise when the routine goes on, and Resume runs the
 * coroutine up to such a wait. An awaited routine is owned by the promise of the one awaiting it,
 * so Resume works through the innermost routine first and returns its wait as that of the whole
 * chain.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Timing.h"

namespace kestro {

Routine::promise_type::~promise_type() {
  if (inner) inner.destroy();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = {.frame = timing::FrameCount() + 1};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  wait = {.at_end_of_frame = true};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(GameSeconds delay) {
  wait = {.frame = timing::FrameCount() + 1, .game_time = timing::GameTime() + delay.seconds};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds delay) {
  wait = {.frame = timing::FrameCount() + 1, .real_time = timing::RealTime() + delay.seconds};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
  inner = std::exchange(routine.coroutine_, {});
  return {};
}

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

Routine::Wait Routine::Resume() {
  promise_type& promise = coroutine_.promise();
  do {
    if (promise.inner) {
      Routine inner(std::exchange(promise.inner, {}));
      const Wait wait = inner.Resume();
      if (!inner.IsDone()) {
        promise.inner = std::exchange(inner.coroutine_, {});
        return wait;
      }
    }
    coroutine_.resume();
    // An error in an awaited routine leaves through the Resume of each routine around it; it does
    // not surface at their co_await.
    if (promise.error) std::rethrow_exception(promise.error);
  } while (promise.inner);
  return promise.wait;
}

}  // namespace kestro
