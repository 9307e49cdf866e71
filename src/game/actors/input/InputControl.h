#pragma once

#include <vector>

#include "game/actors/input/InputBut.h"

namespace kestro {

class AI;
class Control;
class NetInputControl;
class PlayerControl;
class PlayerTeleport;

/// The controller of one actor: the local player, an AI or a remote player.
class InputControl : public Component {
 public:
  enum class Type { None, Ai, User, NetUser };

  static inline std::vector<Ref<InputControl>> inputs;  ///< In order of creation.
  static inline Ref<InputControl> firstUser;            ///< The local player.

  Ref<AI> ai;
  Ref<InputBut> buts;
  Ref<SceneObject> currentGO;
  Ref<Control> current;           ///< The driven actor.
  Ref<NetInputControl> netInput;  ///< Online only.
  Ref<PlayerTeleport> teleport;   ///< The trip to the hospital, while it runs.

  static Ref<InputControl> GetFirstUser() { return firstUser; }
  static Ref<InputControl> Create(std::string name, Type type, Control* control = nullptr);
  static void DeleteAll();

  Type type() const { return type_; }
  /// `User` makes this controller the local player.
  void SetType(Type type);
  bool isUser() const { return type_ == Type::User; }
  /// The vehicle that the driven actor sits in, else that actor.
  Ref<Control> currentOrParent() const;
  /// The driven actor, if it is a human.
  Ref<PlayerControl> currentPlayer() const;
  void SetCurrent(Control* to);
  void SetCurrentGO(SceneObject* go);
  void UpdateManual();
  /// Sends the dead local player to the hospital.
  void CheckOnDead();

  void WhenCreated() override;
  void WhenDestroyed() override;

 private:
  void WakeAtHospital(PlayerControl& player);

  Type type_ = Type::None;
};

}  // namespace kestro
