/*
 * Checks SHA-256 against published digests, then checks the ways of feeding it: in pieces of
 * various sizes, again after Finish, and as separate fields. The one-call form Of serves as the
 * reference for the piecewise form.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Sha256.h"

namespace rv {
namespace {

// The examples of FIPS 180-4 and NIST's test vectors: empty, one block,
// a message that just spills its padding into a second block, two blocks,
// and a million bytes.
TEST(Sha256, MatchesTheStandardsVectors) {
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmno"
         "pqrstn"
         "opqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sha256::Hex(Sha256::Of(c.message)), c.digest)
            << "a message of " << c.message.size() << " bytes";
}

TEST(Sha256, PiecesGiveTheDigestOfTheWhole) {
    std::string message;
    // The cast keeps the low byte, so values wrap past 255; as 7 is odd, the pattern repeats only
    // after 256 bytes.
    for (int i = 0; i < 300; ++i) message += static_cast<char>(i * 7 + 3);
    const Sha256::Digest whole = Sha256::Of(message);
    // The sizes lie around the 64-byte block and the 55 bytes that still leave room for padding in
    // one block. The last piece may be shorter: 129 gives 129, 129 and 42.
    for (size_t piece : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 129u}) {
        Sha256 hash;
        for (size_t at = 0; at < message.size(); at += piece) hash.Add(message.substr(at, piece));
        EXPECT_EQ(hash.Finish(), whole) << "fed " << piece << " bytes at a time";
    }
    Sha256 reused;
    reused.Add("something else first");
    reused.Finish();
    reused.Add(message);
    EXPECT_EQ(reused.Finish(), whole) << "Finish starts the hash again";
}

// Both sides join to "abc", so the digests differ only if AddField also marks where a field ends.
TEST(Sha256, FieldsCannotBeReadAsOtherFields) {
    Sha256 a, b;
    a.AddField("ab");
    a.AddField("c");
    b.AddField("a");
    b.AddField("bc");
    EXPECT_NE(a.Finish(), b.Finish());
}

}  // namespace
}  // namespace rv
