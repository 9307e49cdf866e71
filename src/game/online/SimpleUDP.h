#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/UdpSocket.h"

namespace kestro {

/// An endpoint for short ASCII datagrams outside the game connection. A thread of its own queues what arrives.
class SimpleUDP {
 public:
  /// A received datagram, usually made of "key:value|" fields.
  struct Message {
    SimpleUDP* upd = nullptr;  ///< Where it arrived.
    SocketAddress from;
    std::string msg;

    /// Empty for a field that is missing or not closed.
    std::string GetValByKey(std::string_view key, bool printFailIfNotFound) const;
    void SendBack(std::string_view text) const { upd->SendStringToAddress(text, from); }
  };

  /// Port 0 takes any free one. When the socket cannot be opened that is logged, and nothing is ever received.
  SimpleUDP(int setUsePort, bool setUseIpV6);
  SimpleUDP(const SimpleUDP&) = delete;
  SimpleUDP& operator=(const SimpleUDP&) = delete;
  ~SimpleUDP() { Destroy(); }

  static bool isSupportIpv6() { return IsIpVersionSupported(IpVersion::kV6); }
  static void Log(std::string_view text);

  /// Sends nothing unless `ip` is a numeric address.
  void SendString(std::string_view data, std::string_view ip, int toPort) const;
  void SendStringToAddress(std::string_view data, const SocketAddress& to) const;
  /// To the master servers, which are IPv4, and to `use_server_ip` if that is of this endpoint's kind.
  void SendString2Server(std::string_view data, int toPort, std::string_view use_server_ip) const;
  /// What arrived since the last call.
  std::vector<Message> GetNewMessages();
  /// Waits until something has arrived that `GetNewMessages` would give, or `patience` has passed. Returns whether it
  /// has.
  bool WaitForMessage(std::chrono::milliseconds patience);
  /// Closes the socket. The thread is woken and ends at once, so the flag makes no difference.
  void Destroy(bool waitTreadClosed = false);

  int usePort;  ///< The port that is bound.
  const bool useIpV6;
  float lastSendMsgAsk = 0;  ///< For the owner to pace its sends (ms).

 private:
  bool Send(std::string_view data, std::string_view ip, int port) const;
  void Receive();

  static inline std::mutex syncLock;  ///< Guards the list and the flag of every endpoint.
  std::condition_variable arrived;

  std::unique_ptr<UdpSocket> newsock;
  std::vector<Message> listNewMessages;
  bool isEnd = false;
  std::thread receiveTread;
};

}  // namespace kestro
