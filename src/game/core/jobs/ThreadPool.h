#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "game/core/jobs/TaskBase.h"

namespace kestro {

/// Any number of workers, and a barrier at which the main thread helps them.
class ThreadPool final : public TaskBase {
 public:
  explicit ThreadPool(int size);
  ~ThreadPool() override { Quit(); }

  void AddJob(IJob& t) override;
  void AddMainThreadJob(IJobForMainThread& t) override;
  void Quit() override;
  /// The barrier: returns when both queues are empty and every worker is idle.
  void ExecuteMainJobs_AndWaitAllJobsEnd();

 private:
  void Work();

  std::deque<IJob*> jobs_list;
  std::deque<IJobForMainThread*> main_thred_jobs;
  std::mutex look_obj;  ///< Guards the queues, `quit` and `busy_count`.
  std::condition_variable wake;
  bool quit = false;
  int busy_count = 0;
  const int size;
  std::vector<std::thread> threads;
};

}  // namespace kestro
