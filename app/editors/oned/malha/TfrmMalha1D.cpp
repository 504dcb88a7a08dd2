/*
 * Assembles the 1D mesh window and gives its pages their shared services. The nested Dados page
 * owns the section, model and section type queries, and the other pages reach them through the
 * window's accessors. registroAtual derives from the mesh record and the model states what may be
 * edited, so methods that change models requery their list and then call it. Changes to the
 * network pass through MarcaVerificada and ReabreSecoes, which keep the verified mark and the
 * three section lists in step. The mesh view is reached through a replaceable function that must
 * be registered before mostraMalha can do anything.
 */
#include "TfrmMalha1D.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DialogoMapa1D.h"
#include "EntryPoints.h"
#include "EstadosExecucao.h"
#include "MessageDlg.h"
#include "ModelosMalha1D.h"
#include "PaginaConectividade1D.h"
#include "PaginaInformacoes1D.h"
#include "PaginaMare1D.h"
#include "PaginaSecoes1D.h"
#include "RedeMalha1D.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TfrmLogUsoSis.h"
#include "TfrmVisualizaMalha.h"
#include "VerificacaoMalha1D.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace {

// The mesh record in the frame of a model window: no run state, folder or
// times of its own.
const TRegistroModelo kRegistro = {
    "MALHA1D",
    col::MALHA1D::M1DID,
    nullptr,
    col::MALHA1D::M1DTITULO,
    nullptr,
    nullptr,
    col::MALHA1D::M1DOBSERVACAO,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// Holds the one function shared by all windows of the program. Being a local static, it is created
// on first use, and it stays empty until DefineAlteraMalha1D sets it; mostraMalha checks for that.
TfrmMalha1D::TAlteraMalha1D& alteraMalha1DDoPrograma()
{
    static TfrmMalha1D::TAlteraMalha1D f;
    return f;
}

// The third column names the enclosing tab and is empty at the top level, and the number is the
// position among siblings: tabGeometria is 0 and tabConectividade 1 inside tabModelagem. Pages ask
// for their tab by the name in the first column, so the names must stay in step with them.
const std::vector<AbaModelo>& abasMalha1D()
{
    static const std::vector<AbaModelo> tabela = {
        {"tabInformacoes", QT_TRANSLATE_NOOP("Corvane", "Informações"), "", 0},
        {"tabModelagem", QT_TRANSLATE_NOOP("Corvane", "Modelagem Geométrica"), "", 1, "bokModelagem"},
        {"tabGeometria", QT_TRANSLATE_NOOP("Corvane", "Geometria das Seções"), "tabModelagem", 0},
        {"tabConectividade", QT_TRANSLATE_NOOP("Corvane", "Conectividade"), "tabModelagem", 1},
        {"tabMare", QT_TRANSLATE_NOOP("Corvane", "&Constantes Harmônicas"), "", 2},
        {"tabObservacao", QT_TRANSLATE_NOOP("Corvane", "&Observação"), "", 3},
    };
    return tabela;
}

} // namespace

// The lists every page shares, following the mesh record.
class TfrmMalha1D::Dados : public TPaginaModelo {
public:
    // Four of the queries are details that follow the mesh through M1DID, while the section types
    // depend only on the language. registroAtual reads the execution state by position, so
    // MH1ESTADOEXECUCAO must remain the first column of rodada. The connection is given to tipos
    // only when the data module exists, and abre supplies it otherwise.
    explicit Dados(TJanelaModelo& j)
        : TPaginaModelo(j),
          secao(detalhe(QStringLiteral("SELECT * FROM SECAO1D WHERE M1DID = :M1DID ORDER BY SE1DISTANCIA"),
                        InvalidaQuando::Nunca)),
          listaSecao(detalhe(QStringLiteral("SELECT SE1NOME, M1DID, SE1ID FROM SECAO1D WHERE M1DID = :M1DID "
                                            "ORDER BY SE1NOME"),
                             InvalidaQuando::Nunca)),
          frontAberta(detalhe(QStringLiteral("SELECT * FROM SECAO1D WHERE M1DID = :M1DID AND SE1TIPO = 1 "
                                             "ORDER BY SE1DISTANCIA"),
                              InvalidaQuando::Nunca)),
          rodada(detalhe(QStringLiteral("SELECT MH1ESTADOEXECUCAO, MH1ID FROM KELVRA1D WHERE M1DID = :M1DID"),
                         InvalidaQuando::Nunca)),
          tipos(dmKqz ? &j.conexao() : nullptr,
                QStringLiteral("SELECT CISEQ, CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO = 'TIPOSECAO1D' AND "
                               "CILINGUAGEM = :LINGUA ORDER BY CISEQ"))
    {
        secao.setIdField(QString::fromLatin1(col::SECAO1D::SE1ID));
    }
    void abre() override
    {
        // The types do not change with the mesh, so they are opened once and kept. They are ready
        // before the base class opens the details.
        if (!tipos.Active()) {
            if (!tipos.Connection())
                tipos.setConnection(&janela.conexao());
            // The language code itself goes through the translation table, so the rows chosen
            // follow the language of the interface.
            tipos.SetParam(QStringLiteral("LINGUA"), traduz(QT_TRANSLATE_NOOP("Corvane", "P")));
            tipos.Open();
        }
        TPaginaModelo::abre();
    }
    TADOQueryZv& secao;
    TADOQueryZv& listaSecao;
    TADOQueryZv& frontAberta;
    TADOQueryZv& rodada;
    TADOQueryZv tipos;
};

// The order of steps matters: the tabs must exist before buttons and pages are placed on them, and
// the shared lists before the pages that use them.
TfrmMalha1D::TfrmMalha1D(QWidget* owner)
    : TFormModelo(traduz(QT_TRANSLATE_NOOP("Corvane", "Malhas 1D")), kRegistro, owner)
{
    setObjectName(QStringLiteral("frmMalha1D"));
    tabela_.setIdField(QString::fromLatin1(col::MALHA1D::M1DID));
    montaJanela(abasMalha1D(), "tabObservacao", "navMalha1D", {"tabEdita"});
    tabModelagem = abas.aba(QStringLiteral("tabModelagem"));
    ColocaNaAba(abas.controle(QStringLiteral("tabModelagem")), 1);
    btnVerificar->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Verifica")));
    btnSurfer = botao(tabEdita, "btnSurfer", QT_TRANSLATE_NOOP("Corvane", "Surfer..."), nullptr,
                      corvane::guarded(this, [this] { mostraSurfer(); }), tabEdita->layout());
    dlgSurfer = new TDialogoMapa1D(this);
    // The default runs the dialog modally. It is kept as a replaceable function, so a caller can
    // answer the dialog without showing it.
    executaDialogoMapa = [](TDialogoMapa1D& d) { return d.exec() == QDialog::Accepted; };
    completaLayout();
    std::vector<std::unique_ptr<TPaginaModelo>> paginas;
    auto dados = std::make_unique<Dados>(*this);
    // Must be set before the next pages are made, because TPaginaSecoes1D already calls sqlSecao()
    // in its constructor and that dereferences dados_. Moving the unique_ptr into the vector does
    // not move the object, so the plain pointer stays valid.
    dados_ = dados.get();
    paginas.push_back(std::move(dados));
    paginas.push_back(std::make_unique<TPaginaInformacoes1D>(*this, *this));
    paginas.push_back(std::make_unique<TPaginaSecoes1D>(*this, *this));
    paginas.push_back(std::make_unique<TPaginaConectividade1D>(*this, *this));
    paginas.push_back(std::make_unique<TPaginaMare1D>(*this, *this));
    criaPaginas(std::move(paginas));
    dimensionaPelasPaginas();
}

TfrmMalha1D::~TfrmMalha1D() = default;

// CriaForm receives a factory and hands the window back through w. If w is still null or is of
// another type, the cast gives null and nothing is shown.
void TfrmMalha1D::edita()
{
    QWidget* w = nullptr;
    AppControl->CriaForm(
        QStringLiteral("TfrmMalha1D"), [] { return new TfrmMalha1D(); }, w);
    if (auto* f = qobject_cast<TfrmMalha1D*>(w))
        f->ShowModal();
}

void TfrmMalha1D::RegistraEntradas()
{
    corvane::registerEntryPoint(QStringLiteral("TfrmMalha1D::edita"), [](int) { edita(); });
    // "Visualizar Malha..." edits the mesh in the program's mesh view.
    DefineAlteraMalha1D([](int m1did) {
        int alterou = 0;
        // The names are collected before the view opens. Hydrodynamic and transport models go
        // together in one list, the coupled ones in another.
        const TModelosAfetados1D m = ModelosAfetadosMalha1DPorTipo(m1did);
        meshview::TfrmVisualizaMalha::AlteraMalha1D(m1did, alterou, m.hidrodinamicos1D + m.transporte1D, m.acoplados);
        return alterou;
    });
}

void TfrmMalha1D::DefineAlteraMalha1D(TAlteraMalha1D altera)
{
    alteraMalha1DDoPrograma() = std::move(altera);
}

// ---------------------------------------------------------------- the record

void TfrmMalha1D::registroAtual()
{
    const bool inserindo = tabela_.State() == dsInsert;
    // A table with no rows also counts as empty while its first record is being inserted, so the
    // insert state is tested to keep that case apart.
    const bool vazio = !tabela_.Active() || (tabela_.IsEmpty() && !inserindo);
    aplicaRegistro(QString(), inserindo, vazio);
    bool comResultado = false;
    // One finished model is enough: with three models of which one has ended, the user button is
    // enabled and the geometry and connectivity pages are locked.
    if (dados_ && dados_->rodada.Active())
        for (int i = 0; i < dados_->rodada.RecordCount(); ++i)
            comResultado = comResultado || EstadoRodadaTerminada(dados_->rodada.valueAt(i, 0).toString());
    navegador->UserButton(1)->setEnabled(comResultado);
    // The geometry and connectivity of a mesh whose models have results stay
    // read only until "Edita" resets them.
    const bool livre = !comResultado && !vazio && !inserindo;
    // Only these two pages are locked by results; the information and tide pages are not touched
    // by this loop.
    for (const auto& p : paginas_)
        if (dynamic_cast<TPaginaSecoes1D*>(p.get()) || dynamic_cast<TPaginaConectividade1D*>(p.get()))
            p->bloqueio(livre);
    btnSurfer->S()->setInterfaceLevel(vazio || inserindo ? alDenied : alFull);
}

// Fills the starting values of a new mesh. It begins unverified, so a check must pass before the
// mark is set, and it belongs to the current study, or to study 0 when there is no data module.
void TfrmMalha1D::novoRegistro()
{
    auto& r = tabela_;
    auto f = [&r](const char* c) -> TField& { return r.FieldByName(QString::fromLatin1(c)); };
    f(col::MALHA1D::M1DCONSTANTEDAGRAVIDADE).setValue(9.81);
    f(col::MALHA1D::ESTID).setValue(dmKqz ? dmKqz->EstudoID() : 0);
    f(col::MALHA1D::M1DMASSAESPECIFICAAGUA).setValue(998.5);
    f(col::MALHA1D::M1DFOIVERIFICADA).setValue(false);
    f(col::MALHA1D::M1DANGULOENTRENORTEEIXOX).setValue(90);
    f(col::MALHA1D::M1DMASSAESPECIFICAAR).setValue(1.2);
    f(col::MALHA1D::M1DUSALONGLAT).setValue(0);
    for (const char* c : {col::MALHA1D::M1DALTITUDE, col::MALHA1D::M1DLONGITUDE, col::MALHA1D::M1DLATITUDE,
                          col::MALHA1D::M1DDIFERENCARN})
        f(c).setValue(0);
}

QString TfrmMalha1D::textoRemocaoRecusada(const corvane::CascadeDeleteError& e) const
{
    // Only the models kept on the network hold rows that refuse its delete.
    if (e.referrer().isEmpty())
        return e.message();
    return traduz(
        QT_TRANSLATE_NOOP("Corvane", "Não é possível remover a malha pois existem modelos associados a ela."));
}

void TfrmMalha1D::editaModelo()
{
    // Declining does not stop the edit: the record still opens, but the results remain, so
    // registroAtual keeps the geometry and connectivity pages locked.
    if (ExistemModelos() && PerguntaModelos(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                                     "Para editar esta malha, serão removidos todos "
                                                                     "os resultados dos modelos hidrodinâmicos 1D "
                                                                     "associados a ela. Confirma?"))))
        ReiniciaModelos();
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    registroAtual();
}

void TfrmMalha1D::mostraMalha()
{
    // The view is given only the mesh key, so pending edits are posted first; M1DID is read after
    // that.
    corvane::postPendingEdit(tabela_);
    const int m1did = M1DID();
    if (!m1did || !alteraMalha1DDoPrograma())
        return;
    // The return value decides what happens to the models. With 0 nothing changed and the window
    // is left alone, with 1 the models are kept and restarted, and with another value they are
    // removed. In the last two cases the mesh must be verified again and the sections read again.
    const int alterou = alteraMalha1DDoPrograma()(m1did);
    if (alterou == 0)
        return;
    if (alterou == 1)
        ReiniciaModelos();
    else
        RemoveModelosMalha();
    MarcaVerificada(false);
    ReabreSecoes();
}

// Brings the window back to its first page and the modelling tab to its first inner page, wherever
// the user left them.
void TfrmMalha1D::aoMostrar()
{
    bokModelo->setCurrentWidget(tabParametros);
    if (QTabWidget* sub = abas.controle(QStringLiteral("tabModelagem")))
        sub->setCurrentIndex(0);
}

// A new mesh starts at its name.
void TfrmMalha1D::mudouEstado()
{
    if (tabela_.State() == dsInsert)
        txtTitulo->setFocus();
}

QString TfrmMalha1D::textoErroFechar() const
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Erro ao fechar a janela de malhas 1D: "));
}

// ---------------------------------------------------------------- services of the pages

bool TfrmMalha1D::ExistemModelos() const
{
    return dados_->rodada.Active() && !dados_->rodada.IsEmpty();
}

bool TfrmMalha1D::Verificada() const
{
    return tabela_.Active() && !tabela_.IsEmpty() &&
           tabela_.FieldByName(QString::fromLatin1(col::MALHA1D::M1DFOIVERIFICADA)).AsBoolean();
}

// Does nothing without a mesh record, except during an insert. It posts the whole record, so other
// edits pending on the mesh are saved with the mark and editing ends.
void TfrmMalha1D::MarcaVerificada(bool verificada)
{
    if (!tabela_.Active() || (tabela_.IsEmpty() && tabela_.State() != dsInsert))
        return;
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    tabela_.FieldByName(QString::fromLatin1(col::MALHA1D::M1DFOIVERIFICADA)).setValue(verificada);
    tabela_.Post();
}

void TfrmMalha1D::RemoveModelosMalha()
{
    TCursorEspera espera;
    RemoveModelosMalha1D(M1DID(), DiretorioBase());
    // The list is requeried before registroAtual, which reads it. In the reverse order the pages
    // would remain locked by models that are gone.
    dados_->rodada.Requery();
    registroAtual();
}

void TfrmMalha1D::ReiniciaModelos()
{
    TCursorEspera espera;
    ReiniciaModelosMalha1D(M1DID(), DiretorioBase());
    dados_->rodada.Requery();
    registroAtual();
}

bool TfrmMalha1D::PerguntaModelos(const QString& pergunta)
{
    return Pergunta(TextoPerguntaModelos1D(pergunta, ModelosAfetadosMalha1DPorTipo(M1DID())));
}

// Adds to the question the models it affects. With hydrodynamic models A and B and transport model
// T, the phrase for hydrodynamic models is widened to include transport, and a line listing A, B,
// T follows. Coupled models get a line of their own, since only their results are removed. With
// all lists empty the question comes back unchanged.
QString TextoPerguntaModelos1D(const QString& pergunta, const TModelosAfetados1D& modelos)
{
    QString texto = pergunta;
    // The kinds the question names are the kinds it lists.
    if (!modelos.transporte1D.isEmpty())
        texto.replace(traduz(QT_TRANSLATE_NOOP("Corvane", "modelos hidrodinâmicos 1D")),
                      traduz(QT_TRANSLATE_NOOP("Corvane", "modelos hidrodinâmicos 1D e de transporte 1D")));
    const QStringList daMalha = modelos.hidrodinamicos1D + modelos.transporte1D;
    if (!daMalha.isEmpty())
        texto += QLatin1Char('\n') +
                 traduz(QT_TRANSLATE_NOOP("Corvane", "Modelos: %1.")).arg(daMalha.join(QStringLiteral(", ")));
    if (!modelos.acoplados.isEmpty())
        texto += QLatin1Char('\n') + traduz(QT_TRANSLATE_NOOP("Corvane",
                                                              "Os resultados dos modelos acoplados também serão "
                                                              "removidos: %1."))
                                         .arg(modelos.acoplados.join(QStringLiteral(", ")));
    return texto;
}

void TfrmMalha1D::VerificaMalha()
{
    const int m1did = M1DID();
    if (!m1did)
        return;
    // The check ends at its first failure; a failure of its own reaches the
    // program log, never the caller.
    try {
        const TResultadoVerificacao1D r = VerificaRede1D(m1did, ExistemModelos());
        Mensagem(r.texto, r.tipo);
        if (r.passou) {
            MarcaVerificada(true);
            CalculaDistancias1D(m1did);
        }
    } catch (const std::exception& e) {
        if (AppControl)
            AppControl->AddLog(QString::fromUtf8(e.what()));
    }
    // A separate try block, so the lists are reloaded even when the check threw. The reload also
    // matters after success, because two of them are ordered by SE1DISTANCIA, which the distance
    // calculation can have changed.
    try {
        ReabreSecoes();
    } catch (const std::exception& e) {
        if (AppControl)
            AppControl->AddLog(QString::fromUtf8(e.what()));
    }
}

// This and the next three accessors return references into the Dados page, so they are valid only
// once the constructor has set dados_ and while that page lives.
TADOQueryZv& TfrmMalha1D::sqlSecao()
{
    return dados_->secao;
}

TADOQueryZv& TfrmMalha1D::sqlListaSecao()
{
    return dados_->listaSecao;
}

TADOQueryZv& TfrmMalha1D::sqlSecaoFrontAberta()
{
    return dados_->frontAberta;
}

TADOQueryZv& TfrmMalha1D::sqlTipoSecao1D()
{
    return dados_->tipos;
}

void TfrmMalha1D::ReabreSecoes()
{
    // Lists not yet opened are skipped, so this never opens a query early; such a list reads
    // current rows when it is opened.
    for (TADOQueryZv* q : {&dados_->secao, &dados_->listaSecao, &dados_->frontAberta})
        if (q->Active())
            q->Requery();
}

void TfrmMalha1D::VisualizarDisponivel(bool disponivel)
{
    // A denied button stays denied. The caller can only move it between full and read only, so it
    // cannot undo a refusal made elsewhere.
    if (btnVisualizar->S()->InterfaceLevel() != alDenied)
        btnVisualizar->S()->setInterfaceLevel(disponivel ? alFull : alReadOnly);
}
