#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kestro {

class SceneObject;
class Weather;

/// Beside the loading screen. Once the street round the player has loaded, and while the picture still hides it, each
/// other weather is drawn from where the player camera will stand until its pictures need nothing new, so that what it
/// adds to the street at the current preset (the lamps of dusk and night above all) is compiled here. Without a
/// graphics card the device compiles each program's code once for each way that it is drawn, a tenth of a second or
/// more apiece, and keeps it on disk for the next start; the first dusk would otherwise stall the game for seconds.
class Rehearsal : public Component {
 public:
  /// Whether every other weather has been drawn, or none can be, or no pictures are drawn. The loading screen stays
  /// until then.
  bool IsDone() const { return done_; }
  void FrameStep() override;
  /// Gives the street its own weather back, if the loading screen goes first.
  void WhenDestroyed() override;

 private:
  /// Whether the weather that is drawn has all that it needs, or has had long enough.
  bool IsStagedDrawn() const;
  /// Makes the next weather current that has not been drawn yet; false if there is none.
  bool StageNext();
  /// At the first night weather, once it is drawn as the street lies dark, and then with each set of lamps, puts the
  /// next set round the eye to be drawn; false once all have been.
  bool LightTheEye();
  void GiveBack();
  void Finish();

  bool done_ = false;
  bool street_ready_ = false;
  float street_ready_at_ = 0;  ///< Game ms.
  bool weathers_asked_ = false;
  float asked_at_ = 0;              ///< Game ms.
  std::vector<std::string> drawn_;  ///< The weathers' names.
  Ref<Weather> own_;                ///< The street's weather, while another is drawn.
  Ref<Weather> staged_;
  /// At night, lamps round the eye once the dark street is drawn: the headlamps that will pass by light much of the
  /// street, and each thing lit by a lamp is drawn another way. The street is drawn both ways, since play may open on
  /// either.
  Ref<SceneObject> lamps_;
  int lamp_set_ = 0;  ///< Of those lamps, how many sets have been put up.
  /// Whether a night weather has been drawn under them: the next is drawn dark only, as what they add is the same.
  bool lamps_drawn_ = false;
  bool staged_was_active_ = false;
  int64_t staged_at_ = 0;  ///< The count of pictures when it was made current.
  int64_t pictures_seen_ = 0;
  int frames_without_a_picture_ = 0;
};

}  // namespace kestro
