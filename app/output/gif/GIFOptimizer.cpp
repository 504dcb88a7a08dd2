/*
 * Shrinks a GIF image in place and composes the pictures its animation shows. Optimize runs the
 * chosen steps in a fixed order, colour maps last, so that their entries are counted over the
 * frames that remain. OptimizeColorMap instead moves the frames onto one shared global map. Both
 * change pixels by decoding a frame, translating its indices and encoding it again, so map,
 * indices and codes must change together. TComposicaoAnimacao keeps one screen and draws on it
 * frame after frame.
 */
#include "GIFOptimizer.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>

#include <QPainter>

#include <fmt/format.h>

namespace gif {

namespace {

constexpr const char* kOtimizando = "Otimizando a imagem GIF";

bool transparentAt(const TGIFFrame& f, uint8_t p)
{
    const auto* g = f.GraphicControlExtension();
    return g && g->Transparent && p == g->TransparentColorIndex;
}

// Shrinks the frame to the smallest rectangle holding its opaque pixels. A 10 x 8 frame at (5, 5)
// with opaque pixels in columns 2 to 6 and rows 1 to 4 becomes 5 x 4 at (7, 6), drawing at the
// same screen positions.
void crop(const TGIFImage& img, TGIFFrame& f)
{
    const auto* g = f.GraphicControlExtension();
    if (!g || !g->Transparent || f.Empty())
        return;
    const std::vector<uint8_t> all = img.Pixels(f);
    int x0 = f.Width, y0 = f.Height, x1 = -1, y1 = -1;
    for (int y = 0; y < f.Height; ++y)
        for (int x = 0; x < f.Width; ++x)
            if (!transparentAt(f, all[size_t(y) * f.Width + x])) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) // all transparent: one pixel stays
        x0 = y0 = x1 = y1 = 0;
    std::vector<uint8_t> px;
    px.reserve(size_t(x1 - x0 + 1) * size_t(y1 - y0 + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            px.push_back(all[size_t(y) * f.Width + x]);
    f.Left += x0;
    f.Top += y0;
    f.Width = x1 - x0 + 1;
    f.Height = y1 - y0 + 1;
    // SetPixels expects Width x Height pixels, so the new size must be in place before it is
    // called.
    img.SetPixels(f, px);
}

bool samePlace(const TGIFFrame& a, const TGIFFrame& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

// Frames of the same place, their pixels `pa` and `pb`.
bool samePicture(const TGIFImage& img, const TGIFFrame& a, const std::vector<uint8_t>& pa, const TGIFFrame& b,
                 const std::vector<uint8_t>& pb)
{
    // Colours are compared, not indices, because the two frames may have different maps.
    // Transparent pixels match each other whatever colour their entries hold.
    const auto& ma = img.ActiveColorMap(a).cores;
    const auto& mb = img.ActiveColorMap(b).cores;
    for (size_t k = 0; k < pa.size(); ++k) {
        const bool ta = transparentAt(a, pa[k]), tb = transparentAt(b, pb[k]);
        if (ta != tb || (!ta && ma[pa[k]] != mb[pb[k]]))
            return false;
    }
    return true;
}

// Two frames decoded at a time: the one kept before and the one after it.
void merge(TGIFImage& img)
{
    std::vector<uint8_t> before;
    bool decoded = false;
    for (size_t k = 1; k < img.Images.size();) {
        TGIFFrame& prev = *img.Images[k - 1];
        TGIFFrame& next = *img.Images[k];
        std::vector<uint8_t> now;
        bool same = false;
        if (samePlace(prev, next)) {
            if (!decoded)
                before = img.Pixels(prev);
            now = img.Pixels(next);
            same = samePicture(img, prev, before, next, now);
        }
        if (!same) {
            before = std::move(now);
            // Frames of different places were not decoded, which leaves before empty and decoded
            // false, so a later comparison decodes them. A frame without area has no pixels, so
            // its empty vector counts as decoded.
            decoded = !before.empty() || next.Empty();
            ++k;
            img.Progress(TGIFProgressStage::Running, int(k * 100 / img.Images.size()), kOtimizando);
            continue;
        }
        if (auto* g = next.GraphicControlExtension()) {
            if (auto* p = prev.GraphicControlExtension())
                p->Delay += g->Delay;
        }
        // This destroys next, so its delay had to be read first. k stays, so a run of equal frames
        // folds into its first: graphic controls with delays of 10, 10 and 5 end as one of 25.
        img.Images.erase(img.Images.begin() + long(k));
        decoded = true;
        img.Progress(TGIFProgressStage::Running, int(k * 100 / img.Images.size()), kOtimizando);
    }
}

void cleanup(TGIFFrame& f)
{
    // The looping block survives: TGIFAppExtNSLoop derives straight from TGIFExtension, so the
    // cast to TGIFApplicationExtension fails for it.
    std::erase_if(f.Extensions, [](const auto& e) {
        return dynamic_cast<TGIFCommentExtension*>(e.get()) || dynamic_cast<TGIFApplicationExtension*>(e.get());
    });
}

// Remaps the pixels of the frames that use `map` to the new order `to`.
void remap(TGIFImage& img, TGIFColorMap& map, const std::vector<int>& to, std::vector<QRgb> cores)
{
    // Each frame decoded under the old map and coded for the new one.
    for (auto& f : img.Images)
        if (&img.ActiveColorMap(*f) == &map) {
            std::vector<uint8_t> px = img.Pixels(*f);
            for (auto& p : px)
                p = uint8_t(to[p]);
            // The new size is passed because the active map is still the old one, which other
            // frames sharing it need for their own decoding.
            img.SetPixels(*f, px, int(cores.size()));
            if (auto* g = f->GraphicControlExtension(); g && g->Transparent)
                g->TransparentColorIndex = to[size_t(g->TransparentColorIndex) % to.size()];
            f->Rebuild = true;
        }
    map.cores = std::move(cores);
    map.otimizado = true;
}

// Unused entries dropped, equal colours joined, most used first. The
// transparent entries of the frames keep an entry of their own.
void compact(TGIFImage& img, TGIFColorMap& map)
{
    if (map.Count() == 0)
        return;
    std::vector<long> uso(size_t(map.Count()), 0);
    std::vector<bool> transparente(uso.size(), false);
    for (const auto& f : img.Images)
        if (&img.ActiveColorMap(*f) == &map) {
            for (uint8_t p : img.Pixels(*f))
                ++uso[p];
            if (auto* g = f->GraphicControlExtension(); g && g->Transparent && g->TransparentColorIndex < map.Count())
                transparente[size_t(g->TransparentColorIndex)] = true;
        }
    std::vector<int> ordem(uso.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // Stable, so entries used equally often keep their order. With red, blue, red, green used 5,
    // 9, 2 and 0 times, none transparent, the new map is blue, red: old indices 0 and 2 become 1,
    // index 1 becomes 0 and green is dropped.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return uso[size_t(a)] > uso[size_t(b)]; });
    std::vector<int> to(uso.size(), 0);
    std::vector<QRgb> cores;
    std::map<QRgb, int> onde;
    for (int k : ordem) {
        if (uso[size_t(k)] == 0 && !transparente[size_t(k)])
            continue;
        const QRgb c = map.cores[size_t(k)];
        auto it = onde.find(c);
        // A transparent entry neither joins an equal colour nor is recorded in onde. Sharing its
        // index with an opaque entry would turn those opaque pixels transparent.
        if (it != onde.end() && !transparente[size_t(k)]) {
            to[size_t(k)] = it->second;
            continue;
        }
        to[size_t(k)] = int(cores.size());
        if (!transparente[size_t(k)])
            onde[c] = int(cores.size());
        cores.push_back(c);
    }
    // No entry was used, as in a global map when the frames have their own. One is kept because an
    // empty local map would stand for the global one.
    if (cores.empty())
        cores.push_back(map.cores.front());
    remap(img, map, to, std::move(cores));
}

} // namespace

void Optimize(TGIFImage& img, TGIFOptimizeOptions options)
{
    img.Progress(TGIFProgressStage::Starting, 0, kOtimizando);
    // Declared before the steps, so the ending is reported on a return and on an exception alike.
    // An exception leaving a destructor would end the program, hence the catch.
    struct Fim {
        const TGIFImage& img;
        ~Fim()
        {
            try {
                img.Progress(TGIFProgressStage::Ending, 100, kOtimizando);
            } catch (...) {
            }
        }
    } fim{img};
    if (options & ooCleanup)
        for (auto& f : img.Images)
            cleanup(*f);
    // Cropping comes before merging because merging needs equal places: two frames with the same
    // visible pixels but different transparent borders match only once cropped.
    if (options & ooCrop)
        for (size_t k = 0; k < img.Images.size(); ++k) {
            crop(img, *img.Images[k]);
            img.Progress(TGIFProgressStage::Running, int((k + 1) * 100 / img.Images.size()), kOtimizando);
        }
    if (options & ooMerge)
        merge(img);
    if (options & ooColorMap) {
        compact(img, img.GlobalColorMap);
        for (auto& f : img.Images)
            compact(img, f->ColorMap);
    }
}

// Collects the colours the pixels really use, in order of first appearance, with a translation
// table per frame in to. If frame 0 uses red, blue and frame 1 uses blue, green, the shared map
// starts red, blue, green and the tables are {0, 1} and {1, 2}.
bool OptimizeColorMap(TGIFImage& img)
{
    std::vector<QRgb> cores;
    std::map<QRgb, int> onde;
    std::vector<std::vector<int>> to(img.Images.size());
    for (size_t k = 0; k < img.Images.size(); ++k) {
        const TGIFFrame& f = *img.Images[k];
        const auto& map = img.ActiveColorMap(f).cores;
        to[k].assign(map.size(), 0);
        std::vector<bool> usado(map.size(), false);
        for (uint8_t p : img.Pixels(f))
            usado[p] = true;
        for (size_t c = 0; c < map.size(); ++c) {
            if (!usado[c])
                continue;
            auto [it, novo] = onde.emplace(map[c], int(cores.size()));
            if (novo)
                cores.push_back(map[c]);
            to[k][c] = it->second;
        }
    }
    if (cores.size() > 256 || cores.empty()) {
        img.Warning("TGIFColorMap", TGIFSeverity::Warning,
                    fmt::format("As imagens usam juntas {} cores, mais que as 256 de um mapa de cores: o mapa global "
                                "não foi criado.",
                                cores.size()));
        return false;
    }
    // Transparent pixels need an index of their own in the shared map.
    for (size_t k = 0; k < img.Images.size(); ++k) {
        TGIFFrame& f = *img.Images[k];
        auto* g = f.GraphicControlExtension();
        if (g && g->Transparent) {
            if (cores.size() >= 256) {
                img.Warning("TGIFColorMap", TGIFSeverity::Warning,
                            "As imagens usam 256 cores e a transparência pede mais uma: o mapa global não foi criado.");
                return false;
            }
            const int t = int(cores.size());
            cores.push_back(qRgb(0, 0, 0));
            if (size_t(g->TransparentColorIndex) < to[k].size())
                to[k][size_t(g->TransparentColorIndex)] = t;
            g->TransparentColorIndex = t;
        }
    }
    // Each frame decoded under its own map and coded for the shared one.
    for (size_t k = 0; k < img.Images.size(); ++k) {
        TGIFFrame& f = *img.Images[k];
        std::vector<uint8_t> px = img.Pixels(f);
        for (auto& p : px)
            p = uint8_t(to[k][p]);
        img.SetPixels(f, px, int(cores.size()));
        // The local map is dropped only after the frame was decoded under it. The global map
        // changes after the loop, as frames without a local map are still decoded under the old
        // one.
        f.ColorMap = {};
        f.Rebuild = true;
    }
    img.GlobalColorMap.cores = std::move(cores);
    img.GlobalColorMap.otimizado = true;
    return true;
}

QImage FramePicture(const TGIFImage& img, const TGIFFrame& f)
{
    QImage out(std::max(f.Width, 1), std::max(f.Height, 1), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const auto& map = img.ActiveColorMap(f).cores;
    const std::vector<uint8_t> px = img.Pixels(f);
    const auto* g = f.GraphicControlExtension();
    const int transparent = g && g->Transparent ? g->TransparentColorIndex : -1;
    for (int y = 0; y < f.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const uint8_t* from = px.data() + size_t(y) * size_t(f.Width);
        for (int x = 0; x < f.Width; ++x)
            if (from[x] != transparent && from[x] < map.size())
                line[x] = map[from[x]] | 0xff000000u;
    }
    return out;
}

TComposicaoAnimacao::TComposicaoAnimacao(const TGIFImage& img) : img_(img)
{
}

void TComposicaoAnimacao::reinicia()
{
    tela_ = QImage(std::max(img_.Width, 1), std::max(img_.Height, 1), QImage::Format_ARGB32);
    tela_.fill(Qt::transparent);
    antes_ = QImage();
    mostrado_ = -1;
}

// The shown frame's disposal, before the next is drawn.
void TComposicaoAnimacao::descarta()
{
    const TGIFFrame& f = *img_.Images[size_t(mostrado_)];
    const auto* g = f.GraphicControlExtension();
    const int disposal = g ? g->Disposal : 0;
    if (disposal == 2) {
        QPainter p(&tela_);
        // Clear mode writes transparency; painting with a transparent colour in the default mode
        // would leave the old pixels.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(f.Left, f.Top, f.Width, f.Height, Qt::transparent);
    } else if (disposal == 3 && !antes_.isNull()) {
        tela_ = antes_;
    }
    antes_ = QImage();
}

TQuadroAnimado TComposicaoAnimacao::Quadro(int k)
{
    if (k < 0 || k >= Quadros())
        throw std::out_of_range("frame " + std::to_string(k) + " of an animation of " + std::to_string(Quadros()));
    // Drawing can't be undone, so the shown frame or an earlier one is replayed from frame 0.
    // After frame 4, asking for 5 draws one frame; asking for 4 again draws five.
    if (tela_.isNull() || k <= mostrado_)
        reinicia();
    for (int q = mostrado_ + 1; q <= k; ++q) {
        if (mostrado_ >= 0)
            descarta();
        const TGIFFrame& f = *img_.Images[size_t(q)];
        const auto* g = f.GraphicControlExtension();
        // The copy is taken after the previous frame's disposal and before this frame is drawn,
        // which is the state disposal 3 returns to.
        if (g && g->Disposal == 3)
            antes_ = tela_.copy();
        {
            QPainter p(&tela_);
            p.drawImage(f.Left, f.Top, FramePicture(img_, f));
        }
        mostrado_ = q;
    }
    const auto* g = img_.Images[size_t(k)]->GraphicControlExtension();
    // QImage shares its data until written to, so the returned picture keeps its content when a
    // later call paints on tela_.
    return {tela_, g ? g->Delay : 0};
}

} // namespace gif
