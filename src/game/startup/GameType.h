#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kestro {

/// Which of the two products this build is.
class GameType : public Component {
 public:
  /// The main product and its sister. The names are those of the build-version document.
  enum class Type { Unknow, Kestro2_Tolv, Kestro_Yardsprint };

  static inline Type _curType = Type::Unknow;  ///< `Unknow` until it is decided.

  Type editorTestGameType = Type::Kestro2_Tolv;

  static Type curType();
  /// Empty on anything but a phone.
  static std::string AdsAppKey();
  /// Opens the product's store page, where it has one.
  static void openApplicationWebSite();

  void WhenEnabled() override;
};

}  // namespace kestro
