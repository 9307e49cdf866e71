#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "game/core/jobs/TaskBase.h"

namespace kestro {

/// At most one worker, which takes turns with the main thread: `ExecuteMainJobs_AndWaitAllJobsEnd` takes the turn,
/// `AddJob` queues work during it, and `StartJobTread` hands it over.
class TaskThread final : public TaskBase {
 public:
  /// Any count but 0 gives one worker.
  explicit TaskThread(int count);
  ~TaskThread() override { Quit(); }

  void AddJob(IJob& t) override;
  void AddMainThreadJob(IJobForMainThread& t) override;
  void Quit() override;
  void ExecuteMainJobs_AndWaitAllJobsEnd();
  void StartJobTread();

  const bool is_zero_threads;

 private:
  void Work();
  void WaitForWorker();
  /// Also runs the jobs that these jobs queue.
  template <class Job>
  void RunAll(std::vector<Job*>& queue);

  // The queues belong to whoever has the turn.
  std::vector<IJob*> jobs_list;
  std::vector<IJobForMainThread*> main_thred_jobs;
  std::mutex look_obj;  ///< Guards the two flags.
  std::condition_variable turn_changed;
  bool workers_turn = false;
  bool quit = false;
  std::thread thread;
};

}  // namespace kestro
