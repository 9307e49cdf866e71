#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class XmlDocument;

/// A character's clothes and skin as the player has chosen them.
// TODO(garage): the saved look.
class PlayerSaveLoad : public Component {
 public:
  /// Without a document, the stored one.
  void Load(XmlDocument* /*doc*/ = nullptr) {}
};

}  // namespace kestro
