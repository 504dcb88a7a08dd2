// The "Série Nodal" groups of the 2DH and 3D result tabs: the time series of
// one mesh node as a table in the result window or as a graph. The buttons
// check the node (and in 3D the level or depth), put the node into the
// graph page's node list and hand over to the node series writer, the
// result window and the window's graph routine.
#pragma once

#include "PaginaModelo.h"
#include "SeriesNodais.h"

#include <QString>

#include <memory>

class QComboBox;
class TFonteResultadosHidro;
class TPaginaResultados3D;
class TBitBtnZv;
class TGroupBoxZv;

// The result-time list of a result tab: its times, their texts and the
// selected rows.
struct TemposSerieNodal {
    std::vector<double> tempos;
    QStringList textos;
    std::vector<int> selecionadas;
};

// What the buttons use of the rest of the window: the result tab's time
// list, the graph dialog's node list and the graph. The window binds them
// over its pages and its graph dialog; tests give their own.
class TLigacoesSerieNodal {
public:
    virtual ~TLigacoesSerieNodal() = default;
    // vieResult2D / vieResult3D.
    virtual TemposSerieNodal tempos(bool is2DH) = 0;
    // grdNoSel: this node alone.
    virtual void poeNoNaLista(const QString& no) = 0;
    // The graph dialog and graph.
    virtual void graficoSeries(bool is2DH, bool nodal) = 0;
};

struct FonteSerieNodal {
    std::shared_ptr<TLigacoesSerieNodal> ligacoes;
    // The model's results: mesh arrays, model values, the 3D level or depth.
    std::shared_ptr<TFonteResultadosHidro> resultados;
};

class TPaginaSerieNodal : public TPaginaModelo {
public:
    explicit TPaginaSerieNodal(TJanelaModelo& janela);

    FonteSerieNodal fonte;

    TGroupBoxZv *grpSerieNodal2d = nullptr, *grpSerieNodal3d = nullptr;
    QComboBox *cmbNoNodal = nullptr, *cmbNoNodal3d = nullptr;
    TBitBtnZv *btnVeNoNodal2d = nullptr, *btnVeGraficoSerieNodal2d = nullptr;
    TBitBtnZv *btnVeNoNodal3d = nullptr, *btnVeGraficoSerieNodal3d = nullptr;

    void btnVeNoNodal2dClick();
    void btnVeNoNodal3dClick();
    void btnVeGraficoSerieNodal2dClick();
    void btnVeGraficoSerieNodal3dClick();

    // Nodes of the model's mesh.
    int totalNos() const;

    // The 3D results tab's level and depth choice the 3D series read; linked
    // by the window (LigaSerieNodal3D; null: no vertical choice).
    const TPaginaResultados3D* resultados3D = nullptr;

private:
    void constroiGrupo(const char* nomeAba, bool is2DH);
    // The node text of the combo, refused when empty or above the mesh's count.
    QString verificaNo(QComboBox* combo);
    // The 3D level or depth check; the title's " - %s = %s" part.
    QString verificaVertical();
    void geraTabela(bool is2DH, const QString& no, const QString& titulo, int layout);
    int inteiroDoModelo(const char* coluna) const;
};

// Links the nodal series page to the 3D results tab once all pages exist.
void LigaSerieNodal3D(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
