/*
 * Adds the map buttons to the 2DH result tab, one in the station graph group and one in the node
 * series group. The constructor looks up the pages that own those groups, so they have to be
 * created before this one. Both clicks show the vector dialog and generate the map only if it
 * returns true; the nodal click validates its node first.
 */
#include "PaginaSerieVetores2D.h"
#include "ColunasResultado.h"

#include "PaginaEstacoesGrafico.h"
#include "PaginaSerieNodal.h"

#include "ConstrutorForm.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "SerieVetores.h"
#include "WindowParts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>

#include <stdexcept>

namespace {

// The station graph group of tab2d: the one the page already has, else a
// new "Gráficos" group at the end of the tab.
QWidget* grupoPerfil(const TPaginaEstacoesGrafico* graficos, QWidget* tab)
{
    if (QWidget* g = graficos ? graficos->grpPerfil : nullptr)
        return g;
    auto* g = new TGroupBoxZv(tab);
    g->setObjectName(QStringLiteral("grpPerfil"));
    g->setTitle(traduz("Gráficos"));
    g->S()->setParentLevel(false); // results stay usable under the edit lock
    new QHBoxLayout(g);
    if (QBoxLayout* l = ColunaGruposResultado(tab))
        l->addWidget(g);
    // The row layout made above is already the group's layout, which is where botaoMapa puts the
    // button when there is no neighbour.
    return g;
}

// The button is created without a layout and placed afterwards. The search also covers nested
// layouts, and indexOf gives -1 where the neighbour is not a direct item. A graph button at index
// 1 puts the map button at 2.
TBitBtnZv* botaoMapa(QWidget* grupo, const char* nome, QWidget* vizinho = nullptr)
{
    TBitBtnZv* b = botao(grupo, nome, QT_TRANSLATE_NOOP("Corvane", "Mapa"),
                         QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de mapa no Surfer."));
    // Beside the group's graph button when it has one, else at the end.
    if (vizinho)
        for (QBoxLayout* l : grupo->findChildren<QBoxLayout*>())
            if (const int i = l->indexOf(vizinho); i >= 0) {
                l->insertWidget(i + 1, b);
                return b;
            }
    if (QLayout* l = grupo->layout())
        l->addWidget(b);
    return b;
}

} // namespace

TPaginaSerieVetores2D::TPaginaSerieVetores2D(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* tab = aba("tab2d");
    if (!tab)
        return;
    QWidget* w = tab->window();
    const TPaginaEstacoesGrafico* graficos = paginaCriada<TPaginaEstacoesGrafico>();
    btnMapaVetores2D =
        botaoMapa(grupoPerfil(graficos, tab), "btnMapaVetores2D", graficos ? graficos->btnSurferPerfil : nullptr);
    QObject::connect(btnMapaVetores2D, &QPushButton::clicked, btnMapaVetores2D,
                     corvane::guarded(w, [this] { btnMapaVetores2DClick(); }));
    // Without the node series page or its 2DH group, no nodal map button is made and its member
    // keeps its initial value.
    const TPaginaSerieNodal* nodal = paginaCriada<TPaginaSerieNodal>();
    if (QWidget* serie = nodal ? nodal->grpSerieNodal2d : nullptr) {
        btnVeMapaSerieNodal = botaoMapa(serie, "btnVeMapaSerieNodal");
        QObject::connect(btnVeMapaSerieNodal, &QPushButton::clicked, btnVeMapaSerieNodal,
                         corvane::guarded(w, [this] { btnVeMapaSerieNodalClick(); }));
    }
}

void TPaginaSerieVetores2D::btnMapaVetores2DClick()
{
    if (vetores && vetores->mostraDialogo())
        vetores->gera(0, 0, 0);
}

// A missing combo counts as empty text and missing `vetores` as a mesh of 0 nodes, so both go
// through the same check.
void TPaginaSerieVetores2D::btnVeMapaSerieNodalClick()
{
    QComboBox* combo = noNodal;
    int no = 0;
    try {
        no = VerificaNoSerieVetores(combo ? combo->currentText() : QString(), vetores ? vetores->totalNos() : 0);
    } catch (const std::exception& e) {
        // The checker reports by exception, and its message is turned into a refusal at the combo.
        // This relies on Recusa not returning: otherwise `no` would still be 0, the value the
        // other button passes.
        janela.Recusa(combo, QString::fromUtf8(e.what()));
    }
    if (vetores && vetores->mostraDialogo())
        vetores->gera(no, 0, 0);
}

std::unique_ptr<TPaginaModelo> CriaPaginaSerieVetores2D(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaSerieVetores2D>(janela);
}
