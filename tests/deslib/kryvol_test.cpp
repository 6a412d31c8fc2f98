#include <algorithm>
#include <array>
#include <memory>
#include <random>

#include <gmock/gmock.h>
#include <openssl/evp.h>

#include "deslib/kryvol_binding.h"

namespace tessmark {
namespace {

using Block = std::array<std::uint8_t, 8>;
using testing::ElementsAreArray;

Block block_of(std::uint64_t value) {
    Block block{};
    for (std::size_t index = 0; index < block.size(); ++index) {
        block[index] = static_cast<std::uint8_t>(value >> (56 - 8 * index));
    }
    return block;
}

/// Triple DES with one key three times is single DES, and needs no legacy provider.
Block openssl_encipher(const Block& key, const Block& plain) {
    std::array<std::uint8_t, 24> keys{};
    for (std::size_t index = 0; index < keys.size(); ++index) {
        keys[index] = key[index % key.size()];
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    Block cipher{};
    int length = 0;
    EVP_EncryptInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, keys.data(), nullptr);
    EVP_EncryptUpdate(context.get(), cipher.data(), &length, plain.data(), plain.size());
    return cipher;
}

class Kryvol : public testing::Test {
protected:
    Block transform(const Block& key, const Block& block, std::int32_t mode) {
        std::ranges::copy(key, context.key);
        std::ranges::copy(block, context.block);
        EXPECT_EQ(library.desKeyGen(&context, &mode), 1);
        EXPECT_EQ(library.desEnc(&context), 1);
        EXPECT_THAT(context.key, ElementsAreArray(key));
        return std::to_array(context.block);
    }

    KryvolBinding library;
    DesBlockContext context{};
};

TEST_F(Kryvol, AgreesWithThePublishedVectors) {
    // Key, plain text and cipher text from FIPS 81 and NBS Special Publication 500-20.
    constexpr std::uint64_t kVectors[][3] = {
        {0x0123456789ABCDEF, 0x4E6F772069732074, 0x3FA40E8A984D4815},
        {0x0123456789ABCDEF, 0x68652074696D6520, 0x6A271787AB8883F9},
        {0x0123456789ABCDEF, 0x666F7220616C6C20, 0x893D51EC4B563B53},
        {0x0101010101010101, 0x8000000000000000, 0x95F8A5E5DD31D900},
        {0x0101010101010101, 0x0000000000000001, 0x166B40B44ABA4BD6},
        {0x8001010101010101, 0x0000000000000000, 0x95A8D72813DAA94D},
        {0x1046913489980131, 0x0000000000000000, 0x88D55E54F54C97B4},
        {0x7CA110454A1A6E57, 0x01A1D6D039776742, 0x690F5B0D9A26939B},
        {0x0131D9619DC1376E, 0x5CD54CA83DEF57DA, 0x7A389D10354BD271},
        {0x07A1133E4A0B2686, 0x0248D43806F67172, 0x868EBB51CAB4599A},
    };
    for (const auto& [key, plain, cipher] : kVectors) {
        EXPECT_EQ(transform(block_of(key), block_of(plain), 0), block_of(cipher));
        for (const std::int32_t mode : {1, 2, -1}) {
            EXPECT_EQ(transform(block_of(key), block_of(cipher), mode), block_of(plain));
        }
    }
}

TEST_F(Kryvol, AgreesWithOpenSslOnRandomKeysAndBlocks) {
    std::mt19937_64 random(46);
    for (int trial = 0; trial < 5000; ++trial) {
        const Block key = block_of(random());
        const Block plain = block_of(random());
        const Block cipher = openssl_encipher(key, plain);
        ASSERT_EQ(transform(key, plain, DES_MODE_ENCRYPT), cipher);
        ASSERT_EQ(transform(key, cipher, DES_MODE_DECRYPT), plain);
    }
}

TEST_F(Kryvol, PacksTheScheduleAndKeepsItWhenTheKeyChanges) {
    const Block key = block_of(0x133457799BBCDFF1);
    const Block once = transform(key, block_of(0x0123456789ABCDEF), DES_MODE_ENCRYPT);
    // The first subkey is 000110 110000 001011 101111 111111 000111 000001 110010.
    EXPECT_EQ(context.subkeys[0], 0x060B3F01U);
    EXPECT_EQ(context.subkeys[1], 0x302F0732U);

    std::ranges::fill(context.key, 0);
    library.desEnc(&context);
    EXPECT_THAT(context.block, ElementsAreArray(openssl_encipher(key, once)));
}

}  // namespace
}  // namespace tessmark
