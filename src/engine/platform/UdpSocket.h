#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestro {

enum class IpVersion { kV4, kV6 };

/// Where a datagram goes to or came from.
struct SocketAddress {
  std::string ip;  ///< Numeric.
  uint16_t port = 0;

  bool operator==(const SocketAddress&) const = default;
};

/// Nothing for a text that is not a numeric address.
std::optional<IpVersion> IpVersionOf(std::string_view ip);
bool IsIpVersionSupported(IpVersion version);
/// The first address of a host name, or nothing. It may block for seconds, so give it a thread.
std::optional<std::string> LookUpHost(const std::string& name);

/// A UDP socket. One thread may receive while another sends or shuts it down.
class UdpSocket {
 public:
  struct Datagram {
    SocketAddress from;
    std::string bytes;
  };

  /// Port 0 takes any free one, and without `local_ip` it listens on all interfaces. Throws `std::system_error`.
  UdpSocket(IpVersion version, uint16_t port, std::string local_ip = {});
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket();

  uint16_t Port() const;
  /// Never blocks. Throws `std::system_error`.
  void Send(std::string_view bytes, const SocketAddress& to) const;
  /// Nothing after the time-out or a failure.
  std::optional<Datagram> Receive(std::chrono::milliseconds timeout) const;
  /// Ends a waiting `Receive` at once, and every later one.
  void ShutDown() const;

 private:
  int descriptor_;
};

}  // namespace kestro
