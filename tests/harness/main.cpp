// The play programs' main. The game's state is static, so each test runs in a process of its own, also when a
// program runs whole.

#include <gmock/gmock.h>

#include "support/ErrorWatch.h"
#include "support/LeakCheck.h"
#include "support/TestsApart.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  kestro::InstallErrorWatch();
  const int failed = kestro::RunEachTestApart();
  kestro::CheckForLeaksNow();
  return failed;
}
