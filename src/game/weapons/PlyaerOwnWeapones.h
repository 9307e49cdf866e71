#pragma once

namespace kestro {

// TODO(weapons): the saved weapons.
class PlyaerOwnWeapones {
 public:
  static inline bool skipSaves = false;

  static void Save() {}
  static void Load(bool /*canLoadForOnline*/) {}
  static void StartSinglMode() {}
};

}  // namespace kestro
