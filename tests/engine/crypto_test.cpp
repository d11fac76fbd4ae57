/*
 * Pins MD5 and Base64 of non-ASCII text to known values and checks that AES refuses a key or
 * vector shorter than a block.
 */
#include "engine/data/crypto.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace korvel {
namespace {

TEST(CryptoTest, TextsAreTakenAsUtf8) {
  EXPECT_EQ(Md5Hex("سنگ"), "a386a11d687043c3135b057b69f68774");
  // Six UTF-8 bytes give eight Base64 characters, with no padding.
  EXPECT_EQ(ToBase64("سنگ"), "2LPZhtqv");
}

TEST(CryptoTest, AShortKeyOrVectorIsRefusedRatherThanReadPast) {
  const QByteArray block(kAesBlockSize, 'x');
  EXPECT_TRUE(Aes128Cbc(CipherDirection::kEncrypt, block, block, block));
  EXPECT_FALSE(Aes128Cbc(CipherDirection::kEncrypt, block, "short", block));
  EXPECT_FALSE(Aes128Cbc(CipherDirection::kEncrypt, block, block, "short"));
}

}  // namespace
}  // namespace korvel
