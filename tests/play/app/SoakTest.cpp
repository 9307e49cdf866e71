// Random play. Beside what is asserted here, any logged error fails it, and so does any report of a sanitizer.
// The short soak always plays the same game; the long ones a new one each time. Each prints its seed, and
// KESTRO_SOAK_SEED=<seed> plays that game again.

#include <gmock/gmock.h>

#include <random>

#include "RandomPlayer.h"
#include "engine/platform/Log.h"
#include "engine/scene/EnumNames.h"
#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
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
    EnterStreet();
    player.emplace(*this, seed);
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

TEST_F(LongSoak, Drawn) {
  Begin(/*graphics=*/true, /*new_game=*/true);
  player->PlayUntil(5min);
  ExpectEveryDeed(1, 15min);
  std::printf("%.1f MB\n", ResidentMegabytes());
}

}  // namespace
}  // namespace kestro
