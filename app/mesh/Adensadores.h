// The densifiers of mesh generation: single points or open polylines near
// which the elements are smaller. One grid row each, bound to a table model
// with the four values DistMin, DistMax, LadoMedioMin, LadoMedioMax; the list
// always ends with the densifier being drawn (empty until it has points).
#pragma once

#include "Contornos.h"

#include <QStandardItemModel>
#include <memory>
#include <vector>

namespace meshview {

struct TAdensador {
    double DistMin = 0, DistMax = 0;           // distances of the minimum and of the maximum size
    double LadoMedioMin = 0, LadoMedioMax = 0; // element sides at those distances
    std::vector<TPosicao> pontos;
};

class TAdensadores {
public:
    explicit TAdensadores(TImageMap* imgMapa);

    // The grid's model: one row per densifier, its four values in columns 0-3.
    // A changed cell is copied into the densifier of its row.
    QStandardItemModel* Model() { return &fview; }
    int FocusedRow() const { return focusedRow_; }

    std::vector<TAdensador>& items() { return fItems; }
    const std::vector<TAdensador>& items() const { return fItems; }
    int GetConSel() const;
    void SetConSel(int index);
    int GetNumAdensadores() const { return static_cast<int>(fItems.size()); }
    int NoSel() const { return fNoSel; }

    void NovoAdensador();
    int AcrescentaPonto(double x, double y);
    bool InserePonto(double x, double y);
    bool RemovePonto(int x, int y);
    void RemoveAdensadorSelecionado();
    bool SelecionaAdensador(int x, int y);
    bool MovePonto(int x, int y);
    void FixaPonto(int x, int y);
    void PosicaoAtual(int& x, int& y) const;
    void MostraPontos(int x, int y);
    void Desenha(int indice);
    void Desenha();
    // The value checks before generation: at most one error box per densifier
    // with points; false when any was shown.
    bool Verifica(double tamMinElemento) const;

private:
    void pixel(const TPosicao& p, int& x, int& y) const;
    void setRows(int n);
    void writeRow(int row);
    void focus(int row);

    int fNoSel = 0;
    int fConSel = 0;
    int fXant = 0, fYant = 0, fXoff = 0, fYOff = 0;
    bool fMovendo = false;
    TImageMap* fimgMapa;
    std::vector<TAdensador> fItems;
    QStandardItemModel fview;
    int focusedRow_ = -1;
    bool writing_ = false;
};

} // namespace meshview
