#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kestro {

class AudioSource;
class CarControl;

/// A car's horn. It has frame steps only while it can be heard.
class CarSound : public Component {
 public:
  std::string hornType;  ///< The name of one of `CarData::horns`.

  Ref<CarControl> car;
  Ref<AudioSource> horn;  ///< Made on the first press.
  bool hornEnabled = false;

  void SetEnableHorn(bool on);
  /// Silent at once.
  void CarMovedToCache();

  void WhenCreated() override;
  void FrameStep() override;

 private:
  void CheckNeedUpdate();
  void CreateHorn();
};

}  // namespace kestro
