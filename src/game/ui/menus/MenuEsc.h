#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace kestro {

class Canvas;
class CarControl;
class GarageDoor;
class MenuButton;
class MenuButtonEvent;
class MenuFocusManager;
class MenuPodium;
class MenuSettingBool;
class MenuSettingText;
class MenuTopPanel;
class UiImage;
class UiText;

/// The main and pause menu. It is made once, and then activated and deactivated.
class MenuEsc : public Component {
 public:
  /// Frees memory a few frames after the menu has closed, unless that was done lately.
  class CleanUp : public Component {
   public:
    static inline float last_time_run = 0;  ///< Wall-clock ms.

    void FrameStep() override;

   private:
    int skip_count = 3;
  };

  static inline Ref<MenuEsc> me;  ///< Set while it is open.
  static inline Ref<MenuEsc> me_cached;
  static inline bool needSelectWhere = false;  ///< The player has yet to choose between single and online play.
  static inline Ref<CarControl> editCarInSceneGarage;

  Ref<UiImage> panel;  ///< The background.
  Ref<MenuTopPanel> top;
  Ref<MenuFocusManager> focusManager;
  Ref<MenuSettingText> timeWeather;
  Ref<UiText> money, diamonds;
  Ref<Canvas> canvas;
  Ref<MenuPodium> podiumObj;  ///< A template, until the menu is created.
  Ref<SceneObject> playWhere;
  Ref<MenuButtonEvent> play_button;  ///< Has the focus whenever the menu opens.
  std::string resume_label;          ///< Its label once play has begun.
  // A layout may lack any of these buttons.
  Ref<MenuButton> phonoMode;
  Ref<MenuButton> debugViewVR;
  Ref<MenuSettingBool> VrTV;
  Ref<MenuButton> exitButton;  ///< Everywhere but on an iPhone.
  Ref<MenuButton> ExitButton;  ///< On a PC only.
  Ref<MenuButton> buttonCars, buttonGuns, eventsButton, onlineButton, buttonMap, GarageUI_Esc;

  // The page to open in the next frame.
  bool needShowCarsOnStart = false;
  bool needShowGunsOnStart = false;
  bool needShowEvents = false;
  bool needShowOnline = false;
  bool needShowMap = false;
  bool needShowShop = false;

  Ref<GarageDoor> nowSelectCarForGarage;
  bool IgnoreBackButton = false;  ///< Pages offer the return to the game in place of back.

  /// The open menu; it is opened if need be.
  static Ref<MenuEsc> OpenIt();
  /// Forgets which page was asked for.
  MenuEsc& ResetAllShowAs();
  /// A question or the start gate lies over it, and takes the input.
  bool IsCovered() const;
  void BackToGame();
  void BackPressed();

  // What the buttons do.
  void LoadGame() { BackToGame(); }
  void Where_PlaySingle();
  void UpTimeWeather();
  void PhotoMode();
  void EditTouches();
  void AddMoneyVideo();
  void Buy5000_dollasr_by_5_diamonds();
  void ShowResourcesInfo();
  void ExitGamePressed();
  void Exit();
  void WaitQuit();
  void AskToRemoveSettings();
  static void RemoveSettingSaves();
  void RemoveAllSaveFiles();

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override;
  void FrameStep() override;
  void WhenDisabled() override;
  void WhenQuitting() override { quitting_ = true; }
  void WhenDestroyed() override;

 private:
  void OfferWeather();
  void ShowCurrentWeather();
  void HideButtonsOfOtherPlatforms();
  void OpenRequestedPages();
  void UpCounters();

  std::optional<int> money_cur, diamond_cur;  ///< What the counters show.
  bool wasStart = false;
  bool quitting_ = false;
};

}  // namespace kestro
