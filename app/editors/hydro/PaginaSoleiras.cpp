/*
 * Builds a tab where sills are edited as a master grid, with the node pairs of the current sill in
 * a second grid and a search and a discharge calculator beneath. The constructor creates the
 * widgets and then attaches defaults and checks to the two datasets, so the click handlers only
 * append, delete or move the cursor. The pair query is keyed by the SOLID of the sill dataset, so
 * the row current in the upper grid decides which pairs are listed and which crest and coefficient
 * the calculator uses. The calculator reads that row and two typed levels, and writes its result
 * only to its own text box.
 */
#include "PaginaSoleiras.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "DutosSoleiras.h"
#include "EditNum.h"
#include "GridZv.h"
#include "PapelControle.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
} // namespace

// The header declares sqlSoleira before sqlNosSoleira, and members are initialised in declaration
// order. subDetalhe takes the first reference as its master, so swapping the declarations would
// hand it a reference that is not bound yet.
TPaginaSoleiras::TPaginaSoleiras(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlSoleira(detalhe(QStringLiteral("SELECT * FROM SOLEIRAMH WHERE MDHID = :MDHID ORDER BY SOLID"),
                         InvalidaQuando::PostEDelete)),
      sqlNosSoleira(subDetalhe(sqlSoleira,
                               QStringLiteral("SELECT * FROM NOSSOLEIRAMH WHERE SOLID = :SOLID ORDER BY NSLNOA"),
                               InvalidaQuando::PostEDelete))
{
    sqlSoleira.setIdField(QStringLiteral("SOLID"));
    tabSoleiras = aba("tabSoleiras");
    auto* lay = new QVBoxLayout(tabSoleiras);
    lay->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Composição das Soleiras")), tabSoleiras));
    auto* topo = new QHBoxLayout();
    // The order of this column list matters: the calls below address columns by position, counted
    // from 0. The level nodes are 3 and 4, the gate is 6 and its height is 7, so a column inserted
    // in the middle means renumbering the formats, the node lists and the delegate.
    grdSoleira =
        grade(tabSoleiras, "grdSoleira", fonte(tabSoleiras, sqlSoleira),
              {coluna(col::SOLEIRAMH::SOLNOME, QT_TRANSLATE_NOOP("Corvane", "Nome")),
               coluna(col::SOLEIRAMH::SOLCOTACRISTA, QT_TRANSLATE_NOOP("Corvane", "Cota da Crista (m)")),
               coluna(col::SOLEIRAMH::SOLCOEFFLUXO, QT_TRANSLATE_NOOP("Corvane", "Coeficiente de Fluxo")),
               coluna(col::SOLEIRAMH::SOLNIVELNOA, QT_TRANSLATE_NOOP("Corvane", "Nível Lado A Nó n°")),
               coluna(col::SOLEIRAMH::SOLNIVELNOB, QT_TRANSLATE_NOOP("Corvane", "Nível Lado B Nó n°")),
               coluna(col::SOLEIRAMH::SOLTEMPOTRANSICAO, QT_TRANSLATE_NOOP("Corvane", "Tempo Transição (s)")),
               coluna(col::SOLEIRAMH::SOLPORTABASCULANTE, QT_TRANSLATE_NOOP("Corvane", "Comporta Basculante")),
               coluna(col::SOLEIRAMH::SOLALTURACOMPORTA, QT_TRANSLATE_NOOP("Corvane", "Altura Comporta (m)"))});
    // The crest, the coefficient and the gate height show four decimals and the transition time
    // three, so a new sill's 600 s reads with three zeros after the separator.
    FormataColunas(grdSoleira, {{1, QStringLiteral("#0.0000")},
                                {2, QStringLiteral("#0.0000")},
                                {5, QStringLiteral("#0.000")},
                                {7, QStringLiteral("#0.0000")}});
    EnterAvanca(grdSoleira);
    // The level nodes are picked from nosMalha(), while the pair grid below picks from nosTerra();
    // the two lists are not interchangeable.
    listaNos(grdSoleira, 3, nosMalha());
    listaNos(grdSoleira, 4, nosMalha());
    grdSoleira->setItemDelegateForColumn(6, new TDelegadoLista(grdSoleira, PalavrasComporta, true));
    topo->addWidget(grdSoleira, 1);
    auto* bs = new QVBoxLayout();
    btnInsereSoleira =
        botao(tabSoleiras, "btnInsereSoleira", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma soleira ou recife"),
              [this] { protegido([this] { btnInsereSoleiraClick(); }); });
    btnRemoveSoleira =
        botao(tabSoleiras, "btnRemoveSoleira", "−", QT_TRANSLATE_NOOP("Corvane", "Remove uma soleira ou recife"),
              [this] { protegido([this] { btnRemoveSoleiraClick(); }); });
    grdSoleira->addOwnButton(btnInsereSoleira);
    grdSoleira->addOwnButton(btnRemoveSoleira);
    bs->addWidget(btnInsereSoleira);
    bs->addWidget(btnRemoveSoleira);
    bs->addStretch(1);
    topo->addLayout(bs);
    lay->addLayout(topo, 2);

    auto* baixo = new QHBoxLayout();
    auto* grp = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Nós de contorno da soleira")), tabSoleiras);
    grp->setObjectName(QStringLiteral("grpComposicaoSoleira"));
    auto* gl = new QVBoxLayout(grp);
    auto* gp = new QHBoxLayout();
    grdNosSoleira = grade(grp, "grdNosSoleira", fonte(grp, sqlNosSoleira),
                          {coluna("NSLNOA", QT_TRANSLATE_NOOP("Corvane", "Nós-Lado A")),
                           coluna("NSLNOB", QT_TRANSLATE_NOOP("Corvane", "Nós-Lado B"))});
    listaNos(grdNosSoleira, 0, nosTerra());
    listaNos(grdNosSoleira, 1, nosTerra());
    gp->addWidget(grdNosSoleira, 1);
    auto* bn = new QVBoxLayout();
    btnInsereNosSoleira = botao(grp, "btnInsereNosSoleira", "+",
                                QT_TRANSLATE_NOOP("Corvane", "Insere um novo par de nós na soleira ou recife"),
                                [this] { protegido([this] { btnInsereNosSoleiraClick(); }); });
    btnRemoveNosSoleira =
        botao(grp, "btnRemoveNosSoleira", "−",
              QT_TRANSLATE_NOOP("Corvane", "Remove o par de nós na soleira ou recife selecionado na tabela acima"),
              [this] { protegido([this] { btnRemoveNosSoleiraClick(); }); });
    grdNosSoleira->addOwnButton(btnInsereNosSoleira);
    grdNosSoleira->addOwnButton(btnRemoveNosSoleira);
    bn->addWidget(btnInsereNosSoleira);
    bn->addWidget(btnRemoveNosSoleira);
    bn->addStretch(1);
    gp->addLayout(bn);
    gl->addLayout(gp, 1);
    auto* busca = new QHBoxLayout();
    busca->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Busca o nó da soleira número:")), grp));
    txtBuscaNoSoleira = EditNumerico(grp, "txtBuscaNoSoleira", 0, false);
    txtBuscaNoSoleira->setValue(1);
    busca->addWidget(txtBuscaNoSoleira);
    btnBuscaNoSoleira = botao(grp, "btnBuscaNoSoleira", "?",
                              QT_TRANSLATE_NOOP("Corvane", "Busca na tabela acima o nó indicado ao lado"),
                              [this] { protegido([this] { btnBuscaNoSoleiraClick(); }); });
    busca->addWidget(btnBuscaNoSoleira);
    // The search finds a node in the grid, also on a model that ran.
    MarcaLeitura(txtBuscaNoSoleira);
    MarcaLeitura(btnBuscaNoSoleira);
    gl->addLayout(busca);
    baixo->addWidget(grp, 2);

    auto* calc = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Calibragem do Coeficiente de Fluxo")), tabSoleiras);
    calc->setObjectName(QStringLiteral("grpCalculadoraSoleira"));
    // A calculator: what is typed there is stored nowhere.
    MarcaLeitura(calc);
    auto* fc = new QFormLayout(calc);
    txtNivelASoleira = EditNumerico(calc, "txtNivelASoleira", 4, false);
    txtNivelBSoleira = EditNumerico(calc, "txtNivelBSoleira", 4, false);
    txtVazaoSoleira = new TEditZv(calc);
    txtVazaoSoleira->setObjectName(QStringLiteral("txtVazaoSoleira"));
    txtVazaoSoleira->setReadOnly(true);
    txtVazaoSoleira->setWhatsThis(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão específica, isto é, vazão por metro de largura de crista")));
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nível em A (m)")), txtNivelASoleira);
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nível em B (m)")), txtNivelBSoleira);
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão (m³/s/m)")), txtVazaoSoleira);
    baixo->addWidget(calc, 1);
    // The sill row above has stretch 2 and this one 1, so the layout shares the height between
    // them at about two to one.
    lay->addLayout(baixo, 1);
    // textChanged also fires for text set by code, not only for typing, so the discharge follows
    // both. The edit itself is the connection's context, which ends the connection when the widget
    // is destroyed.
    for (auto* e : {txtNivelASoleira, txtNivelBSoleira})
        QObject::connect(e, &QLineEdit::textChanged, e, [this] { reCalculaVazaoSoleira(); });

    TJanelaModelo* jh = &janela;
    // A new sill gets its owning model here, plus a coefficient of 0.4, a 600 s transition and no
    // gate. The gate code "S" and the height 0 belong together, as the hook below forces that same
    // pair when the row is posted.
    sqlSoleira.OnNewRecord = [jh](corvane::SqlDataset& ds) {
        ds.FieldByName(col::SOLEIRAMH::MDHID).setValue(jh->IdModelo());
        ds.FieldByName(col::SOLEIRAMH::SOLCOEFFLUXO).setValue(0.4);
        ds.FieldByName(col::SOLEIRAMH::SOLTEMPOTRANSICAO).setValue(600);
        ds.FieldByName(col::SOLEIRAMH::SOLALTURACOMPORTA).setValue(0);
        ds.FieldByName(col::SOLEIRAMH::SOLPORTABASCULANTE).setValue(QStringLiteral("S"));
    };
    // Without a gate ("Ausente") there is no gate height.
    sqlSoleira.BeforePost = [](corvane::SqlDataset& ds) {
        // "S" is the code for the absent gate. A height of 2.5 typed beside it is posted as 0,
        // while any other code keeps the height as typed. The rule acts on posting, so the typed
        // value can still be seen until then.
        if (ds.FieldByName(col::SOLEIRAMH::SOLPORTABASCULANTE).AsString() == QLatin1String("S"))
            ds.FieldByName(col::SOLEIRAMH::SOLALTURACOMPORTA).setValue(0);
    };
    // Both event arguments are ignored: whichever event the sill dataset reports, the discharge is
    // computed again from the row that is then current.
    sqlSoleira.AddDataLink([this](corvane::DataEvent, int) { reCalculaVazaoSoleira(); });
    // The pair takes its SOLID from the sill that is current at the moment of the append, which is
    // why the insert handler settles the sill first.
    sqlNosSoleira.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MALHA::MALID).setValue(janela.IdMalha());
        ds.FieldByName(col::SOLEIRAMH::SOLID).setValue(ChaveAtual(sqlSoleira, col::SOLEIRAMH::SOLID));
    };
    // An empty text from ChecaParSoleira lets the post go on. Otherwise the text is handed to
    // Recusa together with the pair grid, the control the message concerns.
    sqlNosSoleira.BeforePost = [this](corvane::SqlDataset& ds) {
        const QString m = ChecaParSoleira(ds.FieldByName(col::SOLEIRAMH::SOLID).AsInteger(), janela.IdModelo(),
                                          ds.FieldByName(QStringLiteral("NSLNOA")).AsInteger(),
                                          ds.FieldByName(QStringLiteral("NSLNOB")).AsInteger());
        if (!m.isEmpty())
            janela.Recusa(grdNosSoleira, m);
    };
}

// Append runs the OnNewRecord hook, so the row shows its defaults at once; the focus then goes to
// the grid for typing the rest.
void TPaginaSoleiras::btnInsereSoleiraClick()
{
    sqlSoleira.Append();
    grdSoleira->setFocus();
}

// The pending edit is posted before anything else, so the emptiness test, the question and the
// delete all deal with a settled row. With no sill left, the short-circuit returns before the
// question is asked.
void TPaginaSoleiras::btnRemoveSoleiraClick()
{
    corvane::postPendingEdit(sqlSoleira);
    if (sqlSoleira.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da soleira ou recife?"))))
        return;
    sqlSoleira.Delete();
}

// The sill is posted before the pair is appended because the pair copies the sill's key. A pair
// hung on a sill still being typed would refer to a row that is not stored yet.
void TPaginaSoleiras::btnInsereNosSoleiraClick()
{
    corvane::postPendingEdit(sqlSoleira);
    sqlNosSoleira.Append();
}

void TPaginaSoleiras::btnRemoveNosSoleiraClick()
{
    if (sqlNosSoleira.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do par de nós?"))))
        return;
    sqlNosSoleira.Delete();
}

// The node number leads to a sill, not to a row of the pair grid: SoleiraDoNo returns the sill's
// id, the upper grid moves there, and the lower grid follows as its detail. A node without a sill
// gives a message and leaves the cursor where it was.
void TPaginaSoleiras::btnBuscaNoSoleiraClick()
{
    const int n = static_cast<int>(txtBuscaNoSoleira->Value());
    const std::optional<int> solid = SoleiraDoNo(janela.IdModelo(), n);
    if (!solid) {
        informa(TextoNoSemSoleira(n));
        return;
    }
    // When the sill found is already current the move is skipped, so its pair list is not
    // disturbed for nothing.
    if (ChaveAtual(sqlSoleira, col::SOLEIRAMH::SOLID) != *solid)
        sqlSoleira.Locate(col::SOLEIRAMH::SOLID, {*solid});
    grdSoleira->setFocus();
}

void TPaginaSoleiras::reCalculaVazaoSoleira()
{
    if (!txtVazaoSoleira)
        return;
    // Zero is written before the checks, so returning early on a closed or empty dataset shows
    // 0.0000 and not the discharge of the sill shown before.
    txtVazaoSoleira->setText(FormatFloat(QStringLiteral("0.0000"), 0));
    if (!sqlSoleira.Active() || sqlSoleira.IsEmpty())
        return;
    // Gravity is taken from the mesh of the window, the crest and coefficient from the current
    // sill, and the two levels from the calculator. Levels and crest are in metres, and the result
    // is a discharge per metre of crest.
    const double q =
        VazaoSoleira(sqlSoleira.FieldByName(col::SOLEIRAMH::SOLCOTACRISTA).AsFloat(),
                     sqlSoleira.FieldByName(col::SOLEIRAMH::SOLCOEFFLUXO).AsFloat(), GravidadeMalha(janela.IdMalha()),
                     txtNivelASoleira->Value(), txtNivelBSoleira->Value());
    txtVazaoSoleira->setText(FormatFloat(QStringLiteral("0.0000"), q));
}

std::unique_ptr<TPaginaModelo> CriaPaginaSoleiras(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaSoleiras>(janela);
}
