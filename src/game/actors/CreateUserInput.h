#pragma once

#include "engine/math/Vector.h"
#include "game/actors/ControlArray.h"

namespace kestro {

class InputControl;

/// Gives the single player a controller and a character.
class CreateUserInput : public Component {
 public:
  static inline Ref<CreateUserInput> me;
  static inline bool controlCreated = false;

  bool wasAlignInEditor = false;      ///< The character stands on the ground under the development camera.
  ControlArray::ItemPtr itemForLoad;  ///< The template that is awaited.
  Vec3 posCreatedFrom;                ///< Where the start actor of a sub-scene stood.

  /// Asks for a new character, at once if possible.
  static void NeedCreate();
  void AlignInEditorIfNeed();

  void WhenCreated() override;
  void WhenStarted() override;
  void FrameStep() override;

 private:
  Ref<InputControl> LocalController();
  void RememberStartActor();
  void TryCreateCharacter();
  Ref<Control> TakeCharacterFromPool();
  void Place(Control& character);
};

}  // namespace kestro
