/*
 * Sends and receives short text datagrams over one UDP socket. The constructor opens the socket
 * and starts a thread that runs Receive, which queues messages until the owner takes them with
 * GetNewMessages. Socket errors are logged here and do not reach the caller. A null newsock marks
 * an endpoint that never opened or was destroyed, and the methods that need the socket test for
 * it.
 */
#include "game/online/SimpleUDP.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"
#include "game/startup/Configuration.h"

namespace kestro {
namespace {

constexpr std::chrono::milliseconds kReceiveTimeout{1000};

std::string ToAscii(std::string_view text) {
  std::string ascii(text);
  std::ranges::replace_if(
      ascii, [](char byte) { return (byte & 0x80) != 0; }, '?');
  return ascii;
}

// Throws the same exception type as the socket code, so a port such as 70000 ends in the callers'
// existing handlers instead of being cut down to 16 bits.
uint16_t CheckedPort(int port) {
  if (!std::in_range<uint16_t>(port)) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), Format("Port {}", port));
  }
  return static_cast<uint16_t>(port);
}

}  // namespace

// With msg "port:80|" and key "port", the value starts at 5, the bar is found at 7, and "80" is
// returned.
std::string SimpleUDP::Message::GetValByKey(std::string_view key, bool printFailIfNotFound) const {
  const size_t begin = msg.find(std::string(key) + ':');
  const size_t value = begin + key.size() + 1;
  // When the key is missing, value is meaningless, so the search for the bar is skipped and end
  // becomes npos as well.
  const size_t end = begin == std::string::npos ? begin : msg.find('|', value);
  if (end != std::string::npos) return msg.substr(value, end - value);
  if (printFailIfNotFound) {
    const char* failure = begin == std::string::npos ? "Fail to key[" : "Fail to find end of key[";
    Log(Format("{}{}:] in SimpleUDP mgs: {}", failure, key, msg));
  }
  return {};
}

SimpleUDP::SimpleUDP(int setUsePort, bool setUseIpV6) : usePort(setUsePort), useIpV6(setUseIpV6) {
  try {
    newsock = std::make_unique<UdpSocket>(useIpV6 ? IpVersion::kV6 : IpVersion::kV4, CheckedPort(usePort));
    // Port 0 lets the system choose, so the real number is read back.
    usePort = newsock->Port();
    // Started last, since the thread uses newsock straight away.
    receiveTread = std::thread(&SimpleUDP::Receive, this);
  } catch (const std::system_error& error) {
    newsock.reset();
    Log(Format("----------  ERROR = Server Startup, port is {}: {}", usePort, error.what()));
  }
}

void SimpleUDP::Log(std::string_view text) { WriteLog(LogLevel::kInfo, text); }

void SimpleUDP::Receive() {
  while (true) {
    const auto datagram = newsock->Receive(kReceiveTimeout);
    const std::scoped_lock lock(syncLock);
    // Tested under the lock and before queueing, so nothing is added once Destroy has set the
    // flag.
    if (isEnd) return;
    if (datagram && !datagram->bytes.empty()) {
      listNewMessages.push_back({this, datagram->from, ToAscii(datagram->bytes)});
      arrived.notify_all();
    }
  }
}

// Leaves an empty list behind, so each message is handed out once. Messages point back to this
// endpoint, so SendBack must not be called after it is gone.
std::vector<SimpleUDP::Message> SimpleUDP::GetNewMessages() {
  const std::scoped_lock lock(syncLock);
  return std::exchange(listNewMessages, {});
}

bool SimpleUDP::WaitForMessage(std::chrono::milliseconds patience) {
  std::unique_lock lock(syncLock);
  // The condition is tested before the first wait too, so a message already queued returns true at
  // once.
  return arrived.wait_for(lock, patience, [&] { return !listNewMessages.empty(); });
}

void SimpleUDP::Destroy(bool /*waitTreadClosed*/) {
  if (!newsock) return;
  {
    // The lock must be released before the join: the thread needs it to read the flag, and would
    // otherwise never finish. The socket is freed only after the join, as Receive may still be
    // using it.
    const std::scoped_lock lock(syncLock);
    isEnd = true;
  }
  newsock->ShutDown();
  receiveTread.join();
  newsock.reset();
}

bool SimpleUDP::Send(std::string_view data, std::string_view ip, int port) const {
  try {
    if (!newsock) throw std::system_error(std::make_error_code(std::errc::not_a_socket));
    newsock->Send(ToAscii(data), {std::string(ip), CheckedPort(port)});
    return true;
  } catch (const std::system_error& error) {
    Log(Format("----------  ERROR = Send UDP {}", error.what()));
    return false;
  }
}

void SimpleUDP::SendString(std::string_view data, std::string_view ip, int toPort) const {
  if (IpVersionOf(ip)) Send(data, ip, toPort);
}

void SimpleUDP::SendStringToAddress(std::string_view data, const SocketAddress& to) const {
  Send(data, to.ip, to.port);
}

void SimpleUDP::SendString2Server(std::string_view data, int toPort, std::string_view use_server_ip) const {
  if (!newsock) return;
  if (!useIpV6) {
    for (const std::string& master : Configuration::Get().master_servers) {
      if (!Send(data, master, toPort)) return;
    }
  }
  // Also false for text that is no numeric address, so a host name is skipped here.
  if (IpVersionOf(use_server_ip) == (useIpV6 ? IpVersion::kV6 : IpVersion::kV4)) Send(data, use_server_ip, toPort);
}

}  // namespace kestro
