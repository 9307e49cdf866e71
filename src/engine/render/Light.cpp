/*
 * Builds each ready-made flare on its first request and hands the same constant object to every
 * caller. An element gives shape, position, size and colour; positions above 1 lie past the
 * screen's middle, opposite the light.
 */
#include "engine/render/Light.h"

namespace kestro {

std::shared_ptr<const Flare> Flare::Sun() {
  static const auto flare = std::make_shared<const Flare>(Flare{{
      {Shape::kStar, 0, 0.6f, {1, 0.93f, 0.8f, 0.55f}},
      {Shape::kDisc, 0.45f, 0.05f, {1, 0.75f, 0.4f, 0.1f}},
      {Shape::kDisc, 0.7f, 0.11f, {0.5f, 1, 0.7f, 0.05f}},
      {Shape::kGlow, 1.2f, 0.06f, {0.6f, 0.8f, 1, 0.25f}},
      {Shape::kDisc, 1.45f, 0.16f, {0.55f, 0.6f, 1, 0.06f}},
      {Shape::kRing, 1.8f, 0.34f, {1, 0.65f, 0.5f, 0.05f}},
  }});
  return flare;
}

std::shared_ptr<const Flare> Flare::Lamp() {
  static const auto flare = std::make_shared<const Flare>(Flare{{{Shape::kStar, 0, 0.14f, {1, 1, 1, 0.8f}}}});
  return flare;
}

}  // namespace kestro
