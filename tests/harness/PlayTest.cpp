/*
 * Forks a child that plays first and reports through its exit status.
 */
#include "harness/PlayTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace kestro {

void PlayTest::InEarlierRun(const std::function<void()>& play, Ending ending) {
  // Text still in the buffers would be copied into the child and printed twice. `_exit` flushes
  // nothing, hence the child's own flush.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    EXPECT_NO_THROW(play());
    if (ending == Ending::kQuit) Quit();
    std::fflush(nullptr);
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(status, 0) << "The earlier run failed.";
}

}  // namespace kestro
