#include <gmock/gmock.h>

#include "support/ErrorWatch.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  kestro::InstallErrorWatch();
  return RUN_ALL_TESTS();
}
