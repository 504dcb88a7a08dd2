/*
 * Builds the outfall page and keeps its controls in step with the data. The constructor creates
 * the tabs for diffuser lines, effluent, Secchi depths, temperature and salinity, and climate,
 * with grids over two shared datasets: the outfalls and the measuring depths of the current
 * outfall. Each time series is assembled by montaSerie and registered in series_, where the
 * insert, remove, import and rule code finds it by type. Dataset events lead to aplicaRegras,
 * which reads the types of the current outfall and shows, hides, enables or disables the controls
 * that depend on them. The owner of a series is the model, the outfall or the depth, and its
 * current key is looked up at each use.
 */
#include "PaginaEmissariosML.h"

#include "AjudaImportacoesML.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DBDateMaskEdit.h"
#include "DataSource.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TfrmResultado.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

using TS = TSerieEmissarioTipo;

namespace {
QString s(const char* t)
{
    return QString::fromLatin1(t);
}

// %2 stands both for the owner column and for the bind parameter, so a series owned by EMIID gets
// "WHERE EMIID=:EMIID". The parameter must carry the column's name, because the detail queries of
// this page are written with master key and parameter of the same name. Ordering by the step keeps
// the rows in time order.
QString sqlSerie(const TSerieEmissario& serie)
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2=:%2 ORDER BY %3")
        .arg(s(serie.tabela), s(serie.dono), s(serie.passo));
}

// A closed dataset counts as empty. Active is tested first, so IsEmpty is not asked of a dataset
// that is not open.
bool vazio(const corvane::SqlDataset& ds)
{
    return !ds.Active() || ds.IsEmpty();
}

// The model row's columns of a climate series: its type, constant and interval.
// A series of a type has a constant page and a variable page (interval
// and series) of their own.
struct TClimaModelo {
    TSerieEmissarioTipo serie;
    // The pairs edit/column name a control and the model column it is bound to. The pointers from
    // radios to rotuloConstante are null for a series that offers no choice of type; only the
    // interval pair is then used.
    const char *radios, *tipo, *editConstante, *constante, *rotuloConstante, *editIntervalo, *intervalo;
    const char *paginas, *paginaConstante, *paginaVariavel;
};
// Solar radiation has no type of its own here: the check box of the climate tab decides between it
// and the other two. Its null tipo is what makes the constructor skip the radio group and the two
// pages.
const TClimaModelo kClima[] = {
    {TSerieEmissarioTipo::PontoOrvalho, "rgrTipoTempPtoOrvalho", "MTLTIPOTEMPPTOORVALHO", "txtTempPtoOrvalho",
     "MTLTEMPPTOORVALHO", QT_TRANSLATE_NOOP("Corvane", "Temperatura"), "txtIntTempoPtoOrvalho", "MTLINTTEMPOPTOORVALHO",
     "bokTempPtoOrvalho", "tabTpoConstante", "tabTPOVariavel"},
    {TSerieEmissarioTipo::CobNebulosa, "rgrTipoCobNebulosa", "MTLTIPOCOBNEBULOSA", "txtCobNebulosa", "MTLCOBNEBULOSA",
     QT_TRANSLATE_NOOP("Corvane", "% Cob. Nebulosa"), "txtIntTempoCobNebulosa", "MTLINTTEMPOCOBNEBULOSA",
     "bokCobNebulosa", "tabCobNebulosaConstante", "tabCobNebVariavel"},
    {TSerieEmissarioTipo::RadiacaoSolar, nullptr, nullptr, nullptr, nullptr, nullptr, "txtIntTempoRadiacaoSolar",
     "MTLINTTEMPORADIACAOSOLAR", nullptr, nullptr, nullptr},
};
// The constant page for the first item ("Constante"), else the variable one.
void mostraPaginaTipo(TDBRadioGroupZv* tipo, QStackedWidget* paginas, QWidget* constante, QWidget* variavel)
{
    // Index 0 is the item "Constante" and any other index leads to the variable page. With a null
    // group or stack the call does nothing.
    if (tipo && paginas)
        paginas->setCurrentWidget(tipo->ItemIndex() == 0 ? constante : variavel);
}
// The display formats of the outfall columns and series values.
constexpr const char* kQuatroCasas = "#0.0000";
constexpr const char* kCientifico3 = "0.000E+00";
constexpr const char* kCientifico4 = "0.0000E+00";

TItensGrade ItensTipoContaminante()
{
    // The list order is the order on screen, not that of the codes: the column stores "1", "4",
    // "5", "2" and "3". Reordering the lines is harmless to stored data, while changing a code
    // would give existing rows another meaning.
    const std::pair<const char*, const char*> itens[] = {{QT_TRANSLATE_NOOP("Corvane", "E.Coli"), "1"},
                                                         {QT_TRANSLATE_NOOP("Corvane", "Coli. Fecal"), "4"},
                                                         {QT_TRANSLATE_NOOP("Corvane", "Coli. Termotol"), "5"},
                                                         {QT_TRANSLATE_NOOP("Corvane", "Enterococos"), "2"},
                                                         {QT_TRANSLATE_NOOP("Corvane", "Com T90 dado"), "3"}};
    TItensGrade lista;
    for (const auto& [texto, codigo] : itens)
        lista.emplace_back(QString::fromLatin1(codigo), traduz(texto));
    return lista;
}
// The hints of a series' insert, remove and import buttons.
struct TDicasSerie {
    TSerieEmissarioTipo serie;
    const char* insere;
    const char* remove;
    const char* importa;
};
// clang-format off
constexpr TDicasSerie kDicasSeries[] = {
    {TSerieEmissarioTipo::Vazao, QT_TRANSLATE_NOOP("Corvane", "Insere um valor de vazão"),
     QT_TRANSLATE_NOOP("Corvane", "Remove a vazão selecionada"), QT_TRANSLATE_NOOP("Corvane", "Importa valores de vazão")},
    {TSerieEmissarioTipo::Concentracao, QT_TRANSLATE_NOOP("Corvane", "Insere um valor de concentração"),
     QT_TRANSLATE_NOOP("Corvane", "Remove a concentração selecionada"),
     QT_TRANSLATE_NOOP("Corvane", "Importa valores de concentração de um arquivo")},
    {TSerieEmissarioTipo::Contaminante, QT_TRANSLATE_NOOP("Corvane", "Insere um valor de T90"),
     QT_TRANSLATE_NOOP("Corvane", "Remove o valor de T90 selecionado"),
     QT_TRANSLATE_NOOP("Corvane", "Importa valores de T90 de um arquivo")},
    {TSerieEmissarioTipo::Visibilidade, QT_TRANSLATE_NOOP("Corvane", "Insere um valor de profundidade de Secchi"),
     QT_TRANSLATE_NOOP("Corvane", "Remove as profundidades selecionadas"),
     QT_TRANSLATE_NOOP("Corvane", "Importa valores de profundidade")},
    {TSerieEmissarioTipo::TempSal, QT_TRANSLATE_NOOP("Corvane", "Insere um valor de temperatura e salinidade"),
     QT_TRANSLATE_NOOP("Corvane", "Remove os valores de temperatura e salinidade selecionados"),
     QT_TRANSLATE_NOOP("Corvane", "Importa as temperaturas e salinidades")},
    {TSerieEmissarioTipo::PontoOrvalho, QT_TRANSLATE_NOOP("Corvane", "Insere um valor de temperatura de ponto de orvalho"),
     QT_TRANSLATE_NOOP("Corvane", "Remove os valores de temperatura selecionado"),
     QT_TRANSLATE_NOOP("Corvane", "Importa valores de temperatura de ponto de orvalho")},
    {TSerieEmissarioTipo::CobNebulosa, QT_TRANSLATE_NOOP("Corvane", "Insere um valor de % de cobertura nebulosa"),
     QT_TRANSLATE_NOOP("Corvane", "Remove os valores de % de cobertura nebulosa selecionado"),
     QT_TRANSLATE_NOOP("Corvane", "Importa valores de % de cobertura nebulosa")},
    {TSerieEmissarioTipo::RadiacaoSolar, QT_TRANSLATE_NOOP("Corvane", "Insere um valor de radiação solar"),
     QT_TRANSLATE_NOOP("Corvane", "Remove os valores de radialção solar selecionado"),
     QT_TRANSLATE_NOOP("Corvane", "Importa valores de radiação solar")},
};
// clang-format on
const TDicasSerie& dicasDe(TSerieEmissarioTipo tipo)
{
    // A linear search is enough for eight entries. A new series type needs an entry in
    // kDicasSeries, or montaSerie ends in the exception below while the page is being built.
    for (const TDicasSerie& d : kDicasSeries)
        if (d.serie == tipo)
            return d;
    throw std::logic_error("series without hints");
}
// The distribution types of the code table, each stored as its sequence
// number in one character: "1" "Permanente", "2" "Variável".
TItensGrade ItensTipoDistribuicao()
{
    TItensGrade itens = ItensCodigos(QStringLiteral("TIPODISTRIBUICAO"), QStringLiteral("CISEQ"));
    // The code table's sequence number becomes text, since the type columns hold it as a
    // character; 2 becomes "2".
    for (TItemGrade& i : itens)
        i.valor = i.valor.toString();
    return itens;
}
// Returns null for a series that has no columns in the model row, such as the discharge; the
// caller must test for it.
const TClimaModelo* climaDe(TSerieEmissarioTipo tipo)
{
    for (const TClimaModelo& c : kClima)
        if (c.serie == tipo)
            return &c;
    return nullptr;
}
} // namespace

// The outfall query adds a NULL column COMPRIMENTO, which gives the grid a field for the length
// that faixasTubulacaoDifusora computes. The depths are a detail of the current outfall through
// EMIID. Despite its prefix, sqlTipoContaminante is a fixed list of items and not a query.
TPaginaEmissariosML::TPaginaEmissariosML(TJanelaModelo& j, TServicosDriftan& servicos)
    : TPaginaItensML(j),
      sqlEmissario(detalhe(QStringLiteral("SELECT EMISSARIO.*, NULL AS COMPRIMENTO FROM EMISSARIO WHERE MTLID=:MTLID "
                                          "ORDER BY EMINOME"),
                           InvalidaQuando::PostEDelete)),
      sqlProfMedicao(
          subDetalhe(sqlEmissario,
                     QStringLiteral("SELECT * FROM EMISSARIOPROFMEDICAO WHERE EMIID=:EMIID ORDER BY EPMPROFUNDIDADE"),
                     InvalidaQuando::PostEDelete)),
      sqlTipoContaminante(ItensTipoContaminante()),
      servicos_(servicos)
{
    sqlEmissario.setIdField(QStringLiteral("EMIID"));
    // A new outfall starts with the values of ValoresNovoEmissario for this model. The map's keys
    // are column names, so another default needs no change here.
    sqlEmissario.OnNewRecord = [this](corvane::SqlDataset& ds) {
        const QVariantMap v = ValoresNovoEmissario(janela.IdModelo());
        for (auto i = v.begin(); i != v.end(); ++i)
            ValorInicial(ds, i.key().toLatin1().constData(), i.value());
    };
    sqlProfMedicao.setIdField(QStringLiteral("EPMID"));
    // The depth takes the key of the outfall that is current when the row is created, which ties
    // it to its master.
    sqlProfMedicao.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ValorInicial(ds, "EMIID", ChaveAtual(sqlEmissario, QStringLiteral("EMIID")));
    };
    // Every event counts here, changes of a single field included, because the type columns of the
    // outfall decide which tabs and buttons are available. The links are made before the controls
    // exist; aplicaRegras returns at once while bokEmissario is null.
    for (TADOQueryZv* ds : {&sqlEmissario, &sqlProfMedicao})
        ds->AddDataLink([this](corvane::DataEvent, int) { aplicaRegras(); });

    QWidget* w = aba("tabCampoProximo");
    auto* lay = new QVBoxLayout(w);
    auto* topo = new QFormLayout;
    // The start of the near field, a moment in the program's date style.
    const char* const rotuloData = QT_TRANSLATE_NOOP("Corvane", "Data && Hora Inicial");
    // In a Qt label "&&" is shown as one "&", since a single one would mark a shortcut letter.
    // setRotulo receives the text with the pair already reduced: "Data & Hora Inicial".
    campo<TDBDateMaskEdit>(topo, janela.srcModelo(), "txtDataInicialMare", "MTLDATAINICIAL", rotuloData)
        ->setRotulo(traduz(rotuloData).replace(QStringLiteral("&&"), QStringLiteral("&")));
    campo(topo, janela.srcModelo(), "txtIntTempoCampoProx", "MTLINTTEMPOCAMPOPROX",
          QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo (s)"));
    lay->addLayout(topo);
    bokEmissario = abasDe("tabCampoProximo");
    lay->addWidget(bokEmissario, 1);

    // Diffuser lines.
    QWidget* linhas = aba("tabTubulacaoDifusora");
    auto* ll = new QVBoxLayout(linhas);
    // The positions of these columns, 0 to 11, are used by number below: in the formats, in the
    // coordinate delegates, in the computed length and in the header bands. Inserting or moving a
    // column means changing those numbers too. The two pairs "Coord. X" and "Coord. Y" are told
    // apart by the bands above them.
    vieTubulacaoDifusora =
        grade(linhas, "vieTubulacaoDifusora", fonte(linhas, sqlEmissario),
              {coluna("EMINOME", QT_TRANSLATE_NOOP("Corvane", "Nome")),
               coluna("EMIPROFUNDIDADE", QT_TRANSLATE_NOOP("Corvane", "Prof. NAmin(m)")),
               coluna("COMPRIMENTO", QT_TRANSLATE_NOOP("Corvane", "Comp. (m)")),
               coluna("EMIANGINCLFUNDO", QT_TRANSLATE_NOOP("Corvane", "Ângulo")),
               coluna("EMIQTDDIFUSORES", QT_TRANSLATE_NOOP("Corvane", "Qtd.")),
               coluna("EMIORIFICIOPORDIF", QT_TRANSLATE_NOOP("Corvane", "Orifícios por Dif.")),
               coluna("EMIDIAMETROORIF", QT_TRANSLATE_NOOP("Corvane", "Diâmetro Orif.  (m)")),
               coluna("EMIESPACAMENTOORIF", QT_TRANSLATE_NOOP("Corvane", "Espaçamento entre Difs. (m)")),
               coluna("EMICOORDXINICIAL", QT_TRANSLATE_NOOP("Corvane", "Coord. X")),
               coluna("EMICOORDYINICIAL", QT_TRANSLATE_NOOP("Corvane", "Coord. Y")),
               coluna("EMICOORDXFINAL", QT_TRANSLATE_NOOP("Corvane", "Coord. X")),
               coluna("EMICOORDYFINAL", QT_TRANSLATE_NOOP("Corvane", "Coord. Y"))});
    EnterAvanca(vieTubulacaoDifusora);
    FormataColunas(vieTubulacaoDifusora, {{1, QString::fromLatin1(kQuatroCasas)},
                                          {3, QStringLiteral("#0.00")},
                                          {6, QString::fromLatin1(kQuatroCasas)},
                                          {7, QString::fromLatin1(kQuatroCasas)}});
    faixasTubulacaoDifusora();
    // Columns 8 to 11 are the end points. Their format depends on whether the grid of the model is
    // geographic, and this is asked each time a cell's text is needed, so that a later change is
    // followed without rebuilding the page.
    for (int c = 8; c <= 11; ++c)
        vieTubulacaoDifusora->setItemDelegateForColumn(
            c, new TDelegadoTexto(vieTubulacaoDifusora, [this](int, const QVariant& v) {
                if (v.isNull())
                    return QString();
                // malhaGeografica is an optional service: when it is not set, the coordinates are
                // formatted as those of a non-geographic grid.
                return FormataReal(FormatoCoordenada(servicos_.malhaGeografica && servicos_.malhaGeografica()),
                                   v.toDouble());
            }));
    // Puts the button's action inside protegido, so the handlers passed to it don't need to do
    // that themselves.
    const auto b = [this](QWidget* pai, const char* nome, const char* texto, const char* dica, auto acao) {
        return botao(pai, nome, texto, dica, [this, acao] { protegido(acao); });
    };
    btnInsereTubulacaoDifusora =
        b(linhas, "btnInsereTubulacaoDifusora", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma nova tubulação difusora"),
          [this] { btnInsereTubulacaoDifusoraClick(); });
    btnRemoveTubulacaoDifusora = b(linhas, "btnRemoveTubulacaoDifusora", "-",
                                   QT_TRANSLATE_NOOP("Corvane", "Remove a tubulação difusora selecionada"),
                                   [this] { btnRemoveTubulacaoDifusoraClick(); });
    btnImportaLinhaDifusora = b(linhas, "btnImportaLinhaDifusora", QT_TRANSLATE_NOOP("Corvane", "Importa"),
                                QT_TRANSLATE_NOOP("Corvane", "Importa de um arquivo dados das linhas difusoras"),
                                [this] { btnImportaLinhaDifusoraClick(); });
    btnImportaLinhaDifusora->S()->setHelpText({AjudaImportacaoLinhaDifusora()});
    // The calculation, the table and the graph are callbacks supplied from outside the page. Each
    // is tested at the time of the click, so a button whose callback is not set does nothing.
    btnCalculaCampoProx = b(linhas, "btnCalculaCampoProx", QT_TRANSLATE_NOOP("Corvane", "Calcula"), nullptr, [this] {
        if (calculaCampoProximo)
            calculaCampoProximo();
    });
    btnVeResultCampoProx =
        b(linhas, "btnVeResultCampoProx", QT_TRANSLATE_NOOP("Corvane", "Tabela..."), nullptr, [this] {
            if (veResultadoCampoProximo)
                veResultadoCampoProximo();
        });
    btnGrapherCampoProx = b(linhas, "btnGrapherCampoProx", QT_TRANSLATE_NOOP("Corvane", "Gráfico..."), nullptr, [this] {
        if (graficoCampoProximo)
            graficoCampoProximo();
    });
    // The near-field results stay viewable under the edit lock of a model that ran.
    for (TBitBtnZv* v : {btnVeResultCampoProx, btnGrapherCampoProx})
        v->S()->setParentLevel(false);
    ll->addLayout(comBotoes(vieTubulacaoDifusora,
                            {btnInsereTubulacaoDifusora, btnRemoveTubulacaoDifusora, btnImportaLinhaDifusora,
                             btnCalculaCampoProx, btnVeResultCampoProx, btnGrapherCampoProx}));

    // Effluent.
    QWidget* eflu = aba("tabDadosEfluente");
    auto* le = new QHBoxLayout(eflu);
    // Shows the same dataset as the diffuser-line grid, so an edit or a change of current outfall
    // concerns both. The delegates below again address the columns by number, from 0 to 13.
    vieDadosEfluente1 = grade(eflu, "vieDadosEfluente1", fonte(eflu, sqlEmissario),
                              {coluna("EMINOME", QT_TRANSLATE_NOOP("Corvane", "Tubulação Difusora")),
                               coluna("EMINUMPARTICULAS", QT_TRANSLATE_NOOP("Corvane", "Número de Particulas")),
                               coluna("EMIDENSIDADEINICEFLU", QT_TRANSLATE_NOOP("Corvane", "Massa Específica (kg/m³)")),
                               coluna("EMICONTAMINANTE", QT_TRANSLATE_NOOP("Corvane", "Contaminante")),
                               coluna("EMIT90LIMITANTE", QT_TRANSLATE_NOOP("Corvane", "T90 Limite (s)")),
                               coluna("EMITIPOT90", QT_TRANSLATE_NOOP("Corvane", "Tipo")),
                               coluna("EMIINTTEMPOCONTAM", QT_TRANSLATE_NOOP("Corvane", "Int. Tempo (s)")),
                               coluna("EMIVALORT90", QT_TRANSLATE_NOOP("Corvane", "T90 (s)")),
                               coluna("EMITIPOVAZAO", QT_TRANSLATE_NOOP("Corvane", "Tipo")),
                               coluna("EMIINTTEMPOVAZAO", QT_TRANSLATE_NOOP("Corvane", "Int. Tempo (s)")),
                               coluna("EMIVAZAO", QT_TRANSLATE_NOOP("Corvane", "Valor")),
                               coluna("EMITIPOCONC", QT_TRANSLATE_NOOP("Corvane", "Tipo")),
                               coluna("EMIINTTEMPOCONC", QT_TRANSLATE_NOOP("Corvane", "Int. Tempo (s)")),
                               coluna("EMICONCENTRACAO", QT_TRANSLATE_NOOP("Corvane", "Valor"))});
    using C = TCelulaEmissario;
    struct TCelulaEfluente {
        int coluna;
        C celula;
        const char* formato;
    };
    // Ties a column to the cell kind that decides whether it applies, and to its display format.
    // For example, column 10 is EMIVAZAO: it is shown in scientific notation when ValorVazao
    // applies to the row, and as not applicable otherwise.
    const TCelulaEfluente celulasEflu[] = {{4, C::T90Limite, kCientifico3},   {6, C::IntervaloT90, kQuatroCasas},
                                           {7, C::ValorT90, kQuatroCasas},    {9, C::IntervaloVazao, kQuatroCasas},
                                           {10, C::ValorVazao, kCientifico4}, {12, C::IntervaloConc, kQuatroCasas},
                                           {13, C::ValorConc, kCientifico3}};
    for (const TCelulaEfluente& c : celulasEflu)
        naoAplicavel(vieDadosEfluente1, c.coluna, c.celula, QString::fromLatin1(c.formato));
    FormataColunas(vieDadosEfluente1, {{2, QString::fromLatin1(kQuatroCasas)}});
    // Only the T90 type can itself be not applicable, so it alone gets a cell kind. The types of
    // discharge and concentration, columns 8 and 11, stay editable in each row.
    listaTipo(vieDadosEfluente1, 5, C::TipoT90);
    listaTipo(vieDadosEfluente1, 8);
    listaTipo(vieDadosEfluente1, 11);
    vieDadosEfluente1->setItemDelegateForColumn(3,
                                                new TDelegadoLista(
                                                    vieDadosEfluente1, [this] { return sqlTipoContaminante; }, true));
    le->addWidget(vieDadosEfluente1, 2);
    bokValoresEfluente = abasDe("tabDadosEfluente");
    le->addWidget(bokValoresEfluente, 1);
    // Builds one series tab of the effluent. The query is a detail of sqlEmissario, so the tab
    // follows the current outfall. The tab widget is returned because aplicaRegras later shows or
    // hides it.
    const auto serieTab = [&](const char* nome, TS tipo, const char* g, const char* valor, const char* ins,
                              const char* rem, const char* imp) {
        QWidget* t = aba(nome);
        auto* l = new QVBoxLayout(t);
        TGradeSerie& gs =
            montaSerie(t, tipo, subDetalhe(sqlEmissario, sqlSerie(SerieEmissario(tipo)), InvalidaQuando::PostEDelete),
                       g, valor, ins, rem, imp);
        l->addLayout(comBotoes(gs.grade, {gs.btnInsere, gs.btnRemove, gs.btnImporta}));
        return t;
    };
    tabVazaoEfluente =
        serieTab("tabVazaoEfluente", TS::Vazao, "grdVazaoEfluente", QT_TRANSLATE_NOOP("Corvane", "Vazão (m³/s)"),
                 "btnInsereVazaoEfluente", "btnRemoveVazaoEfluente", "btnImportaVazao");
    tabConcentracaoEfluente = serieTab("tabConcentracaoEfluente", TS::Concentracao, "grdConcentracaoEfluente",
                                       QT_TRANSLATE_NOOP("Corvane", "Concentração"), "btnInsereConcentracaoEfluente",
                                       "btnRemoveConcentracaoEfluente", "btnImportaConc");
    tabContaminanteEfluente = serieTab("tabContaminanteEfluente", TS::Contaminante, "grdContaminanteEfluente",
                                       QT_TRANSLATE_NOOP("Corvane", "T90"), "btnInsereContaminateEfluente",
                                       "btnRemoveT90Efluente", "btnImportaCurvaDecaimentoContaminante");

    // Secchi depths.
    QWidget* secchi = aba("tabProfSecchi");
    auto* ls = new QHBoxLayout(secchi);
    // The type in column 1 governs the other cells: the interval has its own cell kind, while the
    // two depths share ValoresSecchi and therefore become applicable or not together.
    vieProfDiscoSecchi = grade(secchi, "vieProfDiscoSecchi", fonte(secchi, sqlEmissario),
                               {coluna("EMINOME", QT_TRANSLATE_NOOP("Corvane", "Tubulação ")),
                                coluna("EMITIPOPROFSECCHI", QT_TRANSLATE_NOOP("Corvane", "Tipo")),
                                coluna("EMIINTTEMPOPROFSECCHI", QT_TRANSLATE_NOOP("Corvane", "Int. Tempo (s)")),
                                coluna("EMIPROFSECCHIMAR", QT_TRANSLATE_NOOP("Corvane", "Secchi Ambiente")),
                                coluna("EMIPROFSECCHIPLUMA", QT_TRANSLATE_NOOP("Corvane", "Secchi Pluma"))});
    listaTipo(vieProfDiscoSecchi, 1);
    naoAplicavel(vieProfDiscoSecchi, 2, C::IntervaloSecchi, QString::fromLatin1(kQuatroCasas));
    naoAplicavel(vieProfDiscoSecchi, 3, C::ValoresSecchi, QString::fromLatin1(kQuatroCasas));
    naoAplicavel(vieProfDiscoSecchi, 4, C::ValoresSecchi, QString::fromLatin1(kQuatroCasas));
    ls->addWidget(vieProfDiscoSecchi, 2);
    // A container around the grid and its buttons, so that aplicaRegras can hide the whole series
    // with one call.
    bokProfSecchi = nomeado<QWidget>(secchi, "bokProfSecchi");
    auto* lps = new QVBoxLayout(bokProfSecchi);
    TGradeSerie& gsec =
        montaSerie(bokProfSecchi, TS::Visibilidade,
                   subDetalhe(sqlEmissario, sqlSerie(SerieEmissario(TS::Visibilidade)), InvalidaQuando::PostEDelete),
                   "grdProfSecchi", QT_TRANSLATE_NOOP("Corvane", "Prof. Mar"), "btnInsereProfSecchi",
                   "btnRemoveProfSecchi", "btnImportaProfundidade");
    lps->addLayout(comBotoes(gsec.grade, {gsec.btnInsere, gsec.btnRemove, gsec.btnImporta}));
    ls->addWidget(bokProfSecchi, 1);

    // Temperature and salinity.
    QWidget* ts = aba("tabTemperaturaSalinidade");
    auto* lt = new QHBoxLayout(ts);
    vieTubulacaoSalTemp = grade(ts, "vieTubulacaoSalTemp", fonte(ts, sqlEmissario),
                                {coluna("EMINOME", QT_TRANSLATE_NOOP("Corvane", "Tubulação")),
                                 coluna("EMITIPOTEMPSAL", QT_TRANSLATE_NOOP("Corvane", "Tipo")),
                                 coluna("EMIINTTEMPOTEMPSAL", QT_TRANSLATE_NOOP("Corvane", "Int. Tempo (s)"))});
    listaTipo(vieTubulacaoSalTemp, 1);
    naoAplicavel(vieTubulacaoSalTemp, 2, C::IntervaloTempSal, QString::fromLatin1(kQuatroCasas));
    lt->addWidget(vieTubulacaoSalTemp, 1);
    // Two pages over the same depths: one for profiles that vary in time, with a series per depth,
    // and one for the permanent profile, with temperature and salinity in the depth row itself.
    // aplicaRegras chooses the page from the outfall's type.
    bokTempSal = nomeado<QStackedWidget>(ts, "bokTempSal");
    lt->addWidget(bokTempSal, 2);
    tabTempSalVariavel = nomeado<QWidget>(bokTempSal, "tabTempSalVariavel");
    tabTempSalPermanente = nomeado<QWidget>(bokTempSal, "tabTempSalPermanente");
    bokTempSal->addWidget(tabTempSalVariavel);
    bokTempSal->addWidget(tabTempSalPermanente);
    auto* lv = new QHBoxLayout(tabTempSalVariavel);
    grdProfundidade = grade(tabTempSalVariavel, "grdProfundidade", fonte(tabTempSalVariavel, sqlProfMedicao),
                            {coluna("EPMPROFUNDIDADE", QT_TRANSLATE_NOOP("Corvane", "Profundidade (m)"))});
    btnInsereProfundidade =
        b(tabTempSalVariavel, "btnInsereProfundidade", "+",
          QT_TRANSLATE_NOOP("Corvane", "Insere uma nova profundidade"), [this] { btnInsereProfundidadeClick(); });
    btnRemoveProfundidade =
        b(tabTempSalVariavel, "btnRemoveProfundidade", "-",
          QT_TRANSLATE_NOOP("Corvane", "Remove a profundidade selecionada"), [this] { btnRemoveProfundidadeClick(); });
    // This import reads depths and their series together, so it belongs to the outfall and needs
    // no selected depth. The import button next to the series fills only the selected depth.
    btnImportaTempSalParaVariasProf =
        b(tabTempSalVariavel, "btnImportaTempSalParaVariasProf", QT_TRANSLATE_NOOP("Corvane", "Importa"),
          QT_TRANSLATE_NOOP("Corvane", "Importa as temperaturas e salinidades"),
          [this] { importaTempSal(TModoPerfil::SeriesPorProfundidade); });
    btnImportaTempSalParaVariasProf->S()->setHelpText({AjudaImportacaoPerfil(TModoPerfil::SeriesPorProfundidade)});
    lv->addLayout(
        comBotoes(grdProfundidade, {btnInsereProfundidade, btnRemoveProfundidade, btnImportaTempSalParaVariasProf}));
    // The only series hung on sqlProfMedicao instead of sqlEmissario: outfall, depth and series
    // form a chain, and moving to another outfall changes the depths and with them the rows shown
    // here.
    TGradeSerie& gts = montaSerie(
        tabTempSalVariavel, TS::TempSal,
        subDetalhe(sqlProfMedicao, sqlSerie(SerieEmissario(TS::TempSal)), InvalidaQuando::PostEDelete), "grdTempSal",
        QT_TRANSLATE_NOOP("Corvane", "Temperatura"), "btnInsereTempSal", "btnremoveTempSal", "btnImportaTempSal");
    lv->addLayout(comBotoes(gts.grade, {gts.btnInsere, gts.btnRemove, gts.btnImporta}));
    auto* lp = new QHBoxLayout(tabTempSalPermanente);
    // Uses the same dataset and the same insert and remove handlers as grdProfundidade; only the
    // columns differ, as the values are stored in the depth row.
    grdTempSalPermanente =
        grade(tabTempSalPermanente, "grdTempSalPermanente", fonte(tabTempSalPermanente, sqlProfMedicao),
              {coluna("EPMPROFUNDIDADE", QT_TRANSLATE_NOOP("Corvane", "Profundidade (m)")),
               coluna("EPMTEMPERATURA", QT_TRANSLATE_NOOP("Corvane", "Temperatura")),
               coluna("EPMSALINIDADE", QT_TRANSLATE_NOOP("Corvane", "Salinidade"))});
    btnInsereSalPermanente =
        b(tabTempSalPermanente, "btnInsereSalPermanente", "+",
          QT_TRANSLATE_NOOP("Corvane", "Insere uma nova profundidade"), [this] { btnInsereProfundidadeClick(); });
    btnRemoveSalPermanente =
        b(tabTempSalPermanente, "btnRemoveSalPermanente", "-",
          QT_TRANSLATE_NOOP("Corvane", "Remove a profundidade selecionada"), [this] { btnRemoveProfundidadeClick(); });
    btnImportaTempSalPermanente =
        b(tabTempSalPermanente, "btnImportaTempSalPermanente", QT_TRANSLATE_NOOP("Corvane", "Importa"),
          QT_TRANSLATE_NOOP("Corvane", "Importa as temperaturas e salinidades"),
          [this] { importaTempSal(TModoPerfil::PerfilPermanente); });
    btnImportaTempSalPermanente->S()->setHelpText({AjudaImportacaoPerfil(TModoPerfil::PerfilPermanente)});
    lp->addLayout(
        comBotoes(grdTempSalPermanente, {btnInsereSalPermanente, btnRemoveSalPermanente, btnImportaTempSalPermanente}));

    // Climate.
    QWidget* clima = aba("tabInfClimaticas");
    auto* lc = new QVBoxLayout(clima);
    chkRadiacaoSolarCalculada = nomeado<QCheckBox>(clima, "chkRadiacaoSolarCalculada");
    chkRadiacaoSolarCalculada->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Radiação Solar Calculada pelo Modelo")));
    // Binds the check box to the model column: 1 when checked, 0 when not.
    ligaChave(chkRadiacaoSolarCalculada, QStringLiteral("MTLCALCULARADIACAOSOLAR"), 1, 0);
    // QCheckBox emits toggled also when the state is set by code, so the page shown follows a
    // value loaded from the data. It is not emitted when the state stays the same, and
    // registroAtual covers that case with a direct call.
    QObject::connect(chkRadiacaoSolarCalculada, &QCheckBox::toggled, chkRadiacaoSolarCalculada,
                     corvane::guarded(chkRadiacaoSolarCalculada, [this] { chkRadiacaoSolarCalculadaClick(); }));
    lc->addWidget(chkRadiacaoSolarCalculada);
    bokInfClimaticas = nomeado<QStackedWidget>(clima, "bokInfClimaticas");
    lc->addWidget(bokInfClimaticas, 1);
    tabTempCobertura = nomeado<QWidget>(bokInfClimaticas, "tabTempCobertura");
    tabRadiacaoSolar = nomeado<QWidget>(bokInfClimaticas, "tabRadiacaoSolar");
    bokInfClimaticas->addWidget(tabTempCobertura);
    bokInfClimaticas->addWidget(tabRadiacaoSolar);
    auto* ltc = new QHBoxLayout(tabTempCobertura);
    // Builds one climate group and adds it to the given layout. A series with a type column gets
    // the radio group and a stack with a constant and a variable page; one without it places the
    // interval and the grid straight in the group.
    const auto grupoClima = [&](QWidget* pai, QBoxLayout* l, const char* nome, const char* titulo, TS tipo,
                                const char* g, const char* valor, const char* ins, const char* rem, const char* imp) {
        auto* grupo = nomeado<QGroupBox>(pai, nome);
        grupo->setTitle(traduz(titulo));
        auto* lg = new QVBoxLayout(grupo);
        const TClimaModelo* c = climaDe(tipo);
        // The interval and the series: the group itself, or its variable
        // page when the type chooses between a constant and a series.
        QWidget* variavel = grupo;
        QBoxLayout* lvar = lg;
        if (c && c->tipo) {
            // The order of the captions and that of the stored values must agree: "Constante" is
            // index 0 and stores "1", "Variável" is index 1 and stores "2". mostraPaginaTipo
            // relies on index 0 being the constant.
            auto* rg = radios(
                grupo, janela.srcModelo(), c->radios, c->tipo, QT_TRANSLATE_NOOP("Corvane", "Tipo"),
                {traduz(QT_TRANSLATE_NOOP("Corvane", "Constante")), traduz(QT_TRANSLATE_NOOP("Corvane", "Variável"))},
                {QStringLiteral("1"), QStringLiteral("2")});
            lg->addWidget(rg);
            auto* paginas = nomeado<QStackedWidget>(grupo, c->paginas);
            auto* constante = nomeado<QWidget>(paginas, c->paginaConstante);
            variavel = nomeado<QWidget>(paginas, c->paginaVariavel);
            paginas->addWidget(constante);
            paginas->addWidget(variavel);
            lg->addWidget(paginas, 1);
            auto* fc = new QFormLayout(constante);
            campo(fc, janela.srcModelo(), c->editConstante, c->constante, c->rotuloConstante);
            // From here on the interval and the series go to the variable page, so they disappear
            // with it when the constant is chosen.
            lvar = new QVBoxLayout(variavel);
            lvar->setContentsMargins(0, 0, 0, 0);
            // Of the three climate series only two have a type column, so one flag is enough to
            // pick the members to fill. A third series with a type would need its own members
            // here, or it would overwrite those of the cloud cover.
            const bool orvalho = tipo == TS::PontoOrvalho;
            (orvalho ? rgrTipoTempPtoOrvalho : rgrTipoCobNebulosa) = rg;
            (orvalho ? bokTempPtoOrvalho : bokCobNebulosa) = paginas;
            (orvalho ? tabTpoConstante : tabCobNebulosaConstante) = constante;
            (orvalho ? tabTPOVariavel : tabCobNebVariavel) = variavel;
            QObject::connect(rg, &TRadioGroupZv::itemIndexChanged, rg,
                             [this, orvalho] { orvalho ? rgrTipoTempPtoOrvalhoChange() : rgrTipoCobNebulosaChange(); });
        }
        if (c) {
            auto* f = new QFormLayout;
            campo(f, janela.srcModelo(), c->editIntervalo, c->intervalo,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo (s)"));
            lvar->addLayout(f);
        }
        // The climate series belong to the model, so the query is a direct detail and not a
        // sub-detail of the outfall: the same rows serve every outfall of the model.
        TGradeSerie& gs =
            montaSerie(variavel, tipo, detalhe(sqlSerie(SerieEmissario(tipo)), InvalidaQuando::PostEDelete, true), g,
                       valor, ins, rem, imp);
        lvar->addLayout(comBotoes(gs.grade, {gs.btnInsere, gs.btnRemove, gs.btnImporta}));
        l->addWidget(grupo, 1);
    };
    grupoClima(tabTempCobertura, ltc, "grpTempPtoOrvalho",
               QT_TRANSLATE_NOOP("Corvane", "Temperatura do Ponto de Orvalho"), TS::PontoOrvalho, "grdTempPtoOrvalho",
               QT_TRANSLATE_NOOP("Corvane", "Temperatura"), "btnInsereTempPtoOrvalho", "btnRemoveTempPtoOrvalho",
               "btnImportaTempPtoOrvalho");
    grupoClima(tabTempCobertura, ltc, "grpCobNebulosa", QT_TRANSLATE_NOOP("Corvane", "% Cobertura Nebulosa"),
               TS::CobNebulosa, "grdCobNebulosa", QT_TRANSLATE_NOOP("Corvane", "% Cobertura"), "btnInsereCobNebulosa",
               "btnRemoveCobNebulosa", "btnImportaCobNebulosa");
    // The radiation stands alone on its page, yet goes through the same builder. Its entry in
    // kClima has no type, so the group holds just the interval, the grid and the buttons.
    auto* lr = new QHBoxLayout(tabRadiacaoSolar);
    grupoClima(tabRadiacaoSolar, lr, "grpRadiacaoSolar", QT_TRANSLATE_NOOP("Corvane", "Radiação Solar"),
               TS::RadiacaoSolar, "grdRadiacaoSolar", QT_TRANSLATE_NOOP("Corvane", "Radiação Solar (W/m²)"),
               "btnInsereRadiacaoSolar", "btnRemoveRadiacaoSolar", "btnImportaRadiacaoSolar");
}

// Creates the grid and the three buttons of a series over a dataset that the caller has already
// made, and returns the registered entry so that the caller can lay them out. The dataset is kept
// by address and must stay alive as long as the page uses it.
TPaginaEmissariosML::TGradeSerie& TPaginaEmissariosML::montaSerie(QWidget* pai, TSerieEmissarioTipo tipo,
                                                                  TADOQueryZv& dados, const char* nomeGrade,
                                                                  const char* titulo, const char* insere,
                                                                  const char* remove, const char* importa)
{
    // The entry is created on first use. The lambdas below capture the type rather than this
    // reference, and find the series again when they run.
    TGradeSerie& g = series_[tipo];
    g.serie = &SerieEmissario(tipo);
    g.dados = &dados;
    // Fills the owner's key and the step of a new row. Both are worked out when the row is
    // created, so they follow the outfall or depth selected at that moment. With three rows in the
    // series, the new one gets step 4.
    dados.OnNewRecord = [this, tipo](corvane::SqlDataset& ds) {
        const TSerieEmissario& se = SerieEmissario(tipo);
        ValorInicial(ds, se.dono, donoSerie(se));
        // The step after the rows the series held before.
        ValorInicial(ds, se.passo, LinhasSerie(se, donoSerie(se)) + 1);
    };
    // Changes within a field are skipped: the rules depend on whether the series has rows and an
    // owner, not on the values typed into it. Inserting, deleting or moving to another master
    // still updates the buttons.
    dados.AddDataLink([this](corvane::DataEvent e, int) {
        if (e != corvane::DataEvent::FieldChanged)
            aplicaRegras();
    });
    // Column 0 carries the stored step, although its title speaks of time; the computed column
    // below turns it into seconds. The first value of the series comes next, and the two series
    // with two values add the second one after it.
    std::vector<TGridColumn> colunas = {
        coluna(g.serie->passo, tipo == TS::Contaminante ? QT_TRANSLATE_NOOP("Corvane", "Tempo de Vida (s)")
                                                        : QT_TRANSLATE_NOOP("Corvane", "Tempo (s)")),
        coluna(g.serie->valores.front().nome, titulo)};
    if (tipo == TS::Visibilidade)
        colunas.push_back(coluna("EVSPRFSECCHIPLUMA", QT_TRANSLATE_NOOP("Corvane", "Prof. Pluma")));
    if (tipo == TS::TempSal)
        colunas.push_back(coluna("ETSSALINIDADE", QT_TRANSLATE_NOOP("Corvane", "Salinidade")));
    g.grade = grade(pai, nomeGrade, fonte(pai, dados), colunas);
    g.grade->setMinimumHeight(120);
    EnterAvanca(g.grade);
    // The values of a series: discharges and concentrations in scientific
    // notation, the others with four decimals.
    const bool cientifico = tipo == TS::Vazao || tipo == TS::Concentracao;
    // Starts at 1 because column 0 has its own text, computed from the step.
    for (int c = 1; c < static_cast<int>(colunas.size()); ++c)
        FormataColunas(g.grade, {{c, QString::fromLatin1(cientifico ? kCientifico4 : kQuatroCasas)}});
    // The time of a row, from its step and the series' interval.
    ColunaCalculada(g.grade, 0, [this, tipo](int, const QVariant& v) {
        // Only the step is stored. The time is worked out when the cell is shown, from the
        // interval in the model or outfall row and the initial instant of the model, so a new
        // interval changes the times without touching the rows of the series.
        const TSerieEmissario& se = SerieEmissario(tipo);
        return FormataReal(
            QStringLiteral("#0.0000"),
            TempoDoPasso(se, v.toInt(), intervaloSerie(se),
                         janela.tblModelo().FieldByName(QStringLiteral("MTLINSTINICIALREGIAO")).AsFloat()));
    });
    // The lookup throws for a type without hints, so a missing table entry shows up when the page
    // is created and not at a click.
    const TDicasSerie& dicas = dicasDe(tipo);
    g.btnInsere =
        botao(pai, insere, "+", dicas.insere, [this, tipo] { protegido([this, tipo] { insereSerie(tipo); }); });
    g.btnRemove =
        botao(pai, remove, "-", dicas.remove, [this, tipo] { protegido([this, tipo] { removeSerie(tipo); }); });
    g.btnImporta = botao(pai, importa, QT_TRANSLATE_NOOP("Corvane", "Importa"), dicas.importa,
                         [this, tipo] { protegido([this, tipo] { importaSerie(tipo); }); });
    g.btnImporta->S()->setHelpText({AjudaImportacaoSerie(tipo)});
    return g;
}

// Returns the key of the row that owns the series now: the current outfall for EMIID, the current
// depth for EPMID and the model for any other owner column. Callers take a result of 0 or less to
// mean that there is no owner, and then insert nothing.
int TPaginaEmissariosML::donoSerie(const TSerieEmissario& se) const
{
    const QString dono = s(se.dono);
    if (dono == QLatin1String("EMIID"))
        return ChaveAtual(sqlEmissario, dono);
    if (dono == QLatin1String("EPMID"))
        return ChaveAtual(sqlProfMedicao, dono);
    return janela.IdModelo();
}

double TPaginaEmissariosML::intervaloSerie(const TSerieEmissario& se) const
{
    const QString campo = s(se.intervalo);
    // The prefix of the column tells which row holds the interval: MTLINTTEMPOPTOORVALHO is read
    // from the model, EMIINTTEMPOVAZAO from the current outfall. This can differ from the owner of
    // the series: temperature and salinity belong to a depth, but their interval is in the
    // outfall.
    corvane::SqlDataset& dono = campo.startsWith(QLatin1String("MTL")) ? janela.tblModelo() : sqlEmissario;
    // Without a row there is no interval to read; 0 lets the time column be computed all the same.
    if (!dono.Active() || dono.IsEmpty())
        return 0;
    return dono.FieldByName(campo).AsFloat();
}

// Collects the types of any row of the outfall grids, not just the current one, because the
// delegates draw every visible row. The six columns are the same as those aplicaRegras reads from
// the current row; a new type column has to be added in both places.
TTiposEmissario TPaginaEmissariosML::tiposDaLinha(int linha) const
{
    QVariantMap m;
    for (const char* c :
         {"EMICONTAMINANTE", "EMITIPOT90", "EMITIPOVAZAO", "EMITIPOCONC", "EMITIPOPROFSECCHI", "EMITIPOTEMPSAL"})
        m.insert(s(c), sqlEmissario.valueAt(linha, sqlEmissario.FieldByName(s(c)).Index()));
    return TiposEmissario(m);
}

void TPaginaEmissariosML::naoAplicavel(TGridZv* g, int c, TCelulaEmissario celula, const QString& formato)
{
    // The delegate's text and its permission to edit rest on the same test, so a cell shown as not
    // applicable can't be edited. The test runs for each request with the types of that row, and
    // therefore two rows of one column may behave differently.
    g->setItemDelegateForColumn(
        c, new TDelegadoTexto(
               g,
               [this, celula, formato](int linha, const QVariant& v) {
                   if (CelulaNaoSeAplica(celula, tiposDaLinha(linha)))
                       return TextoCelulaNaoAplicavel();
                   // A null value, or a column without a format, takes the plain text of the
                   // variant. This keeps an empty cell blank instead of showing "0.0000".
                   return v.isNull() || formato.isEmpty() ? v.toString() : FormataReal(formato, v.toDouble());
               },
               [this, celula](int linha) { return !CelulaNaoSeAplica(celula, tiposDaLinha(linha)); }));
}

void TPaginaEmissariosML::listaTipo(TGridZv* g, int c, std::optional<TCelulaEmissario> celula)
{
    auto* lista = new TDelegadoLista(g, ItensTipoDistribuicao, true);
    // Without a cell kind the column is an ordinary list of distribution types, editable in each
    // row. With one, text and editing both follow CelulaNaoSeAplica, as in naoAplicavel.
    if (celula) {
        lista->setTexto([this, celula](int linha, const QVariant&) {
            return CelulaNaoSeAplica(*celula, tiposDaLinha(linha)) ? TextoCelulaNaoAplicavel() : QString();
        });
        lista->setEditavel([this, celula](int linha) { return !CelulaNaoSeAplica(*celula, tiposDaLinha(linha)); });
    }
    g->setItemDelegateForColumn(c, lista);
}

// The base class goes first, since the rules read the datasets and the bound controls.
void TPaginaEmissariosML::abre()
{
    TPaginaItensML::abre();
    registroAtual();
}

// Brings the page in line with the current model record. The three handlers are called directly
// because their signals come only with a change: a new record with the same settings would send
// none.
void TPaginaEmissariosML::registroAtual()
{
    aplicaRegras();
    chkRadiacaoSolarCalculadaClick();
    rgrTipoTempPtoOrvalhoChange();
    rgrTipoCobNebulosaChange();
}

void TPaginaEmissariosML::aplicaRegras()
{
    // The datasets may send events while the constructor is still running; with no tabs yet there
    // is nothing to update.
    if (!bokEmissario)
        return;
    const bool temEmissario = !vazio(sqlEmissario);
    btnRemoveTubulacaoDifusora->S()->setInterfaceLevel(temEmissario ? alFull : alDenied);
    // Stays empty when there is no outfall, and TiposEmissario then works from an empty map. The
    // code below thus needs no separate case for an empty page.
    QVariantMap linha;
    if (temEmissario)
        for (const char* c :
             {"EMICONTAMINANTE", "EMITIPOT90", "EMITIPOVAZAO", "EMITIPOCONC", "EMITIPOPROFSECCHI", "EMITIPOTEMPSAL"})
            linha.insert(s(c), sqlEmissario.FieldByName(s(c)).Value());
    const TRegrasEmissario r = RegrasEmissario(TiposEmissario(linha));
    // Hides the whole tab set when no effluent series is in use; the single tabs are then set one
    // by one below.
    bokValoresEfluente->setVisible(r.seriesEfluenteVisiveis);
    const std::pair<QWidget*, bool> abas[] = {{tabVazaoEfluente, r.abaVazao},
                                              {tabConcentracaoEfluente, r.abaConcentracao},
                                              {tabContaminanteEfluente, r.abaContaminante}};
    // Tabs are hidden, not removed, so indexOf still finds them and they can come back when the
    // type changes again.
    for (const auto& [aba, visivel] : abas)
        bokValoresEfluente->setTabVisible(bokValoresEfluente->indexOf(aba), visivel);
    // Done after the visibility, so the tab chosen is among those just shown. Nenhuma leaves the
    // current tab alone; of the other values, whatever is not discharge or concentration selects
    // the contaminant.
    if (r.abaAtiva != TAbaEfluente::Nenhuma)
        bokValoresEfluente->setCurrentWidget(r.abaAtiva == TAbaEfluente::Vazao          ? tabVazaoEfluente
                                             : r.abaAtiva == TAbaEfluente::Concentracao ? tabConcentracaoEfluente
                                                                                        : tabContaminanteEfluente);
    bokProfSecchi->setVisible(r.seriesSecchiVisiveis);
    bokTempSal->setCurrentWidget(r.perfilPermanente ? tabTempSalPermanente : tabTempSalVariavel);
    // A temperature and salinity series belongs to a depth, so its insert and import need one,
    // just as the two buttons that remove a depth do. The import for several depths is not in this
    // list, since it needs only the outfall.
    const bool temProfundidade = !vazio(sqlProfMedicao);
    for (TBitBtnZv* btn :
         {btnRemoveProfundidade, btnRemoveSalPermanente, serie(TS::TempSal).btnInsere, serie(TS::TempSal).btnImporta})
        btn->S()->setInterfaceLevel(temProfundidade ? alFull : alDenied);
    for (auto& [tipo, g] : series_) {
        // Removing needs a row in the series itself, whereas inserting and importing need just an
        // owner.
        g.btnRemove->S()->setInterfaceLevel(vazio(*g.dados) ? alDenied : alFull);
        const bool temDono = donoSerie(*g.serie) > 0;
        // TempSal is left out because its insert and import were already set from the existence of
        // a depth.
        if (tipo != TS::TempSal) {
            g.btnInsere->S()->setInterfaceLevel(temDono ? alFull : alDenied);
            g.btnImporta->S()->setInterfaceLevel(temDono ? alFull : alDenied);
        }
    }
    // Whether a cell applies depends on other columns of its row, so a change of type alters cells
    // that were not edited. Without these repaints they could keep the old text until something
    // else redrew them.
    vieDadosEfluente1->viewport()->update();
    vieProfDiscoSecchi->viewport()->update();
    vieTubulacaoSalTemp->viewport()->update();
}

// When the model calculates the radiation, the dew point and the cloud cover are asked for;
// otherwise the radiation series is.
void TPaginaEmissariosML::chkRadiacaoSolarCalculadaClick()
{
    bokInfClimaticas->setCurrentWidget(chkRadiacaoSolarCalculada->isChecked() ? tabTempCobertura : tabRadiacaoSolar);
}

void TPaginaEmissariosML::rgrTipoTempPtoOrvalhoChange()
{
    mostraPaginaTipo(rgrTipoTempPtoOrvalho, bokTempPtoOrvalho, tabTpoConstante, tabTPOVariavel);
}

void TPaginaEmissariosML::rgrTipoCobNebulosaChange()
{
    mostraPaginaTipo(rgrTipoCobNebulosa, bokCobNebulosa, tabCobNebulosaConstante, tabCobNebVariavel);
}

void TPaginaEmissariosML::btnInsereTubulacaoDifusoraClick()
{
    // Saves the row being edited before a new one is started. The Append then fires OnNewRecord,
    // which fills in the initial values.
    corvane::postPendingEdit(sqlEmissario);
    sqlEmissario.Append();
    vieTubulacaoDifusora->setFocus();
}

void TPaginaEmissariosML::btnRemoveTubulacaoDifusoraClick()
{
    // The question is asked only when there is a row to delete, and a refusal leaves the data as
    // it was.
    if (!vazio(sqlEmissario) &&
        pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da tubulãção difusora?"))))
        sqlEmissario.Delete();
}

void TPaginaEmissariosML::btnImportaLinhaDifusoraClick()
{
    // The imported lines belong to the model, so its id is the owner key handed to
    // ImportaLinhasDifusoras.
    importa(sqlEmissario, janela.IdModelo(), ImportaLinhasDifusoras, sqlEmissario);
}

void TPaginaEmissariosML::btnInsereProfundidadeClick()
{
    // A depth can't exist without an outfall, so with no valid key the click has no effect.
    if (ChaveAtual(sqlEmissario, QStringLiteral("EMIID")) <= 0)
        return;
    // The outfall is saved first, because the new depth refers to its key.
    corvane::postPendingEdit(sqlEmissario);
    sqlProfMedicao.Append();
}

void TPaginaEmissariosML::btnRemoveProfundidadeClick()
{
    if (!vazio(sqlProfMedicao) && pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da profundidade?"))))
        sqlProfMedicao.Delete();
}

// Serves the three temperature and salinity imports. The mode decides both the owner and the
// dataset concerned: a series for one depth hangs on EPMID and fills the series, while the other
// two layouts hang on EMIID and fill the depths themselves.
void TPaginaEmissariosML::importaTempSal(TModoPerfil modo)
{
    const bool deUmaProfundidade = modo == TModoPerfil::SerieDeUmaProfundidade;
    corvane::SqlDataset& dono = deUmaProfundidade ? static_cast<corvane::SqlDataset&>(sqlProfMedicao) : sqlEmissario;
    const int chave = ChaveAtual(dono, deUmaProfundidade ? QStringLiteral("EPMID") : QStringLiteral("EMIID"));
    importa(
        sqlProfMedicao, chave,
        [modo](const QString& arquivo, int c, const TImportacaoUi& ui) {
            // ImportaPerfilTempSal returns 0 on success, while importa works with true for
            // success, hence the comparison.
            return ImportaPerfilTempSal(c, arquivo, modo, ui) == 0;
        },
        deUmaProfundidade ? *serie(TS::TempSal).dados : static_cast<TADOQueryZv&>(sqlProfMedicao));
}

void TPaginaEmissariosML::insereSerie(TSerieEmissarioTipo tipo)
{
    TGradeSerie& g = serie(tipo);
    if (donoSerie(*g.serie) <= 0)
        return;
    // Pending edits are saved from the top of the chain down, outfall before depth, so the owners
    // are stored before the row that refers to them is added.
    corvane::postPendingEdit(sqlEmissario);
    corvane::postPendingEdit(sqlProfMedicao);
    janela.PermiteInserir();
    // The owner and the step of the row are filled by the OnNewRecord set in montaSerie.
    g.dados->Append();
    g.grade->setFocus();
}

void TPaginaEmissariosML::removeSerie(TSerieEmissarioTipo tipo)
{
    TGradeSerie& g = serie(tipo);
    if (vazio(*g.dados) || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do item?"))))
        return;
    // The step is read before the removal, while the dataset is still on the selected row; with
    // the owner's key it identifies the row to remove.
    const int passo = g.dados->FieldByName(s(g.serie->passo)).AsInteger();
    RemoveLinhaSerie(*g.serie, donoSerie(*g.serie), passo);
    // The row is removed by RemoveLinhaSerie and not through the dataset's own Delete, so the
    // invalidation has to be requested here, and the Requery is what makes the grid show the rows
    // that remain.
    janela.InvalidaVerificacao();
    g.dados->Requery();
}

void TPaginaEmissariosML::importaSerie(TSerieEmissarioTipo tipo)
{
    // A depth's series may give densities: the profile importer reads them.
    if (tipo == TS::TempSal) {
        importaTempSal(TModoPerfil::SerieDeUmaProfundidade);
        return;
    }
    // The lambda below holds this entry by reference, so it must be used only while the call to
    // importa is running.
    TGradeSerie& g = serie(tipo);
    importa(
        *g.dados, donoSerie(*g.serie),
        [&g](const QString& arquivo, int dono, const TImportacaoUi& ui) {
            return ImportaSerieEmissario(*g.serie, arquivo, dono, ui);
        },
        *g.dados);
}

void TPaginaEmissariosML::faixasTubulacaoDifusora()
{
    // The line's length, from its end points; shown, never edited.
    ColunaCalculada(vieTubulacaoDifusora, 2, [this](int linha, const QVariant&) {
        // Filled in the order X and Y of the start, X and Y of the end, which is also the order
        // ComprimentoLinha receives. The coordinates are read from the row being drawn and not
        // from the current record.
        double c[4];
        int k = 0;
        for (const char* campo : {"EMICOORDXINICIAL", "EMICOORDYINICIAL", "EMICOORDXFINAL", "EMICOORDYFINAL"}) {
            const QVariant v = sqlEmissario.valueAt(linha, sqlEmissario.FieldByName(campo).Index());
            // One missing coordinate is enough to leave the length blank, as no line is defined
            // yet.
            if (v.isNull())
                return QString();
            c[k++] = v.toDouble();
        }
        return FormataReal(QStringLiteral("#0.0000"), ComprimentoLinha(c[0], c[1], c[2], c[3]));
    });
    auto* cabecalho = new TCabecalhoFaixas(vieTubulacaoDifusora);
    vieTubulacaoDifusora->setHorizontalHeader(cabecalho);
    // The second list gives the band of each grid column, by position: 0 to 3 under "Gerais", 4 to
    // 7 under "Difusores", 8 and 9 under the initial position, 10 and 11 under the final one. It
    // needs exactly one number per column, so it changes together with the column list in the
    // constructor.
    cabecalho->setFaixas(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Gerais")), traduz(QT_TRANSLATE_NOOP("Corvane", "Difusores")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Posição Inicial (m)")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Posição Final (m)"))},
        {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3});
}
