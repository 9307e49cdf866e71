/*
 * Plays simulated minutes through FramePacer without a real clock, and checks how the command line
 * becomes Options. The pacing tests count how many logic frames each picture stands for; the other
 * tests check the resulting values or the StartupError.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/app/FramePacer.h"
#include "engine/app/Options.h"
#include "engine/math/Random.h"
#include "engine/platform/Process.h"

namespace kestro {
namespace {

/// A machine that takes `work` seconds for a picture and then waits for its display, if that has a rate.
struct Machine {
  double refresh_rate;
  double work;
  int target_rate = 0;
};

constexpr double kMinute = 60;

/// How many pictures of one minute stood for 1, 2... logic frames.
std::map<int, int> Play(const Machine& machine) {
  // A fixed seed gives each run the same delays.
  Random jitter(1);
  double now = 0;
  FramePacer pacer(now);
  std::map<int, int> pictures;
  while (now < 1 + kMinute) {
    now += pacer.TimeToWait(now, machine.target_rate);
    const int frames = pacer.TakeFrames(now);
    // The first second is left out, to let the pacer settle.
    if (now >= 1) ++pictures[frames];
    now += machine.work;
    // The picture waits for the next refresh, so the time is rounded up to a whole number of them.
    if (machine.refresh_rate > 0) now = std::ceil(now * machine.refresh_rate) / machine.refresh_rate;
    now += jitter.Range(0, 0.002f);
  }
  return pictures;
}

TEST(FramePacer, AFastMachineDrawsEveryLogicFrame) {
  for (const double refresh_rate : {0., 59.94, 60., 60.05, 75., 120., 144.}) {
    const auto pictures = Play({refresh_rate, 0.004});
    EXPECT_THAT(pictures, testing::ElementsAre(testing::Key(1))) << refresh_rate;
    // One minute has 3600 logic frames; 18 is half a percent of that.
    EXPECT_NEAR(pictures.at(1), 60 * kMinute, 18) << refresh_rate;
  }
}

TEST(FramePacer, ASlowMachineKeepsTheGamesSpeedUpToACap) {
  for (const double work : {0.019, 0.04, 0.09}) {
    int frames = 0;
    for (const auto& [each, count] : Play({0, work})) frames += each * count;
    EXPECT_NEAR(frames, 60 * kMinute, 18) << work;
  }
  // Two seconds of work would be 120 logic frames for each picture, more than the cap allows.
  EXPECT_THAT(Play({0, 2}), testing::ElementsAre(testing::Key(FramePacer::kMostFramesPerPicture)));
}

TEST(FramePacer, ATargetOfThirtyDrawsEverySecondFrame) {
  EXPECT_THAT(Play({60, 0.004, 30}), testing::ElementsAre(testing::Key(2)));
}

using Arguments = std::vector<std::string>;

TEST(Options, AServerIsHeadlessAndHasItsOwnStore) {
  const Options options = ParseOptions(Arguments{"-port:7802", "-lang:ru", "-RunAsServer", "-silent-crashes",
                                                 "-batchmode", "-nographics", "-logFile", "log_7802.log"});
  EXPECT_EQ(options.display, display::Kind::kHeadless);
  EXPECT_EQ(options.store_name, "RunAsServer-7802");
  EXPECT_EQ(options.log_file, "log_7802.log");
}

TEST(Options, NonsenseIsRefused) {
  // The port becomes part of the store's name, as in "RunAsServer-7802", so it cannot be a path.
  const Arguments kRefused[] = {{"-fast"},
                                {"--window"},
                                {"--window", "0x5"},
                                {"--frames", "9x"},
                                {"--window", "800"},
                                {"-RunAsServer", "-port:../x"},
                                {"--screenshot", "a.png"}};
  for (const Arguments& arguments : kRefused) EXPECT_THROW(ParseOptions(arguments), StartupError) << arguments.back();
}

}  // namespace
}  // namespace kestro
