#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/input/TouchTracker.h"
#include "engine/platform/Display.h"

namespace kestro::input {
namespace {

constexpr float kAxisPerNotch = 0.1f;
constexpr size_t kKeyCount = static_cast<size_t>(PadButtonKey(kMaxPads, 0));
constexpr int kMouseButtonCount = static_cast<int>(Key::Mouse4) - static_cast<int>(Key::Mouse0) + 1;

/// Shows the changes of one key at one a frame, so that no press is lost in a slow frame.
class KeyState {
 public:
  static constexpr int kLongestBacklog = 4;  // Presses made during a long stall must not play back for seconds.

  /// `pointer` is where the mouse was at the change; a mouse button's frame shows it there.
  void Feed(bool down, Vec2 pointer = {}) {
    if (down == fed_down_) {
      fed_repeat_ |= down;
      return;
    }
    fed_down_ = down;
    pointers_[(first_ + backlog_) % kRing] = pointer;
    if (++backlog_ > kLongestBacklog) backlog_ -= 2;
  }

  /// A press whose release came before the press was shown was a tap made while the last picture was being drawn,
  /// and the logic frames up to the next picture stand for that time: the release waits for the last of them. It also
  /// waits for a second frame, since a press seen in one frame alone is too short for what takes two to answer.
  void BeginFrame(int frames_to_picture) {
    constexpr int kShortestTap = 2;
    repeated = std::exchange(fed_repeat_, false);
    changed = backlog_ > 0 && !(tapped_ && (frames_to_picture > 1 || tap_frames_ < kShortestTap));
    if (!changed) {
      tap_frames_ += tapped_;
      return;
    }
    held = !held;
    tapped_ = held && backlog_ > 1;
    tap_frames_ = 1;
    pointer = pointers_[first_];
    first_ = (first_ + 1) % kRing;
    --backlog_;
  }

  /// A tap's press that is shown for longer than it lasted.
  bool IsTapHeldOver() const { return tapped_ && !changed; }

  bool held = false;
  bool changed = false;
  bool repeated = false;
  Vec2 pointer;  ///< Where the mouse was at the change shown now, or at the press that is held over.

 private:
  static constexpr int kRing = kLongestBacklog + 1;

  bool fed_down_ = false;
  bool fed_repeat_ = false;
  bool tapped_ = false;
  int8_t tap_frames_ = 0;  ///< How many frames the tapped press has been shown.
  int8_t backlog_ = 0;
  int8_t first_ = 0;
  std::array<Vec2, kRing> pointers_{};
};

/// What adds up between two frames.
struct Motion {
  Vec2 mouse;
  float wheel = 0;
  std::string text;
};

using PadAxes = std::array<std::array<float, kPadAxisCount>, kMaxPads>;

/// What stays until it is fed again.
struct Levels {
  Vec2 mouse;
  PadAxes pad_axes{};
};

/// A pad axis that went out and came back between two frames shows where it went for one frame, as a key's tap does:
/// d-pad and triggers are buttons to the player.
float ShownAxis(float before, float furthest, float now) {
  const bool pulsed = std::abs(furthest) > std::abs(now) && std::abs(furthest) > std::abs(before);
  return pulsed ? furthest : now;
}

struct State {
  std::array<KeyState, kKeyCount> keys;
  Motion motion, fed_motion;
  Levels levels, fed_levels;
  PadAxes fed_pad_axes_before{};  ///< As fed at the last frame's start.
  PadAxes furthest_pad_axes{};    ///< Fed since the last frame's start: the value furthest from rest.
  TouchTracker touches;
  std::vector<std::string> pad_names;
  std::array<std::string, kMaxPads> last_pad_names;
} state;

bool IsKey(Key key) { return key != Key::None && static_cast<size_t>(key) < kKeyCount; }
bool IsPadSlot(int pad) { return pad >= 0 && pad < std::ssize(state.pad_names); }
bool IsPadAxis(int pad, int axis) { return IsPadSlot(pad) && axis >= 0 && axis < kPadAxisCount; }
KeyState& StateOf(Key key) { return state.keys[static_cast<size_t>(IsKey(key) ? key : Key::None)]; }

/// Makes "any pad" follow the pads' own buttons.
void MergePadButtons() {
  for (int button = 0; button < kPadButtonCount; ++button) {
    bool held = false;
    for (int pad = 0; pad < kMaxPads; ++pad) held |= IsHeld(PadButtonKey(pad, button));
    KeyState& any = StateOf(PadButtonKey(-1, button));
    any.changed = std::exchange(any.held, held) != held;
  }
}

int ChoosePadSlot(std::string_view name) {
  const int count = static_cast<int>(state.pad_names.size());
  for (int pad = 0; pad < count; ++pad) {
    if (state.pad_names[pad].empty() && state.last_pad_names[pad] == name) return pad;
  }
  return static_cast<int>(std::ranges::find(state.pad_names, "") - state.pad_names.begin());
}

}  // namespace

bool IsHeld(Key key) { return StateOf(key).held; }
bool WentDown(Key key) { return StateOf(key).changed && IsHeld(key); }
bool WentUp(Key key) { return StateOf(key).changed && !IsHeld(key); }
bool WentDownOrRepeated(Key key) { return WentDown(key) || StateOf(key).repeated; }

std::string_view TypedText() { return state.motion.text; }

Vec2 MousePosition() { return display::IsCursorLocked() ? display::Size() / 2 : state.levels.mouse; }
Vec2 MouseAxes() { return state.motion.mouse * kAxisPerPixel; }
float WheelNotches() { return state.motion.wheel; }
float WheelAxis() { return state.motion.wheel * kAxisPerNotch; }

std::span<const TouchPoint> Touches() { return state.touches.Current(); }

std::span<const std::string> PadNames() { return state.pad_names; }
float PadAxis(int pad, int axis) { return IsPadAxis(pad, axis) ? state.levels.pad_axes[pad][axis] : 0; }

namespace feed {

void BeginFrame(int frames_to_picture) {
  for (KeyState& key : state.keys) key.BeginFrame(frames_to_picture);
  MergePadButtons();
  state.motion = std::exchange(state.fed_motion, {});
  const Vec2 unshared = state.motion.mouse;
  state.motion.mouse = unshared / static_cast<float>(frames_to_picture);
  state.fed_motion.mouse = unshared - state.motion.mouse;
  state.levels = state.fed_levels;
  for (int pad = 0; pad < kMaxPads; ++pad) {
    for (int axis = 0; axis < kPadAxisCount; ++axis) {
      const float now = state.fed_levels.pad_axes[pad][axis];
      float& before = state.fed_pad_axes_before[pad][axis];
      float& furthest = state.furthest_pad_axes[pad][axis];
      state.levels.pad_axes[pad][axis] = ShownAxis(before, furthest, now);
      before = furthest = now;
    }
  }
  // A click shows where it was made, even if the pointer went on before this frame: a quick drag is not a tap at its
  // end, and a release after it is seen where it happened.
  for (int button = 0; button < kMouseButtonCount; ++button) {
    const KeyState& key = StateOf(static_cast<Key>(static_cast<int>(Key::Mouse0) + button));
    if (key.changed || key.IsTapHeldOver()) {
      state.levels.mouse = key.pointer;
      break;
    }
  }
  state.touches.BeginFrame();
}

void Reset() { state = {}; }

void SetKey(Key key, bool down) {
  if (IsKey(key)) StateOf(key).Feed(down, state.fed_levels.mouse);
}

void Type(std::string_view text) {
  constexpr unsigned char kDeleteCode = 0x7F;
  for (const unsigned char byte : text) {
    if (byte >= ' ' && byte != kDeleteCode) state.fed_motion.text += static_cast<char>(byte);
  }
}

void MoveMouse(Vec2 position, Vec2 motion) {
  state.fed_levels.mouse = position;
  state.fed_motion.mouse += motion;
}

void TurnWheel(float notches) { state.fed_motion.wheel += notches; }

void SetTouch(int64_t id, Vec2 position, float pressure) { state.touches.Set(id, position, pressure); }
void EndTouch(int64_t id) { state.touches.End(id); }

void ReleaseAll() {
  for (int key = 0; key <= static_cast<int>(Key::Mouse4); ++key) SetKey(static_cast<Key>(key), false);
  state.touches.CancelAll();
}

int ConnectPad(std::string_view name) {
  if (name.empty()) name = "Gamepad";  // An empty name is a free slot's.
  const int pad = ChoosePadSlot(name);
  if (pad >= kMaxPads) return -1;
  if (!IsPadSlot(pad)) state.pad_names.emplace_back();
  state.pad_names[pad] = state.last_pad_names[pad] = name;
  return pad;
}

void DisconnectPad(int pad) {
  if (!IsPadSlot(pad)) return;
  state.pad_names[pad].clear();
  state.fed_levels.pad_axes[pad] = state.fed_pad_axes_before[pad] = state.furthest_pad_axes[pad] = {};
  for (int button = 0; button < kPadButtonCount; ++button) SetKey(PadButtonKey(pad, button), false);
}

void SetPadAxis(int pad, int axis, float value) {
  if (!IsPadAxis(pad, axis)) return;
  const float clamped = Clamp(value, -1, 1);
  state.fed_levels.pad_axes[pad][axis] = clamped;
  float& furthest = state.furthest_pad_axes[pad][axis];
  if (std::abs(clamped) > std::abs(furthest)) furthest = clamped;
}

}  // namespace feed
}  // namespace kestro::input
