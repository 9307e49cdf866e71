#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace kestro {

class AskBoxUI;
class Control;
class DeliveryCarUI;
class Material;
class MenuBuy;
class MenuEsc;
class MenuStyle;
class MissionResultUI;
class NetUI_PlayersList;
class NetUI_ServerInfo;
class ParkingMessage;
class ParticleSystem;
class PopupMessage;
class TargetPointerData;
class TaskThread;
class Touchs;
class Weapone;
class WeaponeInfo;

/// The root of the game scene. It calls everything whose order matters, and holds the templates that others copy.
class Radurido : public Component {
 public:
  struct Ui {
    std::shared_ptr<Material> NoZTetMaterial;  ///< For the interface in VR.
    Ref<SceneObject> menuEsc;
    float lastTimeShow = 0;  ///< Escape is ignored until then (wall-clock ms).
    Ref<Touchs> menuTouchs;
    Ref<SceneObject> loadingPrefab;
    Ref<PopupMessage> PupuMessage;
    Ref<ParkingMessage> ParkMessage;
    Ref<AskBoxUI> askBoxUI;
    Ref<NetUI_PlayersList> netPalyersList;
    Ref<NetUI_ServerInfo> netUiServerInfo;
    Ref<MenuBuy> menuBuy;  ///< In the scene, not a template.
    std::vector<std::shared_ptr<MenuStyle>> styles;
    Ref<DeliveryCarUI> deliveryUI;
    Ref<MissionResultUI> missionResutUI;
    Ref<TargetPointerData> targetPointerData;

    /// Ignores Escape for a moment.
    void SkipEsc();
  };

  struct Weapones {
    std::vector<Ref<SceneObject>> mines, rockets, bullets;
    std::vector<Ref<Weapone>> CarWeapones;
    Ref<WeaponeInfo> hand, ak47, uzi, gun, bomb;
  };

  struct DestructionCarWindows {
    Ref<ParticleSystem> medium, big;
  };

  struct Destruction {
    DestructionCarWindows CrashCarWindows;
    Ref<ParticleSystem> CarExplosionLow, CarExplosionHi;
  };

  struct Materials {
    std::shared_ptr<Material> empty, trassa, trassa_in_editor, trassa_pedestrian, motionBlurSkining;
  };

  static inline bool RealGame = true;  ///< False in a development scene, and once the root is gone.
  static inline bool nowInFocus = true;
  static inline Ref<Control> g_createControlFrom;  ///< The start actor that a sub-scene names.

  static std::unique_ptr<TaskThread> jobs_for_controls;  ///< For the actors' step; it has no worker.

  bool Init_TouchsUI_InEditor = false;  ///< In an editor, the touch controls show without a touch.
  bool runAsRealGame = true;            ///< Only counts in an editor.
  Vec3 lastEditorCamPos;                ///< Where a development scene starts.
  Ui ui;
  Weapones weapones;
  Destruction destruction;
  Materials materials;
  int setCoins = 0;  ///< For developers: not 0 sets the balance once.
  int setDiamonds = 0;

  static Ref<Radurido> me();
  /// Whether the key went down, unless a pad mapping on a phone has a claim on it.
  static bool isDownAndPossibe(Key kc);
  static Ray LocalRay(const SceneObject& tr, const Ray& worldRay);

  bool isPaused() const { return paused_; }
  void SetIsPaused(bool paused);
  /// Opens the main menu and returns it, or steps back in the open one.
  Ref<MenuEsc> Esc(bool joyRacePause);
  void ApplyOffset();
  void OnLowMemory();
  /// One step of every actor.
  void FixedUpForControls();

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override;
  void PhysicsStep() override;
  void FrameStep() override;
  void AfterFrameStep() override;
  void WhenFocusChanged(bool focused) override;
  void WhenQuitting() override;
  void WhenDestroyed() override;

 private:
  void NextControl();
  void UpdatePause();
  void UpEsc();

  static inline Ref<Radurido> instance_;

  bool paused_ = false;
  float lastTimeLowMemory = 0;  ///< Wall-clock ms.
  bool need_skip_fixed_up = true;
};

}  // namespace kestro
