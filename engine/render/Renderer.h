#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/CanvasScaling.h"
#include "engine/render/FrameScene.h"
#include "engine/render/GlFrameTarget.h"
#include "engine/render/GlState.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/MaterialTextures.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SpritePass.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/UiBatch.h"
#include "engine/render/UiPainter.h"
#include "engine/render/WidgetDrawer.h"
#include "engine/render/WorldLabelDrawer.h"
#include "engine/render/WorldPass.h"
#include "engine/runtime/Subsystem.h"

namespace rv {

class GraphicsSurface;
class PictureRegistry;

struct RendererSettings {
    int multisamples = 4;
    int shadowMapSize = 2048;   // 0: no shadows
    bool shadowFilter = true;   // four taps per shadow lookup instead of one
    float renderScale = 1.0f;   // share of the surface's resolution the frame is drawn at
    bool pixelLighting = true;  // lighting at every pixel rather than at the vertices
    int shadowInterval = 1;     // frames one drawing of the shadow map serves
    bool present = true;        // show each frame on the surface (off for benchmarks)
    // A frame that matches the one on screen (same widgets, same world) is not drawn.
    bool skipUnchangedFrames = true;
    CanvasScaling labelCanvas;  // how world-space labels scale with the screen
};

// Draws the World at the render step of every frame: every camera in depth
// order (sky, shadowed meshes, billboards and particles), then the
// screen-space pass (world-space canvases and labels, the screen-space
// canvases of engine/ui, then the UI drawers in the order added), into an
// offscreen frame that is shown on the surface and kept for screenshots.
//
// With a UISystem in the world, the renderer tells it the screen's size at
// every input poll and measures its texts with the real fonts.
class Renderer : public Subsystem {
  public:
    using UiDrawer = std::function<void(World&, UiPainter&)>;

    // Null, with the reason in `error`, when the GL context cannot do what the renderer needs.
    static std::unique_ptr<Renderer> Create(GraphicsSurface& surface, PictureRegistry& pictures,
                                            RendererSettings settings, std::string& error);
    ~Renderer() override;

    void PollInput(World& world) override;
    void Render(World& world) override;
    // A scene's building or the application's pause may take a while: the
    // frame already drawn goes on screen first.
    void SceneUnloading(World&) override { PresentPending(); }
    // A fighting scene's pictures (its hidden screens' too: the scope, the
    // result's backdrop, the reward tiles) are made with its first frame,
    // not at first show.
    void SceneLoaded(World&) override { m_scenePicturesDue = true; }
    void ApplicationPaused(World&, bool) override { PresentPending(); }

    // A graphics quality level's shadows, resolution and multisampling,
    // from the next frame on.
    void SetQuality(const RenderQuality& quality);

    // Widget layers drawn after the world-space labels, in the order added.
    // The id takes the drawer out again.
    int AddUiDrawer(UiDrawer drawer);
    void RemoveUiDrawer(int id);

    // The last frame drawn, opaque, rows from the top; empty before the first.
    Bitmap LastFrame();
    // Writes the last frame as PNG. False, with a reason, when there is none
    // or the file cannot be written.
    bool SaveScreenshot(const std::string& path, std::string& error);

    const RenderStats& LastStats() const { return m_stats; }
    uint64_t FramesRendered() const { return m_frames; }
    // Frames whose picture would have been the one already shown.
    uint64_t FramesSkipped() const { return m_framesSkipped; }
    bool LastFrameSkipped() const { return m_lastFrameSkipped; }
    const FrameScene& LastScene() const { return m_scene; }
    GlyphCache& Glyphs() { return m_glyphs; }
    PictureAtlas& Pictures() { return m_pictureAtlas; }
    const TextureAtlas& Atlas() const { return m_atlas; }

    // Renderer is made by Create only.
    Renderer(GraphicsSurface& surface, PictureRegistry& pictures, RendererSettings settings);

  private:
    bool Init(std::string& error);
    bool EnsureWorldPass();
    glm::ivec2 DrawSize(glm::ivec2 screen) const;
    // A frame of widgets alone, drawn where it is shown.
    void DrawWidgetsAlone(glm::ivec2 screen);
    void ClearToBackdrop(glm::ivec2 size);
    // The smaller world stretched into the screen-sized frame, widgets over it.
    void ComposeStretched(RenderStats& stats);
    // Puts the kept picture together if the last frame left that for later.
    void ComposeIfLater();
    // A drawn frame is sent to the driver at once but shown only when the
    // next one is about to be drawn: the rasteriser fills it while the game
    // works out the next, where a swap at once would wait for the fill.
    void Submitted();
    void PresentPending();
    void MakeScenePictures(World& world);

    GraphicsSurface& m_surface;
    RendererSettings m_settings;
    // Shared pages of 1024 pixels; a full-screen picture gets a page of its own.
    TextureAtlas m_atlas{1024, 2, 24, 2048};
    PictureAtlas m_pictureAtlas;
    PictureRegistry& m_pictures;
    GlyphCache m_glyphs;
    std::unique_ptr<MaterialTextures> m_textures;
    GlState m_gl;  // before everything that draws through it
    WorldPass m_worldPass{m_gl};
    SpritePass m_spritePass{m_gl};
    GlFrameTarget m_target{m_gl};
    GlFrameTarget m_uiTarget{m_gl};            // the screen's size, when the world is drawn smaller
    const GlFrameTarget* m_shown = &m_target;  // the one the last frame finished in
    bool m_composeLater = false;               // m_shown is put together when asked for
    glm::ivec2 m_composeSize{0};
    bool m_composeWidgetsAlone = false;  // the kept picture has no world under its widgets
    FrameScene m_scene;
    UiBatch m_batch;
    WorldLabelDrawer m_labels;
    WidgetDrawer m_widgets;
    bool m_measurerInstalled = false;
    std::vector<std::pair<int, UiDrawer>> m_uiDrawers;
    int m_nextDrawerId = 1;
    RenderStats m_stats;
    uint64_t m_frames = 0;
    bool m_worldPassReady = false;
    bool m_worldPassFailed = false;
    uint64_t m_framesSkipped = 0;
    bool m_lastFrameSkipped = false;
    uint64_t m_lastUiPrint = 0;
    uint64_t m_lastScenePrint = 0;
    bool m_lookChanged = false;  // the quality changed since the last frame drawn
    bool m_shadowsLag = false;   // the last frame drawn used an older shadow map
    bool m_presentPending = false;
    bool m_scenePicturesDue = false;
};

}  // namespace rv
