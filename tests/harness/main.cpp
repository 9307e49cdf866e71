// The play programs' main. The game's state is static, so each test runs in a process of its own, also when a
// program runs whole; and the programs play on the game's heap.

#include <gmock/gmock.h>

#include "engine/platform/Process.h"
#include "support/ErrorWatch.h"
#include "support/TestsApart.h"

int main(int argc, char** argv) {
  kestro::process::UseLargePages(argv);
  testing::InitGoogleMock(&argc, argv);
  kestro::InstallErrorWatch();
  return kestro::RunEachTestApart();
}
