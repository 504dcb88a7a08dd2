// What the animation manager shows of a GIF image: the tree of its blocks,
// the property rows of each object, which parts of the window an object
// uses, the palette grid and the dump of unrecognised blocks.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "GIFImage.h"

namespace gif {

// The parts of the window a tree node uses.
enum TVisibleElement {
    veStatus = 1,
    veProperties = 2,
    veSplitter = 4,
    vePreview = 8,
    vePainter = 16,
    veFrame = 32,
    vePaletteView = 64,
    vePaletteInfo = 128,
    veTextView = 256
};
using TVisibleElements = int;

// A tree node: its caption, icon and object (the image, a frame, a colour
// map or an extension), with its children.
struct TNoGIF {
    QString texto;
    int icone = 0;
    const void* objeto = nullptr;
    enum Tipo { Imagem, Quadro, Paleta, Extensao } tipo = Imagem;
    std::vector<TNoGIF> filhos;
};

TNoGIF MontaArvore(const TGIFImage& img, const QString& nome);

// The elements of an object given the "Propriedade" and "Prévia" ticks.
TVisibleElements ElementosDoNo(const TNoGIF* no, bool propriedades, bool previa);

using TLinhasPropriedade = std::vector<std::pair<QString, QString>>;
TLinhasPropriedade PropriedadesDaImagem(const TGIFImage& img, const QString& nomeArquivo);
TLinhasPropriedade PropriedadesDoQuadro(const TGIFFrame& f);
TLinhasPropriedade PropriedadesDaPaleta(const TGIFColorMap& m);
TLinhasPropriedade PropriedadesDaExtensao(const TGIFExtension& e);

// The hexadecimal dump of the data blocks of an unrecognised application block.
QString DumpBlocos(const TGIFApplicationExtension& e);

// The palette grid of n entries on a paint box of w x h pixels.
struct TLayoutPaleta {
    int linhas = 0, colunas = 0, alturaCelula = 0, larguraCelula = 0, xOffset = 0, yOffset = 0;
    // The entry under a point, or -1.
    int indice(int x, int y, int n) const;
};
TLayoutPaleta LayoutPaleta(int n, int w, int h);

} // namespace gif
