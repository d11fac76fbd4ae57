#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/bundles/mounted_files.h"
#include "standin/crossy/season_bundles.h"
#include "standin/standin.h"
#include "support/event_loop.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

QByteArray Packed(const Files& files) {
  return QByteArray::fromStdString(standin::PackBundle(files));
}

// The form written by hand, so that a bundle can be wrong in any way.
QByteArray Header(quint8 version, quint16 count) {
  QByteArray bytes = "KVBUNDLE";
  bytes += char(version);
  // The low byte goes first: a count of 258, which is 0x0102, is written as 02 01. With the 8
  // bytes of magic and the version, the header takes 11 bytes.
  bytes += char(count & 0xFF);
  bytes += char(count >> 8);
  return bytes;
}

// An entry is the length of the name in 2 bytes, the name, the size of the data in 4 bytes, and
// the data, with both numbers little-endian.
QByteArray Entry(const QByteArray& name, const QByteArray& data) {
  QByteArray bytes;
  bytes += char(name.size() & 0xFF);
  bytes += char(name.size() >> 8);
  bytes += name;
  quint32 size = qToLittleEndian(quint32(data.size()));
  bytes += QByteArray(reinterpret_cast<const char*>(&size), 4);
  bytes += data;
  return bytes;
}

TEST(BundleTest, ReadsWhatThePackerWrites) {
  const QByteArray bytes =
      Packed({{"character.json", "{}"}, {"body.svg", "<svg/>"}, {"empty.ogg", ""}});
  const std::optional<Bundle> bundle = Bundle::Parse(bytes);
  ASSERT_TRUE(bundle);
  ASSERT_EQ(bundle->files.size(), 3U);
  EXPECT_EQ(*bundle->File("body.svg"), "<svg/>");
  // An empty file is found and has no bytes, while a missing one gives a null pointer.
  EXPECT_EQ(*bundle->File("empty.ogg"), "");
  EXPECT_EQ(bundle->File("missing.svg"), nullptr);
  // A bundle without any files is still a whole one.
  EXPECT_TRUE(Bundle::Parse(Header(1, 0)));
}

TEST(BundleTest, RefusesAnythingButAWholeBundleOfPlainNames) {
  const QByteArray good = Packed({{"a.svg", "aaaa"}, {"b.ogg", "bb"}});
  QByteArray too_many = Header(1, Bundle::kMostFiles + 1);
  // The loop includes its bound, so the entries match the count of kMostFiles + 1 and only the
  // limit can be the reason to refuse.
  for (int i = 0; i <= Bundle::kMostFiles; ++i) too_many += Entry(QByteArray::number(i), "x");
  // The cuts follow the layout: 14 bytes are the header of 11, a name length of 2 and one letter,
  // and 7 bytes from the start of "a.svg" take in its 5 letters and half of the size. In the case
  // of a size past the end, the four size bytes are swapped for 0x7FFFFFFF with no data behind
  // them. The hand-written name cases are otherwise well formed, so that only the name is at
  // fault.
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", ""},
      {"only the magic", "KVBUNDLE"},
      {"bad magic", "KVBUNDLX" + good.mid(8)},
      {"another version", Header(2, 0)},
      {"no count", Header(1, 0).left(10)},
      {"cut in a name", good.left(14)},
      {"cut in a size", good.left(good.indexOf("a.svg") + 7)},
      {"cut in the data", good.left(good.size() - 1)},
      {"bytes after the end", good + "!"},
      {"more files than counted", Header(1, 1) + Entry("a.svg", "") + Entry("b.svg", "")},
      {"too many files", too_many},
      {"a name twice", Header(1, 2) + Entry("a.svg", "1") + Entry("a.svg", "2")},
      {"a climbing name", Header(1, 1) + Entry("../a.svg", "")},
      {"a name with a folder", Header(1, 1) + Entry("a/b.svg", "")},
      {"an absolute name", Header(1, 1) + Entry("/etc", "")},
      {"an empty name", Header(1, 1) + Entry("", "")},
      {"a name with a space", Header(1, 1) + Entry("a b.svg", "")},
      {"a size past the end", Header(1, 1) + Entry("a.svg", "").chopped(4) + "\xff\xff\xff\x7f"},
      {"too large", Header(1, 1) + Entry("a.svg", QByteArray(Bundle::kMostBytes, 'x'))},
  };
  for (const auto& [what, bytes] : cases) {
    QString why;
    EXPECT_FALSE(Bundle::Parse(bytes, &why)) << what;
    // A refusal must come with a reason.
    EXPECT_FALSE(why.isEmpty()) << what;
  }
}

TEST(BundleTest, NamesVersionsAndChecks) {
  for (const char* name : {"plus_season_1", "a.svg", "A-1_b.c"}) EXPECT_TRUE(IsPlainFileName(name));
  for (const char* name :
       {"", ".", "..", ".hidden", "../x", "a/b", "a\\b", "x..y", "a b", "é", "a:b", "%2e%2e"}) {
    EXPECT_FALSE(IsPlainFileName(QString::fromUtf8(name))) << name;
  }
  // Every letter here is allowed, so it is the length that is refused.
  EXPECT_FALSE(IsPlainFileName(QString(97, 'a')));

  EXPECT_EQ(Crc32("123456789"), 0xCBF43926U);  // The check value of this CRC.
  EXPECT_EQ(Crc32(""), 0U);
  // The server's own CRC has to agree with the one by which the cache checks downloads.
  EXPECT_EQ(standin::CrcOf("123456789"), 0xCBF43926U);

  // The version is the MD5 of the bytes as 32 lowercase hex digits, though IsVersionHash takes
  // capitals as well.
  EXPECT_EQ(VersionHashOf("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(IsVersionHash("900150983CD24FB0D6963F7D28E17F72"));
  // In turn: nothing, one digit short, one digit too many, a letter that is not hex, and a
  // climbing path.
  for (const char* text :
       {"", "900150983cd24fb0d6963f7d28e17f7", "900150983cd24fb0d6963f7d28e17f72a",
        "g00150983cd24fb0d6963f7d28e17f72", "../50983cd24fb0d6963f7d28e17f72"}) {
    EXPECT_FALSE(IsVersionHash(text)) << text;
  }
}

TEST(MountedFilesTest, AreReadableWhileTheirHandleLives) {
  // The files last only as long as the returned handle, so it has to be kept in a variable.
  auto first = mounted::Mount("test/a", {{"x.svg", "one"}});
  EXPECT_TRUE(mounted::IsMountedPath(mounted::PathOf("test/a", "x.svg")));
  EXPECT_EQ(mounted::Read("mounted:test/a/x.svg"), "one");
  // Mounted again, the folder holds the new files only, and the old handle leaves them alone.
  auto second = mounted::Mount("test/a", {{"y.svg", "two"}});
  EXPECT_FALSE(mounted::Read("mounted:test/a/x.svg"));
  // The folder belongs to the second handle by now, so letting go of the first must not remove
  // y.svg.
  first.reset();
  EXPECT_EQ(mounted::Read("mounted:test/a/y.svg"), "two");
  second.reset();
  EXPECT_FALSE(mounted::Read("mounted:test/a/y.svg"));
}

// The cache against a stand-in on a real socket.
class BundleCacheTest : public RuntimeTest {
 protected:
  BundleCacheTest() : server_(standin::Options{.data_dir = server_dir_.path().toStdString()}) {}

  // Serves the bundle at a path of its own and returns the request for it.
  BundleCache::Request Serving(const std::string& path, const QByteArray& bytes) {
    const std::string url = server_.Serve(path, bytes.toStdString(), "application/octet-stream");
    return {.url = QString::fromStdString(url),
            .version = VersionHashOf(bytes),
            .crc = Crc32(bytes),
            .timeout_seconds = 5};
  }

  // Makes the asynchronous fetch look like a plain call by running the game until the callback has
  // come. If none comes, the test fails and gets an empty answer, which callers see as one without
  // a bundle.
  BundleCache::Answer Fetch(const BundleCache::Request& request) {
    std::optional<BundleCache::Answer> answer;
    BundleCache::Get().Fetch(&owner_, request, [&](BundleCache::Answer got) { answer = got; });
    EXPECT_TRUE(PlayUntil([&] { return answer.has_value(); })) << "no answer";
    return answer.value_or(BundleCache::Answer{});
  }

  // A cache folder that does not exist yet gives an empty list, just as an empty one does.
  QStringList Kept() const {
    return QDir(data_dir_.path() + "/bundles").entryList(QDir::Files, QDir::Name);
  }

  // Declared before server_, so that the folder exists when the server is built with its path and
  // is removed only after the server is gone.
  QTemporaryDir server_dir_;
  standin::StandIn server_;
  QObject owner_;
};

TEST_F(BundleCacheTest, KeepsOneCheckedVersionOfEachAddress) {
  const QByteArray first = Packed({{"a.svg", "first"}});
  const BundleCache::Request request = Serving("/b/one", first);
  // Nothing has been fetched yet, and serving a bundle does not put it in the cache.
  EXPECT_FALSE(BundleCache::Get().Has(request.url, request.version));

  BundleCache::Answer answer = Fetch(request);
  ASSERT_TRUE(answer.bundle) << answer.failure.toStdString();
  EXPECT_FALSE(answer.from_cache);
  EXPECT_TRUE(BundleCache::Get().Has(request.url, request.version));
  // Kept under a digest, never under the address or any part of it.
  ASSERT_EQ(Kept().size(), 1);
  EXPECT_FALSE(Kept().front().contains("one"));

  // The server stops answering: the kept version still loads.
  server_.Answer("/b/one", {.status = 500}, standin::StandIn::kUntilCleared);
  answer = Fetch(request);
  ASSERT_TRUE(answer.bundle);
  EXPECT_TRUE(answer.from_cache);
  // The fetches that follow need the server to answer again.
  server_.ClearFaults();

  // A new version replaces the old one, and another address keeps its own.
  const BundleCache::Request other = Serving("/b/other", Packed({{"c.svg", "other"}}));
  ASSERT_TRUE(Fetch(other).bundle);
  const BundleCache::Request second = Serving("/b/one", Packed({{"a.svg", "second"}}));
  answer = Fetch(second);
  ASSERT_TRUE(answer.bundle);
  EXPECT_EQ(*answer.bundle->File("a.svg"), "second");
  EXPECT_FALSE(BundleCache::Get().Has(request.url, request.version));
  EXPECT_TRUE(BundleCache::Get().Has(second.url, second.version));
  EXPECT_TRUE(BundleCache::Get().Has(other.url, other.version));
  // Two addresses with one version each: had the first version of /b/one stayed, there would be 3
  // files.
  EXPECT_EQ(Kept().size(), 2);

  // Clearing one address must leave the bundle of the other.
  BundleCache::Get().Clear(second.url);
  EXPECT_FALSE(BundleCache::Get().Has(second.url, second.version));
  EXPECT_TRUE(BundleCache::Get().Has(other.url, other.version));
}

// The version names the bytes: another origin serving the same path, such as a stand-in that came
// back on another port, is answered from what was kept, and replaces it in the same place.
TEST_F(BundleCacheTest, AKeptBundleIsFoundAtAnotherOrigin) {
  const QByteArray bytes = Packed({{"a.svg", "kept"}});
  const BundleCache::Request request = Serving("/b/moved", bytes);
  ASSERT_TRUE(Fetch(request).bundle);
  QTemporaryDir other_dir;
  standin::StandIn other(standin::Options{.data_dir = other_dir.path().toStdString()});
  const BundleCache::Request moved{
      .url = QString::fromStdString(other.Serve("/b/moved", "not served", "text/plain")),
      .version = request.version,
      .crc = request.crc,
      .timeout_seconds = 5};
  // The test means something only if the two origins really differ.
  ASSERT_NE(QUrl(moved.url).port(), QUrl(request.url).port());
  EXPECT_TRUE(BundleCache::Get().Has(moved.url, moved.version));
  const BundleCache::Answer answer = Fetch(moved);
  ASSERT_TRUE(answer.bundle);
  EXPECT_TRUE(answer.from_cache);

  const QByteArray newer = Packed({{"a.svg", "newer"}});
  other.Serve("/b/moved", newer.toStdString(), "application/octet-stream");
  // A new version cannot come from what is kept, so this one is downloaded from the second origin.
  ASSERT_TRUE(Fetch({.url = moved.url,
                     .version = VersionHashOf(newer),
                     .crc = Crc32(newer),
                     .timeout_seconds = 5})
                  .bundle);
  // Still one file, because both origins share the path /b/moved. The version kept from the first
  // origin is therefore gone as well.
  EXPECT_EQ(Kept().size(), 1);
  EXPECT_FALSE(BundleCache::Get().Has(request.url, request.version));
}

TEST_F(BundleCacheTest, RefusesADownloadThatFailsItsCheck) {
  const QByteArray good = Packed({{"a.svg", "good"}});
  BundleCache::Request request = Serving("/b/checked", good);
  // Each case spoils one thing, either in its copy of the request or in what the server sends.
  const struct {
    const char* what;
    std::function<void(BundleCache::Request&)> change;
  } cases[] = {
      {"another CRC", [](BundleCache::Request& r) { r.crc ^= 1; }},
      {"no version", [](BundleCache::Request& r) { r.version = "1"; }},
      {"a body cut short", [&](BundleCache::Request&) { server_.CutBodyShort("/b/checked", 1); }},
      {"not a bundle, with its CRC",
       [&](BundleCache::Request& r) {
         // Version and CRC are computed anew for these bytes and match them, so only the parsing
         // of the bundle can refuse them.
         r = Serving("/b/checked", "not a bundle at all");
         r.timeout_seconds = 5;
       }},
      {"an error",
       [&](BundleCache::Request&) { server_.Answer("/b/checked", {.status = 404}, 1); }},
  };
  for (const auto& [what, change] : cases) {
    // A fresh copy, so that the change of one case does not carry over into the next.
    BundleCache::Request changed = request;
    change(changed);
    const BundleCache::Answer answer = Fetch(changed);
    EXPECT_FALSE(answer.bundle) << what;
    EXPECT_FALSE(answer.failure.isEmpty()) << what;
    // A refused download must not leave a file behind, not even a partial one.
    EXPECT_TRUE(Kept().isEmpty()) << what;
    // Puts the good bundle back, since one case replaces what the path serves.
    Serving("/b/checked", good);
  }
}

TEST_F(BundleCacheTest, DropsAKeptFileThatWasDamaged) {
  const QByteArray good = Packed({{"a.svg", "good"}, {"b.svg", "more"}});
  const BundleCache::Request request = Serving("/b/damaged", good);
  const struct {
    const char* what;
    QByteArray kept;
  } cases[] = {
      {"a byte changed", QByteArray(good).replace("good", "gooD")},
      {"cut short", good.left(good.size() / 2)},
      {"emptied", ""},
  };
  for (const auto& [what, kept] : cases) {
    // Each round starts from a good kept file. From the second round on this also shows that a
    // dropped bundle can be fetched again.
    ASSERT_TRUE(Fetch(request).bundle) << what;
    ASSERT_EQ(Kept().size(), 1);
    // The test before ensures that there is exactly one file, so the first is the one to damage.
    QFile file(data_dir_.path() + "/bundles/" + Kept().front());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kept);
    file.close();

    const BundleCache::Answer answer = Fetch(request);
    // The fetch that finds the damage fails, even though the server still has the good bundle. It
    // drops the file, so the next fetch goes to the server.
    EXPECT_FALSE(answer.bundle) << what;
    EXPECT_TRUE(answer.from_cache) << what;
    EXPECT_FALSE(BundleCache::Get().Has(request.url, request.version)) << what;
  }
}

TEST_F(BundleCacheTest, GivesUpAtItsTimeOut) {
  BundleCache::Request request = Serving("/b/late", Packed({{"a.svg", "late"}}));
  request.timeout_seconds = 1;
  // Ten seconds of delay against a limit of one, so the limit has to end the wait.
  server_.AnswerLate("/b/late", std::chrono::seconds(10));
  const BundleCache::Answer answer = Fetch(request);
  EXPECT_FALSE(answer.bundle);
  // A fetch that was given up leaves nothing in the cache.
  EXPECT_TRUE(Kept().isEmpty());
  server_.ClearFaults();
}

}  // namespace
}  // namespace korvel
