#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/physics/SurfaceMaterial.h"
#include "engine/scene/Component.h"
#include "game/core/containers/Cache.h"

namespace kestro {

class AudioSource;
class Material;
class Mesh;
class ParticleSystem;

namespace hPhysics {
struct RayShotResult;
}

/// What one kind of ground does to tyres, feet and bullets.
class PhysicMaterialData : public Component {
 public:
  struct Wheel {
    /// The grip, by how far the tyre is asked to slide in a step (m, up to about 1.5). Loose ground has about 0.5.
    Curve Friction = Curve::Constant(0.8f);
    bool SledAllTimePaint = false;       ///< Marks and effects come without sliding too.
    std::shared_ptr<Material> SledMat;   ///< Of the marks; optional.
    float SledAddWidth = 0;              ///< How much wider than the tyre they are, as a share.
    Ref<SceneObject> particlesAndSound;  ///< A template with a particle system, a looping source or both.

    // Taken from that template at the start.
    bool isHavePartilces = false;
    bool isHaveSound = false;
    float soundMaxDistance = 0;
    float soundBaseVolume = 0;
    Color partilesStartColor;
  };

  struct Foot {
    bool isDefault = false;                ///< Also serves for ground without data.
    std::vector<Ref<AudioSource>> sounds;  ///< Each on a live object of its own; copied when all are busy.
    Ref<ParticleSystem> particles;         ///< Optional; emits one at each step.
    int lastCopyIndex = -1;
    float baseVolume = 1;

    void Play(Vec3 position, float volume);
  };

  static inline std::vector<Ref<PhysicMaterialData>> mats;  ///< Those that have started.

  SurfaceMaterialPtr mat;
  SurfaceMaterialPtr dubInBundles;  ///< Another material of the same name.
  Wheel wheel;
  Foot foot;
  Ref<SceneObject> decalOnShot;    ///< A template with a mesh renderer, which is given a square of 10 m; optional.
  Ref<SceneObject> shotParticles;  ///< Optional.
  bool alignShotParticlesByShotNormal = false;  ///< The effect follows the bullet's flight, not the surface.
  Transient<Cache<Ref<SceneObject>>> free_decals;
  Transient<std::vector<Ref<SceneObject>>> created_decals;  ///< Oldest first.

  /// Nothing for a material without data.
  static Ref<PhysicMaterialData> Get(const SurfaceMaterialPtr& material);
  /// The footsteps of ground without data; may be null.
  static Foot* defFoot();
  static const std::shared_ptr<Mesh>& meshForDecal();

  /// Plays the effect of a bullet's hit, and leaves its hole on whatever does not move.
  void ShotParticles(Vec3 position, const hPhysics::RayShotResult& shot);
  /// Reuses one of `spares` if it can. Nothing without a `decalOnShot`.
  Ref<SceneObject> CreateImpactDecal(Vec3 position, Vec3 normal, Color color, float normalOffset,
                                     Cache<Ref<SceneObject>>& spares);

  void WhenStarted() override;
  void WhenDestroyed() override;

 private:
  void PrepareWheelEffect();
  void InitMeshInShot();
};

}  // namespace kestro
