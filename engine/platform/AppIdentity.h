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
    // This very build: the version and the running executable's size and
    // time, so caches of what the code makes are remade after a rebuild.
    // Empty when the executable cannot be looked at.
    static std::string BuildStamp();
};

}  // namespace rv
