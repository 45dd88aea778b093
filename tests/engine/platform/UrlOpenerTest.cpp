/*
 * Checks which addresses the opener accepts and that the product's own store page is among them.
 * The table pairs each address with the answer expected from Open; a refusal returns false and is
 * logged, and the scheme is matched without regard to case.
 */
#include <gtest/gtest.h>

#include "engine/platform/AppIdentity.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Log.h"

namespace rv {
namespace {

TEST(UrlOpener, OpensOnlyWebAndStoreAddresses) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.ravelin.game", true},
        {"http://example.com/privacy", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"market://details?id=com.ravelin.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"https://example.com/a b", false},  // a space could smuggle an argument
        {"https://example.com/\n--x", false},
        {"", false},
    };
    UrlOpener opener;
    LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(opener.Open(c.url), c.allowed) << c.url;
    // Of the eleven cases four are allowed and seven refused, and each refusal writes its own log
    // line, the empty address included.
    EXPECT_EQ(opener.Opened().size(), 4u);
    EXPECT_EQ(log.Count("not opening"), 7);
}

TEST(AppIdentity, NamesTheProductAndItsStorePage) {
    const AppIdentity id;
    EXPECT_EQ(id.productName, "Ravelin");
    EXPECT_EQ(id.StorePageUrl(), "https://play.google.com/store/apps/details?id=" + id.identifier);
    EXPECT_TRUE(UrlOpener::IsAllowed(id.StorePageUrl()));
    EXPECT_NE(id.WindowTitle().find("Ravelin"), std::string::npos);
}

}  // namespace
}  // namespace rv
