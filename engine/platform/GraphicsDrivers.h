#pragma once

namespace rv {

// The GL stack (Mesa's EGL and DRI driver, LLVM) keeps a little memory until
// exit and is unloaded when the window closes; LeakSanitizer then cannot name
// the module of those blocks, so no suppression can match them. In a build
// with AddressSanitizer, this keeps every loaded graphics library loaded to
// the end, named; elsewhere it does nothing. Call once a context exists.
void KeepGraphicsDriversLoaded();

}  // namespace rv
