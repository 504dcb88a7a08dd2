/*
 * Builds the fine sediment page of the 2DH transport model form: bed parameters bound to the
 * current model row, and a bed tab where regions own nodes and strata. Display state is derived
 * from that row: registroAtual refreshes all of it, while campoAlterado refreshes just the parts
 * that depend on the changed field. Commands on nodes and strata first post a pending region,
 * because the details hang on it. Choosing nodes on the mesh and importing them from a file both
 * write through the connection, not through the node dataset, so each finishes by querying that
 * dataset again.
 */
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "GridZv.h"
#include "ImportaNosRegiao.h"
#include "LeitoCoesivo.h"
#include "NosRegiaoArquivo.h"
#include "PaginasEntradaTransporte.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"
#include "TdmMQA.h"
#include "TfrmVisualizaMalha.h"
#include "VelocidadeSedimentacao.h"

#include "DataSource.h"
#include "DatabaseError.h"
#include "SharedRoutines.h"
#include "TextFileLines.h"
#include "u_str.h"

#include <QBoxLayout>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QWidget>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

TGridColumn coluna(const char* campo, const QString& rotulo)
{
    TGridColumn g;
    g.FieldName = QString::fromLatin1(campo);
    g.Caption = rotulo;
    return g;
}

} // namespace

// The order of construction matters: each handler called from here reads widgets through members,
// so the grids, buttons and fields it touches must already exist.
TPaginaSedimentosFinos::TPaginaSedimentosFinos(TJanelaModelo& j) : TPaginaTransporte(j)
{
    ColocaNaAba(abasDe("tabSedimentosFinos"), 1);
    QWidget* parametros = aba("tabParametrosFundo");
    QFormLayout* f = MontaCampos(
        parametros, janela.srcModelo(),
        {{"txtMassaEspecifica", c::MT2MASSAESPECIFICASEDIMENTO,
          QT_TRANSLATE_NOOP("Corvane", "Massa específica do sedimento (kg/m³)")},
         {"txtTensaoCriticaDeposicao", c::MT2TENSAOCRITICADEPOSICAO,
          QT_TRANSLATE_NOOP("Corvane", "Tensão crítica de deposição (N/m²)")},
         {"txtVelocidadeErosao", c::MT2VELEROSAO, QT_TRANSLATE_NOOP("Corvane", "Velocidade de erosão")},
         {"txtMassaEspAgua", c::MT2MASSAESPAGUA, QT_TRANSLATE_NOOP("Corvane", "Massa específica da água")},
         {"txtNumeroPrandtl", c::MT2NUMEROPRANDTL, QT_TRANSLATE_NOOP("Corvane", "Número de Prandtl")},
         {"txtVelSedMinima", c::MT2VELSEDIMENTACAOMINIMA, QT_TRANSLATE_NOOP("Corvane", "Vel. Sed. Mínima (m/s)")},
         {"txtParamAlfa", c::MT2PARAMALFA, QT_TRANSLATE_NOOP("Corvane", "Coeficiente Alfa")},
         {"txtParamN", c::MT2PARAMN, QT_TRANSLATE_NOOP("Corvane", "Expoente n")}});
    concTeste_ = nomeado<QLineEdit>(parametros, "txtConcTeste");
    f->addRow(traduz("C (mg/L)"), concTeste_);
    velTeste_ = nomeado<TEditZv>(parametros, "txtVelSedTeste");
    velTeste_->setReadOnly(true);
    f->addRow(traduz("Vel. Sed.  (m/s)"), velTeste_);
    // Recalculates on each keystroke. Passing concTeste_ as the context object also ends the
    // connection when that widget is destroyed.
    QObject::connect(concTeste_, &QLineEdit::textChanged, concTeste_, [this] { AltVelSed(); });
    // A tester of the law: what is typed there is stored nowhere.
    MarcaLeitura(concTeste_);
    MarcaLeitura(velTeste_);

    // The cast gives null if the named widget is not a QLineEdit, which is why
    // chkConcentracaoFundoVariavelClick tests the pointer before using it.
    txtNumeroPrandtl_ = qobject_cast<QLineEdit*>(parametros->findChild<QWidget*>(QStringLiteral("txtNumeroPrandtl")));
    // Kept so that rgrTipoVelSedChange can hide whole rows, label included, instead of the edits
    // alone.
    formParametros_ = f;
    MontaCampos(parametros, janela.srcModelo(),
                {{"chkConcentracaoFundoVariavel", c::MT2CALCCONCFUNDO,
                  QT_TRANSLATE_NOOP("Corvane", "Concentração do Fundo Váriavel")}});
    // The settling velocity: the law's panel or the constant one.
    auto* tipoVel =
        radios(parametros, janela.srcModelo(), "rgrTipoVelSed", c::MT2TIPOVELSED, QT_TRANSLATE_NOOP("Corvane", "Tipo"),
               {traduz("Variável"), traduz("Constante")}, {QStringLiteral("0"), QStringLiteral("1")});
    parametros->layout()->addWidget(tipoVel);
    QObject::connect(tipoVel, &TRadioGroupZv::itemIndexChanged, tipoVel, [this](int) { rgrTipoVelSedChange(); });
    bokVelSed = nomeado<QStackedWidget>(parametros, "bokVelSed");
    pnlVelSedVariavel = nomeado<QWidget>(bokVelSed, "pnlVelSedVariavel");
    bokVelSed->addWidget(pnlVelSedVariavel);
    MontaCampos(pnlVelSedVariavel, janela.srcModelo(),
                {{"txtConcLimiar", c::MT2CONCLIMIAR, QT_TRANSLATE_NOOP("Corvane", "Concentração Limiar (Kg/m³)")},
                 {"txtParamM", c::MT2PARAMM, QT_TRANSLATE_NOOP("Corvane", "Expoente m")},
                 {"txtConcGel", c::MT2CONCENCRACAOGEL, QT_TRANSLATE_NOOP("Corvane", "Conc. de Gelatização (Kg/m³)")}});
    pnlVelSedConstante = nomeado<QWidget>(bokVelSed, "pnlVelSedConstante");
    bokVelSed->addWidget(pnlVelSedConstante);
    MontaCampos(
        pnlVelSedConstante, janela.srcModelo(),
        {{"txtVelSedimentacao", c::MT2VELSEDIMENTACAO, QT_TRANSLATE_NOOP("Corvane", "Vel. Sedimentação (mm/s)")}});
    parametros->layout()->addWidget(bokVelSed);

    auto* layoutParametros = parametros->layout();
    layoutParametros->addWidget(
        radios(parametros, janela.srcModelo(), "rgrTipoLeito", c::MT2TIPOLEITO, QT_TRANSLATE_NOOP("Corvane", "Tipo"),
               {traduz("Homogêneo"), traduz("Estratificado")}, {QStringLiteral("0"), QStringLiteral("1")}));

    QWidget* leito = aba("tabLeito");
    regioes_ = MontaGrade(leito, new TDataSource(leito, &dados().sqlRegiao), "grdRegiao");
    nosRegiao_ = MontaGrade(leito, new TDataSource(leito, &dados().sqlNosdaRegiao), "grdNosRegiao");
    // The region, mesh and model keys are the region's own: only the node shows.
    nosRegiao_->setColumns({coluna(col::NOSDAREGIAOLEITO::NONUMERO, traduz("Nó"))});
    auto* botoesLeito = new QHBoxLayout;
    // A region has no master to post, hence the null pointer. This button is also left out of the
    // SegueLista calls below, since the first region has to be insertable into an empty list.
    botao(
        leito, "btnInsereRegiao", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma nova região"),
        [this] { insere(dados().sqlRegiao, nullptr, regioes_); }, botoesLeito);
    auto* removeRegiao = botao(
        leito, "btnremoveRegiao", "−", QT_TRANSLATE_NOOP("Corvane", "Remove a região selecionada"),
        [this] { remove(dados().sqlRegiao, "Confirma a remoção da Região?"); }, botoesLeito);
    auto* removeNo = botao(
        leito, "btnremoveNoDaRegiao", "−",
        QT_TRANSLATE_NOOP("Corvane", "Remove o nó selecionado da composição da região"),
        [this] { remove(dados().sqlNosdaRegiao, "Confirma a remoção do nó da composição da região?"); }, botoesLeito);
    auto* insereNos = botao(
        leito, "btnInsereNosRegiao", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um nó na composição da região"),
        [this] { btnInsereNosRegiaoClick(); }, botoesLeito);
    auto* btnSelNos = botao(
        leito, "btnSelecionaNosRegiao", QT_TRANSLATE_NOOP("Corvane", "Malha..."),
        QT_TRANSLATE_NOOP("Corvane", "Seleciona os nós"), [this] { btnSelecionaNosRegiaoClick(); }, botoesLeito);
    btnInsereEstrato_ = botao(
        leito, "btnInsereEstrato", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um estrato"),
        [this] { insere(dados().sqlEstratos, &dados().sqlRegiao, estratos_); }, botoesLeito);
    btnRemoveEstrato_ = botao(
        leito, "btnRemoveEstrato", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o estrato selecionado"),
        [this] { remove(dados().sqlEstratos, "Confirma a remoção do nó do estrato da região?"); }, botoesLeito);
    qobject_cast<QBoxLayout*>(leito->layout())->addLayout(botoesLeito);
    auto* importaNos =
        botao(leito, "btnImportaNos", "…", QT_TRANSLATE_NOOP("Corvane", "Importa nós para composição da região"),
              [this] { btnImportaNosClick(); });
    leito->layout()->addWidget(importaNos);
    // What acts on a current region, node or stratum waits for one.
    dados().SegueLista(dados().sqlRegiao, {removeRegiao, btnInsereEstrato_, importaNos, insereNos, btnSelNos});
    // Removing a node depends on the node list itself, whereas inserting one depends on the region
    // list above. A region that has no nodes yet can therefore still receive its first; strata
    // follow the same split.
    dados().SegueLista(dados().sqlNosdaRegiao, {removeNo});
    dados().SegueLista(dados().sqlEstratos, {btnRemoveEstrato_});
    estratos_ = MontaGrade(leito, new TDataSource(leito, &dados().sqlEstratos), "grdEstratos");
    estratos_->setColumns({coluna("ERLALTURA", traduz("Profundidade do Leito (m)")),
                           coluna("ERLTENSAOCRITICA", traduz("Tensão Crítica Erosão (N/m²)")),
                           coluna("ERLMASSAESPECIFICA", traduz("Massa Específica de Bloco (Kg/m³)"))});
    // Has to come after the strata grid and its two buttons are created, because it shows or hides
    // them. It also gives the region grid its columns, which are set nowhere else on this page.
    rgrTipoLeitoChange();
    // Held in a replaceable function so that the selection step can be supplied from elsewhere;
    // the default opens the mesh viewer. btnSelecionaNosRegiaoClick does nothing when it is empty.
    selecionaNos = [](int malid, int mdhid, const std::vector<int>& outros, std::vector<int>& selecao, bool& mudou) {
        meshview::TfrmVisualizaMalha::SelecionaNosFundo(malid, mdhid, outros, selecao, mudou);
    };
}

// Reads the type from the model row, not from the radio group, so the same method serves a click,
// a field change and a move to another row. With no row the variable panel is shown.
void TPaginaSedimentosFinos::rgrTipoVelSedChange()
{
    corvane::SqlDataset& m = janela.tblModelo();
    // A row being inserted counts as a row even when the dataset still reports itself empty, so
    // the fields of a new model can be read before its first post.
    const bool linha = m.Active() && (!m.IsEmpty() || m.State() == dsInsert);
    const bool constante =
        linha && m.FieldByName(QString::fromLatin1(c::MT2TIPOVELSED)).AsString().trimmed() == QLatin1String("1");
    bokVelSed->setCurrentWidget(constante ? pnlVelSedConstante : pnlVelSedVariavel);
    // The law's own boxes and the tester belong to the variable velocity.
    for (const char* nome : {"txtVelSedMinima", "txtParamAlfa", "txtParamN", "txtConcTeste", "txtVelSedTeste"})
        if (auto* w = formParametros_->parentWidget()->findChild<QWidget*>(QString::fromLatin1(nome)))
            formParametros_->setRowVisible(w, !constante);
}

// The Prandtl number can be edited only while the variable bottom concentration is stored as "1";
// with "0", null or no row it is read-only.
void TPaginaSedimentosFinos::chkConcentracaoFundoVariavelClick()
{
    corvane::SqlDataset& m = janela.tblModelo();
    const bool linha = m.Active() && (!m.IsEmpty() || m.State() == dsInsert);
    const bool variavel =
        linha && m.FieldByName(QString::fromLatin1(c::MT2CALCCONCFUNDO)).AsString().trimmed() == QLatin1String("1");
    if (txtNumeroPrandtl_)
        txtNumeroPrandtl_->setReadOnly(!variavel);
}

// Opens a new node row for the current region and leaves the node number for the user to type in
// the grid.
void TPaginaSedimentosFinos::btnInsereNosRegiaoClick()
{
    corvane::SqlDataset& regioes = dados().sqlRegiao;
    corvane::SqlDataset& nos = dados().sqlNosdaRegiao;
    if (!regioes.Active() || (regioes.IsEmpty() && regioes.State() != dsInsert) || !nos.Active())
        return;
    // The region is posted before its key is copied below, so the node refers to a stored region
    // and not to one that could still be cancelled.
    if (corvane::isEditing(regioes))
        regioes.Post();
    if (corvane::isEditing(nos))
        nos.Post();
    nos.Append();
    // The grid shows only the node number, so the user could not fill in these three keys; they
    // have to be set right after Append.
    nos.FieldByName(QStringLiteral("RLTID")).setValue(regioes.FieldByName(QStringLiteral("RLTID")).Value());
    nos.FieldByName(QStringLiteral("MT2ID")).setValue(janela.IdModelo());
    nos.FieldByName(QStringLiteral("MALID")).setValue(janela.IdMalha());
    nosRegiao_->setFocus();
}

// Replaces the composition of the current region with the nodes picked on the mesh. Nothing is
// written unless the selection reports a change and the user agrees to save it.
void TPaginaSedimentosFinos::btnSelecionaNosRegiaoClick()
{
    corvane::SqlDataset& regioes = dados().sqlRegiao;
    corvane::SqlDataset& nos = dados().sqlNosdaRegiao;
    // A node row just inserted and still without a number is dropped here; otherwise the Post
    // further down would try to store it blank.
    if (nos.State() == dsInsert && nos.FieldByName(QStringLiteral("NONUMERO")).IsNull())
        nos.Cancel();
    if (!regioes.Active() || (regioes.IsEmpty() && regioes.State() != dsInsert) || !selecionaNos)
        return;
    if (corvane::isEditing(regioes))
        regioes.Post();
    if (corvane::isEditing(nos))
        nos.Post();
    // Taken after the Post above, so the key is that of the stored region.
    const TRegiaoLeito r{regioes.FieldByName(QStringLiteral("RLTID")).AsInteger(), janela.IdModelo(), janela.IdMalha()};
    const std::vector<int> antigos = NosDaRegiao(janela.conexao(), r.regiao);
    std::vector<int> outros;
    {
        // Collects the nodes held by the other regions of the same model. With region 7 of model 3
        // current, it returns nodes of model 3's regions except 7, and none from other models. The
        // enclosing block destroys the query before the viewer opens.
        TADOQueryZv q(&janela.conexao(),
                      QStringLiteral("SELECT NONUMERO FROM NOSDAREGIAOLEITO WHERE RLTID <> :RLTID AND "
                                     "RLTID IN (SELECT RLTID FROM REGIAOLEITOBRISOL WHERE MT2ID = "
                                     ":MT2ID) ORDER BY NONUMERO"));
        q.SetParam(QStringLiteral("RLTID"), r.regiao);
        q.SetParam(QStringLiteral("MT2ID"), r.modelo);
        q.Open();
        for (; !q.Eof(); q.Next())
            outros.push_back(q.Fields(0).AsInteger());
    }
    // The viewer starts from the region's present nodes and edits this copy in place.
    std::vector<int> selecao = antigos;
    // Starts false, so a viewer closed without touching the flag leaves the database as it was.
    bool mudou = false;
    selecionaNos(r.malha, janela.tblModelo().FieldByName(QStringLiteral("MDHID")).AsInteger(), outros, selecao, mudou);
    if (!mudou ||
        !janela.Pergunta(traduz("A composição de nós da região foi modificada. Deseja salvar as alterações?")))
        return;
    TCursorEspera espera;
    // The nodes returned here are put to the user in a second question, and are moved into this
    // region only on a yes. Refusing it does not undo the replacement already made.
    const std::vector<int> deOutras = SubstituiNosRegiao(janela.conexao(), r, selecao);
    if (!deOutras.empty() && janela.Pergunta(PerguntaTransfereNosRegiao(deOutras)))
        TransfereNosRegiao(janela.conexao(), r, deOutras);
    // The changes went straight through the connection, so the open dataset would keep showing the
    // old list without this.
    nos.Requery();
}

// The type must be stored before the call, since AltVelSed returns at once for types other than
// 20.
void TPaginaSedimentosFinos::aplicaTipo(int tipo)
{
    tipo_ = tipo;
    AltVelSed();
}

// A new current row can change every dependent state at once, so all four refreshes run, whichever
// fields differ.
void TPaginaSedimentosFinos::registroAtual()
{
    rgrTipoLeitoChange();
    rgrTipoVelSedChange();
    chkConcentracaoFundoVariavelClick();
    AltVelSed();
}

// An empty name stands for "any field may have changed" and triggers every refresh. Names are
// compared without regard to case.
void TPaginaSedimentosFinos::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo.compare(QLatin1String(c::MT2TIPOLEITO), Qt::CaseInsensitive) == 0)
        rgrTipoLeitoChange();
    if (campo.isEmpty() || campo.compare(QLatin1String(c::MT2TIPOVELSED), Qt::CaseInsensitive) == 0)
        rgrTipoVelSedChange();
    if (campo.isEmpty() || campo.compare(QLatin1String(c::MT2CALCCONCFUNDO), Qt::CaseInsensitive) == 0)
        chkConcentracaoFundoVariavelClick();
    // These three columns are the ones AltVelSed reads from the model row, so a change in any of
    // them makes the displayed test velocity stale.
    if (campo.isEmpty() || campo.compare(QLatin1String(c::MT2PARAMALFA), Qt::CaseInsensitive) == 0 ||
        campo.compare(QLatin1String(c::MT2PARAMN), Qt::CaseInsensitive) == 0 ||
        campo.compare(QLatin1String(c::MT2VELSEDIMENTACAOMINIMA), Qt::CaseInsensitive) == 0)
        AltVelSed();
}

namespace {

// The real of a column of the current model row; 0 when there is none.
double valorModelo(corvane::SqlDataset& m, const char* coluna)
{
    if (!m.Active() || (m.IsEmpty() && m.State() != dsInsert))
        return 0;
    // A column that is absent or null also yields 0, so the law receives three numbers whatever
    // the row holds.
    TField* f = m.FindField(QString::fromLatin1(coluna));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

} // namespace

// Shows the settling velocity for the typed test concentration, using the law's parameters from
// the model row. The result is cleared whenever the input gives no number, so an old velocity
// never stays beside a new text.
void TPaginaSedimentosFinos::AltVelSed()
{
    if (tipo_ != 20)
        return;
    const QString texto = AllTrim(concTeste_->text());
    // A blank box means no test, not a concentration of zero.
    if (texto.isEmpty()) {
        velTeste_->clear();
        return;
    }
    double conc = 0;
    // This runs while the user is typing, so text that does not convert yet is ordinary input: the
    // exception is absorbed and the result just goes blank.
    try {
        conc = StrToReal(texto);
    } catch (...) {
        velTeste_->clear();
        return;
    }
    corvane::SqlDataset& m = janela.tblModelo();
    // The values are positional: alpha, exponent n, then the minimum velocity.
    const TLeiSedimentacao lei{valorModelo(m, c::MT2PARAMALFA), valorModelo(m, c::MT2PARAMN),
                               valorModelo(m, c::MT2VELSEDIMENTACAOMINIMA)};
    velTeste_->setText(TextoVelocidadeSedimentacao(lei, conc));
}

// A stored "1" means a stratified bed: the strata grid and its buttons appear and the water
// density becomes editable. A missing row, a missing column or another value gives the homogeneous
// layout.
void TPaginaSedimentosFinos::rgrTipoLeitoChange()
{
    corvane::SqlDataset& m = janela.tblModelo();
    TField* f = m.Active() && (!m.IsEmpty() || m.State() == dsInsert)
                    ? m.FindField(QString::fromLatin1(c::MT2TIPOLEITO))
                    : nullptr;
    const bool estratificado = f && f->AsString().trimmed() == QLatin1String("1");
    estratos_->setVisible(estratificado);
    btnInsereEstrato_->setVisible(estratificado);
    btnRemoveEstrato_->setVisible(estratificado);
    if (auto* agua = aba("tabParametrosFundo")->findChild<QWidget*>(QStringLiteral("txtMassaEspAgua")))
        if (auto* e = qobject_cast<QLineEdit*>(agua))
            e->setReadOnly(!estratificado);
    // The columns are rebuilt on each call because the heading of the last one depends on the bed
    // type.
    regioes_->setColumns({coluna("RLTNOME", traduz("Região")),
                          coluna("RLTMASSAESPDEPOSICAO", traduz("Massa Espec. Seca (Kg/m³)")),
                          coluna("RLTLIMITEEROSAO", traduz("Limite de Erosão (m)")),
                          coluna("RLTTENSAOEROSAO", RotuloTensaoErosao(estratificado))});
    regioes_->setWhatsThis(AjudaRegioesLeito(estratificado));
}

namespace {

// Throws when the file cannot be read, so that a failed read is not mistaken for a file with no
// nodes.
QStringList linhasDe(const QString& arquivo)
{
    QStringList l;
    if (!readUserTextLines(arquivo, l))
        throw corvane::ComponentError(FormataPonto(traduz("Não foi possível abrir o arquivo %s."), {arquivo}));
    return l;
}

} // namespace

// Adds nodes listed in a text file to the current region. Unlike the mesh selection, it leaves the
// nodes already there in place.
void TPaginaSedimentosFinos::btnImportaNosClick()
{
    corvane::SqlDataset& regioes = dados().sqlRegiao;
    // Posting comes before the emptiness test, so a first region still being inserted is stored
    // and then accepted as the target.
    if (corvane::isEditing(regioes))
        regioes.Post();
    if (!regioes.Active() || regioes.IsEmpty())
        return;
    // A supplied escolheArquivo takes the place of the dialog. Either way an empty name means
    // cancelled.
    const QString arquivo = escolheArquivo ? escolheArquivo() : QFileDialog::getOpenFileName(regioes_->window());
    if (arquivo.isEmpty())
        return;
    const TRegiaoLeito r{regioes.FieldByName(QStringLiteral("RLTID")).AsInteger(), janela.IdModelo(), janela.IdMalha()};
    // The mesh's node count is handed to the reader along with the lines; a result that does not
    // convert to an integer becomes 0.
    const int totalNos = ValorSql(janela.conexao(), QStringLiteral("SELECT MALNUMNOS FROM MALHA WHERE MALID = :MALID"),
                                  {{QStringLiteral("MALID"), r.malha}})
                             .toInt();
    const std::vector<int> nos = LeNosRegiao(linhasDe(arquivo), totalNos);
    if (nos.empty())
        return;
    TCursorEspera espera;
    // The file's nodes are checked against the region's current ones, and only the resulting list
    // goes on to be inserted.
    const std::vector<int> novos = NosNovosRegiao(nos, NosDaRegiao(janela.conexao(), r.regiao));
    const std::vector<int> deOutras = InsereNosRegiao(janela.conexao(), r, novos);
    if (!deOutras.empty() && janela.Pergunta(PerguntaTransfereNosRegiao(deOutras)))
        TransfereNosRegiao(janela.conexao(), r, deOutras);
    // With nothing new to insert, the list on screen still holds and the query is spared.
    if (!novos.empty())
        dados().sqlNosdaRegiao.Requery();
}

// Shared by regions, which pass no master, and strata, which pass the region dataset. It fills in
// no keys itself, unlike btnInsereNosRegiaoClick.
void TPaginaSedimentosFinos::insere(corvane::SqlDataset& ds, corvane::SqlDataset* mestre, QWidget* grade)
{
    if (mestre) {
        if (!mestre->Active() || (mestre->IsEmpty() && mestre->State() != dsInsert))
            return;
        // The master is stored first so that the new detail row has a saved parent.
        if (corvane::isEditing(*mestre))
            mestre->Post();
    }
    // A model id of 0 is treated as no model, so nothing can be appended for it.
    if (!ds.Active() || janela.IdModelo() == 0)
        return;
    if (corvane::isEditing(ds))
        ds.Post();
    ds.Append();
    grade->setFocus();
}

// The question text doubles as the translation key. A row still being inserted also counts as
// removable.
void TPaginaSedimentosFinos::remove(corvane::SqlDataset& ds, const char* pergunta)
{
    if (!ds.Active() || (ds.IsEmpty() && ds.State() != dsInsert))
        return;
    if (janela.Pergunta(traduz(pergunta)))
        ds.Delete();
}
