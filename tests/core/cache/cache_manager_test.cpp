/*
 * Checks that a cached record outlives a restart until its expiry and is then dropped from the
 * store, and that text which does not decode loads as nothing.
 */
#include "core/cache/cache_manager.h"

#include "support/runtime_test.h"

namespace korvel {
namespace {

struct Score {
  int points = 0;
  KORVEL_RECORD(Score, points)
};

using ResponseCache = RuntimeTest;

TEST_F(ResponseCache, AnEntryLastsUpToItsExpiry) {
  // 100 and 50 add up to the expiry, 150, which still loads; at 150.5 the load fails and also
  // removes the key.
  CacheManager::UpdateCache("key", Score{7}, 100, 50);
  Restart();
  EXPECT_EQ(CacheManager::LoadCache<Score>("key", 150).value().Data.points, 7);
  EXPECT_FALSE(CacheManager::LoadCache<Score>("key", 150.5));
  EXPECT_FALSE(Store().Has("key"));
}

TEST_F(ResponseCache, AnEntryThatDoesNotDecodeIsAbsent) {
  for (const QString text : {"", "{", "[]", R"({"Data":{"points":"seven"}})"}) {
    Store().Set("key", text);
    EXPECT_FALSE(CacheManager::LoadCache<Score>("key")) << text.toStdString();
    EXPECT_FALSE(CacheManager::LoadCache<Score>("key", 0)) << text.toStdString();
  }
}

}  // namespace
}  // namespace korvel
