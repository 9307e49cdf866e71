#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/math/Color.h"

namespace kestro {

class FadeUI;
class MiniMap;
class ParkingMessage;
class PopupMessage;
class RaceUI;
class RenderTexture;
class Touchs;
class UI_SitSelect;
class UiImage;
class UiTexture;
class WeaponeSelect;
class WeaponeUI_Tool;
struct PostProfile;
struct Sprite;

/// The root of the HUD. It also owns the texture that the scene is drawn into, and switches the camera's effects.
class GameUI : public Component {
 public:
  static inline Ref<GameUI> me;
  static inline std::shared_ptr<PostProfile> curPostProcces;

  /// The canvas's template. Its first child is the screen image, which has "Pointer", "Blood", "Bonus" and "Fade".
  Ref<SceneObject> SplitScreenUI;
  // Templates, until `Init` puts their copies in their place.
  Ref<MiniMap> miniMap;
  Ref<WeaponeUI_Tool> WeaponeUiTool;
  Ref<WeaponeSelect> weaponeSelect;
  Ref<UI_SitSelect> sitSelect;

  Transient<std::shared_ptr<RenderTexture>> target;  ///< None while the scene is drawn straight to the screen.
  Ref<SceneObject> ui;                               ///< The canvas.
  Ref<UiTexture> img;                                ///< The screen image: it shows `target`, and is sized in pixels.
  Ref<PopupMessage> popup;
  Ref<ParkingMessage> parkingInfo;
  Ref<UiImage> weaponePointer;
  Ref<UiImage> wepoinePointerLive;  ///< The target's health.
  Ref<UiImage> imgBlood, imgBonus;
  Ref<RaceUI> race;
  Ref<Touchs> touchs;  ///< Made at the first touch.
  Ref<FadeUI> fadeUI;

  /// Gives the main camera another profile of effects.
  static void SetCameraPostProcces(std::shared_ptr<PostProfile> profile);

  /// Builds the HUD.
  void Init();
  /// The parent of every part of the HUD; none before `Init`.
  Ref<UiRect> rectUI() const;
  bool isUsed() const;
  /// The screen point lies on the weapon button or on the minimap.
  bool isPressOverUI(Vec2 point) const;

  void ShowPopup(std::string_view text, float seconds, bool bottom);
  void ShowBlood();
  /// Flashes the screen's edges.
  void ShowBonus(Color color);
  void ShowParkingInfo(std::string_view key);
  /// Without a sprite the pointer is hidden.
  void UpPointer(const std::shared_ptr<Sprite>& sprite, bool showLive);
  /// Applies the render size, the camera's path and its effects again.
  void UpResolution();
  void UpTouchsIfNeed(bool forceCreate);

  /// Pixels of the screen image from its bottom left, and the depth (m). `invertByZ` undoes the mirroring of a point
  /// behind the camera.
  Vec3 WorldToScreenPointScreen(Vec3 point, bool invertByZ) const;
  Vec3 WorkldToScreenPixelFromCenter(Vec3 point) const;
  /// With y counted from the top.
  Vec3 WorldToScreenPointScreen_UP1(Vec3 point) const;

  void WhenCreated() override { me = this; }
  void PhysicsStep() override { ++fixedCountUpdate; }
  void FrameStep() override;
  void AfterFrameStep() override;

 private:
  void CreateCanvas();
  void CreatePanels();
  void FitScreen();
  void CheckSize(Camera& camera, int width, int height);
  void UpPostEffects(Camera& camera) const;
  void PlaceCanvas();
  void UpOverlays();
  void UpPointerVisibility();
  /// A pause without the menu says so, or the player sees only a picture that has stopped.
  void UpPauseNote();

  int w = 0, h = 0;                      ///< The screen's size in the last frame (pixels).
  bool disableMotionBlurFlyCam = false;  ///< The photo camera holds the game still.
  int fixedCountUpdate = 0;              ///< Physics steps in this frame.
  float bloodShowTime = 0;               ///< When the overlay began (game ms); below 1 while it is off.
  float bonusShowTime = 0;
};

}  // namespace kestro
