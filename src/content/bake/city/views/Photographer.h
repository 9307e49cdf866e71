#pragma once

#include <deque>

#include "content/bake/city/Textures.h"
#include "content/bake/toolkit/ModelFile.h"

namespace kestro::bake {

/// The sky and light of one picture.
struct Daylight {
  Vec3 to_sun;
  Color sun;
  Color ambient;
  Color zenith;
  Color horizon;
  float night = 0;  ///< How brightly windows and lamps shine, 0..1.
};

struct Viewpoint {
  Vec3 eye;
  Vec3 target;
  float field_of_view = 40;  ///< Vertical (degrees).
  Daylight light;
};

/// Draws the island on the processor, with shadows and the sea's reflection. The baker has no graphics context, and its
/// pictures have to come out the same on every machine.
class Photographer {
 public:
  explicit Photographer(const Textures& textures) : textures_(textures) {}

  /// Keeps a mesh in one material, to be placed any number of times. Returns its number.
  int AddMesh(MeshBuilder mesh, const MaterialSpec& material);
  /// It shows in pictures taken within `range`.
  void Place(int mesh, const Mat4& pose, float range);

  /// Any number of threads may take pictures at once.
  Painter Take(const Viewpoint& viewpoint, int width, int height) const;

 private:
  using Mipmaps = std::vector<Painter>;
  struct Shape {
    MeshBuilder mesh;
    const Mipmaps* colors = nullptr;
    const Mipmaps* lights = nullptr;
    Color floodlit;  ///< As the material's "_Floodlit": rows whose night light falls on the colours.
  };
  struct Placed {
    const Shape* shape;
    Mat4 pose;
    float range;
  };
  class Exposure;

  /// With `material`, its signs' letters are painted in, which the game draws from the alpha.
  const Mipmaps* MipmapsOf(const std::string& path, const MaterialSpec* material = nullptr);

  const Textures& textures_;
  std::map<std::string, Mipmaps> mipmaps_;
  std::deque<Shape> shapes_;
  std::vector<Placed> placed_;
};

}  // namespace kestro::bake
