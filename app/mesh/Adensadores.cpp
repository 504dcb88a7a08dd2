/*
 * Keeps a list of polylines over the map, each with four size values mirrored in a table model
 * whose rows follow the list by index. Two indices hold the selection, fConSel for the line and
 * fNoSel for the point, and the editing methods share them. NovoAdensador prepares a line and
 * AcrescentaPonto adds its points; a line gets its row when its first point arrives or when it is
 * selected, so the list may be longer than the table. Points are stored in real coordinates, while
 * hits are tested in window pixels.
 */
#include "Adensadores.h"

#include "FigureDrawing.h"
#include "ImageMap.h"
#include "MessageDlg.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace meshview {

TAdensadores::TAdensadores(TImageMap* imgMapa) : fimgMapa(imgMapa), fview(0, 4)
{
    // One empty line is ready from the start, without a table row until it is used.
    fItems.emplace_back();
    QObject::connect(&fview, &QStandardItemModel::itemChanged, [this](QStandardItem* item) {
        // While writeRow fills the cells, the change signals are its own and must not be copied
        // back into the line.
        if (writing_ || item->row() >= static_cast<int>(fItems.size()))
            return;
        TAdensador& a = fItems[item->row()];
        // The order of these fields has to match the columns written by writeRow. Text that is not
        // a number is stored as 0.
        double* field[4] = {&a.DistMin, &a.DistMax, &a.LadoMedioMin, &a.LadoMedioMax};
        *field[item->column()] = item->data(Qt::EditRole).toDouble();
    });
}

void TAdensadores::pixel(const TPosicao& p, int& x, int& y) const
{
    fimgMapa->RealToWindow(p.x, p.y, x, y);
}

void TAdensadores::writeRow(int row)
{
    if (row < 0 || row >= fview.rowCount() || row >= static_cast<int>(fItems.size()))
        return;
    writing_ = true;
    const TAdensador& a = fItems[row];
    const double v[4] = {a.DistMin, a.DistMax, a.LadoMedioMin, a.LadoMedioMax};
    for (int c = 0; c < 4; ++c) {
        // Rows added through setRowCount have no items yet, so each cell's item is made the first
        // time it is written.
        if (!fview.item(row, c))
            fview.setItem(row, c, new QStandardItem());
        fview.item(row, c)->setData(v[c], Qt::EditRole);
    }
    writing_ = false;
}

void TAdensadores::setRows(int n)
{
    const int old = fview.rowCount();
    fview.setRowCount(n);
    // Only added rows are filled: growing from 2 to 4 writes rows 2 and 3, and shrinking writes
    // none.
    for (int r = old; r < n; ++r)
        writeRow(r);
}

void TAdensadores::focus(int row)
{
    // A line that has no row yet leaves the table without a focused row.
    focusedRow_ = row < fview.rowCount() ? row : -1;
}

int TAdensadores::GetConSel() const
{
    // Stricter than fConSel itself: a selected line without points counts as no selection, which
    // lets MostraPontos take the last point without a further check.
    if (fConSel < 0 || fConSel >= static_cast<int>(fItems.size()) || fItems[fConSel].pontos.empty())
        return -1;
    return fConSel;
}

void TAdensadores::SetConSel(int index)
{
    fConSel = index;
    if (index >= 0 && index < static_cast<int>(fItems.size()))
        fNoSel = static_cast<int>(fItems[index].pontos.size()) - 1;
    // Adds a row only when exactly the next one is missing: index 2 with two rows makes a third.
    if (index >= 0 && fview.rowCount() == index)
        setRows(index + 1);
    focus(index);
}

void TAdensadores::NovoAdensador()
{
    if (fItems.empty()) {
        fItems.emplace_back();
        fConSel = 0;
        return;
    }
    // An empty last line is reused instead of adding another, so repeated calls do not pile up
    // empty lines.
    fConSel = static_cast<int>(fItems.size()) - 1;
    if (!fItems[fConSel].pontos.empty()) {
        fConSel = static_cast<int>(fItems.size());
        fItems.emplace_back();
    }
}

int TAdensadores::AcrescentaPonto(double x, double y)
{
    if (fConSel < 0 || fConSel >= static_cast<int>(fItems.size()))
        SetConSel(static_cast<int>(fItems.size()) - 1);
    // Still negative only when the list is empty, since the fallback above then selects index -1.
    if (fConSel < 0) {
        fItems.emplace_back();
        fConSel = 0;
    }
    TAdensador& a = fItems[fConSel];
    if (a.pontos.empty()) {
        setRows(static_cast<int>(fItems.size()));
        writeRow(fview.rowCount() - 1);
        focus(fview.rowCount() - 1);
    }
    a.pontos.push_back({x, y});
    fNoSel = static_cast<int>(a.pontos.size()) - 1;
    return static_cast<int>(a.pontos.size());
}

bool TAdensadores::SelecionaAdensador(int x, int y)
{
    // Goes backwards because Desenha() paints later lines over earlier ones, so the topmost line
    // is hit first. The inner loop stops at 1, as a segment needs two points; a line with a single
    // point cannot be hit here.
    for (int k = static_cast<int>(fItems.size()) - 1; k >= 0; --k) {
        const auto& pts = fItems[k].pontos;
        for (int e = static_cast<int>(pts.size()) - 1; e >= 1; --e) {
            int x1, y1, x2, y2;
            pixel(pts[e - 1], x1, y1);
            pixel(pts[e], x2, y2);
            if (PontoSobreSegmento(x1, y1, x2, y2, x, y)) {
                fConSel = k;
                fNoSel = static_cast<int>(pts.size()) - 1;
                focus(k);
                return true;
            }
        }
    }
    return false;
}

bool TAdensadores::InserePonto(double x, double y)
{
    int px, py;
    pixel({x, y}, px, py);
    if (!SelecionaAdensador(px, py))
        return false;
    auto& pts = fItems[fConSel].pontos;
    for (int c = static_cast<int>(pts.size()) - 1; c >= 1; --c) {
        int x1, y1, x2, y2;
        pixel(pts[c - 1], x1, y1);
        pixel(pts[c], x2, y2);
        if (PontoSobreSegmento(x1, y1, x2, y2, px, py)) {
            // The size before the insertion is the last index after it: 4 points become 5 and
            // fNoSel becomes 4. The new point goes between the ends of the segment that was hit, c
            // - 1 and c.
            fNoSel = static_cast<int>(pts.size());
            pts.insert(pts.begin() + c, TPosicao{x, y});
            return true;
        }
    }
    return false;
}

bool TAdensadores::RemovePonto(int x, int y)
{
    if (!SelecionaAdensador(x, y))
        return false;
    auto& pts = fItems[fConSel].pontos;
    const int former = static_cast<int>(pts.size());
    for (int i = 0; i < former; ++i) {
        int px, py;
        pixel(pts[i], px, py);
        // A point matches within 2 pixels on each axis, and only the first match in drawing order
        // is erased.
        if (std::abs(px - x) <= 2 && std::abs(py - y) <= 2) {
            pts.erase(pts.begin() + i);
            break;
        }
    }
    fConSel = std::min(fConSel, static_cast<int>(fItems.size()) - 1);
    fNoSel = std::min(fNoSel, former - 2);
    return true;
}

void TAdensadores::RemoveAdensadorSelecionado()
{
    if (fConSel < 0 || fConSel >= static_cast<int>(fItems.size()))
        return;
    fItems.erase(fItems.begin() + fConSel);
    // The row goes together with the line, so the later rows and lines both move up by one and
    // their indices still agree.
    if (fConSel < fview.rowCount())
        fview.removeRow(fConSel);
    focus(fConSel);
    SetConSel(-1);
}

// Serves both the start and the course of a drag. The call that finds a point under the mouse
// starts the drag and returns true; while it lasts, further calls only move the mark and return
// false. The stored point stays unchanged until FixaPonto.
bool TAdensadores::MovePonto(int x, int y)
{
    if (fMovendo) {
        MarcaArrasto(*fimgMapa, x - fXoff, y - fYOff);
        fXant = x;
        fYant = y;
        return false;
    }
    int k = 0, i = 0;
    // The lambda spells out its reference return type, since otherwise each line's points would be
    // copied.
    if (!PontoSobMouse(
            *fimgMapa, GetNumAdensadores(), [this](int c) -> const std::vector<TPosicao>& { return fItems[c].pontos; },
            x, y, k, i))
        return false;
    int px, py;
    pixel(fItems[k].pontos[i], px, py);
    fimgMapa->setCursor(Qt::UpArrowCursor);
    // Keeps the distance between mouse and point so the point does not jump: grabbed at 103 with
    // the point at 100, the offset is 3, and a release at 150 puts it at 147.
    fXoff = x - px;
    fYOff = y - py;
    fXant = x;
    fYant = y;
    fConSel = k;
    fNoSel = i;
    fMovendo = true;
    return true;
}

void TAdensadores::FixaPonto(int x, int y)
{
    // The drag ends before the checks below, so an early return cannot leave it active.
    fMovendo = false;
    fimgMapa->ClearOverlay();
    if (fConSel < 0 || fConSel >= static_cast<int>(fItems.size()))
        return;
    auto& pts = fItems[fConSel].pontos;
    if (fNoSel < 0 || fNoSel >= static_cast<int>(pts.size()))
        return;
    double rx, ry;
    fimgMapa->WindowToReal(x - fXoff, y - fYOff, rx, ry);
    pts[fNoSel] = {rx, ry};
    // The last point becomes the selected one again, as after adding a point.
    fNoSel = static_cast<int>(pts.size()) - 1;
}

void TAdensadores::PosicaoAtual(int& x, int& y) const
{
    if (fConSel < 0 || fConSel >= static_cast<int>(fItems.size()) || fNoSel < 0 ||
        fNoSel >= static_cast<int>(fItems[fConSel].pontos.size())) {
        y = -50;
        return;
    }
    pixel(fItems[fConSel].pontos[fNoSel], x, y);
}

void TAdensadores::MostraPontos(int x, int y)
{
    const int sel = GetConSel();
    LinhaElastica(*fimgMapa, sel >= 0 ? &fItems[sel].pontos.back() : nullptr, x, y);
}

void TAdensadores::Desenha(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(fItems.size()))
        return;
    DesenhaFigura(*fimgMapa, fItems[indice].pontos, indice == fConSel ? QColor(Qt::green) : QColor(Qt::magenta), 4,
                  false);
}

void TAdensadores::Desenha()
{
    for (int k = 0; k < static_cast<int>(fItems.size()); ++k)
        Desenha(k);
}

bool TAdensadores::Verifica(double tamMinElemento) const
{
    // Each line with an error shows one message, for the first rule it breaks, and the loop goes
    // on to the others. Distances of 5 and 5 fail, while mean sides of 5 and 5 pass. A
    // tamMinElemento of 0 or less turns the third rule off.
    bool ok = true;
    for (const TAdensador& a : fItems) {
        // A line prepared but not yet drawn has no points and is not checked.
        if (a.pontos.empty())
            continue;
        QString msg;
        if (a.DistMin >= a.DistMax)
            msg = QString::fromUtf8("A distância mínima do adensador deve ser menor que a distância máxima.");
        else if (a.LadoMedioMin > a.LadoMedioMax)
            msg = QString::fromUtf8("O lado médio mínimo do adensador deve ser menor ou igual ao lado médio máximo.");
        else if (tamMinElemento > 0 && a.LadoMedioMin > tamMinElemento)
            msg = QString::fromUtf8(
                "O lado médio mínimo do adensador deve ser menor ou igual ao tamanho mínimo do elemento.");
        if (!msg.isEmpty()) {
            corvane::showMessageBox(nullptr, mtError, msg);
            ok = false;
        }
    }
    return ok;
}

} // namespace meshview
