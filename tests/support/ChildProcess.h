#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kestro {

/// Another program, started without a shell. It is ended when this goes.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// The next line of its output and error streams; empty at their end.
  std::string ReadLine();
  /// Its exit code, or minus the signal that killed it.
  int Wait();
  void Signal(int number) const;

 private:
  pid_t id_ = 0;
  int output_ = -1;
};

}  // namespace kestro
