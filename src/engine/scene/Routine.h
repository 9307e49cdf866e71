#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace kestro {

/// What a routine can `co_await`, besides another routine. It goes on after the frame steps, or after the drawing.
struct NextFrame {};
struct EndOfFrame {};
struct GameSeconds {
  float seconds;
};
struct RealSeconds {
  float seconds;
};

/// Names a started routine; the default names none.
enum class RoutineId : uint64_t {};

/// The return type of a coroutine that is spread over frames; see `Component::StartRoutine`.
class [[nodiscard]] Routine {
 public:
  /// When a suspended routine goes on.
  struct Wait {
    bool at_end_of_frame = false;
    int64_t frame = 0;
    double game_time = 0;
    double real_time = 0;
  };

  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> inner;  ///< The routine that this one awaits, and owns.
    std::exception_ptr error;

    ~promise_type();
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(GameSeconds delay);
    std::suspend_always await_transform(RealSeconds delay);
    std::suspend_always await_transform(Routine routine);
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Routine();

  /// Runs until the next wait, and says which; throws what the routine throws.
  Wait Resume();
  bool IsDone() const { return coroutine_.done(); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

}  // namespace kestro
