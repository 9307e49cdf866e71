#pragma once

namespace kestro {

/// Runs the chosen tests as `RUN_ALL_TESTS` does, but each in a process of its own, forked from this one before it has
/// run any: a test of the whole game starts from the game's first state, whatever the tests before it left behind.
/// One test, a listing, or KESTRO_TESTS_IN_ONE_PROCESS in the environment runs as usual. KESTRO_TEST_JOBS=N runs N at
/// once, each one's output printed whole when it ends. Returns the exit code.
int RunEachTestApart();

}  // namespace kestro
