/*
 * Keeps the character on the crossword's home: the default one from the game's content, or one
 * from a downloaded bundle. LoadBundle chooses by the reply and by the cache. A cached bundle is
 * loaded behind the loading panel and introduced at once, while an uncached one is fetched quietly
 * with the default character in place. Both sources end in PrepareCharacter, which replaces the
 * character, its background and its sounds. cur_bundle_name_ tells which character stands,
 * PlayIntro whether its intro is still due, and load_count_ which request may still answer.
 */
#include "modes/crossword/crossy_character_stage.h"

#include <QDebug>
#include <QFile>
#include <algorithm>

#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/requests/network_config.h"
#include "core/sound/sound_manager.h"
#include "engine/bundles/mounted_files.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/picture.h"
#include "modes/crossword/bundle_handler.h"
#include "modes/crossword/cloud_character_change.h"
#include "modes/crossword/crossy_profile_class.h"
#include "modes/crossword/plus_character.h"

namespace korvel {
namespace {

constexpr char kDefaultFolder[] = "crossword/character/";  // Of the content's pictures.

// Every entry of that name now plays `clip`; one is added where the list has none.
void HoldClip(std::vector<SoundClass>& entries, SoundEnum name, const QString& clip) {
  // The loop does not stop at the first match, because a name may have several entries and one
  // left with the old clip could still be played.
  bool held = false;
  for (SoundClass& entry : entries) {
    if (entry.Name != name) continue;
    entry.Sound = clip;
    held = true;
  }
  if (!held) entries.push_back({.Name = name, .Sound = clip});
}

void HoldEffect(SoundEnum name, const QString& clip) {
  if (SoundManager::Instance) HoldClip(SoundManager::Instance->EnvironmentSounds, name, clip);
}

void HoldMusic(SoundEnum name, const QString& clip) {
  if (SoundManager::Instance) HoldClip(SoundManager::Instance->BackgroundSounds, name, clip);
}

// The server's CRC: the decimal text of an unsigned 32-bit number, and nothing else.
std::optional<std::uint32_t> CrcOf(const QString& text) {
  // The digits are checked first because toULongLong would also take spaces or a sign. Ten digits
  // can still be too large: 4294967295 passes and 4294967296 is refused below.
  if (text.isEmpty() || text.size() > 10 ||
      !std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  bool ok = false;
  const qulonglong value = text.toULongLong(&ok);
  if (!ok || value > 0xFFFFFFFFULL) return std::nullopt;
  return std::uint32_t(value);
}

// Cuts at the last dot, so "a.b.png" becomes "a.b"; a name without a dot stays whole, as left(-1)
// returns the full string.
QString WithoutEnding(const QString& file) { return file.left(file.lastIndexOf('.')); }

QString BundleUrl() { return NetworkConfig::CrossyBundleUrl(); }

struct Mounts {
  int count = 0;
};

}  // namespace

void CrossyCharacterStage::OnCreate() {
  // The sound of a new character's arrival, where the effects have no entry of it.
  if (SoundManager::Instance) {
    auto& effects = SoundManager::Instance->EnvironmentSounds;
    if (std::ranges::find(effects, SoundEnum::KorvelPlusChangeCharacter, &SoundClass::Name) ==
        effects.end()) {
      effects.push_back(
          {.Name = SoundEnum::KorvelPlusChangeCharacter, .Sound = "KorvelPlusChangeCharacter"});
    }
  }
}

void CrossyCharacterStage::OnDisable() { OnHomeHidden(); }

void CrossyCharacterStage::LoadBundle(const std::optional<SeasonBundleInfPlatformoModel>& info) {
  // Only the answer to the last showing counts: the reply may have named another since.
  const int load = ++load_count_;
  // load_count_ has already risen, so a download begun earlier cannot replace the default
  // character chosen here.
  if (!info || info->BundleName.isEmpty() || info->BundleName == DefBundleName) {
    LoadDefCharacter();
    return;
  }
  const QString name = info->BundleName;
  // The name becomes part of an address and the cache's key: only a plain file name is asked for,
  // and only with a version and a check that can be compared.
  const std::optional<std::uint32_t> crc = CrcOf(info->Crc);
  if (!IsPlainFileName(name) || !IsVersionHash(info->Hash) || !crc) {
    qInfo().noquote() << "The crossword reply names a character that cannot be asked for:" << name;
    LoadDefCharacter();
    return;
  }
  const QString url = BundleUrl() + name;
  const bool cache_exist = BundleHandler::BundleCacheExist(url, info->Hash);
  // The character already stands, so nothing is loaded. Its intro may still be due if it was
  // prepared from a fresh download, which plays none.
  if (cur_bundle_name_ == name) {
    if (cache_exist) IntroCharacterPlayAnimation();
    return;
  }
  // The default character fills the stage while an uncached bundle is on its way.
  if (!cache_exist) LoadDefCharacter();
  BundleHandler::Get().DownloadBundle(
      this, BundleUrl(), name, info->Hash, *crc, kBundleTimeOut, /*show_loading=*/cache_exist,
      [this, load, name, hash = info->Hash.toLower(), cache_exist](bool ok,
                                                                   std::optional<Bundle> bundle) {
        if (load != load_count_) return;
        if (ok) {
          OnBundleRecive(std::move(bundle), name, hash, cache_exist);
        } else if (cache_exist) {
          OnDownloadOrLoadBundleFailed(name, cache_exist);
        }
      });
}

void CrossyCharacterStage::OnBundleRecive(std::optional<Bundle> bundle, const QString& bundle_name,
                                          const QString& hash, bool cache_exist) {
  if (bundle && !cache_exist && IsActive() && CharacterMeta) {
    // Not while the player looks: the new character comes from the cache at the next showing.
    DeleteCharacter = true;
    return;
  }
  // The description is parsed while the bundle still holds its files; they are moved into the
  // mount further down.
  std::optional<CharacterDescription> description;
  if (bundle) {
    const QByteArray* file = BundleHandler::GetAsset(*bundle, CharacterDescription::kFileName);
    QString why = "it holds no description";
    if (file) {
      description = CharacterDescription::Parse(
          *file, [&](const QString& name) { return bundle->File(name) != nullptr; }, &why);
    }
    if (!description) qInfo().noquote() << "The bundle" << bundle_name << "is refused:" << why;
  }
  // True is passed whatever cache_exist says, because a bundle that has just arrived is in the
  // cache as well and must be cleared from it.
  if (!description) {
    // A bundle without a character of our form is dropped, so that it is fetched anew.
    OnDownloadOrLoadBundleFailed(bundle_name, true);
    return;
  }
  PlayIntro = true;
  LastLoadedBundle.reset();
  // Each load in a folder of its own, so that no picture drawn of another, or of a load that was
  // dropped, is taken for one of it.
  const QString folder =
      QString("crossy/%1-%2-%3").arg(bundle_name, hash).arg(++Runtime::State<Mounts>().count);
  LastLoadedBundle = LoadedBundle{bundle_name, mounted::Mount(folder, std::move(bundle->files))};
  const auto in_bundle = [folder](const QString& file) { return mounted::PathOf(folder, file); };
  PrepareCharacter(bundle_name, *description, in_bundle, in_bundle);
  // A character from a fresh download waits without its intro; LoadBundle plays it at the next
  // showing, when the bundle is found in the cache.
  if (cache_exist) IntroCharacterPlayAnimation();
}

void CrossyCharacterStage::OnDownloadOrLoadBundleFailed(const QString& bundle_name,
                                                        bool cache_exist) {
  if (!cache_exist) return;
  BundleHandler::ClearCache(BundleUrl() + bundle_name);
  LoadDefCharacter();
}

void CrossyCharacterStage::PrepareCharacter(
    const QString& bundle_name, const CharacterDescription& description,
    const std::function<QString(const QString&)>& picture_of,
    const std::function<QString(const QString&)>& sound_of) {
  // This also clears cur_bundle_name_. If the template then yields no character, the name stays
  // empty and the next showing tries again instead of taking the character as present.
  DestroyAndUnloadCharacter();
  auto* character = Instantiate<PlusCharacter>(Stage::Get().Template("PlusCharacter"), PosRuvik);
  if (!character) return;
  character->Setup(description, picture_of, sound_of);
  CharacterMeta = character;
  BackGroundMenu->SetSprite(character->BackGround);
  // The clips are put into the sound manager's own entries, so code that plays these sounds by
  // name gets the new character's.
  HoldMusic(SoundEnum::KorvelPlusChestOpen, character->ChestOpen);
  HoldEffect(SoundEnum::KorvelPlusIntro, character->IntroMusic);
  cur_bundle_name_ = bundle_name;
}

void CrossyCharacterStage::LoadDefCharacter() {
  // The default character is not built again when it already stands; it just goes back to idle.
  if (cur_bundle_name_ == DefBundleName) {
    ReturnToIdle();
    return;
  }
  LastLoadedBundle.reset();
  const auto content = [](const QString& folder, const QString& file) {
    return Runtime::Get().ContentPath(folder + file);
  };
  const auto has_file = [&](const QString& file) {
    // Sounds and pictures lie in different folders, and the .ogg ending decides which one is
    // searched.
    return QFile::exists(file.endsWith(".ogg")
                             ? content("sounds/", file)
                             : content("pictures/" + QString(kDefaultFolder), file));
  };
  QFile file(content("pictures/" + QString(kDefaultFolder), CharacterDescription::kFileName));
  QString why = "it cannot be read";
  std::optional<CharacterDescription> description;
  // The size is checked before the file is read, so one above kMostBytes is not loaded into
  // memory.
  if (file.open(QIODevice::ReadOnly) && file.size() <= CharacterDescription::kMostBytes) {
    description = CharacterDescription::Parse(file.readAll(), has_file, &why);
  }
  if (!description) {
    qWarning().noquote() << "The default crossword character is broken:" << why;
    return;
  }
  // The files were checked under their full names, but pictures and sounds are handed on without
  // their endings.
  PrepareCharacter(
      DefBundleName, *description,
      [](const QString& picture) { return kDefaultFolder + WithoutEnding(picture); },
      [](const QString& sound) { return WithoutEnding(sound); });
  IntroCharacterPlayAnimation();
}

void CrossyCharacterStage::IntroCharacterPlayAnimation() {
  if (!CharacterMeta) return;
  CrossyProfileClass& crossword = CurrentProfile().Part<CrossyProfileClass>();
  auto& introduced = crossword.DownloadedBundleName;
  // The default character and those met before play their intro directly. A name missing from the
  // list gets the cloud, the change sound and the starred intro music.
  if (cur_bundle_name_ == DefBundleName ||
      std::ranges::find(introduced, cur_bundle_name_) != introduced.end()) {
    HoldEffect(SoundEnum::KorvelPlusIntro, CharacterMeta->IntroMusic);
    PlayIntroAnimation();
    return;
  }
  PlayEffect(SoundEnum::KorvelPlusChangeCharacter);
  HoldEffect(SoundEnum::KorvelPlusIntro, CharacterMeta->IntroMusicStar);
  // The play button is off while the cloud covers the swap, and the cloud's action turns it on
  // again once the intro has begun.
  if (SetPlayButtonAccepts) SetPlayButtonAccepts(false);
  // Noted and saved before the cloud starts, so the arrival is not repeated if the game closes
  // halfway through.
  introduced.push_back(cur_bundle_name_);
  ProfileHelper::SavePart<CrossyProfileClass>();
  CloudChangeCharacter->StartCloud(Weak(this, [this] {
    PlayIntroAnimation();
    if (SetPlayButtonAccepts) SetPlayButtonAccepts(true);
  }));
  if (ParticleChangeCharacter) ParticleChangeCharacter->Play();
}

void CrossyCharacterStage::PlayIntroAnimation() {
  // The flag is spent by the first play, so calling this at every showing is harmless;
  // OnBundleRecive raises it for the next bundle.
  if (!PlayIntro || !CharacterMeta) return;
  CharacterMeta->AnimationCall("intro");
  PlayIntro = false;
}

void CrossyCharacterStage::DestroyAndUnloadCharacter() {
  if (CharacterMeta) Destroy(CharacterMeta);
  CharacterMeta = nullptr;
  cur_bundle_name_.clear();
}

void CrossyCharacterStage::OnHomeHidden() {
  // Acts only when a new bundle arrived while the player was looking. Removing the old character
  // now, out of sight, leaves the stage empty for the one that LoadBundle takes from the cache
  // next time.
  if (!DeleteCharacter) return;
  DeleteCharacter = false;
  DestroyAndUnloadCharacter();
}

void CrossyCharacterStage::ReturnToIdle() {
  if (CharacterMeta) CharacterMeta->AnimationCall("idle");
}

void CrossyCharacterStage::PlayChestOpen() {
  if (CharacterMeta) CharacterMeta->AnimationCall("chestopen");
}

bool CrossyCharacterStage::HasCharacter() const { return CharacterMeta; }

}  // namespace korvel

#include "moc_crossy_character_stage.cpp"
