#include "game/core/jobs/TaskBase.h"

#include <cstdio>
#include <exception>

namespace kestro {
namespace {

void PrintingFailures(auto&& job) {
  try {
    job();
  } catch (const std::exception& error) {
    std::puts(error.what());
  } catch (...) {
    // Anything that leaves a worker's function ends the process, and one broken job must not take the game along.
    std::puts("A job failed with an exception of an unknown type");
  }
}

}  // namespace

void TaskBase::Run(IJob& job) {
  PrintingFailures([&] { job.DoJob(*this); });
}

void TaskBase::Run(IJobForMainThread& job) {
  PrintingFailures([&] { job.DoJobInMainThread(*this); });
}

}  // namespace kestro
