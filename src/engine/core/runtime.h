#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <typeindex>
#include <vector>

#include "engine/audio/audio_device.h"

namespace korvel {

class FolderLock;
class FrameClock;
class KeyValueStore;

// Why the saved game is not open.
enum class StoreTrouble {
  kDamaged,  // The file is there and cannot be read, or is not the game's.
  kRefused,  // The folder takes no file: it is read-only, or the disk is full.
  kInUse,    // Another game holds the folder.
};

struct RuntimeOptions {
  QString app_version;
  QString data_dir;
  QString content_dir;
  std::optional<std::uint32_t> seed = {};
  bool stepped = false;  // Time moves only through FrameClock::Step and FrameClock::Skip.
  AudioDevice::Output sound = AudioDevice::Output::kNone;
  // A saved game that cannot be opened, or a folder that another game holds, then leaves the run
  // with an empty store in memory, and StoreProblem() telling why, for the player to choose what to
  // do. Otherwise it ends the run.
  bool ask_about_unusable_store = false;
};

// One run of the program: its store, clock, sound and chance. There is one at a time, and a test
// restarts the game by making another, so nothing that changes may be a static: see State().
class Runtime {
 public:
  // Holds the data folder for this run alone. Throws FatalError when the folder or the store in it
  // is unusable, or another holds it, unless asked not to.
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Q_DISABLE_COPY_MOVE(Runtime)

  static Runtime& Get();

  const QString& AppVersion() const { return options_.app_version; }
  const QString& DataDir() const { return options_.data_dir; }
  QString ContentPath(const QString& name) const { return options_.content_dir + '/' + name; }

  KeyValueStore& Store() { return *store_; }
  // Why the saved game could not be opened, while the store is an empty one in memory.
  const std::optional<QString>& StoreProblem() const { return store_problem_; }
  StoreTrouble StoreTroubleKind() const { return store_trouble_; }
  // Whether this run holds its data folder, and may thus use the files in it.
  bool HoldsDataDir() const { return folder_lock_ != nullptr; }
  // Moves the saved game that could not be opened aside, under a name that tells when, and starts
  // an empty one in its place. Returns where the old one is now, if there was one. Throws
  // FatalError when either cannot be done; the store then stays in memory.
  QString StartNewStore();
  FrameClock& Clock() { return *clock_; }
  AudioDevice& Audio() { return *audio_; }

  int RandomInt(int first, int end);  // `end` itself is never drawn.
  double RandomReal(double low, double high);

  void Quit();
  bool HasQuit() const { return quit_; }

  // The run's one T, made on first use. It outlives scene reloads.
  template <class T>
  static T& State() {
    return *static_cast<T*>(
        Get().FindState(typeid(T), [] { return Owned(std::make_shared<T>()); }));
  }

 private:
  using Owned = std::shared_ptr<void>;

  void* FindState(std::type_index type, Owned (*make)());

  RuntimeOptions options_;
  std::unique_ptr<FolderLock> folder_lock_;
  std::unique_ptr<KeyValueStore> store_;
  std::optional<QString> store_problem_;
  StoreTrouble store_trouble_ = StoreTrouble::kDamaged;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<FrameClock> clock_;
  std::vector<std::pair<std::type_index, Owned>> states_;
  std::mt19937 random_;
  bool quit_ = false;
};

}  // namespace korvel
