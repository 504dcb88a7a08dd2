// Optimisation of a GIF image and the pictures of its animation.
#pragma once

#include <vector>

#include <QImage>

#include "GIFImage.h"

namespace gif {

// The optimizer's options.
enum TGIFOptimizeOption {
    ooCrop = 1,    // frames cropped to their non-transparent pixels
    ooMerge = 2,   // a frame equal to the one before it is dropped, its delay added there
    ooCleanup = 4, // comments and unrecognised application blocks removed
    ooColorMap = 8 // colour maps reduced to the colours used, most used first
};
using TGIFOptimizeOptions = int;

void Optimize(TGIFImage& img, TGIFOptimizeOptions options);

// One global colour map for every frame when the frames use at most 256
// colours together (local maps then dropped); false when they use more.
bool OptimizeColorMap(TGIFImage& img);

// The frame's own picture (its pixels in its active colour map; transparent
// pixels transparent).
QImage FramePicture(const TGIFImage& img, const TGIFFrame& f);

// The animation as shown: each frame composed on the logical screen after
// the disposal of the one before it, with its delay in hundredths.
struct TQuadroAnimado {
    QImage imagem;
    int atraso = 0;
};
std::vector<TQuadroAnimado> ComposeAnimation(const TGIFImage& img);

} // namespace gif
