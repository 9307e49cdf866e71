/*
 * Feeds key, mouse, touch and pad changes into the input queue and checks what the game reads in
 * the frames that follow. Feeding alone shows nothing: BeginFrame takes the queued changes over
 * and decides which of them this frame shows and which wait. The last two tests go one step
 * further back and push SDL events, which SystemEvents::Poll turns into such feeds. The state is
 * global, so the fixture resets it after each test.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/SystemEvents.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

namespace feed = input::feed;
using Phase = TouchPoint::Phase;

class Input : public testing::Test {
 protected:
  void TearDown() override { feed::Reset(); }

  /// One letter for each of the next frames: Down, Held, Up or ".".
  static std::string History(Key key, int frames) {
    std::string history;
    for (int i = 0; i < frames; ++i) {
      feed::BeginFrame();
      // IsHeld is already true in the frame of the press, so the edges have to be asked first.
      // Each letter uses up a frame, which means that a second call goes on where the first one
      // stopped.
      history += input::WentDown(key) ? 'D' : input::WentUp(key) ? 'U' : input::IsHeld(key) ? 'H' : '.';
    }
    return history;
  }
};

TEST_F(Input, EdgesLastOneFrameAndARepeatIsNoEdge) {
  feed::SetKey(Key::W, true);
  EXPECT_EQ(History(Key::W, 2), "DH");
  // Down while already down is what a keyboard's repeat looks like: no new edge, but
  // WentDownOrRepeated reports it.
  feed::SetKey(Key::W, true);
  EXPECT_EQ(History(Key::W, 1), "H");
  EXPECT_TRUE(input::WentDownOrRepeated(Key::W));
  feed::ReleaseAll();
  EXPECT_EQ(History(Key::W, 2), "U.");
}

TEST_F(Input, PressesWithinOneFrameAreNotLostButDoNotPileUp) {
  // Even steps press and odd ones release, which makes 500 taps. Two of them are played back,
  // three frames each, and the key ends up, as it was last fed.
  for (int i = 0; i < 1000; ++i) feed::SetKey(Key::Space, i % 2 == 0);
  EXPECT_EQ(History(Key::Space, 7), "DHUDHU.");
}

// The logic frames before a slow picture stand for the time that it took, and a tap made meanwhile lasted part of it:
// shown for one frame only, it would be too short for anything that takes two frames to answer.
TEST_F(Input, ATapWithinOneSlowPictureIsHeldUntilThatPictureIsDrawn) {
  feed::SetKey(Key::Mouse0, true);
  feed::SetKey(Key::Mouse0, false);
  std::string history;
  for (int frames_to_picture = 4; frames_to_picture >= 1; --frames_to_picture) {
    // The argument counts down to the frame that is drawn. The press shows in the first frame, and
    // the release waits for the last one, so the picture's whole stretch sees the tap.
    feed::BeginFrame(frames_to_picture);
    history += input::WentDown(Key::Mouse0) ? 'D'
               : input::WentUp(Key::Mouse0) ? 'U'
               : input::IsHeld(Key::Mouse0) ? 'H'
                                            : '.';
  }
  EXPECT_EQ(history + History(Key::Mouse0, 1), "DHHU.");

  // With one logic frame a picture, or two, a tap still lasts two frames.
  feed::SetKey(Key::Mouse0, true);
  feed::SetKey(Key::Mouse0, false);
  EXPECT_EQ(History(Key::Mouse0, 4), "DHU.");

  // A key held across pictures lets go in the frame after its release, as ever.
  feed::SetKey(Key::W, true);
  feed::BeginFrame(3);
  // The press was already shown by a BeginFrame, so this release is not part of a tap within one
  // frame and need not wait, although two frames remain.
  feed::SetKey(Key::W, false);
  feed::BeginFrame(2);
  EXPECT_TRUE(input::WentUp(Key::W));
}

TEST_F(Input, AClickMadeWithinOneFrameIsSeenWhereItsEdgesWere) {
  feed::MoveMouse({10, 10});
  feed::SetKey(Key::Mouse0, true);
  feed::MoveMouse({200, 10});
  feed::SetKey(Key::Mouse0, false);
  feed::MoveMouse({300, 50});
  feed::SetKey(Key::W, true);  // Only the mouse's buttons place the pointer.
  // The pointer's place is queued with each edge of a button. While the click is played back the
  // mouse stands where the edge happened, and it jumps to its latest place once the queue is
  // empty.
  const auto next = [] {
    feed::BeginFrame();
    return std::pair(input::MousePosition(), input::IsHeld(Key::Mouse0));
  };
  EXPECT_EQ(next(), std::pair(Vec2(10, 10), true));
  EXPECT_EQ(next(), std::pair(Vec2(10, 10), true));
  EXPECT_EQ(next(), std::pair(Vec2(200, 10), false));
  EXPECT_EQ(next(), std::pair(Vec2(300, 50), false));

  // A long stall drops the newest pair of changes, and their places with them.
  for (const float x : {1, 2, 3, 4, 5, 6}) {
    feed::MoveMouse({x, 0});
    feed::SetKey(Key::Mouse0, static_cast<int>(x) % 2 == 1);
  }
  std::vector<float> seen;
  for (int frame = 0; frame < 7; ++frame) seen.push_back(next().first.x);
  EXPECT_THAT(seen, testing::ElementsAre(1, 1, 2, 3, 3, 6, 6));
}

TEST_F(Input, MotionAndTextAddUpAndGoToOneFrame) {
  feed::MoveMouse({5, 5}, {10, 20});
  feed::MoveMouse({7, 9}, {10, 10});
  feed::TurnWheel(-2);
  feed::Type("é\b");
  feed::Type("x");
  feed::BeginFrame();
  // The second arguments add up to (20, 30) and are scaled by a tenth, as is the wheel. The
  // backspace is left out of the typed text.
  EXPECT_EQ(input::MouseAxes(), Vec2(2, 3));
  EXPECT_FLOAT_EQ(input::WheelAxis(), -0.2f);
  EXPECT_EQ(input::TypedText(), "éx");
  // Motion and text belong to one frame and are gone in the next; the position stays.
  feed::BeginFrame();
  EXPECT_EQ(input::MouseAxes(), Vec2::kZero);
  EXPECT_EQ(input::MousePosition(), Vec2(7, 9));
  EXPECT_EQ(input::TypedText(), "");
}

TEST_F(Input, ATouchGoesThroughItsPhasesAndASecondTapIsCounted) {
  const auto next = [] {
    feed::BeginFrame();
    const TouchPoint touch = input::Touches().back();
    return std::tuple(input::Touches().size(), touch.finger, touch.phase, touch.delta.x, touch.tap_count);
  };
  // The system's ids 70 and 71 become fingers 0 and 1. Once 71 has ended, 72 gets the free finger
  // 1 again.
  feed::SetTouch(70, {500, 500});
  feed::SetTouch(71, {10, 10});
  EXPECT_EQ(next(), std::tuple(2u, 1, Phase::kBegan, 0, 1));
  feed::SetTouch(71, {14, 10});
  EXPECT_EQ(next(), std::tuple(2u, 1, Phase::kMoved, 4, 1));
  EXPECT_EQ(next(), std::tuple(2u, 1, Phase::kStationary, 0, 1));
  feed::EndTouch(71);
  EXPECT_EQ(next(), std::tuple(2u, 1, Phase::kEnded, 0, 1));

  // This touch starts 2 pixels from where the last one ended and counts as its second tap. Begun
  // and ended before one frame, it is still spread over two.
  feed::SetTouch(72, {12, 10});
  feed::EndTouch(72);
  EXPECT_EQ(next(), std::tuple(2u, 1, Phase::kBegan, 0, 2));
  EXPECT_EQ(next(), std::tuple(2u, 1, Phase::kEnded, 0, 2));
  EXPECT_EQ(next(), std::tuple(1u, 0, Phase::kStationary, 0, 1));
}

TEST_F(Input, AnUnpluggedPadKeepsItsSlotAndLetsGo) {
  for (const char* name : {"One", "Two", "Three"}) feed::ConnectPad(name);
  // The number 377 and PadButtonKey(1, 7) are the same key, button 7 of the second pad. Pad -1
  // reports it as well.
  feed::SetKey(static_cast<Key>(350 + 20 + 7), true);
  feed::SetPadAxis(1, 5, 1);
  EXPECT_EQ(History(PadButtonKey(-1, 7), 2), "DH");
  feed::DisconnectPad(0);
  feed::DisconnectPad(1);
  EXPECT_EQ(History(PadButtonKey(1, 7), 1), "U");
  EXPECT_EQ(input::PadAxis(1, 5), 0);
  EXPECT_EQ(input::PadAxis(-1, 19), 0);
  // Slots 0 and 1 are both free, yet the pad called "Two" returns to its old one, so a player
  // keeps their number.
  EXPECT_EQ(feed::ConnectPad("Two"), 1);
  EXPECT_THAT(std::vector(input::PadNames().begin(), input::PadNames().end()),
              testing::ElementsAre("", "Two", "Three"));
}

TEST_F(Input, APadAxisThatWentOutAndBackWithinOneFrameShowsForThatFrame) {
  struct Case {
    const char* what;
    float before;
    std::vector<float> fed;
    std::vector<float> shown;  // In the next frames.
  };
  // A value that went out and came back shows its furthest point for one frame and then where it
  // is now. One that moved a single way, like 1 to 0.5 to 0, shows its end at once, since nothing
  // would be lost.
  const Case kCases[] = {
      {"a quick pull of a trigger", 0, {0.4f, 1, 0}, {1, 0}},   {"two quick pulls, a frame each", 0, {1, 0}, {1, 0}},
      {"a stick let go slowly", 1, {0.5f, 0}, {0, 0}},          {"a stick pushed on", 0.2f, {0.6f, 0.9f}, {0.9f, 0.9f}},
      {"a stick flicked across", 0.5f, {-1, 0.5f}, {-1, 0.5f}},
  };
  feed::ConnectPad("One");
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.what);
    // The starting value needs a frame of its own, or it would count as part of the movement that
    // follows.
    feed::SetPadAxis(0, 2, test.before);
    feed::BeginFrame();
    for (const float value : test.fed) feed::SetPadAxis(0, 2, value);
    std::vector<float> shown;
    for (size_t frame = 0; frame < test.shown.size(); ++frame) {
      feed::BeginFrame();
      shown.push_back(input::PadAxis(0, 2));
    }
    EXPECT_EQ(shown, test.shown);
  }
}

TEST_F(Input, ADPadTapWithinOneFrameIsSeenAsAPressAndARelease) {
  // Real pads on the machine that runs the tests are left out, so the virtual one is sure to get
  // slot 0.
  SystemEvents events(SystemEvents::Pads::kVirtualOnly);
  const SDL_VirtualJoystickDesc description = {.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                               .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                               .naxes = SDL_CONTROLLER_AXIS_MAX,
                                               .nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1,
                                               .name = "Tapped"};
  const int index = SDL_JoystickAttachVirtualEx(&description);
  ASSERT_GE(index, 0) << SDL_GetError();
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
  // The first poll takes in the news that the pad was attached; button events before it would have
  // no pad to go to.
  events.Poll();
  ASSERT_EQ(input::PadNames().size(), 1u);
  // Both edges come in one poll, as the library delivers them after a short frame's tap.
  for (const uint8_t state : {SDL_PRESSED, SDL_RELEASED}) {
    SDL_Event event = {
        .cbutton = {.type = static_cast<Uint32>(state ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP),
                    .which = instance,
                    .button = SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                    .state = state}};
    // SDL copies the event into its queue, so the local one may go out of scope.
    SDL_PushEvent(&event);
  }
  events.Poll();
  std::vector<float> down;
  for (int frame = 0; frame < 3; ++frame) {
    feed::BeginFrame();
    // The D-pad is read as an axis, and its tap follows the rule for axes that went out and back:
    // 1 for one frame, then 0.
    down.push_back(input::PadAxis(0, 7));
  }
  EXPECT_THAT(down, testing::ElementsAre(1, 0, 0));
  SDL_JoystickDetachVirtual(index);
}

TEST_F(Input, TheSystemsKeysArriveUnderTheirStoredNames) {
  const std::pair<SDL_Scancode, std::string_view> kKeys[] = {
      {SDL_SCANCODE_Z, "Z"},
      {SDL_SCANCODE_0, "Digit0"},
      {SDL_SCANCODE_9, "Digit9"},
      {SDL_SCANCODE_SPACE, "Space"},
      {SDL_SCANCODE_BACKSLASH, "Backslash"},
      {SDL_SCANCODE_GRAVE, "BackQuote"},
      {SDL_SCANCODE_CAPSLOCK, "CapsLock"},
      {SDL_SCANCODE_UP, "ArrowUp"},
      {SDL_SCANCODE_KP_ENTER, "KeypadEnter"},
      {SDL_SCANCODE_LSHIFT, "LeftShift"},
      {SDL_SCANCODE_RGUI, "RightSystem"},
  };
  SystemEvents events(SystemEvents::Pads::kVirtualOnly);
  for (const auto& [code, name] : kKeys) {
    // The scancode alone is filled in, so the key is found by its place on the keyboard and not by
    // the layout's letter. No key comes twice, which is why none has to be released to give a
    // fresh "D".
    SDL_Event event = {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}};
    SDL_PushEvent(&event);
    events.Poll();
    EXPECT_EQ(History(EnumFromName<Key>(name).value(), 1), "D") << name;
  }
}

}  // namespace
}  // namespace kestro
