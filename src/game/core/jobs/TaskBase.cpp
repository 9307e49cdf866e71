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
