#include "game/core/jobs/ThreadPool.h"

namespace kestro {
namespace {

template <class Job>
Job& TakeFirst(std::deque<Job*>& queue) {
  Job& job = *queue.front();
  queue.pop_front();
  return job;
}

}  // namespace

ThreadPool::ThreadPool(int size) : size(size) {
  for (int i = 0; i < size; ++i) threads.emplace_back(&ThreadPool::Work, this);
}

void ThreadPool::AddJob(IJob& t) {
  if (size <= 0) return Run(t);
  {
    const std::lock_guard lock(look_obj);
    jobs_list.push_back(&t);
  }
  wake.notify_one();
}

void ThreadPool::AddMainThreadJob(IJobForMainThread& t) {
  if (size <= 0) return Run(t);
  const std::lock_guard lock(look_obj);
  main_thred_jobs.push_back(&t);
}

void ThreadPool::Quit() {
  {
    const std::lock_guard lock(look_obj);
    quit = true;
  }
  wake.notify_all();
  for (std::thread& thread : threads) thread.join();
  threads.clear();
}

void ThreadPool::ExecuteMainJobs_AndWaitAllJobsEnd() {
  for (;;) {
    std::unique_lock lock(look_obj);
    if (quit) return;
    if (!main_thred_jobs.empty()) {
      IJobForMainThread& job = TakeFirst(main_thred_jobs);
      lock.unlock();
      Run(job);
    } else if (!jobs_list.empty()) {
      IJob& job = TakeFirst(jobs_list);
      lock.unlock();
      Run(job);
    } else if (busy_count == 0) {
      return;
    } else {
      // The wait is a fraction of a frame: falling asleep would cost more than it saves.
      lock.unlock();
      std::this_thread::yield();
    }
  }
}

void ThreadPool::Work() {
  std::unique_lock lock(look_obj);
  for (;;) {
    wake.wait(lock, [this] { return quit || !jobs_list.empty(); });
    if (jobs_list.empty()) return;
    IJob& job = TakeFirst(jobs_list);
    ++busy_count;
    lock.unlock();
    Run(job);
    lock.lock();
    --busy_count;
  }
}

}  // namespace kestro
