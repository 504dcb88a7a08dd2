// The generic result window, off-screen: widths by view kind and field
// count, column visibility by the file's fields, display formats, the
// missing-file message, reuse of the one window, and images of views 1 and
// 17 saved beside the test for a look by eye.
#include "MessageDlg.h"
#include "ResultFileFixture.h"
#include "ShellTestSupport.h"
#include "TfrmResultado.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <functional>

using namespace modeltest;

namespace {

// Takes the first n names, so one list serves cases that differ only in field count. n must not
// exceed the list's length, since resize would then add empty fields.
TCamposArquivo firstOf(std::initializer_list<const char*> all, int n)
{
    TCamposArquivo c = doubleColumns(all);
    c.resize(n);
    return c;
}

// The order matters: firstOf cuts from the end, so the four-field case holds NO, ELEVACAO, U and
// V.
const std::initializer_list<const char*> kHidro = {"NO",          "ELEVACAO", "U",   "V",   "MODVEL",
                                                   "TENSAOFUNDO", "ATO",      "DPO", "UBM", "TP"};
const std::initializer_list<const char*> kQualidade = {"TEMPO", "X", "Y", "CONC", "CS", "CT", "CN", "CA", "CZ", "CC"};

class ResultWindow : public ::testing::Test {
protected:
    QString write(const TCamposArquivo& campos, int rows = 3)
    {
        // Every call writes the same file name, so a second write replaces the first. A test shows
        // or keeps the path of one table before it writes the next.
        const QString dir = scratch.path(QStringLiteral("Rascunho"));
        writeResultFile(dir, QStringLiteral("R"), 0, campos,
                        std::vector<std::vector<double>>(rows, std::vector<double>(campos.size(), 1.5)));
        return dir + QStringLiteral("/R00000000m000.CDS");
    }
    QStringList shownCaptions(const TfrmResultado& w) const
    {
        QStringList s;
        // Goes through the model's columns and asks the grid which are hidden: the model holds the
        // whole view, and only the grid knows what the user sees.
        for (int c = 0; c < w.modelo()->columnCount(); ++c)
            if (!w.grade()->isColumnHidden(c))
                s << w.modelo()->headerData(c, Qt::Horizontal).toString();
        return s;
    }
    shelltest::ScratchDir scratch;
};

// The view's own width when its columns fit in it; wider when they ask for
// more, never wider than the screen.
TEST_F(ResultWindow, WidthFollowsTheViewAndTheFieldCount)
{
    struct Case {
        int tipo;
        TCamposArquivo campos;
        int width;
    };
    const Case cases[] = {
        {1, firstOf(kHidro, 4), 453},
        {1, firstOf(kHidro, 10), 1053},
        {8, firstOf(kQualidade, 5), 504},
        {8, firstOf(kQualidade, 9), 800},
        {2, doubleColumns({"NO", "U"}), 480},
        {6, doubleColumns({"TEMPO", "CS", "DELTAH"}), 470},
        {6, doubleColumns({"TEMPO", "CS"}), 340},
    };
    // One window serves all cases, so a width left over from the case before would show up as a
    // failure.
    TfrmResultado w;
    // The size of the screen depends on the machine and the platform plugin, so the widest case,
    // 1053, may not fit.
    const int tela = w.screen()->availableGeometry().width();
    for (const Case& cs : cases) {
        ASSERT_TRUE(w.MostraArquivo(write(cs.campos), QStringLiteral("t"), cs.tipo));
        int colunas = 0;
        for (int c = 0; c < w.modelo()->columnCount(); ++c)
            colunas += w.grade()->isColumnHidden(c) ? 0 : w.grade()->columnWidth(c);
        // The 80 pixels leave room for what surrounds the columns. For the case of 453, the exact
        // width is demanded only while the columns add up to less than 373.
        const bool cabem = colunas + 80 < cs.width;
        if (cabem && cs.width <= tela) {
            EXPECT_EQ(w.width(), cs.width) << cs.tipo << " with " << cs.campos.size() << " fields";
        } else {
            // Column widths follow the machine's fonts, so here only the limits can be checked: no
            // narrower than the view's own width or the screen, and no wider than the screen.
            EXPECT_GE(w.width(), std::min(cs.width, tela)) << cs.tipo << " with " << cs.campos.size() << " fields";
            EXPECT_LE(w.width(), tela);
        }
    }
}

TEST_F(ResultWindow, ShowsTheColumnsOfTheFileFieldsOnly)
{
    TfrmResultado w;
    ASSERT_TRUE(w.MostraArquivo(write(doubleColumns({"NO", "U", "ATO", "OUTRO"})), QStringLiteral("Hidro"), 1));
    // OUTRO is in the file but not in the view, and so is not shown. The view's other fields are
    // missing from the file, so their columns are hidden.
    EXPECT_EQ(shownCaptions(w),
              (QStringList{QStringLiteral("Nó"), QStringLiteral("U"), QStringLiteral("Altura Onda")}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Corvane - Hidro"));
    EXPECT_TRUE(w.isVisible());
    // The same window shows the next call with its own caption and view.
    ASSERT_TRUE(w.MostraArquivo(write(doubleColumns({"X", "Y", "CS", "NO"})), QStringLiteral("Mapa"), 7));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Corvane - Mapa"));
    EXPECT_EQ(w.tipoVisao(), 7);
    EXPECT_EQ(shownCaptions(w).size(), 4);
    // An unknown kind keeps the last view and takes 730.
    ASSERT_TRUE(w.MostraArquivo(write(doubleColumns({"X", "Y", "CS", "NO"})), QStringLiteral("?"), 99));
    EXPECT_EQ(w.tipoVisao(), 7);
    EXPECT_EQ(w.width(), 730);
}

TEST_F(ResultWindow, MultiSedimentViewsAddAColumnPerFurtherField)
{
    TfrmResultado w;
    ASSERT_TRUE(
        w.MostraArquivo(write(doubleColumns({"X", "Y", "NO", "DELTAH", "DSEm__1", "Em__1"})), QStringLiteral("s"), 22));
    // The two fields after DELTAH have no caption of their own in the view and appear under their
    // field names, in the file's order.
    EXPECT_EQ(shownCaptions(w),
              (QStringList{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Nó"), QStringLiteral("Delta h"),
                           QStringLiteral("DSEm__1"), QStringLiteral("Em__1")}));
}

TEST(ResultWindowFormats, FirstMatchingRuleGivesTheFormat)
{
    // An empty formato means that no number format applies, as for a text field or a date.
    struct Case {
        int tipo;
        const char* campo;
        bool inteiro, texto;
        const char* formato;
    };
    const Case cases[] = {
        {1, "NO", true, false, "#0"},
        {1, "SECAO", false, true, ""},
        {11, "TEMPO_DT", false, false, ""},
        {11, "TEMPO_H", false, false, "#0.00"},
        {4, "PROFUNDIDADE", false, false, "#0.0000"},
        {1, "DPO", false, false, "#0.00"},
        {7, "X", false, false, "0.00000000E+00"},
        {9, "POSICAO_Y", false, false, "#0.0000"},
        {1, "U", false, false, "0.0000E+00"},
        {16, "VX", false, false, "#0.0000"},
        {16, "HE", false, false, "#0.000"},
        {16, "DM", false, false, "0.00"},
    };
    // The view's kind matters as well as the field: U in view 1 gets an exponent, while VX in view
    // 16 gets four fixed decimals. TEMPO_DT and TEMPO_H show that the whole name counts, not how
    // it begins.
    for (const Case& cs : cases)
        EXPECT_EQ(FormatoCampoResultado(cs.tipo, QString::fromLatin1(cs.campo), cs.inteiro, cs.texto),
                  QString::fromLatin1(cs.formato))
            << cs.campo;
}

TEST_F(ResultWindow, MissingFileShowsTheErrorAndNotTheWindow)
{
    QString shown;
    // The hook holds a reference to the local string, so it is removed before the test ends.
    corvane::setMessageBoxHook([&](const corvane::MessageRequest& r) {
        shown = r.text;
        return 1;
    });
    TfrmResultado w;
    // The failure must come back to the caller as false, besides the message shown to the user.
    EXPECT_FALSE(w.MostraArquivo(scratch.path(QStringLiteral("nada.CDS")), QStringLiteral("t"), 1));
    corvane::setMessageBoxHook({});
    EXPECT_EQ(shown, QStringLiteral("Não foi possível mostrar os dados."));
    EXPECT_FALSE(w.isVisible());
}

// UTM coordinates of six and seven digits in the views that list X and Y:
// every shown column is as wide as its header and its widest cell, and the
// window widens to show them (never past the screen), or keeps its own width
// when that is enough.
TEST_F(ResultWindow, CoordinateColumnsOpenWideEnoughForTheirNumbers)
{
    struct Case {
        int tipo;
        TCamposArquivo campos;
    };
    // The first two columns get the wide numbers whatever their names, so the kinds without X and
    // Y are tested with values just as long.
    const Case cases[] = {
        {7, doubleColumns({"X", "Y", "CS", "NO"})},
        {13, doubleColumns({"NO", "X", "Y", "PROBABILIDADE"})},
        {17, doubleColumns({"X", "Y", "NO", "SED", "DELTAH_AW", "QSR_AW", "DELTAH_EH", "QSR_EH"})},
        {22, doubleColumns({"X", "Y", "NO", "DELTAH", "AREIA_FINA", "SILTE"})},
        {28, doubleColumns({"PX", "PY", "MASSA"})},
        // The 1D tables: a time's sections, a station's series, the transport.
        {15, doubleColumns({"TEMPO", "SECAO", "DISTANCIA", "ELEV", "VELOCIDADE", "AH", "RH", "VAZAO", "TF"})},
        {19, doubleColumns({"TEMPO", "ELEV", "VEL", "AH", "RH", "VAZAO", "TF"})},
        {27, doubleColumns({"TEMPO", "SECAO", "X", "CONC", "CS", "CT", "CN", "CA", "COD", "CDBO"})},
    };
    const QString dir = scratch.path(QStringLiteral("Rascunho"));
    for (const Case& cs : cases) {
        std::vector<std::vector<double>> linhas;
        for (int r = 0; r < 40; ++r) {
            // The other columns get small negative values that grow with the row, so their texts
            // carry a minus sign.
            std::vector<double> l(cs.campos.size(), -1.234567e-3 * r);
            // Kind 13 lists the node number first, which moves the coordinates one column to the
            // right. Elsewhere row 39 holds 712345.678901 + 39000 = 751345.678901 and
            // -7456789.0123 - 39 = -7456828.0123.
            l[0] = cs.tipo == 13 ? r + 1 : 712345.678901 + 1000 * r;
            l[1] = cs.tipo == 13 ? 712345.678901 + r : -7456789.0123 - r;
            if (cs.tipo == 13)
                l[2] = 7456789.0123 + r;
            linhas.push_back(l);
        }
        writeResultFile(dir, QStringLiteral("U"), 0, cs.campos, linhas);
        // A new window for each case, so no width is carried over from a wider table.
        TfrmResultado w;
        ASSERT_TRUE(w.MostraArquivo(dir + QStringLiteral("/U00000000m000.CDS"), QStringLiteral("UTM"), cs.tipo));
        const QTableView& g = *w.grade();
        // Measured with the grid's own font, so the check holds whatever font the machine gives
        // it.
        const QFontMetrics fm = g.fontMetrics();
        int colunas = 0;
        for (int c = 0; c < w.modelo()->columnCount(); ++c) {
            if (g.isColumnHidden(c))
                continue;
            colunas += g.columnWidth(c);
            const QString cabecalho = w.modelo()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(g.columnWidth(c), fm.horizontalAdvance(cabecalho)) << cs.tipo << " " << cabecalho.toStdString();
            for (int r = 0; r < w.modelo()->rowCount(); ++r) {
                const QString texto = w.modelo()->index(r, c).data().toString();
                // Two pixels more than the text are asked of a cell. The ASSERT stops at the first
                // cut cell, which spares a failure for each of the 40 rows.
                ASSERT_GE(g.columnWidth(c), fm.horizontalAdvance(texto) + 2)
                    << cs.tipo << " column " << cabecalho.toStdString() << " cuts " << texto.toStdString();
            }
        }
        // Column 5 is SILTE, which the file adds after the view's fixed fields. Its short numbers
        // alone would not prove that the minimum of 90 is kept.
        if (cs.tipo == 22) {
            EXPECT_GE(g.columnWidth(5), 90) << "a further field's column keeps its width";
        }
        // The window must hold all its visible columns, unless the screen is narrower than they
        // are.
        EXPECT_GE(w.width(), std::min(colunas, w.screen()->availableGeometry().width())) << cs.tipo;
        EXPECT_LE(w.width(), w.screen()->availableGeometry().width()) << cs.tipo;
        w.hide();
    }
}

// A long station series whose widest value lies in its middle (a negative
// velocity between positive ones): the column still shows it whole.
TEST_F(ResultWindow, AColumnOpensAsWideAsAValueInTheMiddleOfALongSeries)
{
    const TCamposArquivo campos = doubleColumns({"TEMPO", "ELEV", "VEL", "AH", "RH", "VAZAO", "TF"});
    std::vector<std::vector<double>> linhas;
    for (int r = 0; r < 3000; ++r) {
        std::vector<double> l(campos.size(), 5.0);
        l[0] = 60.0 * r;
        // Row 1500 of 3000 is as far as can be from both ends, so widths taken from a sample of
        // the first or last rows would miss it.
        if (r == 1500)
            l[2] = -5.0e-100; // "-5.0000E-100": sign and a three-digit exponent
        linhas.push_back(l);
    }
    const QString dir = scratch.path(QStringLiteral("Rascunho"));
    writeResultFile(dir, QStringLiteral("E"), 0, campos, linhas);
    TfrmResultado w;
    ASSERT_TRUE(w.MostraArquivo(dir + QStringLiteral("/E00000000m000.CDS"), QStringLiteral("Estação"), 19));
    const QTableView& g = *w.grade();
    const QString meio = w.modelo()->index(1500, 2).data().toString();
    // Checks the text first: if the format changed and gave a shorter one, the width check below
    // would pass without proving anything.
    EXPECT_EQ(meio, QStringLiteral("-5.0000E-100"));
    // Column 2 is VEL, the one column with the long value. The 5.0 in its other rows would ask for
    // much less.
    EXPECT_GE(g.columnWidth(2), g.fontMetrics().horizontalAdvance(meio) + 2)
        << "the column cuts " << meio.toStdString();
    w.hide();
}

// The one window shows table after table: a table left scrolled to its
// last row and column, the next one opens at its first row and column, in
// the views of the kinds and in the caller's columns alike.
TEST_F(ResultWindow, ANewTableOpensAtItsTopLeftWhereverTheLastWasLeft)
{
    const QString dir = scratch.path(QStringLiteral("Rascunho"));
    TCamposArquivo campos;
    std::vector<TColunaResultado> colunas;
    for (int c = 0; c < 40; ++c) {
        const QString n = QStringLiteral("C%1").arg(c);
        // Forty columns and, below, 400 rows make the table overflow the small window both ways.
        campos.push_back({n, corvane::FieldType::Double, 0});
        colunas.push_back({n, n});
    }
    writeResultFile(dir, QStringLiteral("L"), 0, campos,
                    std::vector<std::vector<double>>(400, std::vector<double>(campos.size(), 1.5)));
    const QString largo = dir + QStringLiteral("/L00000000m000.CDS");
    // This file and the wide one have different names, so both stay on disk and can be opened
    // again in any order.
    const QString hidro = write(firstOf(kHidro, 10), 400);
    // One entry for each way of calling MostraArquivo: with the caller's own columns, and with a
    // view kind.
    const std::function<bool(TfrmResultado&)> mostra[] = {
        [&](TfrmResultado& w) { return w.MostraArquivo(largo, QStringLiteral("Largo"), colunas); },
        [&](TfrmResultado& w) { return w.MostraArquivo(hidro, QStringLiteral("Hidro"), 1); },
    };
    // The same window goes through all four pairs, including each table after itself, where a
    // window that saw nothing new might leave the scroll position alone.
    TfrmResultado w;
    for (int anterior = 0; anterior < 2; ++anterior)
        for (int proxima = 0; proxima < 2; ++proxima) {
            SCOPED_TRACE(testing::Message() << "table " << anterior << " then " << proxima);
            ASSERT_TRUE(mostra[anterior](w));
            // The user narrows the window and goes to the far corner.
            w.resize(320, 240);
            // The scroll bars get their ranges when the resize is handled. Before that, the far
            // corner might need no scrolling at all.
            QCoreApplication::processEvents();
            QTableView& g = *w.grade();
            const QModelIndex canto = w.modelo()->index(w.modelo()->rowCount() - 1, w.modelo()->columnCount() - 1);
            // Besides moving the current cell, this selects it, which gives the last check of the
            // loop something to find.
            g.setCurrentIndex(canto);
            g.scrollTo(canto);
            // Without a table that is really scrolled, the zeros expected below would hold for no
            // reason.
            ASSERT_GT(g.verticalScrollBar()->value(), 0);
            ASSERT_GT(g.horizontalScrollBar()->value(), 0);
            ASSERT_TRUE(mostra[proxima](w));
            // Lets any layout or scrolling that the new table has queued take effect before the
            // position is read.
            QCoreApplication::processEvents();
            EXPECT_EQ(g.verticalScrollBar()->value(), 0);
            EXPECT_EQ(g.horizontalScrollBar()->value(), 0);
            EXPECT_EQ(g.rowAt(0), 0);
            EXPECT_EQ(g.currentIndex().row(), 0);
            // The first column of the model may be hidden, so the test asks for a visible current
            // column and that it be the one at the left edge, not for column 0.
            EXPECT_FALSE(g.isColumnHidden(g.currentIndex().column()));
            EXPECT_EQ(g.columnAt(0), g.currentIndex().column());
            // The cell selected in the previous table must not come back as a selection in the new
            // one.
            EXPECT_FALSE(g.selectionModel()->hasSelection());
        }
    w.hide();
}

TEST_F(ResultWindow, ImagesOfTheNodeAndSedimentViews)
{
    struct Case {
        int tipo;
        TCamposArquivo campos;
        const char* file;
    };
    const Case cases[] = {
        {1, firstOf(kHidro, 10), "result_view_1.png"},
        {17, doubleColumns({"X", "Y", "NO", "SED", "DELTAH_AW", "QSR_AW", "DELTAH_EH", "QSR_EH"}),
         "result_view_17.png"},
    };
    for (const Case& cs : cases) {
        TfrmResultado w;
        ASSERT_TRUE(w.MostraArquivo(write(cs.campos, 6), QStringLiteral("Imagem"), cs.tipo));
        if (cs.tipo == 17) {
            // The header of view 17 must ask for more height than a plain one, or its captions
            // would not fit in the picture.
            EXPECT_GT(w.grade()->horizontalHeader()->sizeHint().height(),
                      QHeaderView(Qt::Horizontal).sizeHint().height());
        }
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        // The relative name puts the picture in the folder the test runs from, and it stays there
        // after the test.
        EXPECT_TRUE(img.save(QString::fromLatin1(cs.file)));
    }
}

} // namespace

namespace {

// A file of a kind without a view of its own shows the columns its caller
// names, in that order, those the file lacks hidden.
TEST_F(ResultWindow, AFileWithoutAViewShowsTheColumnsItsCallerNames)
{
    // The file's order is ANGULO, ALTURA, while the caller asks for ALTURA first, so the result
    // shows whose order wins.
    const QString f = write(doubleColumns({"ANGULO", "ALTURA", "SXX"}), 4);
    TfrmResultado w;
    ASSERT_TRUE(w.MostraArquivo(f, QStringLiteral("Ondas"),
                                std::vector<TColunaResultado>{{QStringLiteral("ALTURA"), QStringLiteral("Altura")},
                                                              {QStringLiteral("ANGULO"), QStringLiteral("Ângulo")},
                                                              {QStringLiteral("LAMINA"), QStringLiteral("Lâmina")}}));
    // LAMINA is named but not in the file, SXX is in the file but not named, and neither may
    // appear.
    EXPECT_EQ(shownCaptions(w), (QStringList{"Altura", "Ângulo"}));
    // Hiding or leaving out columns must not cost any of the four rows.
    EXPECT_EQ(w.modelo()->rowCount(), 4);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Ondas")));
    w.hide();
}

} // namespace
