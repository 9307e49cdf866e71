#include "game/core/jobs/TaskThread.h"

namespace kestro {

TaskThread::TaskThread(int count) : is_zero_threads(count == 0) {
  if (!is_zero_threads) thread = std::thread(&TaskThread::Work, this);
}

void TaskThread::AddJob(IJob& t) { is_zero_threads ? Run(t) : jobs_list.push_back(&t); }

void TaskThread::AddMainThreadJob(IJobForMainThread& t) { is_zero_threads ? Run(t) : main_thred_jobs.push_back(&t); }

void TaskThread::Quit() {
  {
    const std::lock_guard lock(look_obj);
    quit = true;
  }
  turn_changed.notify_all();
  if (thread.joinable()) thread.join();
}

void TaskThread::ExecuteMainJobs_AndWaitAllJobsEnd() {
  WaitForWorker();
  RunAll(main_thred_jobs);
}

void TaskThread::StartJobTread() {
  if (!thread.joinable()) return;
  {
    const std::lock_guard lock(look_obj);
    workers_turn = true;
  }
  turn_changed.notify_all();
}

void TaskThread::WaitForWorker() {
  std::unique_lock lock(look_obj);
  turn_changed.wait(lock, [this] { return !workers_turn; });
}

void TaskThread::Work() {
  std::unique_lock lock(look_obj);
  while (!quit) {
    turn_changed.wait(lock, [this] { return workers_turn || quit; });
    RunAll(jobs_list);
    workers_turn = false;
    turn_changed.notify_all();
  }
  RunAll(jobs_list);
  workers_turn = false;
}

template <class Job>
void TaskThread::RunAll(std::vector<Job*>& queue) {
  for (size_t i = 0; i < queue.size(); ++i) Run(*queue[i]);
  queue.clear();
}

}  // namespace kestro
