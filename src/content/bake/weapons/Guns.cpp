/*
 * Builds the models and sounds of the guns, the punches and the pickup, and writes them to the
 * output. A gun is a heap of simple painted solids around one shared grip and trigger, with x
 * across, y up and z forward, centred on x = 0. The designs supply the muzzle, which ends the
 * barrel, and the calibre, which shapes the shot. Sounds are layers of noise, tones and struck
 * metal, mixed first and brought to their final level last; the noise seeds are fixed for each
 * sound.
 */
#include "content/bake/weapons/Guns.h"

#include "content/bake/toolkit/ModelFile.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Shapes.h"
#include "content/bake/toolkit/Sound.h"

namespace kestro::bake {
namespace {

constexpr Color kSteel = Color::Hex(0x4a4f58), kBright = Color::Hex(0x9aa1ab), kPolymer = Color::Hex(0x25272c);
constexpr Color kWood = Color::Hex(0x9a5a2c), kSight = Color::Hex(0xff7a2a);

/// A part cut from a plate: its side view as (forward, up) points, and its thickness.
MeshBuilder Plate(Color color, float thickness, const Outline& side_view) {
  // Moves each axis on to the next, which is a rotation and no mirroring, so the faces are not
  // turned inside out. The thickness comes to lie along x, and the move below centres it.
  constexpr Mat4 kPlanToSide{{{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}}};
  // The two bevels take at most a quarter of the thickness: a plate of 0.02 gets 0.0025, one of
  // 0.03 is held to 0.003.
  return Extrude(side_view, thickness, {.bevel = Min(thickness / 8, 0.003f)})
      .Transform(kPlanToSide)
      .Move({-thickness / 2, 0, 0})
      .Paint(color);
}

MeshBuilder Block(Color color, float thickness, Vec2 low, Vec2 high) {
  // The corners are (forward, up), as in Plate, so their x goes into z.
  return BoxBetween({-thickness / 2, low.y, low.x}, {thickness / 2, high.y, high.x}).Paint(color);
}

MeshBuilder Tube(Color color, float radius, float height, float from, float to) {
  // The cylinder is laid down along z with its base at `from`; `height` is that of its axis.
  return Cylinder(radius, to - from, 8).Rotate({90, 0, 0}).Move({0, height, from}).Paint(color);
}

/// The trigger in its guard, in front of a grip.
MeshBuilder Trigger() {
  // The post and the trigger reach up to 0.042, as the grip does. The guns' bodies begin at 0.04,
  // so that the parts sink in by 0.002 and leave no gap.
  return Block(kPolymer, 0.01f, {0.015f, 0.006f}, {0.068f, 0.011f})
      .Add(Block(kPolymer, 0.01f, {0.063f, 0.006f}, {0.068f, 0.042f}))
      .Add(Block(kBright, 0.006f, {0.035f, 0.018f}, {0.041f, 0.042f}));
}

MeshBuilder Grip(Color color) {
  return Plate(color, 0.03f, {{-0.04f, -0.055f}, {0.01f, -0.055f}, {0.028f, 0.042f}, {-0.02f, 0.042f}});
}

MeshBuilder Pistol() {
  MeshBuilder gun = Grip(kPolymer).Add(Trigger());
  gun.Add(Plate(kPolymer, 0.027f, {{-0.038f, 0.04f}, {0.135f, 0.04f}, {0.15f, 0.054f}, {-0.032f, 0.054f}}));
  gun.Add(Plate(kBright, 0.029f, {{-0.03f, 0.054f}, {0.157f, 0.054f}, {0.157f, 0.082f}, {-0.024f, 0.082f}}));
  // Starts inside the slide, whose front is at 0.157. A new muzzle position moves only the
  // barrel's end, not the slide.
  gun.Add(Tube(kPolymer, 0.008f, kPistol.muzzle.y, 0.15f, kPistol.muzzle.z));
  // Slightly wider and higher than the slide, so that it shows on both sides and on top instead of
  // being buried.
  gun.Add(Block(kSteel, 0.031f, {0.035f, 0.07f}, {0.07f, 0.083f}));
  // Both sights end at 0.089, which keeps the line over them level.
  gun.Add(Block(kPolymer, 0.02f, {-0.02f, 0.08f}, {-0.012f, 0.089f}));
  gun.Add(Block(kSight, 0.005f, {0.142f, 0.08f}, {0.15f, 0.089f}));
  return gun.Add(Block(kSteel, 0.033f, {-0.042f, -0.063f}, {0.013f, -0.054f}));
}

MeshBuilder SubMachineGun() {
  MeshBuilder gun = Grip(kPolymer).Add(Trigger());
  gun.Add(
      Plate(kSteel, 0.044f,
            {{-0.1f, 0.04f}, {0.17f, 0.04f}, {0.185f, 0.058f}, {0.185f, 0.098f}, {-0.09f, 0.098f}, {-0.1f, 0.085f}}));
  gun.Add(Plate(kPolymer, 0.05f, {{0.075f, 0.028f}, {0.155f, 0.028f}, {0.172f, 0.066f}, {0.075f, 0.066f}}));
  // The magazine, thinner than the grip, starts 0.005 above the grip's lower end and so seems to
  // come out of it.
  gun.Add(Plate(kBright, 0.02f, {{-0.05f, -0.15f}, {-0.014f, -0.15f}, {0.004f, -0.05f}, {-0.032f, -0.05f}}));
  gun.Add(Tube(kBright, 0.009f, kSubMachineGun.muzzle.y, 0.18f, kSubMachineGun.muzzle.z));
  gun.Add(Tube(kPolymer, 0.016f, kSubMachineGun.muzzle.y, 0.18f, 0.205f));
  gun.Add(Block(kBright, 0.018f, {0.04f, 0.096f}, {0.06f, 0.11f}));
  gun.Add(Block(kPolymer, 0.03f, {-0.08f, 0.096f}, {-0.065f, 0.118f}));
  return gun.Add(Block(kSight, 0.006f, {0.165f, 0.096f}, {0.175f, 0.118f}));
}

MeshBuilder Rifle() {
  MeshBuilder gun = Grip(kWood).Add(Trigger());
  gun.Add(
      Plate(kSteel, 0.04f, {{-0.05f, 0.04f}, {0.21f, 0.04f}, {0.21f, 0.105f}, {-0.025f, 0.105f}, {-0.05f, 0.085f}}));
  gun.Add(Plate(kWood, 0.036f,
                {{-0.25f, -0.025f}, {-0.05f, 0.042f}, {-0.05f, 0.084f}, {-0.11f, 0.074f}, {-0.25f, 0.078f}}));
  gun.Add(Block(kPolymer, 0.039f, {-0.262f, -0.028f}, {-0.249f, 0.081f}));
  // The front edge curves inwards, so this outline is not convex, unlike the grip's.
  gun.Add(Plate(kPolymer, 0.026f,
                {{0.085f, 0.042f},
                 {0.095f, -0.03f},
                 {0.125f, -0.095f},
                 {0.16f, -0.135f},
                 {0.205f, -0.095f},
                 {0.175f, -0.055f},
                 {0.155f, -0.01f},
                 {0.15f, 0.042f}}));
  gun.Add(Plate(kWood, 0.046f, {{0.21f, 0.038f}, {0.37f, 0.05f}, {0.37f, 0.112f}, {0.21f, 0.108f}}));
  gun.Add(Tube(kSteel, 0.01f, kRifle.muzzle.y, 0.36f, kRifle.muzzle.z));
  gun.Add(Tube(kSteel, 0.009f, 0.1f, 0.36f, 0.47f));
  // Encloses the front end of the upper tube, which stops at 0.47.
  gun.Add(Block(kSteel, 0.02f, {0.455f, 0.065f}, {0.478f, 0.11f}));
  // A wider tip on the same axis as the barrel: the muzzle has to lie beyond 0.585.
  gun.Add(Tube(kPolymer, 0.014f, kRifle.muzzle.y, 0.585f, kRifle.muzzle.z));
  gun.Add(Block(kBright, 0.043f, {0.06f, 0.08f}, {0.15f, 0.095f}));
  gun.Add(Block(kPolymer, 0.024f, {0.17f, 0.104f}, {0.2f, 0.12f}));
  return gun.Add(Block(kSight, 0.007f, {0.555f, 0.08f}, {0.568f, 0.125f}));
}

/// A crack, the thump of the charge, and the street's echo.
Sound Report(float calibre) {
  // `calibre` must be above zero. A larger one lowers the corner and lengthens the thump: at 1 the
  // crack starts from 1400 Hz and the low noise halves every 0.035 s, at 2 from 700 Hz and every
  // 0.07 s.
  Sound shot = Sound::Noise(0.25f, 3).HighPass(1400 / calibre).Decay(0.012f, 0.0003f);
  shot.Mix(Sound::Noise(0.5f, 4).LowPass(Signal::Glide(4200, 350, 0.025f * calibre)).Decay(0.035f * calibre), 1.6f);
  shot.Mix(Sound::Tone(0.3f, Signal::Glide(210 / calibre, 50, 0.02f)).Decay(0.03f * calibre), 1.1f);
  // Faint metal, 0.055 s late, so that the crack does not cover it.
  shot.Mix(Sound::Struck(0.08f, {{2900, 1, 0.008f}, {4300, 0.6f, 0.006f}}), 0.12f, 0.055f);
  // Drive comes after the mixing, so that the layers are squashed together as one bang. Normalize
  // comes last, as each step before it changes the peak; all calibres thus peak alike.
  return shot.Drive(2).Reverb(0.5f, 0.16f, 1.4f).Fade(0, 0.2f).Normalize();
}

Sound Punch(int variant) {
  // Variant 0 starts its tone at 170 Hz, variant 2 at about 231 Hz. The noise gets another seed
  // too, so variants differ in more than pitch.
  const float pitch = 1 + 0.18f * static_cast<float>(variant);
  Sound blow = Sound::Tone(0.22f, Signal::Glide(170 * pitch, 55, 0.018f)).Decay(0.03f);
  blow.Mix(Sound::Noise(0.12f, 10 + variant).BandPass(1100 * pitch, 0.8f).Decay(0.011f, 0.001f), 1.3f);
  return blow.Drive(1.5f).Fade(0, 0.05f).Normalize();
}

/// A slide drawn back and let go.
Sound Cocking() {
  Sound sound = Sound::Noise(0.1f, 7).BandPass(Signal::Glide(1800, 3400, 0.04f)).Fade(0.02f, 0.04f).Gain(0.5f);
  // The first click falls into the fading scrape, as the slide reaches its stop; the lower, louder
  // one at 0.2 s is its return.
  sound.Mix(Sound::Struck(0.1f, {{1900, 1, 0.01f}, {3100, 0.7f, 0.008f}}), 0.5f, 0.08f);
  sound.Mix(Sound::Struck(0.2f, {{620, 0.8f, 0.015f}, {1500, 1, 0.014f}, {2700, 0.7f, 0.01f}}), 0.8f, 0.2f);
  return sound.Normalize(0.8f);
}

/// A ring on the ground with a veil of light that fades upwards.
ModelFile Marker() {
  constexpr float kRadius = 0.55f, kHeight = 0.9f;
  // Opacity is set at the vertices and runs straight between them, so the point at 0.25 is what
  // bends the fade: about 0.68 at the ring, 0.28 there and 0 at the top.
  const Vec2 profile[] = {{kRadius * 0.8f, 0.03f}, {kRadius, 0.03f}, {kRadius, 0.25f}, {kRadius, kHeight}};
  ModelFile model;
  model.materials.push_back(
      {.name = "Marker", .shader = "UnlitTransparent", .color = Color::Hex(0xffb23c), .two_sided = true});
  model.AddMesh("Marker", Lathe(profile, 20).UseMaterial("Marker").Paint([](const Vertex& vertex) {
    return Color::kWhite.WithAlpha(0.75f * std::pow(1 - vertex.position.y / kHeight, 3.f));
  }));
  return model;
}

}  // namespace

void BakeWeapons(const Output& output) {
  // Taken by value, as the elements of a braced list are const and the mesh is still given its
  // material.
  for (auto [design, mesh] : {std::pair{kPistol, Pistol()}, {kSubMachineGun, SubMachineGun()}, {kRifle, Rifle()}}) {
    ModelFile model;
    // Holds no colour, for the parts carry theirs in their vertices. The name must match the one
    // passed to UseMaterial.
    model.materials.push_back({.name = "Gunmetal", .floats = {{"_Gloss", 0.45f}}});
    model.AddMesh("Model", mesh.UseMaterial("Gunmetal"));
    output.WriteModel(design.ModelPath(), model);
    WriteSound(output, design.SoundPath(), Report(design.calibre));
  }
  // The list of paths sets the number of variants: a further path gets a punch pitched 0.18
  // higher.
  for (size_t i = 0; i < kPunchSounds.size(); ++i) WriteSound(output, kPunchSounds[i], Punch(static_cast<int>(i)));
  WriteSound(output, kPickupSound, Cocking());
  output.WriteModel(kPickupMarker, Marker());
}

}  // namespace kestro::bake
