/*
 * Edits polylines held in world coordinates on the map image: drawing, picking, dragging,
 * inserting and removing points. fItems holds the points and fFechado, by the same index, whether
 * a contour is closed. fSelected and fNoSel are the current contour and point and may be -1.
 * Picking converts points to window pixels and tests edge by edge, while stored points stay in
 * world units. A drag starts and is followed in MovePonto and ends in FixaPonto.
 */
#include "Contornos.h"

#include "Coordinates.h"
#include "DelphiFormat.h"
#include "FigureDrawing.h"
#include "ImageMap.h"
#include "ShellState.h"
#include "quadtree.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace meshview {

// The box test, widened by 3 pixels, first limits the endless line to the segment. A segment
// spanning under 3 pixels on one axis then compares that coordinate alone; otherwise being near
// the line along either x or y is enough, so steep and flat lines pick alike.
bool PontoSobreSegmento(int x1, int y1, int x2, int y2, int x, int y)
{
    if (x > std::max(x1, x2) + 3 || x < std::min(x1, x2) - 3 || y > std::max(y1, y2) + 3 || y < std::min(y1, y2) - 3)
        return false;
    if (std::abs(x2 - x1) < 3)
        return std::abs(x1 - x) < 3 || std::abs(x2 - x) < 3;
    if (std::abs(y2 - y1) < 3)
        return std::abs(y1 - y) < 3 || std::abs(y2 - y) < 3;
    // Both spans are at least 3 here, so neither division is by zero. For (0,0)-(10,20) and the
    // point (6,10), xs = 0 + (-10)(-10)/20 = 5, 1 pixel away: a hit.
    const double xs = x1 + double(x1 - x2) * (y1 - y) / double(y2 - y1);
    const double ys = y1 + double(y1 - y2) * (x1 - x) / double(x2 - x1);
    return std::abs(x - xs) < 3 || std::abs(y - ys) < 3;
}

namespace {
// The ends in metres (UTM for geographic ends, in the zone of the last).
void emMetros(TPosicao a, TPosicao b, bool geografico, TPosicao& ua, TPosicao& ub, int& zona, bool& norte)
{
    ua = a;
    ub = b;
    if (geografico) {
        LatLongParaUTM(a.x, a.y, zona, norte, ua.x, ua.y);
        LatLongParaUTM(b.x, b.y, zona, norte, ub.x, ub.y);
    }
}

double Comprimento(TPosicao a, TPosicao b, bool geografico)
{
    TPosicao ua, ub;
    int zona = 0;
    bool norte = true;
    emMetros(a, b, geografico, ua, ub, zona, norte);
    return std::hypot(ub.x - ua.x, ub.y - ua.y);
}
} // namespace

// The step is L / (k + 1), which never exceeds espacamento: L = 10 and espacamento = 3 give k =
// Round(2.83) = 3 points, 2.5 apart. An edge no longer than espacamento gets none.
std::vector<TPosicao> PontosIntermediarios(TPosicao a, TPosicao b, double espacamento, bool geografico)
{
    std::vector<TPosicao> out;
    if (!(espacamento > 0))
        return out;
    int zona = 0;
    bool norte = true;
    TPosicao ua, ub;
    emMetros(a, b, geografico, ua, ub, zona, norte);
    const double dx = ub.x - ua.x, dy = ub.y - ua.y;
    const double L = std::hypot(dx, dy);
    const long long k = Round(L / espacamento - 0.5);
    TPosicao prev = ua;
    for (long long i = 0; i < k; ++i) {
        prev = {prev.x + dx / (k + 1), prev.y + dy / (k + 1)};
        // prev stays in metres for the next step; only the copy goes back to geographic
        // coordinates.
        TPosicao p = prev;
        if (geografico)
            UTMParaLatLong(prev.x, prev.y, zona, norte, p.x, p.y);
        out.push_back(p);
    }
    return out;
}

TContornos::TContornos(TImageMap* imgMapa) : fimgMapa(imgMapa)
{
}

void TContornos::pixel(const TPosicao& p, int& x, int& y) const
{
    fimgMapa->RealToWindow(p.x, p.y, x, y);
}

int TContornos::AcrescentaPonto(double x, double y)
{
    if (fItems.empty() || fSelected < 0 || Fechado(fSelected)) {
        fItems.emplace_back();
        fFechado.resize(fItems.size());
        fFechado[fItems.size() - 1] = false;
        // fSelected moves first, so that Desenha repaints the former contour in the unselected
        // colour.
        const int former = fSelected;
        fSelected = NumContornos() - 1;
        if (former >= 0)
            Desenha(former);
    }
    fItems[fSelected].push_back({x, y});
    fNoSel = static_cast<int>(fItems[fSelected].size()) - 1;
    return static_cast<int>(fItems[fSelected].size());
}

// Sets the flag alone: the edge from the last point to the first is implied, and the first point
// is not repeated.
void TContornos::Fecha()
{
    if (fSelected >= 0 && fSelected < NumContornos())
        fFechado[fSelected] = true;
}

bool TContornos::SelecionadoFechado() const
{
    return fSelected < 0 || Fechado(fSelected);
}

int TContornos::edgeAt(int k, int px, int py) const
{
    const TPoligono& c = fItems[k];
    const int n = static_cast<int>(c.size());
    // Runs from the last edge back, so where edges cross the highest index wins. Edge 0 is the
    // closing one and exists only in a closed contour of two or more points.
    for (int e = n - 1; e >= 0; --e) {
        if (e == 0 && (!Fechado(k) || n < 2))
            break;
        int x1, y1, x2, y2;
        pixel(c[e == 0 ? n - 1 : e - 1], x1, y1);
        pixel(c[e], x2, y2);
        if (PontoSobreSegmento(x1, y1, x2, y2, px, py))
            return e;
    }
    return -1;
}

int TContornos::selectedEdgeAt(double x, double y) const
{
    if (fSelected < 0 || fSelected >= NumContornos())
        return -1;
    int px, py;
    pixel({x, y}, px, py);
    return edgeAt(fSelected, px, py);
}

bool TContornos::InserePonto(double x, double y)
{
    const int c = selectedEdgeAt(x, y);
    if (c < 0)
        return false;
    TPoligono& poly = fItems[fSelected];
    fNoSel = static_cast<int>(poly.size());
    // Goes before point c, between the two ends of edge c. For the closing edge, c = 0, that is
    // the front of the list, the same place on the ring.
    poly.insert(poly.begin() + c, TPosicao{x, y});
    return true;
}

bool TContornos::InsereVariosPontos(double x, double y, const TPerguntaEspacamento& pergunta)
{
    const int c = selectedEdgeAt(x, y);
    if (c < 0)
        return false;
    TPoligono& poly = fItems[fSelected];
    const TPosicao a = poly[c == 0 ? poly.size() - 1 : c - 1], b = poly[c];
    const bool geo = MalhaGeografica();
    const double L = Comprimento(a, b, geo);
    double d = L;
    if (!pergunta || !pergunta(L, d) || !(d > 0))
        return false;
    const std::vector<TPosicao> pts = PontosIntermediarios(a, b, d, geo);
    const int former = static_cast<int>(poly.size());
    poly.insert(c == 0 ? poly.end() : poly.begin() + c, pts.begin(), pts.end());
    fNoSel = former;
    return true;
}

bool TContornos::SelecionaContorno(int x, int y)
{
    // Backwards, because desenha paints in ascending order: the contour painted last is picked
    // first. A miss keeps the selection.
    for (int k = NumContornos() - 1; k >= 0; --k)
        if (edgeAt(k, x, y) >= 0) {
            fSelected = k;
            return true;
        }
    return false;
}

// Serves both phases of a drag. The first call looks for a point under the mouse and returns true
// if it takes one; later calls, while fMovendo is set, only move the marker and return false. The
// stored point changes in FixaPonto.
bool TContornos::MovePonto(int xDe, int yDe)
{
    if (fMovendo) {
        MarcaArrasto(*fimgMapa, xDe - fXoff, yDe - fYOff);
        fXant = xDe;
        fYant = yDe;
        return false;
    }
    int k = 0, i = 0;
    if (!PontoSobMouse(
            *fimgMapa, NumContornos(), [this](int c) -> const TPoligono& { return fItems[c]; }, xDe, yDe, k, i))
        return false;
    int px, py;
    pixel(fItems[k][i], px, py);
    fimgMapa->setCursor(Qt::UpArrowCursor);
    // The grab offset keeps the point from jumping to the cursor: a point at (100, 100) taken at
    // (102, 99) gives (2, -1), and a release at (150, 120) puts it at (148, 121).
    fXoff = xDe - px;
    fYOff = yDe - py;
    fXant = xDe;
    fYant = yDe;
    fSelected = k;
    fNoSel = i;
    fMovendo = true;
    return true;
}

void TContornos::FixaPonto(int x, int y)
{
    fMovendo = false;
    fimgMapa->ClearOverlay();
    if (fSelected < 0 || fSelected >= NumContornos() || fNoSel < 0 ||
        fNoSel >= static_cast<int>(fItems[fSelected].size()))
        return;
    double rx, ry;
    fimgMapa->WindowToReal(x - fXoff, y - fYOff, rx, ry);
    fItems[fSelected][fNoSel] = {rx, ry};
    // In an open contour the selection returns to the last point, where AcrescentaPonto goes on.
    if (!Fechado(fSelected))
        fNoSel = static_cast<int>(fItems[fSelected].size()) - 1;
}

void TContornos::PosicaoAtual(int& x, int& y) const
{
    if (fSelected < 0 || fSelected >= NumContornos() || fNoSel < 0 ||
        fNoSel >= static_cast<int>(fItems[fSelected].size())) {
        y = -50;
        return;
    }
    pixel(fItems[fSelected][fNoSel], x, y);
}

void TContornos::MostraPontos(int posFimDistX, int posFimDistY)
{
    const bool any = fSelected >= 0 && fSelected < NumContornos() && !fItems[fSelected].empty();
    LinhaElastica(*fimgMapa, any ? &fItems[fSelected].back() : nullptr, posFimDistX, posFimDistY);
}

void TContornos::Desenha(int indice)
{
    if (indice < 0 || indice >= NumContornos())
        return;
    DesenhaFigura(*fimgMapa, fItems[indice], indice == fSelected ? QColor(Qt::green) : QColor(128, 0, 128),
                  Fechado(indice) ? 2 : 4, Fechado(indice));
}

void TContornos::desenha()
{
    for (int k = 0; k < NumContornos(); ++k)
        Desenha(k);
}

// Erases the contour and its flag together so the indices stay matched. fSelected is not adjusted:
// the caller must do it.
void TContornos::removeContorno(int k)
{
    fItems.erase(fItems.begin() + k);
    if (k < static_cast<int>(fFechado.size()))
        fFechado.erase(fFechado.begin() + k);
}

void TContornos::RemovePontoSelecionado()
{
    if (fSelected < 0 || fSelected >= NumContornos())
        return;
    TPoligono& c = fItems[fSelected];
    const int former = static_cast<int>(c.size());
    if (fNoSel >= 0 && fNoSel < former)
        c.erase(c.begin() + fNoSel);
    // A contour of one or two points goes as a whole. From 3 points with the last selected, 2
    // remain and fNoSel becomes min(2, 1) = 1.
    if (former > 2) {
        fNoSel = std::min(fNoSel, former - 2);
    } else {
        removeContorno(fSelected);
        fNoSel = 0;
    }
    fSelected = std::min(fSelected, NumContornos() - 1);
}

// Unlike RemovePontoSelecionado, drops the contour only when no point is left; at two points it is
// reopened, as two points enclose nothing. The first point within 2 pixels on both axes is taken.
bool TContornos::RemovePonto(int x, int y)
{
    if (fSelected < 0 || fSelected >= NumContornos())
        return false;
    TPoligono& c = fItems[fSelected];
    const int former = static_cast<int>(c.size());
    for (int i = 0; i < former; ++i) {
        int px, py;
        pixel(c[i], px, py);
        if (std::abs(px - x) <= 2 && std::abs(py - y) <= 2) {
            c.erase(c.begin() + i);
            const int k = fSelected;
            if (c.empty())
                removeContorno(k);
            else if (c.size() == 2)
                fFechado[k] = false;
            // After a removed contour the next one has moved into its index and becomes selected,
            // or else the last one; with none left this yields -1.
            fSelected = std::min(fSelected, NumContornos() - 1);
            fNoSel = std::min(fNoSel, former - 2);
            return true;
        }
    }
    return false;
}

void TContornos::RemoveContornoSelecionado()
{
    if (fSelected < 0 || fSelected >= NumContornos())
        return;
    removeContorno(fSelected);
    fSelected = NumContornos() - 1;
}

void TContornos::apaga()
{
    fItems.clear();
    fFechado.clear();
    fSelected = -1;
}

// A tenth of the side of the square with the area of the bounding box: a box of 400 by 100 gives
// 0.1 * sqrt(40000) = 20. Without points the result is 0.
double TContornos::LadoMedio() const
{
    double xmin = 1e308, xmax = -1e308, ymin = 1e308, ymax = -1e308;
    bool any = false;
    for (const TPoligono& c : fItems)
        for (const TPosicao& p : c) {
            any = true;
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
    return any ? 0.1 * std::sqrt((xmax - xmin) * (ymax - ymin)) : 0.0;
}

bool TContornos::ExisteContornoAberto() const
{
    for (int k = 0; k < NumContornos(); ++k)
        if (!Fechado(k))
            return true;
    return false;
}

bool TContornos::InterceptaMalha(const TQuadTree& quadtree) const
{
    for (const TPoligono& c : fItems)
        for (const TPosicao& p : c)
            if (quadtree.QualElementoContemPonto(p.x, p.y) > 0)
                return true;
    return false;
}

void TContornos::coordPrimeiroPontoContornoSelecionado(double& x, double& y) const
{
    if (fSelected >= 0 && fSelected < NumContornos() && !fItems[fSelected].empty()) {
        x = fItems[fSelected][0].x;
        y = fItems[fSelected][0].y;
    }
}

// fEst and fItems grow together, so a structure and its outline share one index.
void TEstruturas::InsereEstrutura(const TEstruturaFlutuante& estrutura)
{
    fEst.push_back(estrutura);
    TPoligono poly;
    for (const TVertEstrut& v : estrutura.Poligono)
        poly.push_back({v.x, v.y});
    fItems.push_back(std::move(poly));
    fFechado.resize(fItems.size());
    fFechado[fItems.size() - 1] = estrutura.Poligono.size() > 3;
    if (estrutura.editou)
        fSelected = NumContornos() - 1;
}

void TEstruturas::Limpa()
{
    fEst.clear();
    apaga();
}

} // namespace meshview
