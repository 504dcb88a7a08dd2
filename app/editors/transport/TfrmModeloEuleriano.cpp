#include "TfrmModeloEuleriano.h"

#include "AbasTransporte.h"
#include "AcoesResultadosTransporte.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "ErrosExecucao.h"
#include "EstadosExecucao.h"
#include "ModelMessages.h"
#include "PaginaParametrosTransporte.h"
#include "PaginaTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TdlgMalhaTransporte.h"
#include "TdlgSurferMapaTransporte.h"
#include "TdmKqz.h"
#include "TdmMQA.h"
#include "TfrmVisualizaMalha.h"
#include "TiposModeloTransporte.h"
#include "WindowMessages.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

const TRegistroModelo kRegistro = {
    "MODELOTRANSPORTE2DH",
    "MT2ID",
    "MALID",
    "MT2TITULO",
    "MT2DIRETORIO",
    "MT2ESTADOEXECUCAO",
    "MT2OBS",
    "MT2TEMPOINICIALSIMULACAOTRANSP",
    "MT2TEMPOFINALSIMULACAOTRANSP",
    "MT2INTTEMPOSIMULACAOTRANSP",
    "MTE",
};

} // namespace

std::function<void(TfrmModeloEuleriano&)> TfrmModeloEuleriano::exibeModal = [](TfrmModeloEuleriano& w) {
    w.ShowModal();
};

TfrmModeloEuleriano::TfrmModeloEuleriano(QWidget* owner) : TFormModelo(QString(), kRegistro, owner)
{
    setObjectName(QStringLiteral("frmModeloEuleriano"));
    // The data module comes first: the pages bind to its datasets.
    dmMQA = std::make_unique<TdmMQA>(*this);
    montaJanela(AbasTransporte(), "tabObservacao", "navTransp",
                {"tabEdita", "tabExecuta", "tabFimExecucao", "tabLendoDados"});
    bokMain = bokModelo;
    tabExecuta = boknavegacao->widget(1);
    tabFimExecucao = boknavegacao->widget(2);
    tabLendoDados = boknavegacao->widget(3);
    montaExecucao();
    completaLayout();
    criaPaginas(CriaPaginas(*this, AbasTransporte()));

    mensagem = [this](const QString& t, TMsgDlgType tipo) { MessageDlg(t, tipo, mbOK); };
    pergunta = [this](const QString& t) { return MessageDlg(t, mtConfirmation, mbYes | mbNo) == mrYes; };
    // The program's mesh view, modal, on the model's boundaries.
    mostraMalhaEuleriano = [](const TMalhaEuleriano& m) {
        meshview::TfrmVisualizaMalha::MostraMalhaEuleriano(m.malid, m.mdhid, m.mt2id, m.tipo, m.salinidadeConstante,
                                                           m.temperaturaConstante);
    };
    escolheMalha = [this] { return EscolheMalhaTransporte(this, dmKqz ? dmKqz->EstudoID() : 0); };

    TdmMQA& dm = *dmMQA;
    dm.escolheMalha = [this] { return escolheMalha(); };
    dm.abertoDoHidro = [this] { return hidroHnd != nullptr; };
    dm.avisaHidro = [this] {
        if (hidroHnd)
            corvane::postMessage(hidroHnd, ModelMessage::ListaQualidadeMudou);
    };
    dm.abasMudaram = [this] { AjustaAbas(); };
    if (auto* p = paginaDe<TPaginaParametrosTransporte>())
        dm.txtsubDiretorio = p->txtsubDiretorio;
    if (auto* p = paginaDe<TPaginaResultadosTransporte>(); p && p->acoes)
        dm.fraIsolinhas = p->acoes->dlgSurferMapa->fraIsolinhas;
    registraMensagens();
    // A post of the navigator: the model row's own, retried once after the
    // database's message. Every navigator action starts a fresh retry.
    auto apaga = navegador->BeforeAction;
    navegador->BeforeAction = [this, apaga](QWidget* w, TNavigateBtn b) {
        dmMQA->ReleuDB = false;
        if (b == nbPost) {
            // The text of the control being typed in goes with the post.
            fonte_->UpdateRecord();
            dmMQA->PostaModelo();
            throw corvane::EAbort();
        }
        if (apaga)
            apaga(w, b);
    };
    dimensionaPelasPaginas();
}

TfrmModeloEuleriano::~TfrmModeloEuleriano()
{
    // A worker still held is cancelled and waited for before the window goes.
    ExecucaoTransporte.reset();
    fechaDados();
    // The data module's lists close while the pages can still reach it: their
    // links run on the close, and the module's pointer is already empty while
    // it is being freed.
    dmMQA->FechaArquivos();
    // The pages and their controls let go of the data module's datasets
    // before it goes.
    desmonta();
    dmMQA.reset();
}

void TfrmModeloEuleriano::campoAlterado(const QString& campo)
{
    dmMQA->srcTransp2DHDataChange(campo);
}

// ---- entry points

void TfrmModeloEuleriano::Edita(int tpMod)
{
    if (!AppControl)
        return;
    auto* w =
        dynamic_cast<TfrmModeloEuleriano*>(AppControl->CriaForm(QString::fromLatin1(ClasseJanelaTransporte(tpMod))));
    if (!w)
        return;
    w->tipoModelo = tpMod;
    w->dmMQA->modeloHidroId = 0;
    w->dmMQA->malhaid = 0;
    w->modTranspID = 0;
    w->hidroHnd = nullptr;
    w->topMH = w->leftMH = 0;
    w->abre(true);
}

int TfrmModeloEuleriano::EditaMH(bool emExecucao, int tpMod, int mt2id, int malid, int mdhid, QWidget* mhHandle,
                                 int topoMH, int esqMH, double tempOComeco)
{
    tipoModelo = tpMod;
    dmMQA->modeloHidroId = mdhid;
    dmMQA->malhaid = malid;
    modTranspID = mt2id;
    // Shown during the hydrodynamic run, the window follows it while it
    // shows.
    segueExecucao(emExecucao);
    hidroHnd = mhHandle;
    tempoComecoExec = tempOComeco;
    topMH = topoMH;
    leftMH = esqMH;
    abre(!emExecucao);
    segueExecucao(false);
    return modTranspID;
}

void TfrmModeloEuleriano::abre(bool modal)
{
    if (modal) {
        exibeModal(*this);
        return;
    }
    show();
    corvane::postMessage(this, ModelMessage::ResultadosDisponiveis);
}

QString TfrmModeloEuleriano::CaminhoResultados(const QString& dir) const
{
    return DiretorioBase() + QStringLiteral("Resultados/") + dir + QLatin1Char('/');
}

QString TfrmModeloEuleriano::CaminhoRascunho(const QString& nome) const
{
    const QString pasta = DiretorioBase() + QStringLiteral("Rascunho");
    QDir().mkpath(pasta);
    return QDir(pasta).filePath(nome);
}

QString TfrmModeloEuleriano::filtroRegistro() const
{
    // The record opens before the rest of the showing: the kind goes first.
    dmMQA->tipoModelo = tipoModelo;
    return dmMQA->FiltroModelos(dmKqz ? dmKqz->EstudoID() : 0);
}

void TfrmModeloEuleriano::InvalidaVerificacao()
{
    auto& t = tblModelo();
    if (!t.Active() || t.IsEmpty())
        return;
    if (!corvane::isEditing(t) && t.FieldByName(c::MT2ESTADOEXECUCAO).AsString() == kEstadoVerificado) {
        t.Edit(); // the data module turns "VE" into "NT" and tells the models built on it
        dmMQA->PostaModelo();
    }
}

QString TfrmModeloEuleriano::textoErroFechar() const
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar a janela: "));
}

// ---- the record's moments

void TfrmModeloEuleriano::novoRegistro()
{
    dmMQA->tblTransp2DHNewRecord();
}

void TfrmModeloEuleriano::mudouEstado()
{
    auto& t = tblModelo();
    if (t.State() == dsInsert && !dmMQA->tblTransp2DHAfterInsert()) {
        t.Cancel();
        return;
    }
    dmMQA->srcTransp2DHStateChange();
}

bool TfrmModeloEuleriano::depoisDeGravar(bool primeira)
{
    dmMQA->tblTransp2DHAfterPost(primeira);
    return false;
}

QString TfrmModeloEuleriano::prefixoPasta() const
{
    return PrefixoDiretorio(dmMQA->tipoModelo);
}

void TfrmModeloEuleriano::registroAtual()
{
    TFormModelo::registroAtual();
    dmMQA->tblTransp2DHAfterScroll();
    AtualizaAparencia();
}

void TfrmModeloEuleriano::PermiteInserir()
{
    TFormModelo::PermiteInserir();
    dmMQA->permiteInserir = true;
}
