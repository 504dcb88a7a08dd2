// What the weir and pipe drawings need of the mesh view's map image: the
// image to paint on and the conversion of mesh coordinates to its pixels.
// The mesh view's map image implements it; tests use a plain QImage.
#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

class TImageMapDesenho {
public:
    virtual ~TImageMapDesenho() = default;
    virtual QImage& Imagem() = 0;
    // Pixel of the mesh point (x, y).
    virtual QPoint RealToWindow(double x, double y) const = 0;
};

// A mesh view's node: its records start with the node's x and y.
struct TNoDesenho {
    double x = 0;
    double y = 0;
};

// The mesh view's nodes, node number n at index n - 1.
using TNosDesenho = std::vector<TNoDesenho>;
