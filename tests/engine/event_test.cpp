/*
 * Checks the order in which an event runs its handlers and what a handler may change mid-raise,
 * with listeners adding letters to one shared string.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct Listener : QObject {
  explicit Listener(std::string& into) : heard(into) {}
  void A() { heard += 'a'; }
  void B() { heard += 'b'; }

  std::string& heard;
};

TEST(EventTest, RunsInOrderAndRemovesTheLatestSubscription) {
  std::string heard;
  Listener listener(heard);
  Event<> event;
  event.Add(&listener, &Listener::A);
  event.Add(&listener, &Listener::B);
  event.Add(&listener, &Listener::A);
  event.Raise();
  event.Remove(&listener, &Listener::A);
  event.Raise();
  // The first raise gives "aba"; removal drops the second A, so the next gives "ab", not "ba".
  EXPECT_EQ(heard, "abaab");
}

TEST(EventTest, HandlersMayComeGoAndDieWhileItIsRaised) {
  std::string heard;
  Listener listener(heard);
  auto doomed = std::make_unique<Listener>(heard);
  Event<> event;
  // This handler's own subscription goes too, the later ones are dropped before their turn, and
  // the added B waits for the next raise.
  event.Add(&listener, [&] {
    event.RemoveAll(&listener);
    event.Add(&listener, &Listener::B);
    doomed.reset();
  });
  event.Add(&listener, &Listener::A);
  event.Add(doomed.get(), &Listener::A);

  event.Raise();
  EXPECT_EQ(heard, "");
  event.Raise();
  EXPECT_EQ(heard, "b");
}

}  // namespace
}  // namespace korvel
