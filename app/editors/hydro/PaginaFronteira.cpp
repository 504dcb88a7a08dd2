/*
 * Edits the open and land boundary conditions of a hydrodynamic model. The chosen contour feeds
 * two node lists, one per kind of boundary, and the chosen node feeds its list of time values; in
 * single-series mode the elevation list is cut loose from the open nodes and bound to the first
 * one. Opening the page ends in registroAtual, which finds that first node before anything that
 * uses it. Imports and dialog edits go through free functions keyed by the model's id, after which
 * the page reads its lists again and calls InvalidaVerificacao. The two grid filters are shared
 * state: they decide which rows are seen and also which nodes a dialog edit reaches.
 */
#include "PaginaFronteira.h"

#include "FileDialogs.h"
#include "GuardedAction.h"

#include "ConstrutorForm.h"
#include "DBLookupCombo.h"
#include "EditoresGrade.h"
#include "GradeDetalhe.h"
#include "GridZv.h"
#include "LanguageChoice.h"
#include "ModeloHidroRegistro.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "TdmKqz.h"
#include "TemposModelo.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include "Aguarde.h"
#include "DelphiFormat.h"
#include "DialogosFronteira.h"
#include "FiltroGradeDialogo.h"
#include "ImportaFronteira.h"
#include "MessageDlg.h"
#include "TextFileLines.h"

namespace {

TGridZv* grade(QWidget* pai, const char* nome, TADOQueryZv& ds,
               const std::vector<std::pair<const char*, QString>>& colunas)
{
    return GradeDetalhe(pai, nome, ds, colunas);
}

// The page's buttons show their hint as their caption.
TBitBtnZv* botao(QWidget* pai, QLayout* lay, const char* nome, const char* dica, std::function<void()> acao)
{
    // The leading :: calls the global builder, which takes caption and hint apart; this shorter
    // overload hands it the same text for both.
    return ::botao(pai, nome, dica, dica, std::move(acao), lay);
}

// A series list: its four time columns (one shown at a time), then the value.
std::vector<std::pair<const char*, QString>> colunasSerie(const char* valor, const QString& legenda)
{
    // The order is a contract: the callers format these columns by index, with 0 to 3 the times in
    // seconds, hours, days and date, and 4 the value. Inserting a column here would shift every
    // one of those indices.
    return {{"TEMPO", traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo (s)"))},
            {"TEMPOHORAS", traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo (h)"))},
            {"TEMPODIAS", traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo (dias)"))},
            {"TEMPODATA", traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo (Data & h)"))},
            {valor, legenda}};
}

} // namespace

// The contour query adds a row "_Todos" whose CONID and CONID2 are both 0. The node queries test
// CONID=:CONID OR :CONID2=0, so contour 7 sends 7 and 7 and lists its own nodes, while "_Todos"
// sends 0 and 0 and lists the nodes of every contour. The land query counts series values through
// a LEFT JOIN, so a node without a series stays in the list with NUMVAL 0.
TPaginaFronteira::TPaginaFronteira(TJanelaModelo& j)
    : TPaginaModelo(j),
      sqlContorno(detalhe(QStringLiteral("SELECT CONTITULO, MALID, CONID, CONID AS CONID2, CONTIPOCONTORNO, :MDHID AS "
                                         "MDHID FROM CONTORNO WHERE MALID=:MALID UNION SELECT DISTINCT '_Todos', 0, 0, "
                                         "0, 'TT', :MDHID FROM CONTORNO ORDER BY CONTIPOCONTORNO, CONTITULO"),
                          InvalidaQuando::Nunca)),
      SQlCondFronteiraAberta(detalhe(QStringLiteral("SELECT * FROM CONDICOESFRONTEIRA WHERE MDHID=:MDHID AND "
                                                    "CFRTIPOFRONTEIRA<>'TE' AND (CONID=:CONID OR :CONID2=0) ORDER BY "
                                                    "CFRPOSICAOCONABERTO"),
                                     InvalidaQuando::SoPost, true)),
      sqlElevacaoFronteira(
          detalhe(QStringLiteral("SELECT E.*, %1 FROM ELEVACAOFRONTEIRAABERTA E WHERE E.MDHID=:MDHID AND "
                                 "E.MALID=:MALID AND E.NONUMERO=:NONUMERO ORDER BY E.EFRPASSOTEMPO")
                      .arg(ColunasTempoSerie(QStringLiteral("E.EFRPASSOTEMPO"),
                                             col::MODELOHIDRODINAMICO::MDHPASSOTEMPOELEVFRONTABERTA,
                                             QStringLiteral("E.MDHID"))),
                  InvalidaQuando::PostEDelete, true)),
      sqlCondFronteiraTerra(detalhe(
          QStringLiteral("SELECT C.MDHID, C.CFRDEFASAGEM, C.CFRANGNORMALX, C.CFRELEVACAOBASE, C.CFRDECLIVIDADE, "
                         "C.CFRVAZAO, C.CFRTIPONO, C.CONID, C.MALID, C.NONUMERO, C.CFRTIPOFRONTEIRA, "
                         "C.CFRANGNORMALXCALCTERRA, C.CFRCOTAALAGAMENTO, C.CFRPOSICAO, COUNT(V.NONUMERO) AS NUMVAL "
                         "FROM CONDICOESFRONTEIRA C LEFT JOIN VALORFRONTEIRATERRA V ON V.MALID=C.MALID AND "
                         "V.MDHID=C.MDHID AND V.NONUMERO=C.NONUMERO WHERE C.MDHID=:MDHID AND C.CFRTIPOFRONTEIRA<>'AG' "
                         "AND (C.CONID=:CONID OR :CONID2=0) GROUP BY C.MDHID, C.CFRDEFASAGEM, C.CFRANGNORMALX, "
                         "C.CFRELEVACAOBASE, C.CFRDECLIVIDADE, C.CFRVAZAO, C.CFRTIPONO, C.CONID, C.MALID, C.NONUMERO, "
                         "C.CFRTIPOFRONTEIRA, C.CFRANGNORMALXCALCTERRA, C.CFRCOTAALAGAMENTO, C.CFRPOSICAO ORDER BY "
                         "C.CONID, C.CFRPOSICAO"),
          InvalidaQuando::SoPost)),
      sqlValorFronteira(detalhe(
          QStringLiteral("SELECT V.*, %1 FROM VALORFRONTEIRATERRA V WHERE V.MDHID=:MDHID AND "
                         "V.MALID=:MALID AND V.NONUMERO=:NONUMERO ORDER BY V.VFRPASSOTEMPO")
              .arg(ColunasTempoSerie(QStringLiteral("V.VFRPASSOTEMPO"),
                                     col::MODELOHIDRODINAMICO::MDHPASSOTEMPOELEVFRONTTERRA, QStringLiteral("V.MDHID"))),
          InvalidaQuando::PostEDelete, true))
{
    // The links form two chains, contour to open nodes to elevations and contour to land nodes to
    // values. A child's parameters carry the names of its master's columns, which is why the
    // contour query also selects :MDHID and CONID2, and why the land query must keep MDHID, MALID
    // and NONUMERO in its select list.
    SQlCondFronteiraAberta.setMasterDataSet(&sqlContorno);
    sqlElevacaoFronteira.setMasterDataSet(&SQlCondFronteiraAberta);
    sqlCondFronteiraTerra.setMasterDataSet(&sqlContorno);
    sqlValorFronteira.setMasterDataSet(&sqlCondFronteiraTerra);
    // The grids refuse types the model does not know.
    encadeia(SQlCondFronteiraAberta.BeforePost, [this](corvane::SqlDataset& ds) {
        // An empty type passes, and so does 2; a 3 goes to janela.Recusa with the grid it was
        // typed in.
        const TField& tipo = ds.FieldByName(col::CONDICOESFRONTEIRA::CFRTIPONOABERTO);
        if (!tipo.Value().isNull() && tipo.AsInteger() > 2)
            janela.Recusa(grdFronteiraAberta,
                          traduz(QT_TRANSLATE_NOOP("Corvane", "O valor do tipo do nó deve ser menor ou igual a 2.")));
    });
    // The time columns of a new value are the query's: read again after a post.
    for (TADOQueryZv* s : {&sqlElevacaoFronteira, &sqlValorFronteira})
        encadeia(s->AfterPost, [](corvane::SqlDataset& d) { d.Requery(); });
    // The lambda ignores which event came: whatever happens in one of these four lists, the levels
    // are worked out afresh by atualizaNiveis.
    for (TADOQueryZv* s : {&SQlCondFronteiraAberta, &sqlElevacaoFronteira, &sqlCondFronteiraTerra, &sqlValorFronteira})
        s->AddDataLink([this](corvane::DataEvent, int) { atualizaNiveis(); });
    // Which contour is current decides whether the open tab exists at all. Opening the list is
    // hooked as well as scrolling, so the first contour gets the same treatment as those chosen
    // later.
    encadeia(sqlContorno.AfterScroll, [this](corvane::SqlDataset&) { sqlContornoAfterScroll(); });
    encadeia(sqlContorno.AfterOpen, [this](corvane::SqlDataset&) { sqlContornoAfterScroll(); });

    // The widgets come after the datasets because each grid is bound to its dataset as it is
    // built. The handlers connected above can therefore run while the widget pointers are still
    // null, and sqlContornoAfterScroll tests for that.
    auto* lay = new QVBoxLayout(aba("tabFronteira"));
    QTabWidget* bokFronteira = abasDe("tabFronteira");
    lay->addWidget(bokFronteira);
    constroiContornos(aba("tabContorno"));
    constroiConfiguracao(aba("tabParametro"));
    // The filter entry is added to a grid's popup menu, so both grids must have been built by now.
    adicionaFiltro(grdFronteiraAberta, false);
    adicionaFiltro(grdFronteiraTerra, true);
    bokFronteira->setCurrentIndex(0);
}

// Lays the contour list beside the open and land tabs at widths of 1 to 4. bokContorno is set
// here, and until then sqlContornoAfterScroll does nothing.
void TPaginaFronteira::constroiContornos(QWidget* pai)
{
    auto* lay = new QHBoxLayout(pai);
    grdContornos = grade(pai, "grdContornos", sqlContorno,
                         {{col::CONTORNO::CONTITULO, traduz(QT_TRANSLATE_NOOP("Corvane", "Nome do Segmento"))}});
    lay->addWidget(grdContornos, 1);
    bokContorno = abasDe("tabContorno");
    lay->addWidget(bokContorno, 4);
    tabFronteiraAberta = aba("tabFronteiraAberta");
    tabFronteiraTerra = aba("tabFronteiraTerra");
    constroiAbertos(tabFronteiraAberta);
    constroiTerrestres(tabFronteiraTerra);
}

// Builds the open node grid, its edit and import buttons, and the panel with the elevation series.
// The column order of both grids is tied to the index-based formats set near the end of the
// method.
void TPaginaFronteira::constroiAbertos(QWidget* pai)
{
    auto* lay = new QHBoxLayout(pai);
    const auto t = [](const char* s) { return traduz(s); };
    grdFronteiraAberta =
        grade(pai, "grdFronteiraAberta", SQlCondFronteiraAberta,
              {{col::CONDICOESFRONTEIRA::NONUMERO, t(QT_TRANSLATE_NOOP("Corvane", "Nó"))},
               {col::CONDICOESFRONTEIRA::CFRTIPONOABERTO, t(QT_TRANSLATE_NOOP("Corvane", "Tipo"))},
               {col::CONDICOESFRONTEIRA::CFRDEFASAGEM, t(QT_TRANSLATE_NOOP("Corvane", "Dif. Fase"))},
               {col::CONDICOESFRONTEIRA::CFRANGNORMALX, t(QT_TRANSLATE_NOOP("Corvane", "Ângulo"))},
               {col::CONDICOESFRONTEIRA::CFRELEVACAOBASE, t(QT_TRANSLATE_NOOP("Corvane", "Nivel Médio"))},
               {col::CONDICOESFRONTEIRA::CFRTEMPORADIACAO, t(QT_TRANSLATE_NOOP("Corvane", "Fator Rad."))},
               {col::CONDICOESFRONTEIRA::CFRPOSICAOCONABERTO, t(QT_TRANSLATE_NOOP("Corvane", "Ord."))}});
    lay->addWidget(grdFronteiraAberta, 3);
    auto* botoes = new QVBoxLayout;
    lay->addLayout(botoes);
    btnEditaFronteiraAberta =
        botao(pai, botoes, "btnEditaFronteiraAberta", QT_TRANSLATE_NOOP("Corvane", "Edita o nó selecionado"),
              [this] { btnEditaFronteiraAbertaClick(); });
    btnImportaCondAberta = botao(pai, botoes, "btnImportaCondAberta",
                                 QT_TRANSLATE_NOOP("Corvane", "Importa as informações da fronteira aberta"),
                                 [this] { btnImportaCondAbertaClick(); });
    botoes->addStretch(1);
    // The elevation list and its buttons (shown for given series only).
    bokElevacaoAberta = new QWidget(pai);
    bokElevacaoAberta->setObjectName(QStringLiteral("bokElevacaoAberta"));
    auto* le = new QVBoxLayout(bokElevacaoAberta);
    // This label is filled and shown by ajustaSerieAberta, in single-series mode only, to tell
    // which node the list below belongs to.
    lblUtilizaPrimNo = new QLabel(bokElevacaoAberta);
    lblUtilizaPrimNo->setObjectName(QStringLiteral("lblUtilizaPrimNo"));
    le->addWidget(lblUtilizaPrimNo);
    auto* linha = new QHBoxLayout;
    le->addLayout(linha);
    // The variable is reused: the first button column already belongs to the outer layout. This
    // second one joins its row only after the grid has been added, which puts the buttons to the
    // right of the list.
    botoes = new QVBoxLayout;
    btnImportarFronteiraAberta =
        botao(bokElevacaoAberta, botoes, "btnImportarFronteiraAberta",
              QT_TRANSLATE_NOOP("Corvane", "Importa as elevações variáveis da fronteira aberta"),
              [this] { btnImportarFronteiraAbertaClick(); });
    btnExportaFronteiraAberta =
        botao(bokElevacaoAberta, botoes, "btnExportaFronteiraAberta",
              QT_TRANSLATE_NOOP("Corvane", "Exporta as elevações variáveis da fronteira aberta"),
              [this] { btnExportaFronteiraAbertaClick(); });
    btnInsereElevacaoFronteiraAberta =
        botao(bokElevacaoAberta, botoes, "btnInsereElevacaoFronteiraAberta",
              QT_TRANSLATE_NOOP("Corvane", "Insere um item"), [this] { btnInsereElevacaoFronteiraAbertaClick(); });
    btnRemoveElevacaoFronteiraAberta = botao(bokElevacaoAberta, botoes, "btnRemoveElevacaoFronteiraAberta",
                                             QT_TRANSLATE_NOOP("Corvane", "Remove o item selecionado"),
                                             [this] { btnRemoveElevacaoFronteiraAbertaClick(); });
    botoes->addStretch(1);
    grdElevacaoFronteiraAberta = grade(bokElevacaoAberta, "grdElevacaoFronteiraAberta", sqlElevacaoFronteira,
                                       colunasSerie("EFRELEVACAO", t(QT_TRANSLATE_NOOP("Corvane", "Elevação"))));
    grdElevacaoFronteiraAberta->addOwnButton(btnInsereElevacaoFronteiraAberta);
    grdElevacaoFronteiraAberta->addOwnButton(btnRemoveElevacaoFronteiraAberta);
    grdElevacaoFronteiraAberta->setProperty("colunasTempo", true);
    const QString cinco = QStringLiteral("#0.00000"), quatro = QStringLiteral("#0.0000"),
                  duas = QStringLiteral("#0.00");
    // Indices 2 to 5 are phase difference, angle, mean level and radiation factor. Node, type and
    // order hold no decimals and keep their default display.
    FormataColunas(grdFronteiraAberta, {{2, cinco}, {3, cinco}, {4, cinco}, {5, cinco}});
    // Seconds and the elevation get four decimals, hours and days two. A step at 7200 s reads
    // 7200.0000, 2.00 h and 0.08 days. Index 3 is the date column and is left out because a number
    // format does not fit it.
    FormataColunas(grdElevacaoFronteiraAberta, {{0, quatro}, {1, duas}, {2, duas}, {4, quatro}});
    linha->addWidget(grdElevacaoFronteiraAberta, 1);
    linha->addLayout(botoes);
    lay->addWidget(bokElevacaoAberta, 2);
}

// Builds the land node grid with its computed TV column, then the panel of the variable values.
// The TV delegate, the computed column mark and the formats all go by column index, so a column
// added before NUMVAL means changing each of them.
void TPaginaFronteira::constroiTerrestres(QWidget* pai)
{
    auto* lay = new QHBoxLayout(pai);
    const auto t = [](const char* s) { return traduz(s); };
    grdFronteiraTerra =
        grade(pai, "grdFronteiraTerra", sqlCondFronteiraTerra,
              {{col::CONDICOESFRONTEIRA::NONUMERO, t(QT_TRANSLATE_NOOP("Corvane", "Nó"))},
               {col::CONDICOESFRONTEIRA::CFRTIPONO, t(QT_TRANSLATE_NOOP("Corvane", "Tipo"))},
               {col::CONDICOESFRONTEIRA::CFRANGNORMALX, t(QT_TRANSLATE_NOOP("Corvane", "Ângulo"))},
               {col::CONDICOESFRONTEIRA::CFRDECLIVIDADE, t(QT_TRANSLATE_NOOP("Corvane", "Talude"))},
               {col::CONDICOESFRONTEIRA::CFRVAZAO, t(QT_TRANSLATE_NOOP("Corvane", "Velocidade"))},
               {col::CONDICOESFRONTEIRA::CFRCOTAALAGAMENTO, t(QT_TRANSLATE_NOOP("Corvane", "Cota Alag."))},
               {"NUMVAL", QStringLiteral(" ")}, // TV
               {col::CONDICOESFRONTEIRA::CFRPOSICAO, t(QT_TRANSLATE_NOOP("Corvane", "Ord."))}});
    // The TV column (no caption): "V" and the type for a node with a series
    // in a model of given series, else "P", the type and the sign of the value.
    auto* tv = new TDelegadoGrade(grdFronteiraTerra);
    // TV is derived from the count, the type and the value of the row, so there is nothing in it a
    // user could edit.
    tv->setEditavel([](int) { return false; });
    // The cell's own value, the NUMVAL count, is ignored; the text is put together from the whole
    // row by TextoTVDaLinha.
    tv->setTexto([this](int linha, const QVariant&) { return TextoTVDaLinha(linha); });
    grdFronteiraTerra->setItemDelegateForColumn(6, tv);
    grdFronteiraTerra->setComputedColumn(6);
    lay->addWidget(grdFronteiraTerra, 3);
    auto* botoes = new QVBoxLayout;
    lay->addLayout(botoes);
    btnEditaNoTerra =
        botao(pai, botoes, "btnEditaNoTerra", QT_TRANSLATE_NOOP("Corvane", "Edita o nó de terra selecionado"),
              [this] { btnEditaNoTerraClick(); });
    btnImportaCondTerra = botao(pai, botoes, "btnImportaCondTerra",
                                QT_TRANSLATE_NOOP("Corvane", "Importa as informações da fronteira de terra"),
                                [this] { btnImportaCondTerraClick(); });
    btnCalculaPontoMorto =
        botao(pai, botoes, "btnCalculaPontoMorto", QT_TRANSLATE_NOOP("Corvane", "Calcula os nós mortos da malha."),
              [this] { btnCalculaPontoMortoClick(); });
    botoes->addStretch(1);
    bokElevacaoTerra = new QWidget(pai);
    bokElevacaoTerra->setObjectName(QStringLiteral("bokElevacaoTerra"));
    auto* linha = new QHBoxLayout(bokElevacaoTerra);
    botoes = new QVBoxLayout;
    btnImportarFronteiraTerra =
        botao(bokElevacaoTerra, botoes, "btnImportarFronteiraTerra",
              QT_TRANSLATE_NOOP("Corvane", "Importa os valores variáveis da fronteira de terra"),
              [this] { btnImportarFronteiraTerraClick(); });
    btnExportaFrontTerraVariavel =
        botao(bokElevacaoTerra, botoes, "btnExportaFrontTerraVariavel",
              QT_TRANSLATE_NOOP("Corvane", "Exporta as vazões/velocidades variáveis da fronteira de terra"),
              [this] { btnExportaFrontTerraVariavelClick(); });
    btnInsereValorFronteiraTerra = botao(bokElevacaoTerra, botoes, "btnInsereValorFronteiraTerra",
                                         QT_TRANSLATE_NOOP("Corvane", "Insere um valor de velocidade"),
                                         [this] { btnInsereValorFronteiraTerraClick(); });
    btnRemoveValorFronteiraTerra = botao(bokElevacaoTerra, botoes, "btnRemoveValorFronteiraTerra",
                                         QT_TRANSLATE_NOOP("Corvane", "Remove o valor de velocidade selecionado"),
                                         [this] { btnRemoveElevacaoFronteiraClick(); });
    botoes->addStretch(1);
    grdVazaoFronteiraTerra = grade(bokElevacaoTerra, "grdVazaoFronteiraTerra", sqlValorFronteira,
                                   colunasSerie("VFRVALOR", t(QT_TRANSLATE_NOOP("Corvane", "Velocidade"))));
    grdVazaoFronteiraTerra->addOwnButton(btnInsereValorFronteiraTerra);
    grdVazaoFronteiraTerra->addOwnButton(btnRemoveValorFronteiraTerra);
    grdVazaoFronteiraTerra->setProperty("colunasTempo", true);
    // Index 4, the velocity or discharge, is shown with an exponent because small values would
    // vanish in fixed decimals: 0.00125 reads 1.2500E-03. Index 6 is missing from the list since
    // its delegate supplies the text.
    FormataColunas(grdFronteiraTerra, {{2, QStringLiteral("#0.00000")},
                                       {3, QStringLiteral("#0.00")},
                                       {4, QStringLiteral("0.0000E+00")},
                                       {5, QStringLiteral("#0.00000")}});
    // Only the three numeric time columns are formatted here; the value in column 4 gets a
    // delegate of its own below.
    FormataColunas(grdVazaoFronteiraTerra,
                   {{0, QStringLiteral("#0.0000")}, {1, QStringLiteral("#0.00")}, {2, QStringLiteral("#0.00")}});
    // The value's format follows the kind of values (velocity or discharge).
    grdVazaoFronteiraTerra->setItemDelegateForColumn(
        4, new TDelegadoFormato(grdVazaoFronteiraTerra, [this] {
            // The format is looked up through a function instead of being fixed when the grid is
            // built, so it can follow the limit condition of whichever model is current. Without
            // that field an empty kind is passed on.
            const TField* f = janela.tblModelo().FindField(col::MODELOHIDRODINAMICO::MDHCONDICAOLIMITE);
            return AjustaTipoValoresTerra(f ? f->AsString() : QString()).formato;
        }));
    linha->addWidget(grdVazaoFronteiraTerra, 1);
    linha->addLayout(botoes);
    lay->addWidget(bokElevacaoTerra, 2);
}

// The base class opens first, and registroAtual must come last: ajustaSerieAberta returns at once
// while the elevation list is closed, so calling it earlier would leave single-series mode without
// effect.
void TPaginaFronteira::abre()
{
    TPaginaModelo::abre();
    // The list of land modes is optional, hence the test. It is closed first so that connection
    // and language can be set anew, and the combo is opened only once its dataset has rows to
    // offer.
    if (sqlModoFronteiraTerra) {
        sqlModoFronteiraTerra->Close();
        sqlModoFronteiraTerra->setConnection(&janela.conexao());
        sqlModoFronteiraTerra->SetParam(QStringLiteral("LINGUA"), corvane::languageTag());
        sqlModoFronteiraTerra->Open();
        cmbModoDosVertices->open();
    }
    registroAtual();
}

void TPaginaFronteira::fecha()
{
    // The mode list is closed here, by the page that opened it, before the base class closes its
    // part.
    if (sqlModoFronteiraTerra)
        sqlModoFronteiraTerra->Close();
    TPaginaModelo::fecha();
}

// Runs for each model the page comes to show. The first open node has to be known before
// ajustaSerieAberta, which uses it both as a query parameter and in the label.
void TPaginaFronteira::registroAtual()
{
    // Reset first, so that the node of the model shown before cannot linger: -1 remains when the
    // model has no mesh or its mesh has no open node.
    PrimeiroNoContornoAberto = -1;
    if (janela.IdMalha() > 0) {
        TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT NONUMERO FROM FRONTEIRA WHERE MALID=:MALID AND "
                                                        "FROTIPOFRONTEIRA<>'TE' ORDER BY FROPOSICAOCONABERTO"));
        q.SetParam(QStringLiteral("MALID"), janela.IdMalha(), ftInteger);
        q.Open();
        // The query is ordered by the position along the open boundary, so the first record is the
        // first node on the boundary and not the one with the lowest number.
        if (!q.Eof())
            PrimeiroNoContornoAberto = q.Fields(0).AsInteger();
    }
    ajustaSerieAberta();
    mostraConfiguracao();
    atualizaNiveis();
}

// Reacts to one changed field of the model; an empty name counts as a change of all of them. Names
// are compared without regard to case.
void TPaginaFronteira::campoAlterado(const QString& campo)
{
    const auto e = [&campo](const char* c) { return campo.compare(QLatin1String(c), Qt::CaseInsensitive) == 0; };
    // This switch decides whose series the elevation list shows, so the list is rebound before the
    // rest of the page is refreshed.
    if (campo.isEmpty() || e(col::MODELOHIDRODINAMICO::MDHFRONTEIRAABERTAHOMOGENIA))
        ajustaSerieAberta();
    mostraConfiguracao();
    // The time columns are the query's: a new interval or start moves them.
    if (campo.isEmpty() || e(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO) ||
        e(col::MODELOHIDRODINAMICO::MDHPASSOTEMPOELEVFRONTABERTA) || e(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO))
        if (sqlElevacaoFronteira.Active())
            sqlElevacaoFronteira.Requery();
    if (campo.isEmpty() || e(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO) ||
        e(col::MODELOHIDRODINAMICO::MDHPASSOTEMPOELEVFRONTTERRA) || e(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO) ||
        e(col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRATERRA))
        if (sqlValorFronteira.Active() && grdFronteiraTerra)
            grdFronteiraTerra->viewport()->update();
}

// Reads the row by index with valueAt and leaves the dataset's cursor alone. Moving the cursor for
// each painted cell would scroll the master and reload the value list each time. A closed dataset
// or an index out of range gives an empty text.
QString TPaginaFronteira::TextoTVDaLinha(int linha) const
{
    const corvane::SqlDataset& ds = sqlCondFronteiraTerra;
    if (!ds.Active() || linha < 0 || linha >= ds.RecordCount())
        return QString();
    // Finds the column by name, ignoring case. An unknown name yields an invalid QVariant, which
    // the conversions below turn into 0 or an empty string.
    const auto v = [&](const char* campo) {
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i).FieldName().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
                return ds.valueAt(linha, i);
        return QVariant();
    };
    const TField* tipo = janela.tblModelo().FindField(col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRATERRA);
    return TextoTV(v("NUMVAL").toInt(), tipo ? tipo->AsString() : QString(),
                   v(col::CONDICOESFRONTEIRA::CFRTIPONO).toString(), v(col::CONDICOESFRONTEIRA::CFRVAZAO).toDouble());
}

// True only for the stored text "1", with blanks around it ignored. A closed model, a missing
// field or an empty value all mean one series per node.
bool TPaginaFronteira::serieUnica() const
{
    const TField* f = janela.tblModelo().FindField(col::MODELOHIDRODINAMICO::MDHFRONTEIRAABERTAHOMOGENIA);
    return f && janela.tblModelo().Active() && f->AsString().trimmed() == QLatin1String("1");
}

// In single-series mode the elevation list shows the first open node's
// series whatever open row is chosen; otherwise the chosen row's.
void TPaginaFronteira::ajustaSerieAberta()
{
    // While the list is closed there is nothing to rebind; abre comes back here through
    // registroAtual once the lists are open.
    if (!sqlElevacaoFronteira.Active())
        return;
    if (lblUtilizaPrimNo)
        lblUtilizaPrimNo->setVisible(serieUnica());
    if (!serieUnica()) {
        // Rebinds only when the list was cut loose before. If it already follows the open nodes,
        // closing and opening it again would cost a query and lose the chosen row.
        if (sqlElevacaoFronteira.MasterDataSet() != &SQlCondFronteiraAberta) {
            sqlElevacaoFronteira.Close();
            sqlElevacaoFronteira.setMasterDataSet(&SQlCondFronteiraAberta);
            sqlElevacaoFronteira.Open();
        }
        return;
    }
    // For node 12 the untranslated text is "Elev. Nó 12".
    if (lblUtilizaPrimNo)
        lblUtilizaPrimNo->setText(
            QStringLiteral("%1 %2 %3")
                .arg(traduz(QT_TRANSLATE_NOOP("Corvane", "Elev.")), traduz(QT_TRANSLATE_NOOP("Corvane", "Nó")))
                .arg(PrimeiroNoContornoAberto));
    // Done on every call, even if the master is already gone, because model, mesh or first node
    // may have changed since. The master is removed before the parameters are set; with it in
    // place the chosen open row would go on supplying NONUMERO.
    sqlElevacaoFronteira.Close();
    sqlElevacaoFronteira.setMasterDataSet(nullptr);
    sqlElevacaoFronteira.SetParam(QStringLiteral("MDHID"), janela.IdModelo(), ftInteger);
    sqlElevacaoFronteira.SetParam(QStringLiteral("MALID"), janela.IdMalha(), ftInteger);
    sqlElevacaoFronteira.SetParam(QStringLiteral("NONUMERO"), PrimeiroNoContornoAberto, ftInteger);
    sqlElevacaoFronteira.Open();
}

// Fits the tabs to the contour just reached. It can be called before the tabs exist or before the
// open node list is open, and then leaves things as they are.
void TPaginaFronteira::sqlContornoAfterScroll()
{
    if (!bokContorno || !SQlCondFronteiraAberta.Active())
        return;
    // A contour without open nodes loses the open tab and the land tab is brought to the front.
    // When there are open nodes the tab returns, but the user's current tab is not changed.
    const bool comAbertos = !SQlCondFronteiraAberta.IsEmpty();
    bokContorno->setTabVisible(bokContorno->indexOf(tabFronteiraAberta), comAbertos);
    if (!comAbertos)
        bokContorno->setCurrentWidget(tabFronteiraTerra);
}

// 0 has two sources: no contour row at all, or the "_Todos" row, whose CONID is 0. The node
// updates receive this number as their contour.
int TPaginaFronteira::conid() const
{
    return sqlContorno.Active() && !sqlContorno.IsEmpty() ? sqlContorno.FieldByName(col::CONTORNO::CONID).AsInteger()
                                                          : 0;
}

std::unique_ptr<TPaginaModelo> CriaPaginaFronteira(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaFronteira>(janela);
}

// The actions of the boundaries page: imports, exports, appended values,
// the node dialogs' updates and the dead-node walk.
namespace {

// A file to read, or to write, from the data module's dialogs; an empty name
// cancels.
QString escolhe(bool salvar)
{
    TFileDialogZv& d = salvar ? corvane::dmResources().dlgSalvaArquivo : corvane::dmResources().dlgAbreArquivo;
    return d.Execute() ? d.FileName() : QString();
}

} // namespace

// An error takes precedence: if a result carries both texts, only the error is shown. With both
// empty the import ends silently.
void TPaginaFronteira::mostra(const TResultadoImportacao& r)
{
    if (!r.erro.isEmpty())
        corvane::showMessageBox(nullptr, mtError, r.erro);
    else if (!r.aviso.isEmpty())
        corvane::showMessageBox(nullptr, mtWarning, r.aviso);
}

// The two empty answers differ: nullopt means there is no filter and so no restriction, while an
// empty vector means a filter that lets no node through. Callers must keep them apart, or an edit
// under a filter without matches would reach the whole list.
std::optional<std::vector<int>> TPaginaFronteira::visiveis(TADOQueryZv& ds, const TFiltroGrade& f) const
{
    if (f.vazio())
        return std::nullopt;
    // The dataset's address tells the lists apart; only the land list has a TV column to compute.
    const bool terra = &ds == &sqlCondFronteiraTerra;
    // The callback answers for TV on the land list and returns an invalid QVariant for any other
    // column. The text comes from the same TextoTV as the grid's, so a criterion matches what the
    // user sees.
    return ChavesVisiveis(ds, f, col::NO::NONUMERO, [&ds, terra, this](int linha, const QString& coluna) {
        if (!terra || coluna.compare(QLatin1String("TV"), Qt::CaseInsensitive) != 0)
            return QVariant();
        const auto v = [&](const char* campo) {
            for (int i = 0; i < ds.FieldCount(); ++i)
                if (ds.Fields(i).FieldName().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
                    return ds.valueAt(linha, i);
            return QVariant();
        };
        return QVariant(
            TextoTV(v("NUMVAL").toInt(),
                    janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRATERRA).AsString(),
                    v(col::CONDICOESFRONTEIRA::CFRTIPONO).toString(), v(col::CONDICOESFRONTEIRA::CFRVAZAO).toDouble()));
    });
}

// Adds the filter entry to the grid's own menu; a grid without a menu gets neither the entry nor
// the row hiding below.
void TPaginaFronteira::adicionaFiltro(TGridZv* g, bool terra)
{
    QMenu* menu = g->popupMenu();
    if (!menu)
        return;
    QAction* a = menu->addAction(QCoreApplication::translate("Corvane", "&Filtro..."));
    a->setObjectName(QStringLiteral("popFiltroGrade"));
    QObject::connect(a, &QAction::triggered, g, corvane::guarded(a, [this, terra] { filtraGrade(terra); }));
    // Rows a TV criterion leaves out are hidden in the view (TV is the page's own column).
    if (terra) {
        // The view hides rows by position. After a reset or a new order the same position holds
        // another node, so the hidden rows have to be worked out again.
        QObject::connect(g->dataModel(), &QAbstractItemModel::modelReset, g, [this] { mostraLinhasTV(); });
        QObject::connect(g->dataModel(), &QAbstractItemModel::layoutChanged, g, [this] { mostraLinhasTV(); });
    }
}

// Edits the filter of one grid. Errors end in a message box here, so a criterion that cannot be
// used never leaves this method as an exception.
void TPaginaFronteira::filtraGrade(bool terra)
{
    TGridZv* g = terra ? grdFronteiraTerra : grdFronteiraAberta;
    // NUMVAL is offered under the name TV, as its raw count means little to the user. Time columns
    // are left out by the start of their name; CFRTEMPORADIACAO merely contains TEMPO and stays
    // available.
    TColunasFiltro colunas;
    for (const TGridColumn& c : g->Columns())
        if (c.FieldName.compare(QLatin1String("NUMVAL"), Qt::CaseInsensitive) == 0)
            colunas.emplace_back(QStringLiteral("TV"), QStringLiteral("TV"));
        else if (!c.FieldName.startsWith(QLatin1String("TEMPO")))
            colunas.emplace_back(c.FieldName, c.Caption);
    TFiltroGrade& f = terra ? filtroTerra : filtroAberto;
    try {
        // The dialog works on a copy. The page's filter is replaced only after the dialog was
        // accepted and expressao() went through without throwing, so until then the earlier filter
        // stays in force.
        TFiltroGrade novo = f;
        if (!EditaFiltroGrade(g, colunas, novo, preparaFiltro))
            return;
        novo.expressao(); // refuses a criterion the dataset cannot take
        f = novo;
        aplicaFiltros();
    } catch (const std::exception& e) {
        corvane::showMessageBox(nullptr, mtError, QString::fromUtf8(e.what()));
    }
}

// Applies filters that involve TV by hiding grid rows. In that case the whole filter is tested
// here, stored columns included, because aplicaFiltros has switched the dataset's own filter off.
void TPaginaFronteira::mostraLinhasTV()
{
    if (!grdFronteiraTerra)
        return;
    const corvane::SqlDataset& ds = sqlCondFronteiraTerra;
    const bool tv = filtroTerra.usaColuna(QStringLiteral("TV"));
    const int n = ds.Active() ? ds.RecordCount() : 0;
    for (int r = 0; r < n; ++r) {
        // Without a TV criterion each row is set visible again, which undoes what an earlier TV
        // filter had hidden.
        bool mostra = true;
        if (tv)
            mostra = filtroTerra.aceita([&](const QString& coluna) {
                if (coluna.compare(QLatin1String("TV"), Qt::CaseInsensitive) == 0)
                    return QVariant(TextoTVDaLinha(r));
                // Criteria on stored columns are answered from the row itself, again without
                // moving the cursor.
                for (int i = 0; i < ds.FieldCount(); ++i)
                    if (ds.Fields(i).FieldName().compare(coluna, Qt::CaseInsensitive) == 0)
                        return ds.valueAt(r, i);
                return QVariant();
            });
        grdFronteiraTerra->setRowHidden(r, !mostra);
    }
}

void TPaginaFronteira::aplicaFiltros()
{
    // The datasets filter by the stored columns; TV is the page's own.
    for (auto [ds, f] :
         {std::pair{&SQlCondFronteiraAberta, &filtroAberto}, std::pair{&sqlCondFronteiraTerra, &filtroTerra}}) {
        // One TV criterion takes the whole expression away from the dataset, since it has no such
        // column. With "node = 42" and a TV criterion together, the dataset keeps all its rows and
        // mostraLinhasTV checks both conditions.
        const bool proprio = !f->vazio() && !f->usaColuna(QStringLiteral("TV"));
        ds->setFilter(proprio ? f->expressao() : QString());
        ds->setFiltered(proprio);
    }
    // Comes last because it hides by row index, and the indices are only settled once the dataset
    // filters have been set.
    mostraLinhasTV();
}

// Brings the given nodes into view and returns the grid that shows them. The contour is moved
// first, as a node of another contour would not be in the list to be filtered. The previous filter
// of that grid is replaced, not combined.
QWidget* TPaginaFronteira::MostraNos(const std::vector<int>& nos, bool terra)
{
    // "_Todos" sorts last (contour type "TT"): the lists then hold the nodes
    // of every contour.
    if (sqlContorno.Active() && !sqlContorno.IsEmpty())
        sqlContorno.Last();
    (terra ? filtroTerra : filtroAberto) = TFiltroGrade::lista(col::NO::NONUMERO, nos);
    aplicaFiltros();
    bokContorno->setCurrentWidget(terra ? tabFronteiraTerra : tabFronteiraAberta);
    return terra ? grdFronteiraTerra : grdFronteiraAberta;
}

// Cancelling the dialog or failing to read the file leaves model and lists untouched. After an
// import the list is read again even if an error was reported.
void TPaginaFronteira::btnImportaCondAbertaClick()
{
    QStringList linhas;
    const QString arquivo = escolhe(false);
    if (arquivo.isEmpty() || !readUserTextLines(arquivo, linhas))
        return;
    mostra(ImportaCondicoesAbertas(janela.IdModelo(), linhas));
    SQlCondFronteiraAberta.Requery();
    janela.InvalidaVerificacao();
}

void TPaginaFronteira::btnImportarFronteiraAbertaClick()
{
    QStringList linhas;
    const QString arquivo = escolhe(false);
    if (arquivo.isEmpty() || !readUserTextLines(arquivo, linhas))
        return;
    // The wait window: one step per line, one for the node list, one for the deletion.
    TfrmAguarde* aguarde = TfrmAguarde::Configura(int(linhas.size()) + 2, false);
    const auto passo = [aguarde] { aguarde->passo(QString(), 1); };
    // The target nodes are settled before the import: serieUnica and the first open node decide
    // them together, in the same way as for the export.
    const std::vector<int> nos = NosElevacaoAberta(janela.IdModelo(), serieUnica(), PrimeiroNoContornoAberto);
    // The two steps that belong to no line are counted here, ahead of the import, so the callback
    // has exactly one step left per line: 100 lines make 102 steps.
    passo();
    passo();
    const TResultadoImportacao r = ImportaElevacoesAbertas(janela.IdModelo(), janela.IdMalha(), nos, linhas, passo);
    // The wait window goes away before mostra, so that it does not stand beside the message box.
    aguarde->hide();
    mostra(r);
    janela.InvalidaVerificacao();
    sqlElevacaoFronteira.Requery();
}

// The series are gathered only once a file name was given; cancelling costs no query.
void TPaginaFronteira::btnExportaFronteiraAbertaClick()
{
    const QString arquivo = escolhe(true);
    if (!arquivo.isEmpty())
        GravaExportacao(arquivo, TextoExportacao(SeriesAbertas(janela.IdModelo(), janela.IdMalha(), serieUnica(),
                                                               PrimeiroNoContornoAberto)));
}

void TPaginaFronteira::btnImportaCondTerraClick()
{
    QStringList linhas;
    const QString arquivo = escolhe(false);
    if (arquivo.isEmpty() || !readUserTextLines(arquivo, linhas))
        return;
    mostra(ImportaCondicoesTerra(janela.IdModelo(), linhas));
    sqlCondFronteiraTerra.Requery();
    janela.InvalidaVerificacao();
}

// Same import as from a file, with the clipboard's text as the lines, so pasted rows and file rows
// obey the same rules.
void TPaginaFronteira::colaCondicoesTerra()
{
    mostra(ImportaCondicoesTerra(janela.IdModelo(), LinhasAreaTransferenciaTexto()));
    sqlCondFronteiraTerra.Requery();
    janela.InvalidaVerificacao();
}

void TPaginaFronteira::btnImportarFronteiraTerraClick()
{
    QStringList linhas;
    const QString arquivo = escolhe(false);
    if (arquivo.isEmpty() || !readUserTextLines(arquivo, linhas))
        return;
    mostra(ImportaSeriesTerra(janela.IdModelo(), janela.IdMalha(), linhas));
    // Both lists are read again: the values because they were imported, and the nodes because
    // their NUMVAL count decides the text of the TV column.
    sqlCondFronteiraTerra.Requery();
    sqlValorFronteira.Requery();
    janela.InvalidaVerificacao();
}

void TPaginaFronteira::btnExportaFrontTerraVariavelClick()
{
    const QString arquivo = escolhe(true);
    if (!arquivo.isEmpty())
        GravaExportacao(arquivo, TextoExportacao(SeriesTerra(janela.IdModelo())));
}

// Appends an elevation with its keys and step filled in and leaves the row unposted, with the
// focus on the grid for the value to be typed. The time columns fill in once the row is posted,
// when the list is read again.
void TPaginaFronteira::btnInsereElevacaoFronteiraAbertaClick()
{
    // An empty open list stops the insertion only when series are kept per node; in single-series
    // mode the node comes from PrimeiroNoContornoAberto and no row is needed.
    if (SQlCondFronteiraAberta.IsEmpty() && !serieUnica())
        return;
    // The step is taken from the record count before Append, while the count still covers only the
    // existing values.
    const int passo = PassoNovo(sqlElevacaoFronteira.RecordCount());
    const int no = NoDaNovaElevacao(serieUnica(), PrimeiroNoContornoAberto,
                                    SQlCondFronteiraAberta.IsEmpty()
                                        ? PrimeiroNoContornoAberto
                                        : SQlCondFronteiraAberta.FieldByName(col::NO::NONUMERO).AsInteger());
    janela.PermiteInserir();
    sqlElevacaoFronteira.Append();
    sqlElevacaoFronteira.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
    sqlElevacaoFronteira.FieldByName(col::NO::MALID).setValue(janela.IdMalha());
    sqlElevacaoFronteira.FieldByName(col::NO::NONUMERO).setValue(no);
    sqlElevacaoFronteira.FieldByName(QStringLiteral("EFRPASSOTEMPO")).setValue(passo);
    if (grdElevacaoFronteiraAberta)
        grdElevacaoFronteiraAberta->setFocus();
}

// The land counterpart of the elevation insert. There is no single-series mode here, so the value
// belongs to the current land node and an empty node list ends the action.
void TPaginaFronteira::btnInsereValorFronteiraTerraClick()
{
    if (sqlCondFronteiraTerra.IsEmpty())
        return;
    const int passo = PassoNovo(sqlValorFronteira.RecordCount());
    janela.PermiteInserir();
    sqlValorFronteira.Append();
    sqlValorFronteira.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
    sqlValorFronteira.FieldByName(col::NO::MALID).setValue(janela.IdMalha());
    // The node is read from the master list, not from the new record, whose own NONUMERO is still
    // to be set.
    sqlValorFronteira.FieldByName(col::NO::NONUMERO)
        .setValue(sqlCondFronteiraTerra.FieldByName(col::NO::NONUMERO).AsInteger());
    sqlValorFronteira.FieldByName(QStringLiteral("VFRPASSOTEMPO")).setValue(passo);
    if (grdVazaoFronteiraTerra)
        grdVazaoFronteiraTerra->setFocus();
}

// Writes the dialog's answers to the chosen contour's nodes, narrowed to those the filter lets
// through. When AplicaNoAberto returns false, the verification stays valid and the list is not
// read again.
bool TPaginaFronteira::aplicaNoAberto(const TEdicaoNoAberto& e)
{
    if (!AplicaNoAberto(janela.IdModelo(), conid(), e, visiveis(SQlCondFronteiraAberta, filtroAberto)))
        return false;
    janela.InvalidaVerificacao();
    SQlCondFronteiraAberta.Requery();
    return true;
}

// Works as aplicaNoAberto does, but its filter may contain TV. The nodes are then computed by
// visiveis, since the dataset itself holds more rows than the grid shows.
bool TPaginaFronteira::aplicaNoTerra(const TEdicaoNoTerra& e)
{
    if (!AplicaNoTerra(janela.IdModelo(), conid(), e, visiveis(sqlCondFronteiraTerra, filtroTerra)))
        return false;
    janela.InvalidaVerificacao();
    sqlCondFronteiraTerra.Requery();
    return true;
}

// Hands mesh and threshold angle, in degrees, to the free function of the same name and returns
// its count. The list is read again and the verification dropped whatever the count, even for 0.
int TPaginaFronteira::calculaNosMortos(double limiarGraus, bool marcaAfluxo)
{
    const int n = CalculaNosMortos(janela.IdModelo(), janela.IdMalha(), malha_, limiarGraus, marcaAfluxo);
    sqlCondFronteiraTerra.Requery();
    janela.InvalidaVerificacao();
    return n;
}

namespace {

std::optional<double> real(TADOQueryZv& ds, const char* campo)
{
    const QVariant v = ds.FieldByName(QString::fromLatin1(campo)).Value();
    return v.isNull() ? std::nullopt : std::optional(v.toDouble());
}

// The edit structures count types from one above the stored number, so a stored 0 becomes 1 and a
// stored 2 becomes 3.
int item(TADOQueryZv& ds, const char* campo)
{
    return ds.FieldByName(QString::fromLatin1(campo)).AsInteger() + 1;
}

} // namespace

void TPaginaFronteira::btnEditaFronteiraAbertaClick()
{
    // Filled from the row only when the grid shows exactly one.
    const auto nos = visiveis(SQlCondFronteiraAberta, filtroAberto);
    std::optional<TEdicaoNoAberto> linha;
    // Counts what the user sees: the nodes that pass the filter, or the whole list when there is
    // none.
    const int n = nos ? static_cast<int>(nos->size()) : SQlCondFronteiraAberta.RecordCount();
    // With a filter the cursor need not be on the single visible node, so it is moved there first;
    // if that fails the dialog opens without preset values. Without a filter the only record is
    // already the current one.
    if (n == 1 && (!nos || SQlCondFronteiraAberta.Locate(col::CONDICOESFRONTEIRA::NONUMERO, {nos->front()})))
        linha = TEdicaoNoAberto{real(SQlCondFronteiraAberta, col::CONDICOESFRONTEIRA::CFRDEFASAGEM),
                                real(SQlCondFronteiraAberta, col::CONDICOESFRONTEIRA::CFRELEVACAOBASE),
                                real(SQlCondFronteiraAberta, col::CONDICOESFRONTEIRA::CFRANGNORMALX),
                                real(SQlCondFronteiraAberta, col::CONDICOESFRONTEIRA::CFRTEMPORADIACAO),
                                item(SQlCondFronteiraAberta, col::CONDICOESFRONTEIRA::CFRTIPONOABERTO)};
    if (const auto e = DialogoNoAberto(grdFronteiraAberta, linha)) {
        // A failed update is reported with one general message; the exception's own text is not
        // shown.
        try {
            aplicaNoAberto(*e);
        } catch (const std::exception&) {
            corvane::showMessageBox(
                nullptr, mtError,
                QCoreApplication::translate("Corvane", "Erro ocorrido na atualização da base de dados."));
        }
    }
}

void TPaginaFronteira::btnEditaNoTerraClick()
{
    const auto nos = visiveis(sqlCondFronteiraTerra, filtroTerra);
    std::optional<TEdicaoNoTerra> linha;
    const int n = nos ? static_cast<int>(nos->size()) : sqlCondFronteiraTerra.RecordCount();
    // Locate matters most under a TV filter. If the filter leaves only node 42, the dataset still
    // holds every land node and its cursor may be on another one, whose values would otherwise
    // fill the dialog.
    if (n == 1 && (!nos || sqlCondFronteiraTerra.Locate(col::CONDICOESFRONTEIRA::NONUMERO, {nos->front()})))
        linha = TEdicaoNoTerra{real(sqlCondFronteiraTerra, col::CONDICOESFRONTEIRA::CFRVAZAO),
                               real(sqlCondFronteiraTerra, col::CONDICOESFRONTEIRA::CFRCOTAALAGAMENTO),
                               real(sqlCondFronteiraTerra, col::CONDICOESFRONTEIRA::CFRDECLIVIDADE),
                               real(sqlCondFronteiraTerra, col::CONDICOESFRONTEIRA::CFRANGNORMALX),
                               false,
                               item(sqlCondFronteiraTerra, col::CONDICOESFRONTEIRA::CFRTIPONO)};
    // The type names and the value's caption depend on whether the model's limit condition works
    // with velocities or discharges, so they are fetched for each opening of the dialog.
    const TTextosValoresTerra textos =
        AjustaTipoValoresTerra(janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHCONDICAOLIMITE).AsString());
    if (const auto e = DialogoNoTerra(grdFronteiraTerra, linha, textos.tipos, textos.legenda))
        aplicaNoTerra(*e);
}

// The threshold starts at 120 degrees each time, whereas marcaAfluxo is a member and so keeps the
// last choice while the page lives.
void TPaginaFronteira::btnCalculaPontoMortoClick()
{
    double limiar = 120;
    if (DialogoNoMorto(grdFronteiraTerra, limiar, marcaAfluxo))
        calculaNosMortos(limiar, marcaAfluxo);
}

// The number arrives as a double and is rounded to the nearest integer, so 12.6 looks for node 13.
// On success the node becomes the current row and the grid takes the focus; otherwise a message is
// shown and false returned.
bool TPaginaFronteira::buscaNoAberto(double numero)
{
    const int n = static_cast<int>(std::lround(numero));
    if (!SQlCondFronteiraAberta.Locate(col::NO::NONUMERO, {n})) {
        corvane::showMessageBox(
            nullptr, mtInformation,
            Format(QCoreApplication::translate("Corvane", "O nó %d não faz parte da fronteira aberta."), {n}));
        return false;
    }
    if (grdFronteiraAberta)
        grdFronteiraAberta->setFocus();
    return true;
}

bool TPaginaFronteira::buscaNoTerra(double numero)
{
    const int n = static_cast<int>(std::lround(numero));
    // The table is asked instead of the list, because the node may lie on a contour other than the
    // chosen one. The answer also tells which contour to go to.
    TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT CONID FROM CONDICOESFRONTEIRA WHERE MDHID=:MDHID AND "
                                                    "NONUMERO=:NO AND CFRTIPOFRONTEIRA<>'AG'"));
    q.SetParam(QStringLiteral("MDHID"), janela.IdModelo(), ftInteger);
    q.SetParam(QStringLiteral("NO"), n, ftInteger);
    q.Open();
    if (q.Eof()) {
        corvane::showMessageBox(
            nullptr, mtInformation,
            Format(QCoreApplication::translate("Corvane", "O nó %d não faz parte da fronteira de terra."), {n}));
        return false;
    }
    // The contour is changed only if it differs, since each move reloads the node lists. From
    // "_Todos", where conid() is 0, the page moves to the node's own contour.
    if (const int c = q.Fields(0).AsInteger(); c != conid())
        sqlContorno.Locate(col::CONTORNO::CONID, {c});
    // Must follow the change of contour: only then does the land list hold the node that is looked
    // for.
    sqlCondFronteiraTerra.Locate(col::NO::NONUMERO, {n});
    if (grdFronteiraTerra)
        grdFronteiraTerra->setFocus();
    return true;
}
