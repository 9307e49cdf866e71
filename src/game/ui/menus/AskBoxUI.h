#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace kestro {

class Canvas;
class Localize;
class MenuButton;
class UiRect;

/// A yes-or-cancel question. The menu beneath takes no input until it is answered; Escape and a pad's B cancel it.
class AskBoxUI : public Component {
 public:
  using Result = std::function<void(AskBoxUI&)>;

  static inline int createdCount = 0;

  Ref<Localize> msg;
  Ref<MenuButton> firstBut;  ///< Has the focus at first.
  Ref<UiRect> panel;
  Ref<Canvas> canvas;
  bool isYes = false, isCansel = false;

  /// `msgTxt` is a key, or a text with keys in it. A box that is destroyed unanswered never calls back.
  static void Show(std::string_view msgTxt, Result setCallBack);
  void Yes() { Answer(isYes); }
  void Cansel() { Answer(isCansel); }

  void WhenCreated() override;
  void FrameStep() override;
  void WhenDestroyed() override;

 private:
  void Answer(bool& flag);

  Result result;
};

}  // namespace kestro
