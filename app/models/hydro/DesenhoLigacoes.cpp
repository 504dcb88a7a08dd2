/*
 * Draws weir and pipe items on the mesh map with the caller's painter. DesenhaItem turns node
 * numbers into pixels through PixelNo, then ties both nodes of each pair to the item's level
 * nodes.
 */
#include "DesenhoLigacoes.h"

#include "PaletaSeries.h"

namespace desenho_ligacoes {

int ProximoIndiceCor(int indice)
{
    return indice > TamanhoPaletaSeries ? 0 : indice;
}

QPoint PixelNo(const TImageMapDesenho& mapa, const TNosDesenho& nos, int32_t no)
{
    // Node 5 is read at index 4. Other numbers give the pixel of mesh point (0, 0), which need not
    // be the image corner.
    if (no < 1 || static_cast<size_t>(no) > nos.size())
        return mapa.RealToWindow(0, 0);
    const TNoDesenho& n = nos[static_cast<size_t>(no - 1)];
    return mapa.RealToWindow(n.x, n.y);
}

namespace {

void Circulo(QPainter& p, const QPoint& c)
{
    p.drawEllipse(QRect(QPoint(c.x() - 4, c.y() - 4), QPoint(c.x() + 4, c.y() + 4)));
}

} // namespace

void DesenhaItem(QPainter& p, const TImageMapDesenho& mapa, const TNosDesenho& nos, const QColor& cor,
                 const ItemLigacao& item, const std::vector<int32_t>& pares)
{
    QPen caneta(cor);
    caneta.setWidth(1);
    p.setPen(caneta);
    p.setBrush(QBrush(cor, Qt::SolidPattern));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QPoint a = PixelNo(mapa, nos, item.noNivelA);
    const QPoint b = PixelNo(mapa, nos, item.noNivelB);
    Circulo(p, a);
    Circulo(p, b);
    // Half-open range: inicio 4 and fim 7 draw entries 4 and 5, and the unpaired 6 is skipped.
    for (int32_t k = item.inicio; k + 1 < item.fim; k += 2) {
        const QPoint n1 = PixelNo(mapa, nos, pares[static_cast<size_t>(k)]);
        const QPoint n2 = PixelNo(mapa, nos, pares[static_cast<size_t>(k + 1)]);
        Circulo(p, n1);
        Circulo(p, n2);
        caneta.setWidth(2);
        p.setPen(caneta);
        p.drawLine(n1, n2);
        p.drawLine(n2, b);
        p.drawLine(n1, a);
    }
}

} // namespace desenho_ligacoes
