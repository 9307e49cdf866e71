#pragma once

namespace kestro {

/// The story's events.
// TODO(missions): the list; until then no mission is ever active.
class EventsList {
 public:
  static void RemoveCurrentMission() {}
};

}  // namespace kestro
