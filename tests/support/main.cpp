/*
 * Runs every selected test, then checks for leaks.
 */
#include <gmock/gmock.h>

#include "support/ErrorWatch.h"
#include "support/LeakCheck.h"

int main(int argc, char** argv) {
  // Also initialises GoogleTest, which RUN_ALL_TESTS requires.
  testing::InitGoogleMock(&argc, argv);
  kestro::InstallErrorWatch();
  const int failed = RUN_ALL_TESTS();
  kestro::CheckForLeaksNow();
  return failed;
}
