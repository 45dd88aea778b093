#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/runtime/Sha256.h"

namespace rv {

// Big pictures made in code, kept on disk between runs so a start does not
// paint them again. An entry is named after the picture and keyed by it and
// the build that made it (a CacheEntry); one that is missing, of another key,
// damaged, too large or no file at all counts as absent, and the picture is
// painted and written again. Painting is deterministic, so a kept picture is
// the same to the last pixel.
class PictureCache {
  public:
    // An empty folder keeps nothing. The application names the folder (its
    // cache's "pictures").
    PictureCache(std::filesystem::path folder, std::string buildKey);

    // Small pictures paint faster than a file is read: only big ones are kept.
    static bool WorthKeeping(const Bitmap& bitmap);

    // Whether anything is kept at all.
    bool Keeps() const { return !m_folder.empty(); }
    std::optional<Bitmap> Load(std::string_view name) const;
    // Best effort: false when the entry could not be written.
    bool Store(std::string_view name, const Bitmap& bitmap) const;
    std::filesystem::path EntryPath(std::string_view name) const;

  private:
    Sha256::Digest KeyOf(std::string_view name) const;

    std::filesystem::path m_folder;
    std::string m_buildKey;
};

}  // namespace rv
