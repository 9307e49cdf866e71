#pragma once

namespace kestro {

class XmlElement;

/// Something that saves and loads its values with one routine, through the two-way helpers of `nHelp`.
class SaveLoad {
 public:
  virtual ~SaveLoad() = default;
  /// Begins with `nHelp::NowSave(el, isSave)`.
  virtual void SaveLoad_(XmlElement& el, bool isSave) = 0;
};

}  // namespace kestro
