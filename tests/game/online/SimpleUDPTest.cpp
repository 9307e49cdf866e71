/*
 * Sends datagrams between endpoints on the local machine and checks what arrives, what is dropped
 * and how fields are read from a message. Port 0 lets the system pick a free port, which is then
 * found in usePort.
 */
#include <gtest/gtest.h>

#include "game/online/SimpleUDP.h"

namespace kestro {
namespace {

// Polls for about five seconds and returns the first batch that is not empty, or nothing when time
// runs out.
std::vector<SimpleUDP::Message> AwaitMessages(SimpleUDP& endpoint) {
  for (int i = 0; i < 5000; ++i) {
    if (auto messages = endpoint.GetNewMessages(); !messages.empty()) return messages;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return {};
}

TEST(SimpleUDP, AnswersItsSenderInAsciiAndDropsWhatIsNoMessage) {
  SimpleUDP server(0, false), client(0, false);
  client.SendString("", "127.0.0.1", server.usePort);
  client.SendString("by name", "localhost", server.usePort);
  // Cut to 16 bits, this port would be the server's own, and the message would arrive.
  client.SendString("wrapped port", "127.0.0.1", server.usePort + 65536);
  client.SendString("ip:\xE9|", "127.0.0.1", server.usePort);
  const auto queries = AwaitMessages(server);
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_EQ(queries[0].msg, "ip:?|");
  EXPECT_TRUE(server.GetNewMessages().empty());

  queries[0].SendBack("count:3|");
  EXPECT_EQ(AwaitMessages(client).at(0).msg, "count:3|");
}

TEST(SimpleUDP, ATakenPortLeavesItHarmlessAndDestroyFreesThePort) {
  SimpleUDP first(0, false);
  SimpleUDP blocked(first.usePort, false);
  blocked.SendString("lost", "127.0.0.1", first.usePort);
  EXPECT_TRUE(blocked.GetNewMessages().empty());

  first.Destroy();
  SimpleUDP second(first.usePort, false);
  second.SendString("echo", "127.0.0.1", second.usePort);
  EXPECT_EQ(AwaitMessages(second).size(), 1u);
}

TEST(SimpleUDP, FieldsNeedTheirKeyAndTheirClosingBar) {
  // The key "conn" must not match inside "connState", and the port has no closing bar, so it reads
  // as empty.
  const SimpleUDP::Message message{.msg = "ip:|connState:1|conn:2|port:7800"};
  for (const auto& [key, value] : {std::pair{"conn", "2"}, {"connState", "1"}, {"ip", ""}, {"port", ""}, {"max", ""}}) {
    EXPECT_EQ(message.GetValByKey(key, true), value) << key;
  }
}

}  // namespace
}  // namespace kestro
