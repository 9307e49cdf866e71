#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace kestro {

/// A yes-or-cancel question.
// TODO(menus): the box itself; until then no question is asked.
class AskBoxUI : public Component {
 public:
  using Result = std::function<void(AskBoxUI&)>;

  static inline int createdCount = 0;
  bool isYes = false;

  static void Show(std::string_view /*msgTxt*/, Result /*setCallBack*/) {}
};

}  // namespace kestro
