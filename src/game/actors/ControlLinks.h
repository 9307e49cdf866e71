#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class Control;

/// The scene's list of car or character templates, which fills a pool when no bundle list does.
class ControlLinks : public Component {
 public:
  struct Link {
    std::string name;
    Ref<Control> file;  ///< The template.
    std::string GUID;   ///< Its package.
  };

  static inline Ref<ControlLinks> car;
  static inline Ref<ControlLinks> human;

  bool isCars = false;
  std::vector<Link> links;

  const Link* FindByGUID(std::string_view guid) const;
  /// -1 for an unknown one.
  int IndexIfGUID(std::string_view guid) const;

  void WhenCreated() override;
};

}  // namespace kestro
