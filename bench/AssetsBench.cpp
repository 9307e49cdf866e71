#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"

namespace kestro {
namespace {

/// From the file to meshes and materials, with the textures that it names already loaded.
void LoadCarModel(benchmark::State& state) {
  const auto twin = assets::LoadModel("Models/Cars/Pipit.glb");
  for (auto _ : state) {
    benchmark::DoNotOptimize(assets::LoadModel("Models/Cars/Lexi.glb").get());
    assets::ReleaseUnused();
  }
  assets::Clear();
}
BENCHMARK(LoadCarModel)->Name("Assets/Model")->Unit(benchmark::kMillisecond);

void LoadCarAtlas(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(assets::LoadTexture("Textures/Cars/Trim.png").get());
    assets::Clear();
  }
}
BENCHMARK(LoadCarAtlas)->Name("Assets/Texture")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestro
