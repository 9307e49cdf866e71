#pragma once

namespace kestro {

class ImposterJob;
class Material;

/// Records the impostors' pictures. The engine lights them with the sun and the ambient light by itself.
class ImposterRender {
 public:
  static constexpr int kNoPass = -2;

  /// The pass with which a material is drawn into a picture. A shader without one is reported once.
  static int GetMatForwardPass(const Material& material);
  /// Adds the job's picture to the commands of its slice of the atlas.
  static void renderImposter(const ImposterJob& job);
};

}  // namespace kestro
