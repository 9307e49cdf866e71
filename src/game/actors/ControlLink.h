#pragma once

#include "game/weapons/ImpactHandler.h"

namespace kestro {

/// Leads from an actor's body or trigger to the actor, and hands it the impacts on them.
class ControlLink : public ImpactHandler {
 public:
  Ref<Control> control;

  void Impact(Data& data) override;
};

}  // namespace kestro
