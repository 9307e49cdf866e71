/*
 * Resolves a host name on a detached thread while the owner polls for the outcome. Owner and
 * thread share one `Lookup`, whose mutex guards both the flag and the address. Whichever of the
 * thread and `Destroy` sets the flag first settles the result.
 */
#include "game/startup/gate/GetHostEntryAsync.h"

#include <mutex>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/platform/UdpSocket.h"

namespace kestro {
namespace {

std::string BareName(std::string host) {
  // The scheme has to go before the cut at the first slash, which would otherwise leave just
  // "http:".
  for (const std::string_view scheme : {"http://", "https://"}) {
    for (size_t at; (at = host.find(scheme)) != std::string::npos;) host.erase(at, scheme.size());
  }
  return host.substr(0, host.find('/'));
}

}  // namespace

struct GetHostEntryAsync::Lookup {
  std::mutex look_obj;
  bool ready = false;
  std::string ip_ready_threaded;

  void Run(const std::string& name) {
    const std::optional<std::string> address = LookUpHost(name);
    const std::scoped_lock lock(look_obj);
    if (ready) return;  // Abandoned; the program may even be ending.
    if (!address) LogInfo("Could not get IP for URL {}", name);
    ip_ready_threaded = address.value_or("");
    ready = true;
  }
};

GetHostEntryAsync::GetHostEntryAsync(std::string host_text)
    : host(std::move(host_text)), lookup_(std::make_shared<Lookup>()) {
  // The thread gets its own copies of the pointer and the name, so it touches nothing of this
  // object.
  std::thread(&Lookup::Run, lookup_, BareName(host)).detach();
}

void GetHostEntryAsync::Destroy() {
  const std::scoped_lock lock(lookup_->look_obj);
  lookup_->ready = true;
}

bool GetHostEntryAsync::isReady() const {
  const std::scoped_lock lock(lookup_->look_obj);
  return lookup_->ready;
}

std::string GetHostEntryAsync::getResutIpAddress() const {
  const std::scoped_lock lock(lookup_->look_obj);
  return lookup_->ip_ready_threaded;
}

}  // namespace kestro
