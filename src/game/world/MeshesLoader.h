#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kestro {

/// On a car's or a character's model: fills its placeholders from the model's package.
// TODO(streaming): requesting and releasing the package.
class MeshesLoader : public Component {
 public:
  std::string res_name;  ///< The package's name, without its folder.

  void LoadIt() {}
};

}  // namespace kestro
