#include "game/startup/gate/LoopbackMaster.h"

#include <system_error>
#include <thread>

#include "engine/platform/UdpSocket.h"
#include "game/core/time/nTime.h"
#include "game/startup/Configuration.h"
#include "game/startup/gate/BuildVersion.h"

namespace kestro {
namespace {

constexpr float kRetryMs = 400;

std::optional<std::string> LoopbackAddress() {
  for (const std::string& address : Configuration::Get().master_servers) {
    if (address.starts_with("127.") && IpVersionOf(address)) return address;
  }
  return std::nullopt;
}

}  // namespace

/// Answers on a thread, since other copies of the game depend on it even while this one is busy loading.
class LoopbackMaster::Responder {
 public:
  /// Throws `std::system_error` when the port is taken.
  explicit Responder(const std::string& address)
      : socket_(IpVersion::kV4, BuildVersion::kGatePort, address),
        thread_([this](std::stop_token stop) { Run(stop); }) {}
  ~Responder() {
    thread_.request_stop();
    socket_.ShutDown();
  }

 private:
  void Run(const std::stop_token& stop) const {
    while (!stop.stop_requested()) {
      const auto query = socket_.Receive(std::chrono::seconds(1));
      if (!query || stop.stop_requested()) continue;
      try {
        socket_.Send("ok", query->from);
      } catch (const std::system_error& error) {
        LogInfo("The stand-in master server could not answer: {}", error.what());
      }
    }
  }

  UdpSocket socket_;
  std::jthread thread_;
};

bool LoopbackMaster::AnswersHere() { return !answering_.expired(); }

void LoopbackMaster::WhenCreated() { FrameStep(); }

void LoopbackMaster::FrameStep() {
  if (nTime::Ms() < next_attempt_ms_) return;
  next_attempt_ms_ = nTime::Ms() + kRetryMs;
  try {
    if (const auto address = LoopbackAddress()) answering_ = responder_ = std::make_shared<Responder>(*address);
    SetEnabled(false);
  } catch (const std::system_error&) {
    // Another copy holds the port, and answers for us until it quits.
  }
}

}  // namespace kestro
