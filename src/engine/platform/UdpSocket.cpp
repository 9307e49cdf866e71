/*
 * Wraps a non-blocking datagram socket and converts between textual addresses and the system's
 * binary ones. `Resolve` turns text into an address and `Describe` turns it back, for sending,
 * receiving and binding alike. `Receive` does its waiting in `poll`, which `ShutDown` can
 * interrupt from another thread. Opening, binding and sending throw on failure, while receiving
 * and lookups return nothing.
 */
#include "engine/platform/UdpSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <system_error>

namespace kestro {
namespace {

/// An address of either version, as the system's calls take and give it.
struct NativeAddress {
  sockaddr_storage storage{};
  // It starts as the full capacity because `getsockname` and `recvfrom` read it as the room
  // available, then overwrite it with the length used.
  socklen_t size = sizeof storage;

  sockaddr* Pointer() { return reinterpret_cast<sockaddr*>(&storage); }
};

int Family(IpVersion version) { return version == IpVersion::kV6 ? AF_INET6 : AF_INET; }

// Takes the first result of either IP version. With `AI_NUMERICHOST` the host must be a numeric
// address, so no name lookup can delay the caller.
std::optional<NativeAddress> Resolve(const std::string& host, uint16_t port, int flags) {
  const addrinfo hints = {.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) return std::nullopt;
  NativeAddress address{.size = list->ai_addrlen};
  std::copy_n(reinterpret_cast<const char*>(list->ai_addr), address.size, reinterpret_cast<char*>(&address.storage));
  freeaddrinfo(list);
  return address;
}

SocketAddress Describe(NativeAddress address) {
  std::array<char, NI_MAXHOST> ip{};
  std::array<char, NI_MAXSERV> port{};
  // The numeric flags prevent a reverse lookup of the host's name.
  getnameinfo(address.Pointer(), address.size, ip.data(), ip.size(), port.data(), port.size(),
              NI_NUMERICHOST | NI_NUMERICSERV);
  return {ip.data(), static_cast<uint16_t>(std::atoi(port.data()))};
}

[[noreturn]] void Fail(int error, const std::string& action) {
  throw std::system_error(error, std::generic_category(), action);
}

}  // namespace

std::optional<IpVersion> IpVersionOf(std::string_view ip) {
  const auto address = Resolve(std::string(ip), 0, AI_NUMERICHOST);
  if (!address) return std::nullopt;
  return address->storage.ss_family == AF_INET6 ? IpVersion::kV6 : IpVersion::kV4;
}

bool IsIpVersionSupported(IpVersion version) {
  // Opening a socket is the test itself; it is closed again at once.
  const int descriptor = socket(Family(version), SOCK_DGRAM | SOCK_CLOEXEC, 0);
  return descriptor >= 0 && close(descriptor) == 0;
}

std::optional<std::string> LookUpHost(const std::string& name) {
  const auto address = Resolve(name, 0, 0);
  if (!address) return std::nullopt;
  return Describe(*address).ip;
}

UdpSocket::UdpSocket(IpVersion version, uint16_t port, std::string local_ip)
    : descriptor_(socket(Family(version), SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
  if (descriptor_ < 0) Fail(errno, "Opening a UDP socket");
  const bool v6 = version == IpVersion::kV6;
  const int yes = 1;  // So that a socket of each version can have the same port.
  if (v6) setsockopt(descriptor_, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof yes);
  if (local_ip.empty()) local_ip = v6 ? "::" : "0.0.0.0";
  NativeAddress local = Resolve(local_ip, port, AI_NUMERICHOST).value_or(NativeAddress());
  if (bind(descriptor_, local.Pointer(), local.size) != 0) {
    // `close` may overwrite `errno`, so the cause is saved first. The destructor does not run when
    // a constructor throws, so the descriptor must be closed here.
    const int error = errno;
    close(descriptor_);
    Fail(error, "Binding UDP port " + std::to_string(port));
  }
}

UdpSocket::~UdpSocket() { close(descriptor_); }

uint16_t UdpSocket::Port() const {
  NativeAddress address;
  getsockname(descriptor_, address.Pointer(), &address.size);
  return Describe(address).port;
}

void UdpSocket::Send(std::string_view bytes, const SocketAddress& to) const {
  auto address = Resolve(to.ip, to.port, AI_NUMERICHOST);
  if (!address) Fail(EINVAL, "Sending to " + to.ip);
  // As the socket does not block, a full send buffer ends in an exception, not a wait.
  if (sendto(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL, address->Pointer(), address->size) < 0) {
    Fail(errno, "Sending to " + to.ip);
  }
}

std::optional<UdpSocket::Datagram> UdpSocket::Receive(std::chrono::milliseconds timeout) const {
  pollfd wait = {.fd = descriptor_, .events = POLLIN};
  // Zero from `poll` is a time-out and a negative result a failure. After `ShutDown` the hang-up
  // flag stays set, so later calls return at once too.
  if (poll(&wait, 1, static_cast<int>(timeout.count())) <= 0 || wait.revents & POLLHUP) return std::nullopt;
  // A UDP length field has 16 bits and includes the header, so no datagram is cut off here.
  std::array<char, UINT16_MAX> bytes;
  NativeAddress from;
  const ssize_t size = recvfrom(descriptor_, bytes.data(), bytes.size(), 0, from.Pointer(), &from.size);
  // Zero is no failure: an empty datagram is returned with empty bytes.
  if (size < 0) return std::nullopt;
  return Datagram{Describe(from), std::string(bytes.data(), size)};
}

// On an unconnected socket this reports an error, but wakes its readers all the same.
void UdpSocket::ShutDown() const { shutdown(descriptor_, SHUT_RDWR); }

}  // namespace kestro
