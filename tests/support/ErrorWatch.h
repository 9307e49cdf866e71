#pragma once

#include <string_view>

namespace kestro {

/// Every test fails on a logged error that it did not announce. This announces `count` errors that contain `text`;
/// the test also fails when fewer are logged.
void ExpectError(std::string_view text, int count = 1);

/// Starts watching the log of each test.
void InstallErrorWatch();

}  // namespace kestro
