#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Reports a new player's first steps, each once.
// TODO(analytics): remember and report the steps.
class Funnels : public Component {
 public:
  enum class Steps {
    none,
    st1_enter_Game,
    st2_enter_CarsMenu,
    st3_buy_Car,
    st4_enter_Tuning,
    st5_Added_Vinil,
    st6_tuning_Save,
    st7_tuning_Save_More10Layers,
  };
  enum class StepsMis { none, st1_enter_Game, st2_enter_Menu, st3_Play_Mis0, st4_Win_Mis0 };

  static void SetTuningNowIn(Steps /*step*/) {}
  static void SetMisStep(StepsMis /*step*/) {}
  static void SetLevelCompliteIDx(int /*idx*/) {}
};

}  // namespace kestro
