#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class SceneObject;

/// A line of hints at the foot of a page. It names the keys and the mouse, or the pad's buttons while the player uses a
/// pad, so that someone with a pad in hand is not told to press Escape.
class DeviceHints : public Component {
 public:
  Ref<SceneObject> keys;  ///< Shown for the keyboard and the mouse.
  Ref<SceneObject> pad;   ///< Shown while a pad is in use.
  /// Where there are rows that bind keys, shown instead of those two while a row waits for its key: then Escape, or
  /// the pad's Start, cancels the wait rather than going back.
  Ref<SceneObject> keys_waiting, pad_waiting;
  float text_size = 15;  ///< As laid out; the texts grow from it where the page is scaled down.
  /// The least height of the texts' em on the screen (pixels), as far as the line's width allows: a narrow window
  /// scales the menus down, and the hints are the smallest texts on them.
  float least_pixels = 12;

  bool ShowsPad() const { return pad_in_use_; }

  void WhenEnabled() override;
  void FrameStep() override;

 private:
  void Show();
  void KeepReadable(SceneObject& texts) const;

  bool pad_in_use_ = false;
  float mouse_travel_ = 0;  ///< Since the pad was last used (pixels).
};

}  // namespace kestro
