#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace kestro {

class UiText;

/// Shows its object's `UiText` in the current language. The source is a key, or a text with keys written as "#[key]";
/// at first it is whatever the `UiText` holds.
class Localize : public Component {
 public:
  static constexpr std::string_view key_begin = "#[", key_end = "]";

  /// The source.
  const std::string& text() const { return _curText; }
  void SetText(std::string_view source);
  Ref<UiText> ui() const;
  void LocalizeIt();
  /// Replaces each "#[key]"; one that is not closed is dropped with the rest of the text.
  static std::string ReplaceAll(std::string_view source);

  /// At most `len` characters from `beg`; nothing from beyond the end.
  static std::string_view Sub(std::string_view str, size_t beg, size_t len) {
    return beg < str.size() ? str.substr(beg, len) : std::string_view();
  }

  void WhenCreated() override;

  std::string localizedText;  ///< What was shown last.

 private:
  std::string _curText;
  mutable Ref<UiText> _ui;
  Transient<bool> isInit = false;
  bool needLocalize = true;
};

}  // namespace kestro
