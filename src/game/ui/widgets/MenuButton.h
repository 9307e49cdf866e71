#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// A widget that can hold the focus.
// TODO(widgets): pressing, focus, styles and the binding to a setting.
class MenuButton : public Component {
 public:
  std::string GetValue() const;
  void SetValue(std::string_view text);
};

}  // namespace kestro
