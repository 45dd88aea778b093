#pragma once
#include <string>

namespace rv {

// Who the application is to the operating system and the app stores. The
// identifier is the Android package name; the store page is built from it.
struct AppIdentity {
    std::string productName = "Ravelin";
    std::string identifier = "com.ravelin.game";
    std::string version = RAVELIN_VERSION;

    // The application's page in the platform's app store.
    std::string StorePageUrl() const;
    // Window title: the product name and its version.
    std::string WindowTitle() const;
};

}  // namespace rv
