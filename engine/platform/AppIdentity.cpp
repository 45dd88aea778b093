#include "engine/platform/AppIdentity.h"

namespace rv {

std::string AppIdentity::StorePageUrl() const {
    return "https://play.google.com/store/apps/details?id=" + identifier;
}

std::string AppIdentity::WindowTitle() const {
    return productName + " " + version;
}

}  // namespace rv
