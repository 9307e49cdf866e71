/*
 * Checks that jobs run, that their results come back on the main thread, and that failures are
 * reported without stopping the rest. Jobs are queued by reference, so each test keeps its Job
 * objects alive until the runner is done with them. ExecuteMainJobs_AndWaitAllJobsEnd is the
 * barrier after which results may be read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <set>
#include <sstream>

#include "game/core/jobs/TaskThread.h"
#include "game/core/jobs/ThreadPool.h"

namespace kestro {
namespace {

struct Job : TaskBase::IJob, TaskBase::IJobForMainThread {
  explicit Job(std::function<void(TaskBase&)> work) : work(std::move(work)) {}
  void DoJob(TaskBase& jobs) override { work(jobs); }
  void DoJobInMainThread(TaskBase& jobs) override { work(jobs); }

  std::function<void(TaskBase&)> work;
};

TEST(ThreadPool, TheBarrierSeesAllWorkDoneAndItsResultsOnTheMainThread) {
  // With no workers at all, the barrier itself has to carry out the jobs.
  for (const int size : {0, 1, 3}) {
    int results = 0;
    // The counter needs no lock because it is touched on the main thread; a call on another thread
    // would add 0 and fail the comparison.
    Job collect([&, main = std::this_thread::get_id()](TaskBase&) { results += std::this_thread::get_id() == main; });
    Job work([&](TaskBase& jobs) { jobs.AddMainThreadJob(collect); });
    ThreadPool pool(size);
    for (int round = 1; round <= 200; ++round) {
      for (int i = 0; i < 5; ++i) pool.AddJob(work);
      pool.ExecuteMainJobs_AndWaitAllJobsEnd();
      ASSERT_EQ(results, round * 5) << size << " workers";
    }
  }
}

TEST(ThreadPool, QuitReturnsOnlyWhenTheRunningJobHasEnded) {
  std::latch started(1);
  std::atomic<bool> ended = false;
  Job slow([&](TaskBase&) {
    started.count_down();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ended = true;
  });
  ThreadPool pool(1);
  pool.AddJob(slow);
  // Waiting here ensures that the job is already running when Quit is called, not still in the
  // queue.
  started.wait();
  pool.Quit();
  EXPECT_TRUE(ended);
}

TEST(ThreadPool, ReportsEachFailingJobOnceAndRunsTheNextOne) {
  for (const int size : {0, 1}) {
    int done = 0;
    Job fail([](TaskBase&) { throw std::runtime_error("broken"); });
    // An int is not a std::exception and has no message, so the fixed text is printed for it.
    Job odd([](TaskBase&) { throw 7; });
    Job work([&](TaskBase&) { ++done; });
    ThreadPool pool(size);
    testing::internal::CaptureStdout();
    for (Job* job : {&fail, &work, &odd, &work}) pool.AddJob(*job);
    pool.ExecuteMainJobs_AndWaitAllJobsEnd();
    pool.Quit();
    // The worker and the barrier may each take a failing job, so their lines may come in either order.
    std::multiset<std::string> lines;
    std::istringstream printed(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(printed, line);) lines.insert(line);
    EXPECT_EQ(lines, (std::multiset<std::string>{"broken", "A job failed with an exception of an unknown type"}))
        << size << " workers";
    EXPECT_EQ(done, 2) << size << " workers";
  }
}

TEST(TaskThread, TakesTurnsWithItsWorkerAndSurvivesAFailingJob) {
  int done = 0;
  Job fail([](TaskBase&) { throw std::runtime_error("broken"); });
  Job work([&](TaskBase&) { ++done; });
  TaskThread runner(1);
  testing::internal::CaptureStdout();
  runner.AddJob(fail);
  for (int round = 0; round < 200; ++round) {
    runner.ExecuteMainJobs_AndWaitAllJobsEnd();
    // The counter is read between the barrier and the next start, when the worker has no job. Each
    // round therefore sees exactly the jobs of the rounds before it.
    EXPECT_EQ(done, round);
    runner.AddJob(work);
    runner.StartJobTread();
  }
  // The job of the last round has no barrier after it, so Quit has to see it finished.
  runner.Quit();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "broken\n");
  EXPECT_EQ(done, 200);
}

}  // namespace
}  // namespace kestro
