#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace korvel {

// What a routine waits for: `co_await Seconds(0.5)`. Every wait suspends, even one of no length.
struct [[nodiscard]] Wait {
  std::function<bool()> is_over;
  bool at_frame_end = false;
};

Wait Seconds(double seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait Until(std::function<bool()> condition);

// A coroutine that does nothing until a component starts it: see Component::Start. It outlives the
// call that made it, so it takes its parameters by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    // A reference, so that the wait is moved exactly once.
    std::suspend_always await_transform(Wait&& next) {
      wait = std::move(next);
      return {};
    }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool IsDone() const { return handle_.done(); }
  const Wait& CurrentWait() const { return handle_.promise().wait; }
  void Resume() { handle_.resume(); }

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace korvel
