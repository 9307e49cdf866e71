#pragma once

namespace kestro {

/// Runs jobs in the background. Jobs are not owned: each must live until the next barrier, or until `Quit` returns.
/// What a job throws is printed, and the runner goes on.
class TaskBase {
 public:
  /// Runs on a worker, or on the main thread when that gets to it first.
  struct IJob {
    virtual ~IJob() = default;
    virtual void DoJob(TaskBase& jobs) = 0;
  };
  /// Runs on the main thread, at the barrier.
  struct IJobForMainThread {
    virtual ~IJobForMainThread() = default;
    virtual void DoJobInMainThread(TaskBase& jobs) = 0;
  };

  virtual ~TaskBase() = default;

  /// A runner without threads runs either kind of job inside the call.
  virtual void AddJob(IJob& t) = 0;
  virtual void AddMainThreadJob(IJobForMainThread& t) = 0;
  /// Returns when the workers have finished the queued jobs and ended.
  virtual void Quit() = 0;

 protected:
  void Run(IJob& job);
  void Run(IJobForMainThread& job);
};

}  // namespace kestro
