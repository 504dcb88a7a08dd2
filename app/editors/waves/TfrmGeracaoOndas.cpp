/*
 * Drives the wave-generation window in its two uses: Edita opens it modally on the study's models,
 * and EditaMH opens it for a coupled hydrodynamic model, modal or following a run. Both store the
 * request in mgoidAbrir_ and malidNovo_ before the window shows. aoMostrar then turns the request
 * into a table position or a new row, and depoisDeGravar or aoFechar leaves the key that EditaMH
 * returns. During a run, the message handlers set up by the constructor move the gauge, add result
 * times and write the final state.
 */
#include "TfrmGeracaoOndas.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "ExecucaoOndas.h"
#include "JanelasAcopladas.h"
#include "PaginaParametrosMGO.h"
#include "PaginaResultadosMGO.h"
#include "PaginaVentoMGO.h"
#include "SchemaColumns.h"
#include "TAppControl.h"
#include "WindowMessages.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <utility>

namespace {

namespace M = col::MODGERACAOONDA;

const TRegistroModelo kRegistroMGO = {
    "MODGERACAOONDA", "MGOID",           "MALID",         "MGOTITULO",     "MGODIRETORIO", "MGOESTADOEXECUCAO",
    "MGOOBSERVACAO",  "MGOTEMPOINICIAL", "MGOTEMPOFINAL", "MGOPASSOTEMPO", "MGO",
};

// The controls the codes of the model's checks name.
constexpr TControleErro kErrosMGO[] = {
    {2, "tabParametros", "txtDeltaPista", M::MGODELTAPISTA},
    {3, "tabParametros", "txtIntervaloResultado", M::MGOINTTEMPORESULT},
    {4, "tabParametros", "txtDuracaoVento", M::MGOPASSOTEMPO},
    {5, "tabParametros", "txtTempoFinal", M::MGOTEMPOFINAL},
    {6, "tabParametros", "txtTempoInicial", M::MGOTEMPOINICIAL},
};

// Built once, at the first call, and returned by reference for the life of the program.
// QT_TRANSLATE_NOOP only marks the titles, so the table holds the untranslated text. The
// observations tab has no page factory; the constructor passes its name to montaJanela instead.
const std::vector<AbaModelo>& abasMGO()
{
    static const std::vector<AbaModelo> tabela = {
        {"tabParametros", QT_TRANSLATE_NOOP("Corvane", "Parâmetros"), "", 0, nullptr, {CriaPaginaParametrosMGO}},
        {"tabVento", QT_TRANSLATE_NOOP("Corvane", "Vento"), "", 1, nullptr, {CriaPaginaVentoMGO}},
        {"tabResultados", QT_TRANSLATE_NOOP("Corvane", "Resultados"), "", 2, nullptr, {CriaPaginaResultadosMGO}},
        {"tabObservacao", QT_TRANSLATE_NOOP("Corvane", "Observações"), "", 3},
    };
    return tabela;
}

const QString kClasse = QStringLiteral("TfrmGeracaoOndas");

// The program's window, once the application control made it.
QPointer<TfrmGeracaoOndas>& janelaPrograma()
{
    // A QPointer turns null by itself when the window is destroyed, so instancia() never returns a
    // dangling pointer.
    static QPointer<TfrmGeracaoOndas> j;
    return j;
}

} // namespace

TfrmGeracaoOndas::TfrmGeracaoOndas(QWidget* owner)
    : TJanelaOndas(traduz(QT_TRANSLATE_NOOP("Corvane", "MGO - Modelos Geração de Ondas")), kRegistroMGO,
                   TTabelaErros(kErrosMGO), owner)
{
    setObjectName(QStringLiteral("frmGeracaoOndas"));
    montaJanela(abasMGO(), "tabObservacao", "navGeracaoOndas", {"tabEdita", "tabExecuta", "tabFimExecucao"});
    montaConsole(QT_TRANSLATE_NOOP("Corvane", "Modelo de Geração de Ondas"));
    completaLayout();
    criaPaginas(CriaPaginas(*this, abasMGO()));
    registraMensagens();
    fabricaExecucao = CriaExecucaoMGO;
    dimensionaPelasPaginas();
    // Published last, so that whoever finds the window through instancia() or JanelasAcopladas
    // gets one whose pages and message handlers already exist.
    janelaPrograma() = this;
    JanelasAcopladas::instancia().define(JanelaAcoplada::GeracaoOndas, this);
}

TfrmGeracaoOndas* TfrmGeracaoOndas::instancia()
{
    return janelaPrograma();
}

void TfrmGeracaoOndas::Edita()
{
    if (!AppControl)
        return;
    QWidget* w = nullptr;
    AppControl->CriaForm(
        kClasse, [] { return new TfrmGeracaoOndas(); }, w);
    if (auto* f = qobject_cast<TfrmGeracaoOndas*>(w)) {
        // The window may be kept from an earlier EditaMH, so its request is wiped: -1 makes
        // aoMostrar leave the table where it stands, and mesh 0 makes novoRegistro skip MALID.
        f->mgoidAbrir_ = -1;
        f->malidNovo_ = 0;
        f->mdhidAcoplado_ = 0;
        f->ShowModal();
    }
}

void TfrmGeracaoOndas::CancelaExecucaoAcoplada()
{
    if (TfrmGeracaoOndas* f = janelaPrograma())
        f->segueExecucao(false);
}

int TfrmGeracaoOndas::EditaMH(bool emExecucao, int MGOID, int MALID, int MDHID, int top, int left, QWidget* janelaHidro)
{
    (void)janelaHidro;
    // The request has to be stored before either way of showing the window, because aoMostrar and
    // novoRegistro read it from these fields.
    mgoidAbrir_ = MGOID;
    malidNovo_ = MALID;
    mdhidAcoplado_ = MDHID;
    // A state left over from an earlier run would be written to this model at the next
    // FimExecucaoOndas.
    estadoRepassado_.clear();
    move(left, top);
    if (emExecucao) {
        // The hydrodynamic run goes on: the window shows its model without
        // blocking, read only, and follows the run's messages.
        segueExecucao(true);
        show();
        raise();
        return MGOID;
    }
    // depoisDeGravar takes a key only while this is 0, so it is cleared before the modal loop. A
    // new model closed without being posted therefore returns 0.
    chaveAoFechar_ = 0;
    ShowModal();
    return chaveAoFechar_;
}

const std::vector<double>& TfrmGeracaoOndas::temposResultado() const
{
    return paginaResultados()->tempos();
}

TPaginaResultadosMGO* TfrmGeracaoOndas::paginaResultados() const
{
    return paginaDe<TPaginaResultadosMGO>();
}

void TfrmGeracaoOndas::novoRegistro()
{
    TJanelaOndas::novoRegistro();
    auto& t = tblModelo();
    const auto poe = [&t](const char* c, const QVariant& v) { t.FieldByName(QString::fromLatin1(c)).setValue(v); };
    // With no mesh given, MALID keeps whatever the base class put there.
    if (malidNovo_ > 0)
        poe(M::MALID, malidNovo_);
    poe(M::MGOTEMPOINICIAL, 0.0);
    poe(M::MGOFRONTABERCOMOPISTARESTRITA, QStringLiteral("0"));
    poe(M::MGONIVELMEDIO, 0.0);
    poe(M::MGODELTAPISTA, 0.01);
    poe(M::MGOFOLGA, 0.0);
    poe(M::MGOFILTROELEV, 0);
    poe(M::MGOVISCCINEMATICAAGUA, 1.0E-6);
}

void TfrmGeracaoOndas::aoMostrar()
{
    auto& t = tblModelo();
    // With 12 the table moves to model 12, with 0 it gets a new row, and with -1 it stays on its
    // current record.
    if (mgoidAbrir_ > 0) {
        t.Locate(QString::fromLatin1(M::MGOID), {mgoidAbrir_});
    } else if (mgoidAbrir_ == 0) {
        // A new model on the hydrodynamic model's mesh.
        t.Append();
    }
    registroAtual();
}

void TfrmGeracaoOndas::aoFechar()
{
    // A new model gives its key once posted; an existing one the key the
    // window shows at its close.
    auto& t = tblModelo();
    // For a new model the key was taken at its first post and is kept even if the user has moved
    // to another record since. A row still being inserted is left out because it has not been
    // posted.
    if (mgoidAbrir_ != 0 && t.Active() && !t.IsEmpty() && t.State() != dsInsert)
        chaveAoFechar_ = IdModelo();
}

bool TfrmGeracaoOndas::depoisDeGravar(bool primeira)
{
    // Only the first post counts: with the key filled, later posts of this or other records do not
    // replace it.
    if (mgoidAbrir_ == 0 && chaveAoFechar_ == 0)
        chaveAoFechar_ = IdModelo();
    return TJanelaOndas::depoisDeGravar(primeira);
}

void TfrmGeracaoOndas::fechou()
{
    // Forgets the request but not chaveAoFechar_, which EditaMH still has to return.
    mgoidAbrir_ = -1;
}

void TfrmGeracaoOndas::resultadosRemovidos()
{
    if (auto* p = paginaResultados())
        p->releTempos();
}

void TfrmGeracaoOndas::inicioExecucao()
{
    TJanelaOndas::inicioExecucao();
    // The gauge has a fixed 1000 steps whatever the model's duration; progresso turns simulated
    // time into a position on it.
    paginaProgresso.gauge->setRange(0, 1000);
}

void TfrmGeracaoOndas::progresso(const std::shared_ptr<void>& bloco)
{
    TJanelaOndas::progresso(bloco);
    // The cast checks no type, so a sender of this message must supply a TStatusModelo. A null
    // block stays null and ends here, after the base class has handled it.
    const auto status = std::static_pointer_cast<TStatusModelo>(bloco);
    if (!status)
        return;
    auto& t = tblModelo();
    if (!t.Active() || t.IsEmpty())
        return;
    // Both times come from the current record at each report, so the table has to stand on the
    // model that is running.
    const double t0 = t.FieldByName(QString::fromLatin1(M::MGOTEMPOINICIAL)).AsFloat();
    const double tf = t.FieldByName(QString::fromLatin1(M::MGOTEMPOFINAL)).AsFloat();
    paginaProgresso.gauge->setValue(PosicaoGauge(status->tempo, t0, tf, paginaProgresso.gauge->value()));
}

void TfrmGeracaoOndas::passoGravado(double tempo)
{
    if (auto* p = paginaResultados())
        p->adicionaTempo(tempo);
}

void TfrmGeracaoOndas::registraMensagens()
{
    using Msg = corvane::WindowMessage;
    namespace MM = ModelMessage;
    const auto status = [](const Msg& m) { return m.block<TStatusModelo>(); };
    mensagens_.define(MM::InicioGeracaoOndas, [this](Msg&) { inicioExecucao(); });
    mensagens_.define(MM::ProgressoGeraOndas, [this](Msg& m) { progresso(m.rawBlock()); });
    // A relayed progress report is taken as the window's own.
    mensagens_.define(MM::ProgressoRepassado, [this](Msg& m) {
        // Forwarding the same block and both parameters reaches the ProgressoGeraOndas handler
        // above, so own and relayed reports share one path.
        corvane::sendMessage(this, MM::ProgressoGeraOndas, m.rawBlock(), m.wParam(), m.lParam());
    });
    mensagens_.define(MM::ResultadoGeraOndas, [this, status](Msg& m) {
        if (const auto s = status(m))
            passoGravado(s->tempo);
    });
    mensagens_.define(MM::TemposGuardados, [this](Msg& m) {
        if (auto* p = paginaResultados())
            p->mantemTempos(static_cast<int>(m.wParam()));
    });
    // The end state of the hydrodynamic run this model ran in.
    mensagens_.define(MM::EstadoFinal, [this](Msg& m) {
        // Only stored here. It takes effect at FimExecucaoOndas, so this message has to arrive
        // first.
        if (const auto e = m.block<QString>())
            estadoRepassado_ = *e;
    });
    mensagens_.define(MM::FimExecucaoOndas, [this, status](Msg& m) {
        // The end of the hydrodynamic run this model ran in: its state, once.
        if (const QString repassado = std::exchange(estadoRepassado_, QString()); !repassado.isEmpty()) {
            // The exchange has already emptied the stored state, so a further end message would
            // take the ordinary path below.
            segueExecucao(false);
            gravaEstado(repassado);
            resultadosRemovidos();
            return;
        }
        // The shared pointer keeps the block alive during the call; fimDaExecucao gets a null
        // pointer when the message carries no status.
        const auto s = status(m);
        fimDaExecucao(s.get());
    });
    mensagens_.define(MM::Fecha, [this](Msg&) {
        // The running flag is cleared first, so the closing steps no longer see a run being
        // followed.
        segueExecucao(false);
        close();
    });
}

QString TfrmGeracaoOndas::textoErroFechar() const
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar o modelo de geração de ondas: "));
}
