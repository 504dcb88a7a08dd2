// The hydrodynamic window's lists that other parts of the program refresh:
// the boundary nodes a model's check points at (ListaNos), the mesh's node
// numbers from the node-list thread (ListaNosMalha), the coupled-model lists
// that a coupled editor changed (ListaQualidadeMudou, ListaSedimentoMudou,
// ListaSedCoesivoMudou), and the result buttons that follow the stored
// results (ResultadosDisponiveis and the result-time rebuild).
#include "DialogoGrapherPerfil.h"
#include "GraficosJanela.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "PaginaFronteira.h"
#include "PaginaModelosAcoplados.h"
#include "PaginaSerieNodal.h"
#include "TfrmModeloHidrodinamico.h"

#include <QComboBox>

void TfrmModeloHidrodinamico::mostraNosFronteira(const std::shared_ptr<std::vector<int>>& nos, bool terra)
{
    auto* p = paginaDe<TPaginaFronteira>();
    if (!p)
        return;
    // The block stays the sender's: only a copy of its numbers is kept.
    try {
        mostraPaginasDe(p->MostraNos(nos ? *nos : std::vector<int>{}, terra));
    } catch (const std::exception& e) {
        if (mensagem)
            mensagem(QString::fromUtf8(e.what()), mtError);
    }
}

void TfrmModeloHidrodinamico::preencheListaNos(const QStringList& nos)
{
    const auto substitui = [&nos](QComboBox* c, bool limpaTexto) {
        if (!c)
            return;
        const QString texto = limpaTexto ? QString() : c->currentText();
        c->clear();
        c->addItems(nos);
        c->setCurrentIndex(-1);
        c->setEditText(texto);
    };
    // A failure while copying leaves each combo with what it took.
    try {
        if (auto* p = paginaDe<TPaginaSerieNodal>()) {
            substitui(p->cmbNoNodal, true);
            substitui(p->cmbNoNodal3d, true);
        }
        substitui(DialogoGrapherPerfil(this).cmbNoSecao, false);
    } catch (const std::exception&) {
    }
}

void TfrmModeloHidrodinamico::reabreListaAcoplados(int mensagem)
{
    auto* p = paginaDe<TPaginaModelosAcoplados>();
    if (!p)
        return;
    TADOQueryZv& lista = mensagem == ModelMessage::ListaQualidadeMudou   ? p->sqlModQual
                         : mensagem == ModelMessage::ListaSedimentoMudou ? p->sqlTolvikmento
                                                                         : p->sqlModSedCoesivo;
    lista.Close();
    lista.Open();
}

void TfrmModeloHidrodinamico::HabilitaBotoesResultado(bool habilita)
{
    const bool perfis = tabelaHidro_.Active() && !tabelaHidro_.IsEmpty() &&
                        campoHidro("MDHCALCULOPERFILVELOCIDADE").AsString() != QLatin1String("NC");
    const TAccessLevel nivel2D = habilita ? alFull : alDenied;
    const TAccessLevel nivel3D = habilita && perfis ? alFull : alDenied;
    // The map, animation and probability-map buttons take the level of the
    // table buttons of their page.
    const std::pair<const char*, TAccessLevel> botoes[] = {
        {"btnsurferEUV", nivel2D},
        {"btnVeEuv", nivel2D},
        {"btnVeNoNodal2d", nivel2D},
        {"btnVeGraficoSerieNodal2d", nivel2D},
        {"btnImportaCondInicialResultado", nivel2D},
        {"btnVeResultadoProbabilidade", nivel2D},
        {"btnVeMapaProbabilidade", nivel2D},
        {"btnAnima2D", nivel2D},
        {"btnVeResultadosSurfer3D", nivel3D},
        {"btnVeNoNodal3d", nivel3D},
        {"btnVeGraficoSerieNodal3d", nivel3D},
        {"btnVeResultadosEspacial3D", nivel3D},
        {"btnVeResultadoProbabilidade3D", nivel3D},
        {"btnVeMapaProbabilidade3D", nivel3D},
        {"btnAnima3d", nivel3D},
    };
    for (const auto& [nome, nivel] : botoes)
        if (auto* b = findChild<TBitBtnZv*>(QString::fromLatin1(nome)))
            b->S()->setInterfaceLevel(nivel);
    // The clause grids keep their remove buttons at their own rows.
}
