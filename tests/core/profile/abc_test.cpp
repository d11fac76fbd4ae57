#include "core/profile/abc.h"

#include "core/settings/settings.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

constexpr char kPassword[] = "رمز-1";

class AbcTest : public RuntimeTest {
 protected:
  AbcTest() {
    Runtime::State<Settings>().SaltK = "salt-of-twenty-chars";
    Runtime::State<Settings>().VIK = "sixteen-byte-iv!";
  }
};

// The ciphertexts were made with:
//   openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt iter:1000
//               -kdfopt pass:PASSWORD -kdfopt salt:SALT PBKDF2
//   printf TEXT | dd bs=16 conv=sync | openssl enc -aes-128-cbc -nopad -K KEY -iv IV -base64 -A
TEST_F(AbcTest, AgreesWithTheOpensslCommand) {
  const std::pair<QString, QString> vectors[] = {
      {"exactly 16 bytes", "LLjILuG10fVx6BVaf+o89Q=="},
      {"one byte over 16.", "J+Bd+ssEGAaYUvyYMAoaUdADveCKPwEAse0o05J3fdw="},
      {R"({"word":"سنگ"})", "SmhvY0AtGQANj+G9fR+PUFO+ynagEMjg2TW7sSOEqCM="},
      {"", ""},
  };
  for (const auto& [plain, cipher] : vectors) {
    EXPECT_EQ(ABC::En(plain, kPassword), cipher);
    EXPECT_EQ(ABC::De(cipher, kPassword), plain);
  }
}

TEST_F(AbcTest, AWrongPasswordGivesOtherText) {
  EXPECT_NE(ABC::De(ABC::En("text", kPassword).value(), "other").value(), "text");
}

TEST_F(AbcTest, RefusesWhatIsNotBase64OfWholeBlocks) {
  const QString cipher = ABC::En("text", kPassword).value();
  for (const QString& text :
       {cipher.chopped(2), cipher.first(12), '*' + cipher.mid(1), "س" + cipher.mid(1)}) {
    EXPECT_FALSE(ABC::De(text, kPassword)) << text.toStdString();
  }
}

}  // namespace
}  // namespace korvel
