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

// One picture of the animation as shown, with its delay in hundredths.
struct TQuadroAnimado {
    QImage imagem;
    int atraso = 0;
};

// The animation as shown, one picture at a time: each frame composed on the
// logical screen after the disposal of the one before it. It holds the
// screen and, while a frame to be put back to the picture before it is
// shown, one copy of that picture: never a picture per frame, whatever the
// number of frames. The image must outlive it, unchanged while it is used.
class TComposicaoAnimacao {
public:
    explicit TComposicaoAnimacao(const TGIFImage& img);
    int Quadros() const { return static_cast<int>(img_.Images.size()); }
    // The picture of frame k (0 <= k < Quadros()): composed on from the last
    // one when k follows it, from the first frame otherwise.
    TQuadroAnimado Quadro(int k);

private:
    void reinicia();
    void descarta();

    const TGIFImage& img_;
    QImage tela_;
    QImage antes_;      // the screen before the frame shown, when that frame is put back to it
    int mostrado_ = -1; // the frame on the screen, -1 before the first
};

} // namespace gif
