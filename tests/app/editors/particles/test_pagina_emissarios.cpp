// The outfall page in the window: a new outfall's defaults and what the page
// shows for them, the effluent tabs for the chosen types, a series row
// numbered after the stored ones and a removal in the middle.
#include "DriftanFixture.h"

#include "ClientDataSet.h"
#include "DBControls.h"
#include "DBDateMaskEdit.h"
#include "DataPrograma.h"
#include "DatabaseError.h"
#include "EditoresGrade.h"
#include "ErrosExecucao.h"
#include "Extensions.h"
#include "GraficoCampoProximo.h"
#include "GraphDocument.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "PaginaEmissariosML.h"
#include "PaginaEntradas.h"
#include "RegrasEmissario.h"
#include "SharedRoutines.h"

#include <QApplication>
#include <QImage>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QTest>

#include <QStackedWidget>
#include <QTabWidget>
#include <cmath>

namespace drifttest {
namespace {

// Works on model 101, the one that modelos() sets up. Rows that a test inserts by hand therefore
// carry MTLID 101 and use outfall id 7, so that the page finds them under that model.
class PaginaEmissarios : public DriftanTest {
protected:
    void modelos() override { modelo(101, QStringLiteral("NT")); }
    // Writes one field of the current row without posting it. A dataset already inserting or
    // editing is left in that state, so define() can follow the insert button directly, and
    // several calls gather in one pending row until the test calls Post().
    void define(TADOQueryZv& ds, const char* campo, const QVariant& v)
    {
        // Calling Edit() only from another state keeps a freshly inserted row as the target of the
        // write. After a Post() the dataset is back to browsing, and this is what reopens the row.
        if (ds.State() != dsEdit && ds.State() != dsInsert)
            ds.Edit();
        ds.FieldByName(QString::fromLatin1(campo)).setValue(v);
    }
};

TEST_F(PaginaEmissarios, NewOutfallDefaultsAndTheParts)
{
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->btnRemoveTubulacaoDifusora->isEnabled()) << "no outfall to remove";
    p->btnInsereTubulacaoDifusoraClick();
    TADOQueryZv& e = p->sqlEmissario;
    // The defaults are read before the test posts the row, so they must come from the insertion
    // itself. MTLID is part of this: the new outfall has to be tied to the open model at once.
    EXPECT_EQ(e.FieldByName("EMIANGINCLFUNDO").AsFloat(), 45);
    EXPECT_EQ(e.FieldByName("EMIQTDDIFUSORES").AsInteger(), 1);
    EXPECT_EQ(e.FieldByName("EMIORIFICIOPORDIF").AsInteger(), 1);
    EXPECT_EQ(e.FieldByName("EMIDENSIDADEINICEFLU").AsFloat(), 998);
    EXPECT_EQ(e.FieldByName("EMIT90LIMITANTE").AsFloat(), 1e9);
    EXPECT_EQ(e.FieldByName("MTLID").AsInteger(), 101);
    define(e, "EMINOME", QStringLiteral("E1"));
    e.Post();
    // The key is checked after Post(), when the row must carry a positive id for its series to
    // refer to.
    EXPECT_GT(e.FieldByName("EMIID").AsInteger(), 0);
    // With the default types nothing is given by a series. The effluent tabs and the Secchi pages
    // then disappear as a whole, while the temperature and salinity pages stay and turn to the
    // permanent one. isHidden() is used because it tells whether the widget itself was hidden;
    // isVisible() would also be false when a parent page is not showing.
    EXPECT_TRUE(p->bokValoresEfluente->isHidden());
    EXPECT_TRUE(p->bokProfSecchi->isHidden());
    EXPECT_EQ(p->bokTempSal->currentWidget(), p->tabTempSalPermanente);
    EXPECT_TRUE(p->btnRemoveTubulacaoDifusora->isEnabled());

    // Asks about a single tab, not the whole tab widget: the widget can be showing while one of
    // its tabs is switched off.
    const auto tabVisivel = [&](QWidget* t) {
        return p->bokValoresEfluente->isTabVisible(p->bokValoresEfluente->indexOf(t));
    };
    // The order of the two edits matters. The new outfall starts with contaminant code 1, so the
    // T90 type alone must change nothing. Once the contaminant becomes 3, the T90 type already set
    // to 2 applies and its tab appears.
    define(e, "EMITIPOT90", QStringLiteral("2"));
    EXPECT_TRUE(p->bokValoresEfluente->isHidden()) << "a T90 series applies only to a given T90";
    define(e, "EMICONTAMINANTE", QStringLiteral("3"));
    EXPECT_FALSE(p->bokValoresEfluente->isHidden());
    EXPECT_TRUE(tabVisivel(p->tabContaminanteEfluente));
    EXPECT_FALSE(tabVisivel(p->tabVazaoEfluente));
    // Until here the contaminant tab was the one in front. Choosing a discharge series must make
    // the discharge tab visible and also bring it forward.
    define(e, "EMITIPOVAZAO", QStringLiteral("2"));
    EXPECT_TRUE(tabVisivel(p->tabVazaoEfluente));
    EXPECT_EQ(p->bokValoresEfluente->currentWidget(), p->tabVazaoEfluente);
    define(e, "EMITIPOPROFSECCHI", QStringLiteral("2"));
    define(e, "EMITIPOTEMPSAL", QStringLiteral("2"));
    // These checks come before Post(), so the pages have to follow the edit of a field, not the
    // saving of the row.
    EXPECT_FALSE(p->bokProfSecchi->isHidden());
    EXPECT_EQ(p->bokTempSal->currentWidget(), p->tabTempSalVariavel);
    e.Post();
}

// The contaminant of an effluent is chosen from its list, in the list's
// order, the card showing the name and the row storing its code.
TEST_F(PaginaEmissarios, ContaminantIsChosenByName)
{
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    p->btnInsereTubulacaoDifusoraClick();
    define(p->sqlEmissario, "EMINOME", QStringLiteral("E1"));
    p->sqlEmissario.Post();
    TGridZv* g = p->vieDadosEfluente1;
    MostraPaginasDe(w, g);
    auto* lista = dynamic_cast<TDelegadoGrade*>(g->itemDelegateForColumn(3));
    ASSERT_NE(lista, nullptr);
    // Column 3 of the effluent grid holds the contaminant. The model gives the stored code under
    // EditRole, and legenda() of the column's delegate turns that code into the name on the card.
    const QModelIndex celula = g->model()->index(0, 3);
    EXPECT_EQ(lista->legenda(celula.data(Qt::EditRole)), QStringLiteral("E.Coli")) << "the new outfall's code 1";
    g->setFocus(Qt::OtherFocusReason);
    g->setCurrentIndex(celula);
    g->edit(celula);
    // indexWidget() returns the editor that edit() has just opened in the cell, so a null pointer
    // here means that no list came up.
    auto* combo = qobject_cast<QComboBox*>(g->indexWidget(celula));
    ASSERT_NE(combo, nullptr);
    QStringList nomes;
    for (int k = 0; k < combo->count(); ++k)
        nomes << combo->itemText(k);
    EXPECT_EQ(nomes, (QStringList{"E.Coli", "Coli. Fecal", "Coli. Termotol", "Enterococos", "Com T90 dado"}));
    // Escape closes this first editor without a choice. The loop below then starts from a closed
    // cell and opens its own editor.
    QTest::keyClick(combo, Qt::Key_Escape);
    QApplication::processEvents();
    // The position in the list is not the code. Item 3, "Enterococos", stores 2; item 1, "Coli.
    // Fecal", stores 4; item 4, "Com T90 dado", stores 3. The last case must leave code 3, because
    // the T90 check after the loop depends on it.
    const struct {
        int item;
        const char* codigo;
    } casos[] = {{3, "2"}, {1, "4"}, {4, "3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        g->setCurrentIndex(celula);
        g->edit(celula);
        // Each round opens a new editor, so the combo is fetched again. The pointer from the round
        // before belongs to an editor that has been closed and must not be used.
        combo = qobject_cast<QComboBox*>(g->indexWidget(celula));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(c.item);
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents(); // the grid takes the choice and closes the editor
        p->sqlEmissario.Post();
        // The code is read from the database after Post(), which proves what was stored. The next
        // check reads the grid's model, which proves that the card went back to showing the
        // matching name.
        EXPECT_EQ(valor("SELECT EMICONTAMINANTE FROM EMISSARIO WHERE EMINOME='E1'").toString(),
                  QString::fromLatin1(c.codigo));
        EXPECT_EQ(lista->legenda(g->model()->index(0, 3).data(Qt::EditRole)), nomes[c.item]);
    }
    // A T90 given by its series shows the contaminant's series page.
    define(p->sqlEmissario, "EMITIPOT90", QStringLiteral("2"));
    // Setting the T90 type is enough here, since the loop left the contaminant at 3.
    p->sqlEmissario.Post();
    EXPECT_TRUE(p->bokValoresEfluente->isTabVisible(p->bokValoresEfluente->indexOf(p->tabContaminanteEfluente)));
}

// The diffuser-line grid: its bands, and the line's length beside the depth,
// computed from the end points and never edited. Leaves
// "ml_linha_difusora.png", the window at 1366x768 on that page, in the
// test's folder.
TEST_F(PaginaEmissarios, DiffuserLineGridShowsItsLength)
{
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    TGridZv* g = p->vieTubulacaoDifusora;
    const auto titulo = [&](int c) { return g->model()->headerData(c, Qt::Horizontal).toString(); };
    EXPECT_EQ(titulo(1), QStringLiteral("Prof. NAmin(m)"));
    EXPECT_EQ(titulo(2), QStringLiteral("Comp. (m)"));
    EXPECT_EQ(titulo(3), QStringLiteral("Ângulo"));
    EXPECT_EQ(titulo(8), QStringLiteral("Coord. X"));
    // Returns the text that the cell paints. It asks the column's delegate to fill a style option,
    // because the delegate may format the model's value. The static_cast takes for granted that
    // the column has a TDelegadoTexto, so do not call this for a column with another delegate.
    const auto texto = [&](int linha, int coluna) {
        QStyleOptionViewItem o;
        const QModelIndex i = g->model()->index(linha, coluna);
        static_cast<TDelegadoTexto*>(g->itemDelegateForColumn(coluna))->initStyleOption(&o, i);
        return o.text;
    };
    // The end points and the expected length. From (1000, 2000) to (1030, 2040) the sides are 30
    // and 40, giving 50. The second line is vertical and runs downwards, from 5 to -7, giving 12
    // with no sign. In the third both sides are 2e200, whose squares pass the largest double,
    // about 1.8e308. The mark "inteiro" selects a numeric comparison for that one.
    const struct {
        double xi, yi, xf, yf;
        QString comprimento;
    } casos[] = {{1000, 2000, 1030, 2040, QStringLiteral("50.0000")},
                 {0, 5, 0, -7, QStringLiteral("12.0000")},
                 {-1e200, 0, 1e200, 2e200, QStringLiteral("inteiro")}};
    for (const auto& c : casos) {
        p->btnInsereTubulacaoDifusoraClick();
        TADOQueryZv& e = p->sqlEmissario;
        define(e, "EMINOME", QStringLiteral("L%1").arg(e.RecordCount()));
        define(e, "EMICOORDXINICIAL", c.xi);
        define(e, "EMICOORDYINICIAL", c.yi);
        define(e, "EMICOORDXFINAL", c.xf);
        define(e, "EMICOORDYFINAL", c.yf);
        e.Post();
        // RecNo() counts from 1 and the rows of the grid's model from 0, hence the subtraction.
        // Column 2 is the computed length.
        const QString t = texto(e.RecNo() - 1, 2);
        // The huge length is read back from its text as a number. The tolerance of 1e188 against
        // about 2.83e200 allows a relative error of some 3.5e-13, which leaves room for rounding
        // but not for an overflow to infinity.
        if (c.comprimento == QLatin1String("inteiro")) // 2·√2·1e200, beyond a naive sum of squares
            EXPECT_NEAR(t.toDouble(), 2 * std::sqrt(2.0) * 1e200, 1e188) << t.toStdString();
        else
            EXPECT_EQ(t, FormataReal(QStringLiteral("#0.0000"), c.comprimento.toDouble()));
    }
    // A null editor is how a Qt delegate refuses to edit a cell, so this holds whatever key or
    // click tries to start the editing.
    EXPECT_EQ(g->itemDelegateForColumn(2)->createEditor(g, QStyleOptionViewItem(), g->model()->index(0, 2)), nullptr)
        << "the length is never edited";

    w.resize(1366, 768);
    MostraPaginasDe(w, g);
    // Pending events are handled first, so that the new size and the page change have taken effect
    // before the picture is taken.
    QApplication::processEvents();
    // Only the saving is checked. The picture is not compared with a reference, so a change in the
    // look of the page does not fail the test. The path is relative to the working directory.
    EXPECT_TRUE(w.grab().toImage().save(QStringLiteral("ml_linha_difusora.png")));
}

// The keyboard cursor of the diffuser-line grid passes by the computed
// "Comp. (m)" (column 2) both ways: Tab, Enter, the arrows, Home and the grid
// taking the focus; a click still chooses it. The series grid's computed
// time (column 0) is passed by as Tab wraps into the next row.
TEST_F(PaginaEmissarios, CursorPassesByTheComputedColumns)
{
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    TGridZv* g = p->vieTubulacaoDifusora;
    // Two outfalls are needed: the Down key and the return of the focus are tried on the second
    // row.
    for (const char* nome : {"L1", "L2"}) {
        p->btnInsereTubulacaoDifusoraClick();
        define(p->sqlEmissario, "EMINOME", QString::fromLatin1(nome));
        p->sqlEmissario.Post();
    }
    MostraPaginasDe(w, g);
    g->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // The starting column, the key and the column reached, all on row 0. Forward keys go from 1 to
    // 3 and backward keys from 3 to 1, so column 2 is skipped in both directions. Shift+Tab is
    // sent as Key_Backtab, the key Qt reports for it.
    const struct {
        int desde;
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        int ate;
    } casos[] = {{1, Qt::Key_Tab, Qt::NoModifier, 3},
                 {3, Qt::Key_Backtab, Qt::ShiftModifier, 1},
                 {1, Qt::Key_Right, Qt::NoModifier, 3},
                 {3, Qt::Key_Left, Qt::NoModifier, 1},
                 {1, Qt::Key_Return, Qt::NoModifier, 3}};
    for (const auto& c : casos) {
        g->setCurrentIndex(g->model()->index(0, c.desde));
        QTest::keyClick(g, c.tecla, c.mod);
        EXPECT_EQ(g->currentIndex().column(), c.ate) << "from column " << c.desde << " key " << c.tecla;
        EXPECT_EQ(g->currentIndex().row(), 0);
    }
    // Up and down keep the column; a click on the length chooses it.
    g->setCurrentIndex(g->model()->index(0, 3));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, 3));
    const QModelIndex comprimento = g->model()->index(1, 2);
    // The click goes to the viewport and not to the grid, since visualRect() gives its rectangle
    // in viewport coordinates.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(comprimento).center());
    EXPECT_EQ(g->currentIndex(), comprimento);
    // Back to the grid by the keyboard: on the cell after the length.
    p->btnInsereTubulacaoDifusora->setFocus(Qt::OtherFocusReason);
    // The current cell is still the length that the click chose, at row 1, column 2. Coming back
    // with TabFocusReason must move the cursor on to column 3 of the same row, because the
    // keyboard may not rest on the computed cell.
    g->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, 3));

    // The series of an effluent: Tab off a row's last cell goes to the next
    // row's first cell that can be typed in, past the computed time.
    define(p->sqlEmissario, "EMICONTAMINANTE", QStringLiteral("3"));
    // Contaminant 3 and discharge type 2 make the effluent tabs appear, so that there is a series
    // grid to walk through.
    define(p->sqlEmissario, "EMITIPOVAZAO", QStringLiteral("2"));
    p->sqlEmissario.Post();
    TGridZv* serie = nullptr;
    // Takes the first effluent grid that has a computed first column and a data source. Which
    // series it belongs to does not matter, because the test looks at the cursor and not at the
    // values.
    for (TGridZv* x : p->bokValoresEfluente->findChildren<TGridZv*>())
        if (x->isComputedColumn(0) && x->DataSource())
            serie = serie ? serie : x;
    ASSERT_NE(serie, nullptr);
    MostraPaginasDe(w, serie);
    serie->setFocus(Qt::OtherFocusReason);
    // Two rows are appended straight through the dataset, since Tab can only wrap if there is a
    // next row to go to.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(serie->DataSource()->DataSet());
        serie->DataSource()->DataSet()->Append();
        serie->DataSource()->DataSet()->Post();
    }
    ASSERT_GE(serie->model()->rowCount(), 2);
    const int ultima = serie->model()->columnCount() - 1;
    serie->setCurrentIndex(serie->model()->index(0, ultima));
    // A plain wrap from the last cell of row 0 would land on row 1, column 0. That cell is the
    // computed time, so the cursor must go one further, to column 1. Shift+Tab from there must
    // pass over the same cell and return to the last cell of row 0.
    QTest::keyClick(serie, Qt::Key_Tab);
    EXPECT_EQ(serie->currentIndex(), serie->model()->index(1, 1));
    QTest::keyClick(serie, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(serie->currentIndex(), serie->model()->index(0, ultima));
    QTest::keyClick(serie, Qt::Key_Home);
    EXPECT_EQ(serie->currentIndex().column(), 1) << "the row's first cell is computed";
}

// Dew point and cloud cover: "Constante" shows the constant, "Variável" the
// interval and the series; the choice follows the model row and its edits.
TEST_F(PaginaEmissarios, ClimateTypesSwitchBetweenConstantAndSeries)
{
    // The two types are given opposite values before the window opens. Pages that ignored the row
    // and kept one common starting choice would fail on one of the two checks.
    exec(QStringLiteral(
        "UPDATE MODELOLAGRANGEANO SET MTLTIPOTEMPPTOORVALHO='1', MTLTIPOCOBNEBULOSA='2' WHERE MTLID=101"));
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->bokTempPtoOrvalho->currentWidget(), p->tabTpoConstante);
    EXPECT_EQ(p->bokCobNebulosa->currentWidget(), p->tabCobNebVariavel);
    // Shows that the grid of each series lies inside the page that "Variável" brings up, and not
    // merely that the page changes.
    EXPECT_TRUE(p->tabTPOVariavel->isAncestorOf(p->serie(TSerieEmissarioTipo::PontoOrvalho).grade));
    EXPECT_TRUE(p->tabCobNebVariavel->isAncestorOf(p->serie(TSerieEmissarioTipo::CobNebulosa).grade));
    // Clicks the choice at position i, as a user would. Position 0 is code 1 and position 1 is
    // code 2. A failed ASSERT_EQ leaves this lambda and not the test that calls it.
    const auto escolhe = [](TDBRadioGroupZv* g, int i) {
        const QList<QRadioButton*> itens = g->findChildren<QRadioButton*>();
        ASSERT_EQ(itens.size(), 2);
        itens[i]->click();
    };
    escolhe(p->rgrTipoTempPtoOrvalho, 1);
    escolhe(p->rgrTipoCobNebulosa, 0);
    EXPECT_EQ(p->bokTempPtoOrvalho->currentWidget(), p->tabTPOVariavel);
    EXPECT_EQ(p->bokCobNebulosa->currentWidget(), p->tabCobNebulosaConstante);
    // Read from the model's dataset with no Post(), so the click itself must have written the code
    // into the row.
    EXPECT_EQ(w.tblModelo().FieldByName(QStringLiteral("MTLTIPOTEMPPTOORVALHO")).AsString(), QStringLiteral("2"));
}

// Every import button of the page says what its file holds.
TEST_F(PaginaEmissarios, ImportButtonsDescribeTheirFiles)
{
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    // Joins the lines of a button's help into one text, so that the searches below do not depend
    // on which line holds the words.
    const auto ajuda = [](TBitBtnZv* b) { return b->S()->HelpText().join(QLatin1Char('\n')); };
    using TS = TSerieEmissarioTipo;
    for (TS t : {TS::Vazao, TS::Concentracao, TS::Contaminante, TS::Visibilidade, TS::TempSal, TS::PontoOrvalho,
                 TS::CobNebulosa, TS::RadiacaoSolar}) {
        const QString texto = ajuda(p->serie(t).btnImporta);
        EXPECT_TRUE(texto.contains(QStringLiteral("\"#\""))) << int(t) << ": " << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8("índice informativo"))) << int(t);
    }
    EXPECT_TRUE(ajuda(p->serie(TS::Visibilidade).btnImporta).contains(QStringLiteral("pluma")));
    for (TBitBtnZv* b :
         {p->serie(TS::TempSal).btnImporta, p->btnImportaTempSalParaVariasProf, p->btnImportaTempSalPermanente})
        EXPECT_TRUE(ajuda(b).contains(QStringLiteral("900"))) << b->objectName().toStdString();
    EXPECT_TRUE(ajuda(p->btnImportaTempSalParaVariasProf).contains(QStringLiteral("NP profundidades")));
    EXPECT_TRUE(ajuda(p->btnImportaLinhaDifusora).contains(QStringLiteral("onze campos")));
}

// Each button of a series says what it does to that series.
TEST_F(PaginaEmissarios, SeriesButtonsHintWhatTheyDo)
{
    TfrmDriftan& w = abre();
    // The object name of each button and the exact hint expected on it. Names are matched letter
    // by letter, including the small r of btnremoveTempSal, so renaming a widget breaks its entry
    // as surely as changing its hint.
    const std::pair<const char*, const char*> dicas[] = {
        {"btnInsereVazaoEfluente", "Insere um valor de vazão"},
        {"btnRemoveVazaoEfluente", "Remove a vazão selecionada"},
        {"btnImportaVazao", "Importa valores de vazão"},
        {"btnInsereConcentracaoEfluente", "Insere um valor de concentração"},
        {"btnRemoveConcentracaoEfluente", "Remove a concentração selecionada"},
        {"btnImportaConc", "Importa valores de concentração de um arquivo"},
        {"btnInsereContaminateEfluente", "Insere um valor de T90"},
        {"btnRemoveT90Efluente", "Remove o valor de T90 selecionado"},
        {"btnImportaCurvaDecaimentoContaminante", "Importa valores de T90 de um arquivo"},
        {"btnInsereProfSecchi", "Insere um valor de profundidade de Secchi"},
        {"btnRemoveProfSecchi", "Remove as profundidades selecionadas"},
        {"btnImportaProfundidade", "Importa valores de profundidade"},
        {"btnInsereTempSal", "Insere um valor de temperatura e salinidade"},
        {"btnremoveTempSal", "Remove os valores de temperatura e salinidade selecionados"},
        {"btnImportaTempSal", "Importa as temperaturas e salinidades"},
        {"btnInsereTempPtoOrvalho", "Insere um valor de temperatura de ponto de orvalho"},
        {"btnRemoveTempPtoOrvalho", "Remove os valores de temperatura selecionado"},
        {"btnImportaTempPtoOrvalho", "Importa valores de temperatura de ponto de orvalho"},
        {"btnInsereCobNebulosa", "Insere um valor de % de cobertura nebulosa"},
        {"btnRemoveCobNebulosa", "Remove os valores de % de cobertura nebulosa selecionado"},
        {"btnImportaCobNebulosa", "Importa valores de % de cobertura nebulosa"},
        {"btnInsereRadiacaoSolar", "Insere um valor de radiação solar"},
        {"btnRemoveRadiacaoSolar", "Remove os valores de radialção solar selecionado"},
        {"btnImportaRadiacaoSolar", "Importa valores de radiação solar"},
    };
    for (const auto& [nome, dica] : dicas) {
        // The search starts at the window and goes by object name, so a button may move to another
        // page or parent without a change here.
        auto* b = w.findChild<QAbstractButton*>(QLatin1String(nome));
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(dica)) << nome;
    }
}

// The type columns of the outfalls show "Permanente" or "Variável" and
// store the code of the one picked; the T90 type is no choice, dashed,
// while the contaminant is not the one with a given T90.
TEST_F(PaginaEmissarios, DistributionTypesAreChosenByName)
{
    // Contaminant 3 makes the T90 type applicable, and the mixed types make both captions appear
    // in the first reading of the grids.
    exec(
        QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME, EMICONTAMINANTE, EMITIPOT90, EMITIPOVAZAO, "
                       "EMITIPOCONC, EMITIPOPROFSECCHI, EMITIPOTEMPSAL) VALUES (7, 101, 'E7', '3', '1', '1', '2', "
                       "'1', '2')"));
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    const auto texto = [](TGridZv* g, int c) {
        QStyleOptionViewItem o;
        const QModelIndex i = g->model()->index(0, c);
        // A column whose delegate is not a TDelegadoGrade yields an empty text, so the comparison
        // fails with a readable message.
        auto* d = dynamic_cast<TDelegadoGrade*>(g->itemDelegateForColumn(c));
        if (!d)
            return QString();
        d->initStyleOption(&o, i);
        return o.text;
    };
    const struct {
        TGridZv* grade;
        int coluna;
        const char* campo;
        const char* mostrado;
    } colunas[] = {
        {p->vieDadosEfluente1, 5, "EMITIPOT90", "Permanente"},
        {p->vieDadosEfluente1, 8, "EMITIPOVAZAO", "Permanente"},
        {p->vieDadosEfluente1, 11, "EMITIPOCONC", "Variável"},
        {p->vieProfDiscoSecchi, 1, "EMITIPOPROFSECCHI", "Permanente"},
        {p->vieTubulacaoSalTemp, 1, "EMITIPOTEMPSAL", "Variável"},
    };
    for (const auto& c : colunas) {
        SCOPED_TRACE(c.campo);
        TGridZv* g = c.grade;
        MostraPaginasDe(w, g);
        ASSERT_NE(dynamic_cast<TDelegadoLista*>(g->itemDelegateForColumn(c.coluna)), nullptr);
        EXPECT_EQ(texto(g, c.coluna), QString::fromUtf8(c.mostrado));
        const QModelIndex celula = g->model()->index(0, c.coluna);
        g->setFocus(Qt::OtherFocusReason);
        g->setCurrentIndex(celula);
        g->edit(celula);
        auto* combo = qobject_cast<QComboBox*>(g->indexWidget(celula));
        ASSERT_NE(combo, nullptr);
        QStringList nomes;
        for (int k = 0; k < combo->count(); ++k)
            nomes << combo->itemText(k);
        EXPECT_EQ(nomes, (QStringList{"Permanente", "Variável"}));
        // Picks the choice that is not showing. The list positions are 0 and 1 and the stored
        // codes are one higher. EMITIPOCONC, for example, starts at "Variável", so position 0 is
        // chosen and code 1 must reach the database.
        const int outro = QString::fromUtf8(c.mostrado) == QStringLiteral("Permanente") ? 1 : 0;
        combo->setCurrentIndex(outro);
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
        p->sqlEmissario.Post();
        EXPECT_EQ(
            valor(QStringLiteral("SELECT %1 FROM EMISSARIO WHERE EMIID=7").arg(QLatin1String(c.campo))).toString(),
            QString::number(outro + 1));
        EXPECT_EQ(texto(g, c.coluna), nomes[outro]);
    }
    // With another contaminant the T90 type does not apply.
    define(p->sqlEmissario, "EMICONTAMINANTE", QStringLiteral("1"));
    p->sqlEmissario.Post();
    MostraPaginasDe(w, p->vieDadosEfluente1);
    // The loop has left "Variável" stored in the T90 type. The dash must hide that value once the
    // contaminant no longer uses it.
    EXPECT_EQ(texto(p->vieDadosEfluente1, 5), TextoCelulaNaoAplicavel());
    const QModelIndex t90 = p->vieDadosEfluente1->model()->index(0, 5);
    p->vieDadosEfluente1->setCurrentIndex(t90);
    p->vieDadosEfluente1->edit(t90);
    EXPECT_EQ(p->vieDadosEfluente1->indexWidget(t90), nullptr) << "no list where the type does not apply";
}

// The numbers of the outfalls and of their series show in the display
// formats of their columns: four decimals, two for the angle, scientific
// notation for the T90 limit, the discharge and the concentration; a cell
// that does not apply stays dashed.
TEST_F(PaginaEmissarios, OutfallNumbersShowInTheirColumnsFormats)
{
    // One outfall with a value for each column under test, plus one row of its discharge series.
    // They are stored before the window opens, so the formats are tested on loaded data, not on
    // typed data.
    exec(
        QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME, EMIPROFUNDIDADE, EMIANGINCLFUNDO, "
                       "EMIDIAMETROORIF, EMIESPACAMENTOORIF, EMIDENSIDADEINICEFLU, EMICONTAMINANTE, EMIT90LIMITANTE, "
                       "EMITIPOVAZAO, EMIVAZAO, EMIINTTEMPOVAZAO, EMITIPOCONC, EMICONCENTRACAO, EMITIPOPROFSECCHI, "
                       "EMIPROFSECCHIMAR) VALUES (7, 101, 'E7', 12.5, 45, 0.1, 2, 998, '1', 1000000000, '1', "
                       "0.0123, 60, '1', 250, '1', 3.25)"));
    exec(QStringLiteral("INSERT INTO EMISSARIOVAZAOEFLU (EMIID, EVEPASSOTEMPO, EVEVAZAO) VALUES (7, 1, 0.5)"));
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    // Returns the text of the first row as painted, through whichever of the two delegate kinds
    // the column has. A column with neither falls back to the model's own display text. The grid
    // does not have to be showing for this.
    const auto texto = [](TGridZv* g, int c) {
        QStyleOptionViewItem o;
        const QModelIndex i = g->model()->index(0, c);
        QAbstractItemDelegate* d = g->itemDelegateForColumn(c);
        if (auto* dg = dynamic_cast<TDelegadoGrade*>(d))
            dg->initStyleOption(&o, i);
        else if (auto* dt = dynamic_cast<TDelegadoTexto*>(d))
            dt->initStyleOption(&o, i);
        else
            return i.data(Qt::DisplayRole).toString();
        return o.text;
    };
    // The grid, the column, the display format expected there and the stored number. The expected
    // text is made by FormataReal, so the test fixes which format a column uses and not how that
    // function writes a number.
    const struct {
        TGridZv* grade;
        int coluna;
        const char* formato;
        double valor;
    } celulas[] = {
        {p->vieTubulacaoDifusora, 1, "#0.0000", 12.5},
        {p->vieTubulacaoDifusora, 3, "#0.00", 45},
        {p->vieTubulacaoDifusora, 6, "#0.0000", 0.1},
        {p->vieTubulacaoDifusora, 7, "#0.0000", 2},
        {p->vieDadosEfluente1, 2, "#0.0000", 998},
        {p->vieDadosEfluente1, 4, "0.000E+00", 1e9},
        {p->vieDadosEfluente1, 10, "0.0000E+00", 0.0123},
        {p->vieDadosEfluente1, 13, "0.000E+00", 250},
        {p->vieProfDiscoSecchi, 3, "#0.0000", 3.25},
        {p->serie(TSerieEmissarioTipo::Vazao).grade, 1, "0.0000E+00", 0.5},
    };
    for (const auto& c : celulas) {
        SCOPED_TRACE(c.grade->objectName().toStdString() + " column " + std::to_string(c.coluna));
        ASSERT_GT(c.grade->model()->rowCount(), 0);
        EXPECT_EQ(texto(c.grade, c.coluna), FormataReal(QString::fromLatin1(c.formato), c.valor));
    }
    // A permanent discharge has no interval: dashed, whatever it holds.
    EXPECT_EQ(texto(p->vieDadosEfluente1, 9), TextoCelulaNaoAplicavel());
}

// The start of the near field is a moment typed in the program's style:
// what was typed is stored as that moment, and an impossible date is
// refused on its box, which keeps the focus, the model's row untouched.
TEST_F(PaginaEmissarios, TheStartDateIsAMomentOfTheProgramsStyle)
{
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLDATAINICIAL='2020-01-01 00:00:00' WHERE MTLID=101"));
    TfrmDriftan& w = abre();
    auto* data = w.findChild<TDBDateMaskEdit*>(QStringLiteral("txtDataInicialMare"));
    ASSERT_NE(data, nullptr);
    auto* intervalo = w.findChild<QLineEdit*>(QStringLiteral("txtIntTempoCampoProx"));
    ASSERT_NE(intervalo, nullptr);
    MostraPaginasDe(w, data);
    EXPECT_TRUE(data->comHora());
    EXPECT_EQ(data->textoDigitado(), TextoDataPrograma(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC), true));
    // Types a moment as a user would and leaves the box, then returns the text left in it. A given
    // dia replaces the day, which allows a date that QDateTime could not hold. The replacement
    // changes every match of the two digits, so choose a day whose digits do not occur together
    // elsewhere in the text: with day 10, an hour of 10 would change too.
    const auto digita = [&](const QDateTime& t, const QString& dia) {
        QString texto = TextoDataPrograma(t, true);
        if (!dia.isEmpty())
            texto.replace(t.toString(QStringLiteral("dd")), dia);
        data->setFocus();
        data->selectAll();
        QTest::keyClick(data, Qt::Key_Delete);
        // Only the digits are typed, since the mask of the box supplies the separators. The box
        // was emptied just before, so the digits fill it from its first position.
        QTest::keyClicks(data, texto.remove(QRegularExpression(QStringLiteral("\\D"))));
        // Leaving the box is what has the date accepted or refused, so the focus is moved to a
        // neighbouring field.
        intervalo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return data->textoDigitado();
    };
    const QDateTime moment(QDate(2021, 6, 15), QTime(10, 30), Qt::UTC);
    digita(moment, QString());
    // An accepted date raises no message box. The texts are printed on failure, so that the reason
    // for a refusal can be read.
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
    w.tblModelo().Post();
    EXPECT_EQ(valor("SELECT MTLDATAINICIAL FROM MODELOLAGRANGEANO WHERE MTLID=101").toString(),
              QStringLiteral("2021-06-15 10:30:00"));
    // The 31st of February.
    const QString impossivel = digita(QDateTime(QDate(2021, 2, 27), QTime(10, 30), Qt::UTC), QStringLiteral("31"));
    EXPECT_EQ(
        caixas.textos,
        QStringList{QStringLiteral("'%1' não é um valor válido para o campo 'Data & Hora Inicial'").arg(impossivel)});
    EXPECT_TRUE(data->hasFocus()) << "the refused date keeps the focus";
    // Cancel() drops the pending edit. The read that follows must find the moment posted earlier,
    // which shows that the refused date was not stored.
    w.tblModelo().Cancel();
    EXPECT_EQ(valor("SELECT MTLDATAINICIAL FROM MODELOLAGRANGEANO WHERE MTLID=101").toString(),
              QStringLiteral("2021-06-15 10:30:00"));
}

// Four rows get the steps 1 to 4 and the values 1.5, 3, 4.5 and 6. Removing step 2 takes away the
// 3 and must close the gap: the old step 3 becomes 2 and the old step 4 becomes 3, each keeping
// its value.
TEST_F(PaginaEmissarios, SeriesRowsThroughTheButtons)
{
    exec(QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME, EMITIPOVAZAO) VALUES (7, 101, 'E7', '2')"));
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    auto& g = p->serie(TSerieEmissarioTipo::Vazao);
    EXPECT_FALSE(g.btnRemove->isEnabled());
    for (int k = 1; k <= 4; ++k) {
        p->insereSerie(TSerieEmissarioTipo::Vazao);
        EXPECT_EQ(g.dados->FieldByName("EVEPASSOTEMPO").AsInteger(), k);
        define(*g.dados, "EVEVAZAO", k * 1.5);
        g.dados->Post();
    }
    EXPECT_TRUE(g.btnRemove->isEnabled());
    // The removal works on the current row, so the dataset is first placed on step 2. The answer
    // to the confirmation is queued before the call, because the call runs to its end.
    g.dados->Locate(QStringLiteral("EVEPASSOTEMPO"), {2});
    caixas.respostas = {mrYes};
    p->removeSerie(TSerieEmissarioTipo::Vazao);
    // Puts the whole series into one string, so that a single comparison covers steps, values and
    // order. The rows are sorted in the inner query because GROUP_CONCAT takes them as they
    // arrive.
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(EVEPASSOTEMPO || '=' || EVEVAZAO, ' ') FROM (SELECT * FROM "
                                   "EMISSARIOVAZAOEFLU WHERE EMIID=7 ORDER BY EVEPASSOTEMPO)"))
                  .toString(),
              QStringLiteral("1=1.5 2=4.5 3=6.0"));
    EXPECT_EQ(g.dados->RecordCount(), 3);
}

TEST_F(PaginaEmissarios, DepthSeriesImportReadsDensities)
{
    exec(QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME, EMITIPOTEMPSAL) VALUES (7, 101, 'E7', '2')"));
    // The temperature and salinity rows hang from a measuring depth and not from the outfall
    // itself, so a depth, number 70, has to exist before the import.
    exec(QStringLiteral("INSERT INTO EMISSARIOPROFMEDICAO (EPMID, EMIID, EPMPROFUNDIDADE) VALUES (70, 7, 3)"));
    const QString arquivo = scratch.path(QStringLiteral("serie.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line has one value after its index, a density; the second has a temperature and a
    // salinity. The import must accept both forms in the same file.
    f.write("0 1025\n1 21 36\n");
    f.close();
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    // Stands in for the file dialog, so that the click on the import button runs without a user.
    p->escolheArquivo = [&] { return arquivo; };
    caixas.respostas = {mrNo};
    p->serie(TSerieEmissarioTipo::TempSal).btnImporta->click();
    // The first line gave only a density, so its temperature must have been worked out from it.
    // The line has index 0 but is stored as step 1: steps count from 1, whatever the index in the
    // file says.
    EXPECT_NEAR(valor(QStringLiteral("SELECT ETSTEMPERATURA FROM EMISSARIOTEMPSAL WHERE EPMID=70 AND ETSPASSOTEMPO=1"))
                    .toDouble(),
                20.882061, 1e-6);
    EXPECT_EQ(p->serie(TSerieEmissarioTipo::TempSal).dados->RecordCount(), 2);
}

TEST_F(PaginaEmissarios, NearFieldRunSetsTheResultButtons)
{
    exec(QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME) VALUES (7, 101, 'E7')"));
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    std::vector<TCriaML> pedidos;
    bool resultado = false;
    // Records each request and returns the current value of resultado. That variable is captured
    // by reference, so the test can turn a failed run into a successful one without replacing the
    // hook.
    w.executaCampoProximo = [&](const TCriaML& a) {
        pedidos.push_back(a);
        return resultado;
    };
    // The release start set on the window must come back as the start time of the request.
    w.inicioLancamento = 120;
    p->btnCalculaCampoProx->click();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].mtlid, 101);
    EXPECT_EQ(pedidos[0].tempoInic, 120.0);
    EXPECT_EQ(pedidos[0].tempoFinal, 3600.0);
    EXPECT_FALSE(pedidos[0].iraExecutar);
    EXPECT_FALSE(pedidos[0].Verifica);
    // After a run that failed, the results button stays at the read-only level. The same click
    // with a successful run must raise both result buttons to full.
    EXPECT_EQ(p->btnVeResultCampoProx->S()->InterfaceLevel(), alReadOnly);
    resultado = true;
    p->btnCalculaCampoProx->click();
    EXPECT_EQ(p->btnVeResultCampoProx->S()->InterfaceLevel(), alFull);
    EXPECT_EQ(p->btnGrapherCampoProx->S()->InterfaceLevel(), alFull);
}

// A model that ran keeps its inputs, the near-field calculation among them,
// under the edit lock; its near-field results stay viewable.
TEST_F(PaginaEmissarios, NearFieldResultsStayViewableAfterARun)
{
    // The execution state "OK" is stored before opening, so the page has to apply the lock on
    // loading, with no run in this session.
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='OK' WHERE MTLID=101"));
    exec(QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME) VALUES (7, 101, 'E7')"));
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->btnCalculaCampoProx->isEnabled());
    EXPECT_FALSE(p->btnInsereTubulacaoDifusora->isEnabled());
    EXPECT_TRUE(p->btnVeResultCampoProx->isEnabled());
    EXPECT_TRUE(p->btnGrapherCampoProx->isEnabled());
}

// A results file of `n` rows of outfall 7, one every 600 s.
void escreveCampoProximo(const QString& pasta, int n)
{
    // Columns are filled by position, so the order of the names matters: 0 is the outfall, 1 the
    // time. Each other column holds its own number in every row, which makes a mixed-up column
    // easy to recognise. The 16 in the loop below must follow the length of this list.
    corvane::ClientDataSet ds;
    for (const char* c : {"EMIID", "TEMPO", "QTOTAL", "VX", "VY", "ZE", "PSUB", "HE", "HF", "XI", "DM", "T90", "RADSUP",
                          "RADTOPO", "TEMP", "SAL"})
        ds.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
    ds.createDataSet();
    ds.appendRows(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        ds.setFloatAt(r, 0, 7);
        // The time is stored in milliseconds: 600000 per row is the 600 s between rows, so row 6
        // lies at 3600000, one hour.
        ds.setFloatAt(r, 1, r * 600000.0);
        for (int c = 2; c < 16; ++c)
            ds.setFloatAt(r, c, c);
    }
    QDir().mkpath(pasta);
    ds.saveToFile(pasta + QStringLiteral("/CAMPOPROXIMO.CDS"));
}

TEST_F(PaginaEmissarios, GraphOfMinimumDilutionInHours)
{
    exec(
        QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME, EMIQTDDIFUSORES, EMIORIFICIOPORDIF, "
                       "EMIDIAMETROORIF) VALUES (7, 101, 'E7', 1, 1, 0.1)"));
    escreveCampoProximo(pasta(QStringLiteral("ML101")), 62);
    // The scratch folder set here is not tied to the window, so the test sets it back at its end
    // and later tests do not inherit it.
    setDiretorioRascunho(base + QStringLiteral("Rascunho"));
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    QString arquivo;
    // Runs in place of showing the dialog. It notes the file name the dialog proposes, leaves one
    // variable ticked and then calls the handler of the plot button, whose result tells whether
    // the dialog was accepted.
    w.executaDialogoGrapher = [&](QDialog& d) {
        auto& g = static_cast<TDialogoGrapherEmissario&>(d);
        arquivo = g.txtArquivoPerfil->text();
        g.caixas[0]->setChecked(false); // only the minimum dilution stays
        return g.btnChamaGrapherClick();
    };
    std::shared_ptr<corvane::GraphApplication> feito;
    // The factory hands out an object that the test also holds, so the recorded calls and
    // documents can still be read when the plotting is over. The factory is cleared right after
    // the click.
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    w.btnGrapherCampoProxClick();
    corvane::GraphProgram::setFactory({});
    EXPECT_EQ(arquivo, base + QStringLiteral("Rascunho/CAMPOPROXIMO.TXT"));
    ASSERT_TRUE(feito);
    const QString chamadas = feito->callTexts().join(QLatin1Char('\n'));
    // The plot reads its X values from column 2 of the text file, the time in hours, and its Y
    // values from column 14, the minimum dilution.
    EXPECT_TRUE(chamadas.contains(QStringLiteral("CAMPOPROXIMO.TXT, 2, 14)"))) << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains(QStringLiteral("symbolFreq = 2"))) << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains(QStringLiteral("Name = Diluíção Mínima"))) << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains(QStringLiteral("Text = Tempo (h)"))) << chamadas.toStdString();
    // Page and plots come before the legend's entries and the axes.
    EXPECT_LT(chamadas.indexOf(QStringLiteral("PageSetup")), chamadas.indexOf(QStringLiteral("AddLinePlotGraph")));
    EXPECT_LT(chamadas.indexOf(QStringLiteral("EntrySymbolMode")), chamadas.indexOf(QStringLiteral("Tempo (h)")));
    // The legend carries the outfall's name, a margin of 0.3 and no frame line.
    ASSERT_EQ(feito->documents().size(), 1u);
    const auto& graficos = feito->documents().front()->graphs();
    ASSERT_EQ(graficos.size(), 1u);
    ASSERT_EQ(graficos.front()->legends().size(), 1u);
    const corvane::GraphLegend& legenda = *graficos.front()->legends().front();
    EXPECT_EQ(legenda.titleText(), QStringLiteral("Emissário E7"));
    EXPECT_EQ(legenda.text(QStringLiteral("name")), QStringLiteral("Emissário E7"));
    EXPECT_DOUBLE_EQ(legenda.number(QStringLiteral("margin")), 0.3);
    EXPECT_FALSE(legenda.frameVisible());
    EXPECT_EQ(legenda.integer(QStringLiteral("columncount")), 1) << "one entry: one column";

    // Pressing again resets the file name to the scratch default.
    auto& d = w.dlgGrapherEmissario();
    // The window keeps this dialog between uses, so a name typed earlier would still be there. The
    // second press must overwrite it, and the hook returns false so that nothing is plotted again.
    d.txtArquivoPerfil->setText(QStringLiteral("/outro.txt"));
    w.executaDialogoGrapher = [&](QDialog&) {
        arquivo = d.txtArquivoPerfil->text();
        return false;
    };
    p->btnGrapherCampoProx->click();
    EXPECT_EQ(arquivo, base + QStringLiteral("Rascunho/CAMPOPROXIMO.TXT"));
    setDiretorioRascunho(QString());
}

TEST_F(PaginaEmissarios, GraphDialogRefusals)
{
    TDialogoGrapherEmissario d(nullptr);
    // Gives the message of a refusal, or an empty text if the handler raised nothing. The dialog
    // reports refusals as exceptions, so they can be tested without a message box.
    const auto recusa = [&] {
        try {
            d.btnChamaGrapherClick();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // The refusals are met in the order in which the handler checks them: variable, file name,
    // folder. Each step below cures the one before, so the steps cannot be reordered freely.
    for (QCheckBox* c : d.caixas)
        c->setChecked(false);
    EXPECT_EQ(recusa(), QStringLiteral("Selecione uma variável a ser plotada."));
    d.caixas[3]->setChecked(true);
    d.txtArquivoPerfil->setText(QStringLiteral("  "));
    EXPECT_EQ(recusa(), QStringLiteral("O nome do arquivo é de preenchimento obrigatório."));
    // The folder is missing, not just the file, and the message must name the folder's absolute
    // path.
    const QString falta = scratch.path(QStringLiteral("nao/existe/g.txt"));
    d.txtArquivoPerfil->setText(falta);
    EXPECT_EQ(recusa(), QStringLiteral("O caminho %1 não existe.").arg(QFileInfo(falta).absolutePath()));
    const QString existe = scratch.path(QStringLiteral("g.txt"));
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(existe).open(QIODevice::WriteOnly);
    d.txtArquivoPerfil->setText(existe);
    QStringList perguntas;
    // Answers No and keeps the question. Declining to overwrite is no error: the handler returns
    // false without raising anything, and the same file is accepted once the answer is Yes.
    d.pergunta = [&](const QString& t) {
        perguntas << t;
        return false;
    };
    EXPECT_FALSE(d.btnChamaGrapherClick()) << "No keeps the dialog open";
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("O arquivo %1 já existe. Deseja sobrescreve-lo?").arg(existe)});
    d.pergunta = [](const QString&) { return true; };
    EXPECT_TRUE(d.btnChamaGrapherClick());
    EXPECT_EQ(d.colunaTempo(), 2) << "hours by default";
}

} // namespace
} // namespace drifttest
