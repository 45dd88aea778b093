#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/GraphicsSurface.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameFingerprint.h"
#include "engine/render/Layers.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace rv {

namespace {
// What shows where neither the world nor a widget covers the screen.
constexpr glm::vec3 kBackdrop{0.05f, 0.06f, 0.08f};
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(GraphicsSurface& surface, PictureRegistry& pictures,
                                           RendererSettings settings, std::string& error) {
    auto renderer = std::make_unique<Renderer>(surface, pictures, std::move(settings));
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

Renderer::Renderer(GraphicsSurface& surface, PictureRegistry& pictures, RendererSettings settings)
    : m_surface(surface),
      m_settings(std::move(settings)),
      m_pictureAtlas(pictures, m_atlas),
      m_pictures(pictures),
      m_glyphs(m_atlas) {}

Renderer::~Renderer() = default;

bool Renderer::Init(std::string& error) {
    // The world's programs are built when a camera first needs them: a
    // menu's first frame does not wait for them.
    if (!m_spritePass.Init(error)) return false;
    if (!m_glyphs.ok()) Log::Warning("text will not be drawn: " + m_glyphs.error());
    m_pictureAtlas.White();
    // Only asks whether the driver gives an offscreen framebuffer at all: a
    // menu draws straight onto the screen, and a world's frame makes its own.
    if (!m_target.Prepare(glm::ivec2(1), 0, false)) {
        error = "the driver refuses an offscreen framebuffer";
        return false;
    }
    return true;
}

void Renderer::MakeScenePictures(World& world) {
    bool fighting = false;
    world.ForEachComponent<Camera>([&](Camera& c) { fighting = fighting || c.Draws(layers::kFirstPerson); });
    std::vector<std::string> names;
    if (fighting)
        world.ForEachComponent<Image>(
            [&](Image& image) {
                if (!image.sprite.empty()) names.push_back(image.sprite);
            },
            true);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // Made with the scene's first frame, which its set-up makes long anyway
    // (and a round reload finds them made already).
    m_pictures.MakeAhead(std::move(names));
    while (m_pictures.MakeNextAhead()) {
    }
}

void Renderer::PollInput(World& world) {
    UISystem* ui = world.GetSubsystem<UISystem>();
    if (!ui) return;
    const glm::ivec2 size = m_surface.DrawableSize();
    if (size.x > 0 && size.y > 0)
        ui->SetScreen(glm::vec2(size), m_surface.DisplayDpi(), m_surface.IsHandheld());
    if (!m_measurerInstalled && m_glyphs.ok()) {
        // Layout asks in canvas units; at a pixel size equal to the font size the two agree.
        ui->SetTextMeasurer([this](const Text& text) {
            TextStyle style;
            style.pixelSize = std::max(GlyphCache::kMinPixelSize, text.fontSize);
            style.bold = text.bold;
            style.wrap = false;
            style.lineSpacing = text.lineSpacing;
            return LayoutText(m_glyphs, text.text, style, {0.0f, 0.0f}).size;
        });
        m_measurerInstalled = true;
    }
}

void Renderer::Render(World& world) {
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    const auto start = Clock::now();
    m_lastFrameSkipped = false;
    // Widgets are laid out in the surface's pixels; the frame may be drawn
    // smaller (the quality's render scale) and stretched when shown.
    // After the first frame's set-up, which may fill screens (the reward tiles) from its data.
    if (m_scenePicturesDue) {
        m_scenePicturesDue = false;
        MakeScenePictures(world);
    }
    const glm::ivec2 screen = m_surface.DrawableSize();
    if (screen.x <= 0 || screen.y <= 0) return;  // minimised: nothing to draw into
    const glm::ivec2 size = DrawSize(screen);
    m_stats = RenderStats{};

    m_scene.Collect(world);
    if (!m_scene.cameras.empty() && !EnsureWorldPass()) m_scene.cameras.clear();
    // Widgets alone are drawn from pictures with soft edges of their own and
    // without depth; only a world seen through a camera needs the samples and
    // the depth buffer, and a menu is spared them.
    const bool world3d = !m_scene.cameras.empty();
    if (world3d && !m_target.Prepare(size, m_settings.multisamples, true)) return;
    const auto collected = Clock::now();
    // Pictures are placed in the atlas before any drawing, so one upload serves the frame.
    for (const BillboardItem& b : m_scene.billboards) m_pictureAtlas.Get(b.billboard->picture);
    for (const BillboardSetItem& s : m_scene.billboardSets) m_pictureAtlas.Get(s.set->picture);
    for (const ParticleItem& p : m_scene.particles) m_pictureAtlas.Get(*p.picture);

    // The widgets are built first: a frame of widgets alone that would come
    // out as the one on screen is not drawn again.
    m_batch.Clear();
    UiPainter painter(m_batch, m_pictureAtlas, m_glyphs, screen);
    UISystem* ui = world.GetSubsystem<UISystem>();
    m_widgets.ResetCount();
    if (ui) {
        ui->Resolve();
        m_widgets.DrawWorldCanvases(*ui, m_scene, painter);
    }
    m_labels.Draw(m_scene, painter, m_settings.labelCanvas.ScaleFactor(glm::vec2(screen)));
    if (ui) m_widgets.DrawScreenCanvases(*ui, painter);
    for (size_t i = 0; i < m_uiDrawers.size(); ++i) {
        const UiDrawer drawer = m_uiDrawers[i].second;  // a drawer may remove itself
        if (drawer) drawer(world, painter);
    }
    const auto built = Clock::now();
    const bool atlasChanged = m_spritePass.SyncAtlas(m_atlas);
    const uint64_t uiPrint = FingerprintUi(m_batch, size);  // the size covers a changed render scale too
    // A picture replaced under a surface's texture changes the world's look too.
    const uint64_t scenePrint = FingerprintScene(m_scene) ^ m_pictures.Revision();
    // A frame whose widgets and world are the ones already drawn would come
    // out the same: the kept picture stays on screen.
    // A shadow map that serves several frames may still show what moved
    // before it was drawn: frames are drawn until it has caught up.
    const bool same = m_settings.skipUnchangedFrames && m_frames > 0 && !m_lookChanged && !atlasChanged &&
                      !m_shadowsLag && uiPrint == m_lastUiPrint && scenePrint == m_lastScenePrint;
    m_stats.uiBuildMilliseconds = ms(collected, built);
    m_stats.collectMilliseconds = ms(start, collected);
    PresentPending();
    if (same) {
        m_lastFrameSkipped = true;
        ++m_framesSkipped;
        // The window system lost what was shown: the kept picture goes back.
        if (m_surface.TakeDamage() && m_settings.present) {
            m_gl.Forget();
            ComposeIfLater();
            m_shown->Show(screen);
            m_surface.Present();
        }
        return;
    }
    m_lastUiPrint = uiPrint;
    m_lastScenePrint = scenePrint;
    m_lookChanged = false;
    m_surface.TakeDamage();  // this frame covers it

    const auto drawStart = Clock::now();
    // Between frames the window system, a screenshot or an upload may have
    // bound what they needed.
    m_gl.Forget();
    m_gl.TakeCounts();
    if (!world3d) {
        DrawWidgetsAlone(screen);
        ++m_frames;
        m_stats.submitMilliseconds = ms(drawStart, Clock::now());
        Submitted();
        m_stats.gl = m_gl.TakeCounts();
        return;
    }
    if (!m_scene.MainCamera()) {
        m_target.BindForDrawing();
        m_gl.Viewport({0, 0, size.x, size.y});
        m_gl.Enable(GL_SCISSOR_TEST, false);
        m_gl.DepthMask(true);
        m_gl.ClearColour(glm::vec4(kBackdrop, 1.0f));
        m_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    m_shadowsLag = false;
    if (const CameraItem* main = m_scene.MainCamera()) {
        m_worldPass.DrawShadows(m_scene, *main, m_stats);
        m_shadowsLag = m_worldPass.ShadowMapLags();
        m_target.BindForDrawing();
    } else if (m_worldPassReady) {
        m_worldPass.NoShadows();
    }
    const auto drawCameras = [&](bool overWidgets, glm::ivec2 target) {
        for (const CameraItem& camera : m_scene.cameras) {
            if (camera.camera->overWidgets != overWidgets) continue;
            const glm::ivec4 vp = camera.camera->PixelRect(target);
            m_worldPass.DrawCamera(m_scene, camera, vp, target, *m_textures, m_stats);
            m_spritePass.DrawBillboards(m_scene, camera, vp, m_pictureAtlas, m_stats);
        }
    };
    drawCameras(false, size);
    // A world drawn smaller is stretched to the screen's size before the
    // widgets go on, so that text and icons stay sharp.
    const bool stretched = size != screen;
    m_composeWidgetsAlone = false;
    const bool stageOverWidgets = std::any_of(m_scene.cameras.begin(), m_scene.cameras.end(),
                                              [](const CameraItem& c) { return c.camera->overWidgets; });
    m_composeLater = false;
    if (!stretched) {
        m_spritePass.DrawUi(m_batch, screen, size, m_stats);
        // A model on a menu stage is drawn over the widgets of its screen.
        drawCameras(true, size);
        m_shown = &m_target;
        m_target.Finish(m_settings.present, screen);
    } else if (m_settings.present && !stageOverWidgets) {
        // Straight onto the screen: the kept picture is put together only
        // when someone asks for it (see LastFrame).
        m_target.Finish(true, screen);
        m_spritePass.DrawUi(m_batch, screen, screen, m_stats);
        m_composeLater = true;
        m_composeSize = screen;
        m_shown = &m_uiTarget;
    } else if (m_uiTarget.Prepare(screen, 0)) {
        ComposeStretched(m_stats);
        drawCameras(true, screen);
        m_shown = &m_uiTarget;
        m_uiTarget.Finish(m_settings.present, screen);
    }
    ++m_frames;
    const auto finished = Clock::now();
    m_stats.submitMilliseconds = ms(drawStart, finished);
    Submitted();
    m_stats.gl = m_gl.TakeCounts();
}

void Renderer::Submitted() {
    if (!m_settings.present) return;
    // The first frame of a window is shown at once: nothing was on screen before it.
    if (m_frames == 1) {
        m_surface.Present();
        return;
    }
    glFlush();
    m_gl.Count();
    m_presentPending = true;
}

void Renderer::PresentPending() {
    if (!m_presentPending) return;
    m_presentPending = false;
    m_surface.Present();
}

void Renderer::SetQuality(const RenderQuality& quality) {
    m_settings.shadowMapSize = quality.shadowMapSize;
    m_settings.shadowFilter = quality.shadowFilter;
    m_settings.renderScale = quality.renderScale;
    m_settings.multisamples = quality.multisamples;
    m_settings.pixelLighting = quality.pixelLighting;
    m_settings.shadowInterval = quality.shadowInterval;
    m_lookChanged = true;
    if (m_worldPassReady) {
        m_worldPass.SetShadows(quality.shadowMapSize, quality.shadowFilter);
        m_worldPass.SetPixelLighting(quality.pixelLighting);
        m_worldPass.SetShadowInterval(quality.shadowInterval);
    }
}

glm::ivec2 Renderer::DrawSize(glm::ivec2 screen) const {
    const float scale = std::clamp(m_settings.renderScale, 0.25f, 1.0f);
    if (scale >= 1.0f) return screen;
    return glm::max(glm::ivec2(glm::vec2(screen) * scale + 0.5f), glm::ivec2(1));
}

bool Renderer::EnsureWorldPass() {
    if (m_worldPassReady) return true;
    if (m_worldPassFailed) return false;
    // Made with the world's programs: a surface texture's mip-maps cost the
    // driver a program of its own, which a menu's first frame need not wait for.
    m_textures = std::make_unique<MaterialTextures>(m_pictures);
    std::string error;
    if (!m_worldPass.Init(m_settings.shadowMapSize, m_settings.shadowFilter, error)) {
        Log::Error("[Render] the world cannot be drawn: " + error);
        m_worldPassFailed = true;
        return false;
    }
    m_worldPass.SetPixelLighting(m_settings.pixelLighting);
    m_worldPass.SetShadowInterval(m_settings.shadowInterval);
    m_worldPassReady = true;
    return true;
}

int Renderer::AddUiDrawer(UiDrawer drawer) {
    const int id = m_nextDrawerId++;
    m_uiDrawers.emplace_back(id, std::move(drawer));
    return id;
}

void Renderer::RemoveUiDrawer(int id) {
    std::erase_if(m_uiDrawers, [id](const auto& d) { return d.first == id; });
}

void Renderer::DrawWidgetsAlone(glm::ivec2 screen) {
    m_composeLater = false;
    m_shown = &m_uiTarget;
    if (m_settings.present) {
        // Straight onto the screen: nothing to stretch or resolve. The kept
        // picture is put together only when someone asks for it.
        m_gl.BindFramebuffer(0);
        ClearToBackdrop(screen);
        m_spritePass.DrawUi(m_batch, screen, screen, m_stats);
        m_composeLater = true;
        m_composeWidgetsAlone = true;
        m_composeSize = screen;
    } else if (m_uiTarget.Prepare(screen, 0, false)) {
        m_uiTarget.BindForDrawing();
        ClearToBackdrop(screen);
        m_spritePass.DrawUi(m_batch, screen, screen, m_stats);
    }
}

void Renderer::ClearToBackdrop(glm::ivec2 size) {
    m_gl.Viewport({0, 0, size.x, size.y});
    m_gl.Enable(GL_SCISSOR_TEST, false);
    m_gl.ClearColour(glm::vec4(kBackdrop, 1.0f));
    m_gl.Clear(GL_COLOR_BUFFER_BIT);
}

void Renderer::ComposeStretched(RenderStats& stats) {
    if (m_composeWidgetsAlone) {
        m_uiTarget.BindForDrawing();
        ClearToBackdrop(m_uiTarget.Size());
    } else {
        m_target.CopyTo(m_uiTarget);
        m_uiTarget.BindForDrawing();
    }
    m_spritePass.DrawUi(m_batch, m_uiTarget.Size(), m_uiTarget.Size(), stats);
}

void Renderer::ComposeIfLater() {
    if (m_composeLater && m_uiTarget.Prepare(m_composeSize, 0, !m_composeWidgetsAlone)) {
        m_gl.Forget();        // outside a frame: whatever was bound since is unknown
        RenderStats counted;  // the frame's own were counted when it was shown
        ComposeStretched(counted);
        m_composeLater = false;
    }
}

Bitmap Renderer::LastFrame() {
    if (m_frames == 0) return {};
    m_gl.Forget();
    ComposeIfLater();
    Bitmap frame = m_shown->Read();
    // A frame on screen is opaque whatever opacity the blending left behind.
    for (size_t i = 3; i < frame.ByteSize(); i += 4) frame.Data()[i] = 255;
    return frame;
}

bool Renderer::SaveScreenshot(const std::string& path, std::string& error) {
    const Bitmap frame = LastFrame();
    if (frame.Empty()) {
        error = "no frame was drawn";
        return false;
    }
    if (!PictureRegistry::SavePng(path, frame)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace rv
