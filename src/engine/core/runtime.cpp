/*
 * Builds one run in order: the folder lock, the store, then the pointer that Get() follows, and
 * last the handlers that tie sound to the clock. Where the options allow it, a store that fails to
 * open is replaced by an empty one in memory until StartNewStore() succeeds. State objects are
 * made on demand, kept in a list and destroyed from its end.
 */
#include "engine/core/runtime.h"

#include <QCoreApplication>
#include <QDir>

#include "engine/core/fatal_error.h"
#include "engine/core/frame_clock.h"
#include "engine/data/folder_lock.h"
#include "engine/data/key_value_store.h"
#include "engine/data/prefs_file.h"
#include "engine/data/private_file.h"

namespace korvel {
namespace {

Runtime* current = nullptr;

QString StorePath(const QString& data_dir) { return data_dir + "/prefs.db"; }

// Before anything in the folder is read, so that a game turned away has touched nothing.
std::unique_ptr<FolderLock> LockFolder(const QString& data_dir) {
  if (!QDir().mkpath(data_dir)) {
    throw FolderRefusesWriting("cannot create the data folder " + data_dir);
  }
  auto lock = std::make_unique<FolderLock>(data_dir);
  MakePrivate(data_dir);  // The account's token is kept here.
  return lock;
}

std::unique_ptr<KeyValueStore> OpenStore(const QString& data_dir) {
  return std::make_unique<KeyValueStore>(StorePath(data_dir));
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      audio_(std::make_unique<AudioDevice>(options_.sound)),
      clock_(std::make_unique<FrameClock>(options_.stepped)),
      random_(options_.seed ? *options_.seed : std::random_device()()) {
  try {
    // If only the store fails, the lock stays held and StartNewStore() may run; if the lock fails,
    // it stays null and StartNewStore() throws.
    folder_lock_ = LockFolder(options_.data_dir);
    store_ = OpenStore(options_.data_dir);
  } catch (const FatalError& error) {
    if (!options_.ask_about_unusable_store) throw;
    store_problem_ = error.what();
    // An error of neither kind leaves the trouble at its initial kDamaged.
    if (dynamic_cast<const FolderInUse*>(&error)) {
      store_trouble_ = StoreTrouble::kInUse;
    } else if (dynamic_cast<const FolderRefusesWriting*>(&error)) {
      store_trouble_ = StoreTrouble::kRefused;
    }
    store_ = std::make_unique<KeyValueStore>(QString());
  }
  Q_ASSERT(!current);
  current = this;
  clock_->OnFrame.Add(clock_.get(), [this](double) { audio_->Update(); });
  clock_->OnPause.Add(clock_.get(), [this](bool paused) { audio_->SetPaused(paused); });
}

Runtime::~Runtime() {
  // Newest first, since a later state may lean on an earlier one.
  while (!states_.empty()) {
    // Held until the end of this pass, so that the state's destructor runs with the list already
    // consistent and Get() still working.
    const Owned last = std::move(states_.back().second);
    states_.pop_back();
  }
  current = nullptr;
}

Runtime& Runtime::Get() { return *current; }

QString Runtime::StartNewStore() {
  if (!folder_lock_) throw FatalError("the data folder is not this game's to use");
  const QString aside = SetAsideDamaged(StorePath(options_.data_dir), clock_->UtcNow());
  // A throw here leaves the store in memory and its problem in place. On success the old store is
  // destroyed, along with what was written to it and any reference from Store().
  store_ = OpenStore(options_.data_dir);
  store_problem_.reset();
  return aside;
}

int Runtime::RandomInt(int first, int end) {
  // The distribution includes both its ends, hence the -1: (0, 3) draws 0, 1 or 2. An empty range
  // such as (5, 5) gives 5 and draws nothing.
  return end > first ? std::uniform_int_distribution(first, end - 1)(random_) : first;
}

double Runtime::RandomReal(double low, double high) {
  return std::uniform_real_distribution(low, high)(random_);
}

void Runtime::Quit() {
  quit_ = true;
  if (!options_.stepped) QCoreApplication::exit();
}

void* Runtime::FindState(std::type_index type, Owned (*make)()) {
  for (const auto& [held_type, state] : states_) {
    if (held_type == type) return state.get();
  }
  // Added only once made, so the states it asks for come earlier in the list and are destroyed
  // after it. Two states that ask for each other while being made would recurse without end.
  Owned state = make();  // May itself ask for other states.
  return states_.emplace_back(type, std::move(state)).second.get();
}

}  // namespace korvel
