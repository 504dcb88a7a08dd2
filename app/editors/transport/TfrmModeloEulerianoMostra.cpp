// The transport window as it shows and as its current row changes: the
// kind's caption, pages and tabs, the concentration types, the placement,
// the coupling locks, the hidden keys and the close.
#include "TfrmModeloEuleriano.h"

#include "ConstrutorForm.h"
#include "DBLookupCombo.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "Extensions.h"
#include "ModelMessages.h"
#include "PaginaParametrosTransporte.h"
#include "PaginaTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "Rotform.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "SubstanciaTipoConc.h"
#include "TdlgParamSolver.h"
#include "TdmMQA.h"
#include "TiposModeloTransporte.h"
#include "WindowMessages.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

#include <cmath>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

bool temLinha(corvane::SqlDataset& t)
{
    return t.Active() && !t.IsEmpty() && t.State() != dsInsert;
}

void nivel(QWidget* w, TAccessLevel n)
{
    if (auto* e = w ? TExtensions::GetExtensions(w) : nullptr)
        e->setInterfaceLevel(n);
}

} // namespace

void TfrmModeloEuleriano::aoMostrar()
{
    HourGlass(true);
    registraAcoplada();
    dlgParamSolver->Padroes();
    mostraPorTipo();
    posiciona();
    dmMQA->AbreArquivos(tipoModelo);
    if (modTranspID != 0)
        tblModelo().Locate(QString::fromLatin1(c::MT2ID), {modTranspID});
    montaTiposConc();
    travaAcoplamento();
    AjustaAbas();
    AtualizaAparencia();
    // Tabs shown and hidden by the kind: each page control lays out its tab
    // row again (a hidden one would keep the row of the last showing).
    for (QTabWidget* t : findChildren<QTabWidget*>())
        QCoreApplication::postEvent(t, new QEvent(QEvent::LayoutRequest));
    if (hidroHnd)
        corvane::sendMessage(hidroHnd, ModelMessage::Recua, {}, reinterpret_cast<std::intptr_t>(this));
    HourGlass(false);
}

void TfrmModeloEuleriano::mostraPorTipo()
{
    setWindowTitle(TituloJanelaTransporte(tipoModelo));
    lblExecutandoomodelod->setText(RotuloExecutandoTransporte(tipoModelo));
    setHelpContext(ContextoAjudaTransporte(tipoModelo));
    malhaRecuperadaID = 0;
    for (auto& p : paginas())
        if (auto* t = dynamic_cast<TPaginaTransporte*>(p.get()))
            t->aplicaTipo(tipoModelo);
    bokMain->setCurrentWidget(tabParametros);
}

void TfrmModeloEuleriano::posiciona()
{
    // 50 pixels at 96 dpi from the hydrodynamic window (or the screen's
    // corner), pulled back so that the whole window stays on the screen.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const double escala = tela ? tela->logicalDotsPerInch() / 96.0 : 1.0;
    const int margem = static_cast<int>(std::nearbyint(escala * 50));
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QSize tamanho = frameGeometry().size().expandedTo(size());
    int top = margem + topMH;
    int left = margem + leftMH;
    if (top + tamanho.height() > area.bottom() + 1)
        top = area.bottom() + 1 - tamanho.height();
    if (left + tamanho.width() > area.right() + 1)
        left = area.right() + 1 - tamanho.width();
    move(std::max(left, area.left()), std::max(top, area.top()));
}

void TfrmModeloEuleriano::montaTiposConc()
{
    auto& t = tblModelo();
    const bool linha = t.Active() && (!t.IsEmpty() || t.State() == dsInsert);
    // Without a row the lists are those of a model that computes both.
    const QString sal = linha ? t.FieldByName(c::MT2TIPOCALCSALINIDADE).AsString() : QStringLiteral("1");
    const QString temp = linha ? t.FieldByName(c::MT2TIPOCALCTEMPERATURA).AsString() : QStringLiteral("1");
    std::vector<TLinhaTipoConc> linhas;
    TADOQueryZv& q = dmMQA->sqlTipoConc;
    for (const QString& vocabulario : VocabulariosTipoConc(tipoModelo, sal, temp)) {
        q.Close();
        q.SetParam(QStringLiteral("CITIPO"), vocabulario);
        q.SetParam(QStringLiteral("CITIPO2"), QStringLiteral("  "));
        q.SetParam(QStringLiteral("LINGUA"), QStringLiteral("P"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            linhas.push_back({q.FieldByName(QStringLiteral("CIDESCRICAO")).AsString(),
                              q.FieldByName(QStringLiteral("CICODIGO")).AsString()});
        q.Close();
    }
    TTiposConc tipos = MontaTiposConc(tipoModelo, linhas);
    tiposConc = tipos.descricoes;
    SubstanciaTipoConc = std::move(tipos.substancias);
}

void TfrmModeloEuleriano::travaAcoplamento()
{
    auto* p = paginaDe<TPaginaParametrosTransporte>();
    const TAccessLevel acoplado = dmMQA->modeloHidroId != 0 ? alReadOnly : alFull;
    nivel(p->cmbMDHID, acoplado);
    nivel(p->chkCicloVelocidade, acoplado);
    if (dmMQA->malhaid == 0)
        return;
    if (modTranspID == 0) {
        // A new model of the hydrodynamic model: its row takes the mesh and
        // the hydrodynamic model given.
        tblModelo().Append();
        nivel(p->cmbMDHID, alReadOnly);
    } else {
        nivel(p->cmbMDHID, alFull);
    }
}

void TfrmModeloEuleriano::AjustaAbas()
{
    for (auto& p : paginas())
        if (auto* s = dynamic_cast<TPaginaSubstancia*>(p.get()))
            s->ajustaAbas();
}

void TfrmModeloEuleriano::AtualizaAparencia()
{
    auto& t = tblModelo();
    const bool atual = temLinha(t);
    const auto mostra = [this](const char* nome, bool v) {
        if (QWidget* w = abas.aba(QString::fromLatin1(nome)))
            bokMain->setTabVisible(bokMain->indexOf(w), v);
    };
    mostra("tabSedimentosFinos", atual && tipoModelo == 20);
    for (const char* n : {"tabFonte", "tabCondicaoInicial", "tabFluxo", "tabAbsorcao", "tabResultados", "tabFronteira",
                          "tabCondicaoInterna"})
        mostra(n, atual);
    // The pages shown now decide the least height of the page control.
    bokMain->updateGeometry();
    const TAccessLevel botoes = atual && !Executando() ? alFull : alDenied;
    nivel(btnExecuta, botoes);
    nivel(btnVerificar, botoes);
    nivel(btnVisualizar, atual ? alFull : alDenied);
    auto* p = paginaDe<TPaginaParametrosTransporte>();
    if (!p)
        return;
    bool acoplado = false;
    if (atual)
        acoplado = ValorSql(conexao(), QStringLiteral("SELECT MDHID FROM MODELOHIDRODINAMICO WHERE MT2ID = :MT2ID"),
                            {{QStringLiteral("MT2ID"), t.FieldByName(c::MT2ID).AsInteger()}})
                       .isValid();
    // Coupled, the run and its cycle are the hydrodynamic model's; else they
    // follow the mesh-view button (usable while a model row is current).
    const TAccessLevel hidro = dmMQA->modeloHidroId != 0 || acoplado ? alReadOnly : atual ? alFull : alDenied;
    nivel(p->cmbMDHID, hidro);
    nivel(p->chkCicloVelocidade, hidro);
    p->chkCicloVelocidadeClick();
}

void TfrmModeloEuleriano::mostraMalha()
{
    auto& t = tblModelo();
    if (!temLinha(t))
        return;
    TMalhaEuleriano m;
    m.malid = t.FieldByName(c::MALID).AsInteger();
    m.mdhid = t.FieldByName(c::MDHID).AsInteger();
    m.mt2id = t.FieldByName(c::MT2ID).AsInteger();
    m.tipo = tipoModelo;
    m.temperaturaConstante = t.FieldByName(c::MT2TIPOCALCTEMPERATURA).AsString() == QLatin1String("0");
    m.salinidadeConstante = t.FieldByName(c::MT2TIPOCALCSALINIDADE).AsString() == QLatin1String("0");
    m.edicao = true;
    mostraMalhaEuleriano(m);
}

void TfrmModeloEuleriano::marcaDebug()
{
    auto& t = tblModelo();
    if (!t.Active() || t.IsEmpty())
        return;
    if (!corvane::isEditing(t))
        t.Edit();
    t.FieldByName(c::MT2ESTADOEXECUCAO).setValue(kEstadoDebug);
    dmMQA->PostaModelo();
}

void TfrmModeloEuleriano::keyPressEvent(QKeyEvent* e)
{
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_M) {
        corvane::guarded(this, [this] { mostraMalha(); })();
        return;
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_D)
        corvane::guarded(this, [this] { marcaDebug(); })();
    TFormModelo::keyPressEvent(e);
}

bool TfrmModeloEuleriano::event(QEvent* e)
{
    // The window's messages: every listed number is handled here, a
    // handler's error shown in the window's box.
    if (corvane::WindowMessage::isMessage(e) &&
        mensagens_.temTratador(static_cast<corvane::WindowMessage*>(e)->number())) {
        try {
            mensagens_.trata(e);
        } catch (const corvane::EAbort&) {
        } catch (const std::exception& x) {
            mensagem(QString::fromUtf8(x.what()), mtError);
        }
        return true;
    }
    return TFormModelo::event(e);
}

void TfrmModeloEuleriano::aoFechar()
{
    guardaAoFechar();
    auto& t = tblModelo();
    if (temLinha(t)) {
        const QString dir = t.FieldByName(c::MT2DIRETORIO).AsString();
        // The run's lock files; only inside the model's own results folder.
        if (SubDiretorioValido(dir.trimmed()))
            ApagaArquivos(CaminhoResultados(dir.trimmed()) + QStringLiteral("*.LCK"));
        modTranspID = t.FieldByName(c::MT2ID).AsInteger();
    }
    dmMQA->mt2id = modTranspID;
    malhaRecuperadaID = 0;
    dmMQA->FechaArquivos();
}

void TfrmModeloEuleriano::fechou()
{
    malhaRecuperadaID = 0;
}

// ---- the cohesive-sediment and Eulerian class

TfrmModelotransporte2dh::TfrmModelotransporte2dh(QWidget* owner) : TfrmModeloEuleriano(owner)
{
    setObjectName(QStringLiteral("frmModelotransporte2dh"));
}

int TfrmModelotransporte2dh::EditaModSedCoesivoMH(bool emExecucao, int mt2id, int malid, int mdhid, QWidget* mhHandle,
                                                  int topoMH, int esqMH, double tempoComeco, QString& estadoModelo)
{
    const int id = EditaMH(emExecucao, 20, mt2id, malid, mdhid, mhHandle, topoMH, esqMH, tempoComeco);
    estadoModelo = estado;
    return id;
}

void TfrmModelotransporte2dh::guardaAoFechar()
{
    auto& t = tblModelo();
    if (temLinha(t))
        estado = t.FieldByName(c::MT2ESTADOEXECUCAO).AsString();
}
