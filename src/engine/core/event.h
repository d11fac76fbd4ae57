#pragma once

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace korvel {

using Action = std::function<void()>;

// Wraps a callback, or a method of `owner`, so that it does nothing once `owner` is gone.
template <class Owner, class Function>
auto Weak(Owner* owner, Function function) {
  return [=, alive = QPointer<const QObject>(owner)](auto&&... args) mutable {
    if (!alive) return;
    if constexpr (std::is_member_function_pointer_v<Function>) {
      std::invoke(function, owner, std::forward<decltype(args)>(args)...);
    } else {
      function(std::forward<decltype(args)>(args)...);
    }
  };
}

// Tells one method from another whatever their types. Every lambda has the empty id.
class MethodId {
 public:
  template <class Function>
  explicit MethodId(const Function& function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      static_assert(sizeof function <= sizeof bytes_);
      std::memcpy(bytes_.data(), &function, sizeof function);
    }
  }
  bool operator==(const MethodId&) const = default;

 private:
  std::array<char, 2 * sizeof(void*)> bytes_{};
};

// Handlers run synchronously, in the order they were added. One added while the event is being
// raised waits for the next raise; one removed, or whose owner is gone, is not called again.
template <class... Args>
class Event {
 public:
  // `handler` is a method of `owner` or a lambda. Added twice, it runs twice.
  template <class Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
    entries_.push_back(
        std::make_shared<Entry>(Entry{owner, MethodId(handler), Weak(owner, handler)}));
  }

  template <class Owner, class Handler>
  void Add(const QPointer<Owner>& owner, Handler handler) {
    Add(owner.data(), std::move(handler));
  }

  // Takes off the latest subscription of that method, if there is one.
  template <class Method>
  void Remove(const QObject* owner, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>, "Lambdas leave through RemoveAll");
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(), [&](const auto& entry) {
      return entry->owner == owner && entry->method == MethodId(method);
    });
    if (found != entries_.rend()) (*found)->owner.clear();
  }

  void RemoveAll(const QObject* owner) {
    for (const auto& entry : entries_) {
      if (entry->owner == owner) entry->owner.clear();
    }
  }

  void Clear() {
    for (const auto& entry : entries_) entry->owner.clear();
  }

  bool HasHandlers() const {
    return std::ranges::any_of(entries_, [](const auto& entry) { return !entry->owner.isNull(); });
  }

  void Raise(Args... args) const {
    for (const auto& entry : std::vector(entries_)) {
      if (entry->owner) entry->call(args...);
    }
  }

 private:
  struct Entry {
    QPointer<const QObject> owner;  // Cleared when the handler leaves.
    MethodId method;
    std::function<void(Args...)> call;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace korvel
