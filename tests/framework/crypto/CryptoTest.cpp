// Known answers computed with the openssl command line, e.g.
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:P -kdfopt salt:S -kdfopt iter:1000
//   PBKDF2 printf '...' | openssl enc -aes-128-cbc -K KEY -iv IV -nopad | xxd -p
#include <gtest/gtest.h>

#include "framework/crypto/Aes.h"
#include "framework/crypto/Base64.h"
#include "framework/crypto/Encrypt.h"

using Vornex::Aes;
using Vornex::ByteArray;
using Vornex::Encrypt;

namespace {

// Copies the bytes as they are, without a terminator, so text and byte overloads can be given
// equal input.
ByteArray Bytes(std::string_view s) {
    return ByteArray(s.begin(), s.end());
}
std::string Hex(const ByteArray& b) {
    return Encrypt::ToHex(b);
}

// The table file key material of a repository class and its row class.
const std::string kPassword =
    "7809cb2c153fb045971c05ed2def5ad6afdbe62c";                        // SHA-1 "UserItemRepository"
const std::string kSalt = "8a760fdae8f25c8e9de97cc70d9d7a5d688218ac";  // SHA-1 "UserItemEntity"

TEST(Encrypt, DigestTexts) {
    EXPECT_EQ(Encrypt::SHA1Key("UserItemRepository"), kPassword);
    EXPECT_EQ(Encrypt::SHA1Key("UserItemEntity"), kSalt);
    EXPECT_EQ(Encrypt::SHA1Key("日本語"), "c12140a0ffb4e56481b4fe0a7a25040c2eafa9ca");
    EXPECT_EQ(Encrypt::MD5ToString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Encrypt::MD5ToString("日本語"), "00110af8b4393ef3f72c50be5b332bec");
    EXPECT_EQ(Encrypt::MD5ToString(Bytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // These inputs have no listed answer, so just the form is checked: 32 digits for MD5 and 40
    // for SHA-1, lowercase, also for empty text. Leading zeros must be kept, as in the MD5 above
    // that starts with 00.
    for (auto text : {"", "a", "UserBasicInfoRepository"}) {
        auto md5 = Encrypt::MD5ToString(text), sha = Encrypt::SHA1Key(text);
        EXPECT_EQ(md5.size(), 32u);
        EXPECT_EQ(sha.size(), 40u);
        EXPECT_EQ((md5 + sha).find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

TEST(Aes, KeyAndIvComeFromOnePbkdf2Stream) {
    const std::string kStream = "4417203c4ad796839eb02253e65710b08b6978a6c028a799952d723008b19d2e";
    auto derive = Aes::GenerateDeriveBytes(kPassword, kSalt);
    // The order of the two calls matters, since the second goes on where the first stopped. SHA-1
    // yields blocks of 20 bytes: the key takes bytes 0 to 15 of the first, and the IV takes its
    // last 4 and then 12 of the second, so unused bytes must be kept between calls.
    auto key = derive.GetBytes(16);
    auto iv = derive.GetBytes(16);
    EXPECT_EQ(Hex(key) + Hex(iv), kStream);
    // A salt needs at least 8 bytes. Seven are refused here, and the next line shows that Encrypt
    // passes the same refusal on.
    EXPECT_THROW(Aes::GenerateDeriveBytes(kPassword, "1234567"), std::invalid_argument);
    EXPECT_THROW(Aes::Encrypt(Bytes("x"), kPassword, "short"), std::invalid_argument);
}

TEST(Aes, ZeroPaddedCbcKnownAnswers) {
    struct Case {
        std::string plain;
        const char* cipherHex;
    };
    // The lengths pick the padding cases: 16 bytes fill a block and get nothing added, 17 need a
    // second block with 15 zeros, and the 11 of the JSON text get 5. The first two ciphers share
    // their first 16 bytes, because in CBC a block depends on the key, the IV and the plaintext up
    // to it.
    const Case cases[] = {
        {"0123456789abcdef", "e2ba8b31e99b35cb1825e0cc4dfea1c7"},
        {"0123456789abcdefg", "e2ba8b31e99b35cb1825e0cc4dfea1c7ffbdc3a67c0fe80d941ef12e3b40d07f"},
        {R"({"data":[]})", "86d61ef87693d996e6290b49669c57e2"},
    };
    auto key = Aes::DeriveKey(kPassword, kSalt);  // once, as a table keeps it
    for (auto& c : cases) {
        SCOPED_TRACE(c.plain);
        auto cipher = Aes::Encrypt(c.plain, kPassword, kSalt);
        EXPECT_EQ(Hex(cipher), c.cipherHex);
        // A key derived beforehand must give the same bytes as deriving it from password and salt
        // in the call.
        EXPECT_EQ(Hex(Aes::Encrypt(c.plain, key)), c.cipherHex);
        std::string inPlace(cipher.begin(), cipher.end());
        Aes::DecryptInPlace(inPlace, key);
        EXPECT_EQ(inPlace.substr(0, c.plain.size()), c.plain);
        // The string keeps the length of the cipher, so after the 11 characters of the JSON text 5
        // NULs remain, and whoever parses it has to cope with them.
        EXPECT_EQ(inPlace.find_first_not_of('\0', c.plain.size()), std::string::npos);
        auto plain = Aes::Decrypt(cipher, kPassword, kSalt);
        ASSERT_EQ(plain.size(), cipher.size());
        auto padded = Bytes(c.plain);
        padded.resize(cipher.size(), 0);  // the zeros of the padding stay
        EXPECT_EQ(plain, padded);
    }
    EXPECT_EQ(Aes::EncryptToString("Hello, table!", "password", "saltsalt8"),
              "NVg4xiCpoM380Xg2ikdxDt==");
    // The 13 characters come back with 3 NULs. The expected string is built with an explicit
    // length of 16, since a bare literal would end at the first NUL.
    EXPECT_EQ(
        Aes::DecryptToString(std::string_view("NVg4xiCpoM380Xg2ikdxDt=="), "password", "saltsalt8"),
        std::string("Hello, table!\0\0\0", 16));
}

TEST(Aes, EdgeCases) {
    // Empty input stays empty in both directions; PKCS#7 padding would have produced a whole block
    // here.
    EXPECT_TRUE(Aes::Encrypt(ByteArray{}, kPassword, kSalt).empty());
    EXPECT_TRUE(Aes::Decrypt(ByteArray{}, kPassword, kSalt).empty());
    EXPECT_EQ(Aes::Encrypt(ByteArray(16, 7), kPassword, kSalt).size(), 16u);
    EXPECT_EQ(Aes::Encrypt(ByteArray(17, 7), kPassword, kSalt).size(), 32u);
    // Nothing random enters: the IV comes from password and salt, so equal input gives equal
    // output.
    EXPECT_EQ(Aes::Encrypt("same", kPassword, kSalt), Aes::Encrypt("same", kPassword, kSalt));
    // 17 bytes are no whole number of 16-byte blocks, which both ways of decrypting must report
    // instead of dropping the odd byte.
    EXPECT_THROW(Aes::Decrypt(ByteArray(17, 0), kPassword, kSalt), Vornex::CryptographicError);
    std::string torn(17, '\0');
    EXPECT_THROW(Aes::DecryptInPlace(torn, Aes::DeriveKey(kPassword, kSalt)),
                 Vornex::CryptographicError);
    auto cipher = Aes::Encrypt("some secret rows", kPassword, kSalt);
    // A wrong salt raises no error with zero padding; it just gives other bytes, so the content
    // has to be compared.
    EXPECT_NE(Aes::Decrypt(cipher, kPassword, "another salt"), Bytes("some secret rows"));
    EXPECT_THROW(Aes::Decrypt(std::string_view("not base64!"), kPassword, kSalt),
                 std::invalid_argument);
}

TEST(Encrypt, TripleDesAndPbkdf2Sha256KnownAnswers) {
    EXPECT_EQ(Encrypt::TripleDESC("secret", "hello"), "oo+x77ayEsk=");
    EXPECT_EQ(Encrypt::TripleDESC("key", "こんにちは、世界!"),
              "csmwHcm/Kd6f6xC3G7b/IrvExH8Czf2TKZLBy6ZQq3E=");
    // The text comes back without trailing bytes, so the padding is removed here, unlike in Aes.
    EXPECT_EQ(Encrypt::DeTripleDESC("key", "csmwHcm/Kd6f6xC3G7b/IrvExH8Czf2TKZLBy6ZQq3E="),
              "こんにちは、世界!");
    // With this key the failure does surface as an exception, where Aes would return other bytes.
    EXPECT_THROW(Encrypt::DeTripleDESC("wrong", "csmwHcm/Kd6f6xC3G7b/IrvExH8Czf2TKZLBy6ZQq3E="),
                 Vornex::CryptographicError);
    EXPECT_EQ(Encrypt::PBKDF2Sha256("pass", "saltsalt", 1000),
              "OkSqpLPwsCDOkzSljNySRVmP4M7WjKIPvVv6hhGjGEg=");
    EXPECT_EQ(Encrypt::PBKDF2Sha256("pass", "saltsalt", 1),
              "DRFnbfSLmRTPbZJe0mF99ubnITXQ7N8mBJqi1bqb5q8=");
    // An iteration count of zero gives the result of one iteration.
    EXPECT_EQ(Encrypt::PBKDF2Sha256("pass", "saltsalt", 0),
              "DRFnbfSLmRTPbZJe0mF99ubnITXQ7N8mBJqi1bqb5q8=");
}

TEST(Base64, RoundTripAndRejection) {
    // Lengths 0 to 4 cover each remainder of division by three, and so the endings with two, one
    // and no padding signs.
    for (std::string s : {"", "f", "fo", "foo", "foob"}) {
        EXPECT_EQ(Vornex::Base64::Decode(Vornex::Base64::Encode(Bytes(s))), Bytes(s));
    }
    EXPECT_EQ(Vornex::Base64::Encode(Bytes("fo")), "Zm8=");
    // Three characters are no full group of four: the padding sign may not be left out, nor, as
    // the next line shows, stand before the last characters.
    EXPECT_THROW(Vornex::Base64::Decode("Zm8"), std::invalid_argument);
    EXPECT_THROW(Vornex::Base64::Decode("Z=m8"), std::invalid_argument);
}

}  // namespace
