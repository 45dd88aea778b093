#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/PictureCache.h"
#include "engine/runtime/Subsystem.h"

namespace rv {

// One picture by name. A picture with a border is drawn nine-sliced: the
// corners keep their size and the edges and middle stretch.
struct Picture {
    std::string name;
    Bitmap pixels;
    glm::ivec4 border{0};  // left, top, right, bottom, in pixels
};

// The asset registry for pictures ("spr_..."). Pictures come from PNG files
// under assets/ (named after the file, without ".png") and from generators
// registered at start-up, which run the first time their picture is asked
// for, so headless runs that never draw never pay for them.
class PictureRegistry : public Subsystem {
  public:
    using Generator = std::function<Bitmap()>;

    // A picture made by code on first use. Defining a name again replaces it.
    void Define(std::string name, Generator generator, glm::ivec4 border = glm::ivec4(0));
    void Add(std::string name, Bitmap pixels, glm::ivec4 border = glm::ivec4(0));

    // The picture, generating it when needed; null (and one warning per name)
    // when nothing of that name is known.
    const Picture* Find(std::string_view name);
    bool Has(std::string_view name) const;
    // Every known name beginning with `prefix`, sorted.
    std::vector<std::string> Names(std::string_view prefix = {}) const;
    size_t Count() const { return m_entries.size(); }
    // Changes whenever a picture is replaced, so caches of pixels can tell.
    uint64_t Revision() const { return m_revision; }

    // Pictures to be made before they are first shown, one at a time by
    // MakeNextAhead, in place of any still waiting.
    void MakeAhead(std::vector<std::string> names);
    // Makes the next of them not made yet; false once none is left.
    bool MakeNextAhead();

    // Big pictures made by code are kept in `cache` and read back from it
    // on later runs instead of being painted again.
    void KeepIn(PictureCache cache);
    // Work for another thread, one job a picture: paints each of `names`
    // that the cache would keep, is not painted yet and has no entry in the
    // cache, and stores it there, so that its first Find reads it instead.
    // A job holds copies of what it needs, never the registry.
    std::vector<std::function<void()>> CacheJobs(const std::vector<std::string>& names) const;

    // Reads every *.png in `folder` (not its subfolders). A file that cannot
    // be read is reported in one log line and skipped. Returns how many loaded.
    int LoadFolder(const std::string& folder);
    // Reads one PNG into RGBA; nullopt and a reason in `error` when it cannot.
    static std::optional<Bitmap> LoadPng(const std::string& path, std::string& error);
    // Writes RGBA as PNG; false when the file cannot be written.
    static bool SavePng(const std::string& path, const Bitmap& bitmap);

  private:
    struct Entry {
        Generator generator;
        std::optional<Picture> picture;
        glm::ivec4 border{0};
        bool keepable = false;  // defined once, so a kept copy is its own
    };
    Bitmap MakePixels(const std::string& name, const Entry& e) const;

    std::optional<PictureCache> m_cache;
    std::map<std::string, Entry, std::less<>> m_entries;
    std::set<std::string, std::less<>> m_warned;
    uint64_t m_revision = 0;
    std::vector<std::string> m_ahead;
    size_t m_aheadNext = 0;
};

}  // namespace rv
