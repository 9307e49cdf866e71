#pragma once

#include "game/actors/ControlArray.h"

namespace kestro {

// TODO(traffic): retirement.
class TrafficItem : public Component {
 public:
  Ref<Control> control;
  ControlArray::ItemPtr control_arr_item;
  bool holdNotBackToCach = false;

  void Init(ControlArray::Type, Control& actor, const ControlArray::ItemPtr& item) {
    control = actor;
    control_arr_item = item;
  }
  void MoveToCache();
};

}  // namespace kestro
