#include "TfrmModeloHidrodinamico.h"

#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstadoModelo.h"
#include "JanelasAcopladas.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "WindowMessages.h"
#include "dlgEscolheSolver.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfrmModeloHidrodinamico* frmModeloHidrodinamico = nullptr;

namespace {
constexpr int kInicioExecucao = 1032;

QString traduz(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

void gravaEstado(const char* sql, int id, const QString& estado)
{
    if (id <= 0)
        return;
    TADOQueryZv q(&ProjectConnection(), QString::fromLatin1(sql));
    q.SetParam(QStringLiteral("ESTADO"), estado);
    q.SetParam(QStringLiteral("ID"), id);
    q.ExecSQL();
}
} // namespace

TfrmModeloHidrodinamico::TfrmModeloHidrodinamico(QWidget* owner)
    : TformCorvane(QCoreApplication::translate("Corvane", "MH - Modelos Hidrodinâmicos"), owner),
      tabelaHidro_(dmKqz ? &dmKqz->bdKqzADO : nullptr, QStringLiteral("MODELOHIDRODINAMICO"))
{
    setObjectName(QStringLiteral("frmModeloHidrodinamico"));
    tabelaHidro_.setIdField(QStringLiteral("MDHID"));
    tabelaHidro_.setIndexFieldNames(QStringLiteral("MDHTITULORODADAMH"));
    srcHidro_ = new TDataSource(this, &tabelaHidro_);
    buildPages();
    paginas_ = CriaPaginasHidro(*this);
    tabelaHidro_.AfterScroll = [this](corvane::SqlDataset&) { tblHidroAfterScroll(); };
    frmModeloHidrodinamico = this;
}

TfrmModeloHidrodinamico::~TfrmModeloHidrodinamico()
{
    fechaDados();
    // The controls outlive the datasets: they let go of them first.
    for (TDataSource* s : findChildren<TDataSource*>())
        s->setDataSet(nullptr);
    paginas_.clear();
    if (frmModeloHidrodinamico == this)
        frmModeloHidrodinamico = nullptr;
}

int TfrmModeloHidrodinamico::MDHID() const
{
    if (!tabelaHidro_.Active())
        return registro_.mdhid;
    if (tabelaHidro_.IsEmpty() && tabelaHidro_.State() != dsInsert)
        return 0;
    return tabelaHidro_.FieldByName(QStringLiteral("MDHID")).AsInteger();
}

int TfrmModeloHidrodinamico::MALID() const
{
    if (!tabelaHidro_.Active() || (tabelaHidro_.IsEmpty() && tabelaHidro_.State() != dsInsert))
        return 0;
    return tabelaHidro_.FieldByName(QStringLiteral("MALID")).AsInteger();
}

TADOConnectionZV& TfrmModeloHidrodinamico::conexao() const
{
    return ProjectConnection();
}

QWidget* TfrmModeloHidrodinamico::pagina(const QString& nome) const
{
    return findChild<QWidget*>(nome);
}

void TfrmModeloHidrodinamico::BeforeInsert(corvane::SqlDataset&)
{
    if (!permiteInserir)
        throw corvane::EAbort();
    permiteInserir = false;
}

void TfrmModeloHidrodinamico::Recusa(QWidget* controle, const QString& texto)
{
    // Every page holding the control becomes current, from the inside out.
    for (QWidget* w = controle; w && w != this; w = w->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
            pilha->setCurrentWidget(w);
    if (controle && controle->isEnabled())
        controle->setFocus();
    throw corvane::ComponentError(texto);
}

void TfrmModeloHidrodinamico::InvalidaVerificacao()
{
    const int mdhid = MDHID();
    if (!dmKqz || mdhid <= 0)
        return;
    const bool editando = corvane::isEditing(tabelaHidro_);
    const int mgoid = tabelaHidro_.FieldByName(QStringLiteral("MGOID")).AsInteger();
    if (editando && tabelaHidro_.FieldByName(QStringLiteral("MDHESTADOEXECUCAO")).AsString() == QLatin1String("VE")) {
        tabelaHidro_.FieldByName(QStringLiteral("MDHESTADOEXECUCAO")).setValue(QStringLiteral("NT"));
        tabelaHidro_.FieldByName(QStringLiteral("MDHGEROUBASE")).setValue(QStringLiteral("F"));
    }
    // The stored row and the models built on it change at once, so that a
    // window closed without a post leaves no verified model behind.
    if (InvalidaVerificacaoGravada(ProjectConnection(), mdhid, mgoid) && !editando)
        tabelaHidro_.Requery();
}

void TfrmModeloHidrodinamico::abreDados()
{
    if (!dmKqz)
        return;
    tabelaHidro_.setFilter(QStringLiteral("ESTID = %1").arg(dmKqz->EstudoID()));
    tabelaHidro_.setFiltered(true);
    tabelaHidro_.Open();
    for (auto& p : paginas_)
        p->abre();
    tblHidroAfterScroll();
}

void TfrmModeloHidrodinamico::fechaDados()
{
    for (auto it = paginas_.rbegin(); it != paginas_.rend(); ++it)
        (*it)->fecha();
    tabelaHidro_.Close();
}

void TfrmModeloHidrodinamico::edita()
{
    QWidget* w = nullptr;
    AppControl->CriaForm(
        QStringLiteral("TfrmModeloHidrodinamico"), [] { return new TfrmModeloHidrodinamico(); }, w);
    if (auto* f = qobject_cast<TfrmModeloHidrodinamico*>(w))
        f->ShowModal();
}

void TfrmModeloHidrodinamico::buildPages()
{
    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    txtTitulo = new TDBEditZv(central);
    txtTitulo->setObjectName(QStringLiteral("txtTitulo"));
    txtTitulo->setDataSource(srcHidro_);
    txtTitulo->setDataField(QStringLiteral("MDHTITULORODADAMH"));
    txtEstadoExecucao = new QLineEdit(central);
    txtEstadoExecucao->setObjectName(QStringLiteral("txtEstadoExecucao"));
    txtEstadoExecucao->setReadOnly(true);
    lay->addWidget(txtTitulo);
    lay->addWidget(txtEstadoExecucao);

    bokModelo = new TPageControlZV(central);
    bokModelo->setObjectName(QStringLiteral("bokModelo"));
    const std::pair<const char*, const char*> paginas[] = {
        {"tabParametros", QT_TRANSLATE_NOOP("Corvane", "&Parâmetros")},
        {"tabFronteira", QT_TRANSLATE_NOOP("Corvane", "&Fronteiras")},
        {"tabInfiltracaoEViscosidade", QT_TRANSLATE_NOOP("Corvane", "Infiltração && Viscosidade")},
        {"tabVariaveisMeteorologicas", QT_TRANSLATE_NOOP("Corvane", "Dados Meteorológicos")},
        {"tabCondicaoInicial", QT_TRANSLATE_NOOP("Corvane", "Condições &Iniciais")},
        {"tabAbsorcao", QT_TRANSLATE_NOOP("Corvane", "&Absorção")},
        {"tabEstruturas", QT_TRANSLATE_NOOP("Corvane", "Estruturas")},
        {"tabObservacao", QT_TRANSLATE_NOOP("Corvane", "&Observações")},
        {"tabResultado", QT_TRANSLATE_NOOP("Corvane", "&Resultados")},
    };
    for (const auto& [nome, texto] : paginas) {
        auto* page = new QWidget(bokModelo);
        page->setObjectName(QString::fromLatin1(nome));
        bokModelo->addTab(page, traduz(texto));
    }
    tabParametros = bokModelo->widget(0);
    tabObservacao = bokModelo->widget(7);
    lay->addWidget(bokModelo, 1);

    boknavegacao = new QStackedWidget(central);
    boknavegacao->setObjectName(QStringLiteral("boknavegacao"));
    for (const char* nome :
         {"tabEdita", "tabExecuta", "tabFimexecucao", "tabGerandoBase", "tabLendoDados", "tabExecutaMPO"}) {
        auto* page = new QWidget(boknavegacao);
        page->setObjectName(QString::fromLatin1(nome));
        boknavegacao->addWidget(page);
    }
    tabEdita = boknavegacao->widget(0);
    tabExecuta = boknavegacao->widget(1);
    tabFimexecucao = boknavegacao->widget(2);
    auto* execLay = new QVBoxLayout(tabExecuta);
    gauExecuta = new QProgressBar(tabExecuta);
    gauExecuta->setObjectName(QStringLiteral("gauExecuta"));
    gauExecuta->setRange(0, 1000);
    lblCourant = new QLabel(tabExecuta);
    lblCourant->setObjectName(QStringLiteral("lblCourant"));
    execLay->addWidget(gauExecuta);
    execLay->addWidget(lblCourant);
    informa = [this](const QString& t) { MessageDlg(t, mtInformation, mbOK); };
    pergunta = [this](const QString& t) { return MessageDlg(t, mtConfirmation, mbYes | mbNo) == mrYes; };
    lay->addWidget(boknavegacao);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(central, 1);
    outer->addWidget(statusBar());
}

dlgEscolheSolver* TfrmModeloHidrodinamico::solverDialog()
{
    if (!solver_)
        solver_ = new dlgEscolheSolver(this);
    return solver_;
}

void TfrmModeloHidrodinamico::tblHidroAfterScroll()
{
    RegistroAtual r;
    const auto& t = tabelaHidro_;
    r.inserindo = t.State() == dsInsert;
    r.vazio = !t.Active() || (t.IsEmpty() && !r.inserindo);
    if (!r.vazio) {
        r.mdhid = t.FieldByName(QStringLiteral("MDHID")).AsInteger();
        r.mgoid = t.FieldByName(QStringLiteral("MGOID")).AsInteger();
        r.mqaAcoplado = t.FieldByName(QStringLiteral("MDHMQAACOPLADO")).AsInteger() == 1;
        r.estado = t.FieldByName(QStringLiteral("MDHESTADOEXECUCAO")).AsString();
        r.tempoInicial = t.FieldByName(QStringLiteral("MDHTEMPOINICIALSIMULACAO")).AsFloat();
        r.tempoFinal = t.FieldByName(QStringLiteral("MDHTEMPOFINALSIMULACAO")).AsFloat();
    }
    tblHidroAfterScroll(r);
}

void TfrmModeloHidrodinamico::tblHidroAfterScroll(const RegistroAtual& r)
{
    registro_ = r;
    // Only the parameters and notes pages for a model being created.
    const bool paginas = !r.inserindo && !r.vazio;
    for (int i = 0; i < bokModelo->count(); ++i) {
        QWidget* w = bokModelo->widget(i);
        bokModelo->setTabVisible(i, paginas || w == tabParametros || w == tabObservacao);
    }
    txtEstadoExecucao->setText(TextoEstadoExecucao(r.estado));
    editavel_ = PodeEditar(r.estado, EXECUTANDO, r.inserindo, r.vazio);
    const TAccessLevel nivel = editavel_ ? alFull : alReadOnly;
    bokModelo->S()->setInterfaceLevel(nivel);
    txtTitulo->S()->setInterfaceLevel(nivel);
    for (auto& p : paginas_) {
        p->registroAtual();
        p->bloqueio(editavel_);
    }
}

void TfrmModeloHidrodinamico::showEvent(QShowEvent* e)
{
    if (dmKqz)
        MarcaExecucoesInterrompidas(ProjectConnection());
    boknavegacao->setCurrentWidget(tabEdita);
    bokModelo->setCurrentWidget(tabParametros);
    abreDados();
    solverDialog()->ValoresIniciais();
    TformCorvane::showEvent(e);
}

bool TfrmModeloHidrodinamico::event(QEvent* e)
{
    if (!corvane::WindowMessage::isMessage(e))
        return TformCorvane::event(e);
    auto* m = static_cast<corvane::WindowMessage*>(e);
    switch (m->number()) {
    case kInicioExecucao:
        inicioExecucao();
        return true;
    case MsgHidro::FimExecucao:
        fimExecucao(m->rawBlock());
        return true;
    case 1027:
        resultadosParciais(m->rawBlock());
        return true;
    case 1033:
        progresso(m->rawBlock());
        return true;
    case 1034:
        boknavegacao->setCurrentWidget(tabEdita);
        if (m->wParam() == 1 && m->lParam() == 0 && Verificando)
            informa(traduz(QT_TRANSLATE_NOOP("Corvane", "Os dados foram verificados e estão consistentes.")));
        Verificando = false;
        return true;
    case 1037:
        Verificando = true;
        return true;
    case 1029:
        listasTempos.Prepara(static_cast<int>(m->wParam()));
        return true;
    case 1030:
        if (const auto status = m->block<TStatusModelo>())
            listasTempos.Adiciona(status->tempo);
        return true;
    case 1046:
        if (const auto status = m->block<TStatusModelo>())
            listasTempos.AdicionaPerfil(ListasTempos::TextoSegundos(status->tempo));
        return true;
    case 1069:
        if (const auto lista = m->block<QStringList>())
            listasTempos.SubstituiPerfis(*lista);
        return true;
    default:
        return TformCorvane::event(e);
    }
}

int TfrmModeloHidrodinamico::posicaoGauge(double t) const
{
    const double span = registro_.tempoFinal - registro_.tempoInicial;
    return span != 0 ? static_cast<int>(Round((t - registro_.tempoInicial) / span * 1000)) : gauExecuta->value();
}

QString TextoCourant(double maximo, double medio)
{
    const QString f = maximo > 100000 ? QStringLiteral("Num. Courant: Máximo = %6.2e; Médio = %6.2e")
                                      : QStringLiteral("Num. Courant: Máximo = %3.1f; Médio = %3.1f");
    return Format(traduz(f.toUtf8().constData()), {maximo, medio});
}

void TfrmModeloHidrodinamico::progresso(const std::shared_ptr<void>& bloco)
{
    const auto status = std::static_pointer_cast<TStatusModelo>(bloco);
    boknavegacao->setCurrentWidget(tabExecuta);
    if (!status)
        return;
    gauExecuta->setValue(posicaoGauge(status->tempo));
    lblCourant->setText(TextoCourant(status->CourantMaximo, status->CourantMedio));
}

void TfrmModeloHidrodinamico::resultadosParciais(const std::shared_ptr<void>& bloco)
{
    const auto status = std::static_pointer_cast<TStatusModelo>(bloco);
    if (pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita os resultados parciais?")))) {
        estadoExec = QStringLiteral("AC");
        if (status) {
            registro_.tempoFinal = status->tempo;
            if (dmKqz && registro_.mdhid > 0) {
                TADOQueryZv q(
                    &ProjectConnection(),
                    QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=:T WHERE MDHID=:ID"));
                q.SetParam(QStringLiteral("T"), status->tempo);
                q.SetParam(QStringLiteral("ID"), registro_.mdhid);
                q.ExecSQL();
            }
        }
        boknavegacao->setCurrentWidget(tabFimexecucao);
    } else {
        estadoExec = QStringLiteral("RP");
    }
}

void TfrmModeloHidrodinamico::inicioExecucao()
{
    EXECUTANDO = true;
    boknavegacao->setCurrentWidget(tabExecuta);
    gauExecuta->setValue(posicaoGauge(tempoComecoExec));
    tblHidroAfterScroll(registro_);
}

void TfrmModeloHidrodinamico::fimExecucao(const std::shared_ptr<void>& status)
{
    EXECUTANDO = false;
    const QString estado = estadoExec.isEmpty() ? QStringLiteral("OK") : estadoExec;
    if (dmKqz && registro_.mdhid > 0)
        gravaEstado("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO=:ESTADO WHERE MDHID=:ID", registro_.mdhid,
                    estado);
    registro_.estado = estado;
    boknavegacao->setCurrentWidget(tabFimexecucao);
    JanelasAcopladas::instancia().relayFim(estado, status, registro_.mqaAcoplado, [&](JanelaAcoplada tipo) {
        if (!dmKqz)
            return;
        const int mdhid = registro_.mdhid;
        switch (tipo) {
        case JanelaAcoplada::GeracaoOndas:
            gravaEstado("UPDATE MODGERACAOONDA SET MGOESTADOEXECUCAO=:ESTADO WHERE MGOID=:ID", registro_.mgoid, estado);
            break;
        case JanelaAcoplada::Qualidade:
            if (registro_.mqaAcoplado)
                gravaEstado(
                    "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO=:ESTADO WHERE MT2ID IN (SELECT MT2ID "
                    "FROM MODELOHIDRODINAMICO WHERE MDHID=:ID)",
                    mdhid, estado);
            break;
        default:
            break;
        }
    });
    tblHidroAfterScroll(registro_);
}

void TfrmModeloHidrodinamico::closeEvent(QCloseEvent* e)
{
    // A run must end (or be cancelled and reach its end message) first.
    if (EXECUTANDO) {
        e->ignore();
        return;
    }
    try {
        corvane::postPendingEdit(tabelaHidro_);
        fechaDados();
    } catch (const std::exception& ex) {
        MessageDlg(
            traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar tabelas do MH: ")) + QString::fromUtf8(ex.what()),
            mtError, mbOK);
    }
    TformCorvane::closeEvent(e);
}

void TfrmModeloHidrodinamico::reject()
{
    if (!EXECUTANDO)
        TformCorvane::reject();
}
