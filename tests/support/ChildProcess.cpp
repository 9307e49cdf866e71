/*
 * Runs a program with its output and error streams joined in one pipe, which ReadLine reads from
 * this side. Wait drains that pipe before it collects the exit status, and the destructor sends
 * SIGTERM and then waits, so no zombie is left.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

namespace kestro {

ChildProcess::ChildProcess(std::vector<std::string> command) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  output_ = ends[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  const int error = posix_spawnp(&id_, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a writing end, ReadLine would never see the end of the output.
  close(ends[1]);
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() {
  if (id_ > 0 && kill(id_, SIGTERM) == 0) Wait();
  close(output_);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  // Reading single bytes takes nothing past the newline from the pipe.
  for (char letter; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

int ChildProcess::Wait() {
  while (!ReadLine().empty()) continue;  // It could be stuck on a full pipe.
  int status = 0;
  // Clearing the id keeps Signal and the destructor from signalling a process that is already
  // reaped. An exit with code 3 returns 3, a death by SIGTERM -15.
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void ChildProcess::Signal(int number) const {
  if (id_ > 0) kill(id_, number);
}

}  // namespace kestro
