#pragma once

namespace kestro {

/// The menu page of the story's events.
// TODO(missions): the page.
class UI_Events_Group {
 public:
  static inline bool doNotRespawnDeadPlayer = false;  ///< An event is about to start.
};

}  // namespace kestro
