#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/startup/BlackFade.h"

namespace kestro {

class Texture;
class UiTexture;

/// The loading screen. It waits hidden behind the main menu, covers the streaming of the first street, and destroys
/// itself. Its object's first child is shown from the start of the sequence.
class Loading : public Component {
 public:
  using FadeState = black_fade::State;

  /// Set while a load is pending or running.
  static inline Ref<Loading> me;
  static inline FadeState fadeState = FadeState::Unfaded;

  Ref<UiImage> backGound;  ///< Behind the picture.
  Ref<UiTexture> img;
  Ref<UiImage> over;                               ///< The black that fades.
  std::vector<std::shared_ptr<Texture>> Textures;  ///< One is shown, at random.
  bool canLoadScenes = false;                      ///< The picture is up, so stutter no longer shows.
  float fadeShowTime = 0;                          ///< When the fade began (ms).

  /// Starts the sequence; a call while it runs is ignored.
  void StartLoad();
  /// The speeds are ignored.
  void SetFade(bool needFade, float fadeSpeed = 1, float unfadeSpeed = 1);
  static bool isFaded_MoveToFadeIfNot(float fadeSpeed = 1);
  static bool isUnFaded_MoveToUnFadeIfNot(float unfadeSpeed = 1);
  /// Removes the loading screen at once, without a fade.
  static void DestoryIfExists();
  /// Whether the camera that shows the home stands where the player's own will stand when play begins, so that what is
  /// drawn behind the picture is what he will first see.
  bool ShowsThePlayersView() const { return shows_the_players_view_; }

  void WhenCreated() override;
  void FrameStep() override;
  void WhenDestroyed() override;

 private:
  Routine Sequence();
  void ShowPicture(bool shown);
  /// Puts the camera that shows the home where the player camera stands, once it follows him.
  void TakeThePlayersView();

  bool started_ = false;
  bool shows_the_players_view_ = false;
};

}  // namespace kestro
