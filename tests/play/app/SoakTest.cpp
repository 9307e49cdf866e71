// Random play. Beside what is asserted here, any logged error fails it, and so does any report of a sanitizer.
// The short soak always plays the same game; the long ones a new one each time. Each prints its seed, and
// KESTRO_SOAK_SEED=<seed> plays that game again.

#include <gmock/gmock.h>
#include <malloc.h>

#include <random>

#include "RandomPlayer.h"
#include "engine/platform/DenseHeap.h"
#include "engine/platform/Log.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/GpuObject.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Scene.h"
#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/startup/settings/SettingsValues.h"
#include "harness/PlayTest.h"
#include "support/ResidentMemory.h"

namespace kestro {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

class Soak : public PlayTest {
 protected:
  void Begin(bool graphics, bool new_game) {
    const char* chosen = std::getenv("KESTRO_SOAK_SEED");
    const uint64_t seed = chosen ? std::stoull(chosen) : new_game ? std::random_device()() : 1;
    std::printf("KESTRO_SOAK_SEED=%llu\n", static_cast<unsigned long long>(seed));
    RecordProperty("seed", std::to_string(seed));
    Boot({.graphics = graphics, .seed = seed});
    // KESTRO_SOAK_PRESET=<preset> plays at that preset throughout; otherwise the settings change as they come.
    const char* preset = std::getenv("KESTRO_SOAK_PRESET");
    if (preset) {
      WaitForMenu();
      SettingsValues::me->render->quality.SetValue(preset);
    }
    EnterStreet();
    player.emplace(*this, seed);
    if (preset) player->KeepGraphics();
    // Only he falls into the sea, on purpose, and his car with him: nobody else goes through the ground.
    falls.emplace([&](LogLevel, std::string_view line) {
      const size_t end = line.find(" fell in at ");
      if (end == line.npos) return;
      const Ref<Control> he = InputControl::firstUser->current;
      const std::string_view who = line.substr(0, end);
      if (he && (who == he->Name() || (he->parent_control && who == he->parent_control->Name()))) return;
      fallen.emplace_back(line);
    });
  }

  /// Traffic and falls spoil some tries, so it plays on, up to `limit`, for whatever has not come off yet.
  void ExpectEveryDeed(int times, Duration limit) {
    for (const auto& [deed, name] : kEnumEntries<RandomPlayer::Deed>) {
      for (Duration time = 0s; player->Count(deed) < times && time < limit; time += 10s) player->PlayUntil(time);
      EXPECT_GE(player->Count(deed), times) << name;
      std::printf("%s\n", Format("{:>18} {}", name, player->Count(deed)).c_str());
    }
  }

  std::optional<RandomPlayer> player;
  std::optional<LogListener> falls;
  std::vector<std::string> fallen;
};

TEST_F(Soak, AFewMinutesOfEverything) {
  Begin(/*graphics=*/false, /*new_game=*/false);
  player->PlayUntil(4min);
  ExpectEveryDeed(1, 15min);
  EXPECT_THAT(fallen, testing::IsEmpty());
}

using LongSoak = Soak;

TEST_F(LongSoak, AnHourLeavesMemoryLevel) {
  Begin(/*graphics=*/false, /*new_game=*/true);
  std::vector<double> megabytes;
  for (Duration time = 10min; time <= 1h; time += 10min) {
    player->PlayUntil(time);
    megabytes.push_back(ResidentMegabytes());
    std::printf("%2.0f min: %.1f MB\n", time / 1min, megabytes.back());
  }
  ExpectEveryDeed(5, 80min);
  EXPECT_THAT(fallen, testing::IsEmpty());
  if (kSanitized) return;  // A sanitizer holds freed memory back.
  EXPECT_LT(megabytes.back(), megabytes.front() * 1.1);
  EXPECT_LT(std::ranges::max(megabytes), 150);
}

/// What the process holds and where, on one line.
void LogMemory(double minutes) {
  using Kind = gl::GpuObject::Kind;
  const struct mallinfo2 heap = mallinfo2();
  constexpr double kMb = 1 << 20;
  const std::string settings = SettingsValues::GetDataString();
  const size_t render = settings.find("<Render ");
  const std::string drawing =
      render == settings.npos ? "" : settings.substr(render, settings.find('>', render) - render + 1);
  std::printf(
      "%5.1f min: rss %.0f MB, heap %.0f used %.0f free %.0f mapped, dense %.0f; gl buffers %d arrays %d textures %d "
      "targets %d programs %d, %lld compiled; objects %d; %s\n",
      minutes, ResidentMegabytes(), heap.uordblks / kMb, heap.fordblks / kMb, heap.hblkhd / kMb,
      static_cast<double>(dense::CurrentUsage().carved) / kMb, gl::GpuObject::Live(Kind::kBuffer),
      gl::GpuObject::Live(Kind::kVertexArray), gl::GpuObject::Live(Kind::kTexture),
      gl::GpuObject::Live(Kind::kFramebuffer), gl::GpuObject::Live(Kind::kProgram),
      static_cast<long long>(render::CompiledPrograms()), scene::ObjectCount(), drawing.c_str());
  if (std::getenv("KESTRO_SOAK_PROGRAMS")) {
    std::printf("pictures %lld\n", static_cast<long long>(render::Pictures()));
    for (const std::string& program : render::DescribePrograms()) std::printf("  program %s\n", program.c_str());
  }
  std::fflush(stdout);
}

// The drawn game over an hour of play, as a first start on this machine sets it up. Each minute's line says what it
// holds and where.
TEST_F(LongSoak, AnHourDrawnLeavesMemoryLevel) {
  Begin(/*graphics=*/true, /*new_game=*/true);
  std::vector<double> megabytes;
  for (Duration time = 1min; time <= 1h; time += 1min) {
    player->PlayUntil(time);
    LogMemory(time / 1min);
    if (std::fmod(time / 1min, 10) == 0) megabytes.push_back(ResidentMegabytes());
  }
  ExpectEveryDeed(3, 1h);
  std::printf("peak: %.0f MB\n", PeakResidentMegabytes());
  if (kSanitized) return;
  EXPECT_LT(megabytes.back(), megabytes.front() * 1.1);
  EXPECT_LT(PeakResidentMegabytes(), 400);
}

TEST_F(LongSoak, Drawn) {
  Begin(/*graphics=*/true, /*new_game=*/true);
  player->PlayUntil(5min);
  ExpectEveryDeed(1, 15min);
  std::printf("%.1f MB\n", ResidentMegabytes());
}

}  // namespace
}  // namespace kestro
