#pragma once

#include "engine/render/gl/Drawer.h"
#include "engine/render/passes/View.h"

namespace kestro {

/// The point and spot lights in a view.
class LocalLights {
 public:
  /// Finds them, and puts those that matter most into the view's uniforms for the forward passes, the foremost first.
  /// Stand-ins are left out of those, and out of a deferred view altogether.
  void Collect(View& view, uint32_t layer_mask, bool deferred);
  int Count() const { return static_cast<int>(lights_.size()); }
  /// Whether one of the forward passes' lights reaches the box.
  bool Reach(const Bounds& box) const;
  /// Adds the light of all of them to the bound target.
  void DrawVolumes(gl::Drawer& drawer, const Material& lighting);
  /// Whether some of them are more than the forward passes take.
  bool HasMoreThanForward() const { return Count() > forward_count_; }
  /// Brightens the finished forward picture, bound with its depth, by the light of those that the forward passes
  /// leave out.
  void BrightenPicture(gl::Drawer& drawer, const Material& lighting);

 private:
  /// One light, or twins merged into one.
  struct Source {
    Vec3 position, forward;
    Vec3 amount;  ///< Colour times intensity, in the shaders' units.
    float intensity, range, cone;
    bool stand_in;
    bool foremost;

    /// Whether the eye is in the volume that the deferred path lights it through, or near it.
    bool HoldsEye(Vec3 eye) const;
    bool IsTwinOf(const Source& other) const;
    void Merge(const Source& twin);
  };
  struct Entry {
    gl::Instance packed;  ///< As `LocalLight` of Lighting.glsl reads it.
    Vec3 center;          ///< Of the ball around what it lights.
    float radius;
    float importance;
    bool holds_eye;
    bool stand_in;
    bool foremost;
    bool over_forward = false;  ///< Not one of the forward passes' lights, but may light what they do.
  };

  /// Those lights' volumes, with the pass of that name from outside and its "_AROUND_EYE" from inside.
  void DrawVolumes(gl::Drawer& drawer, const Material& lighting, std::span<const Entry> lights, std::string_view pass,
                   gl::Conditions conditions);

  std::vector<Source> sources_;
  std::vector<Entry> lights_;
  std::vector<Entry> brightening_;
  std::vector<gl::Instance> instances_;
  int forward_count_ = 0;  ///< How many of the first lights the forward passes take.
};

}  // namespace kestro
