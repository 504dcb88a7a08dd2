// The chart documents of the output kinds and the image-only drawing.
#include "DatabaseError.h"
#include "QueriesTestSupport.h"
#include "QueryChart.h"
#include "TADOQueryZv.h"
#include "TMetaConsulta.h"
#include "TfrmCT_MostraCons.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using querytest::QueryTest;

namespace {

// Gives the drawing tests one small table of three rows with a text, two numbers and a date, from
// which each SELECT picks the column order a kind needs.
class ChartTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        // ExecuteNative takes several statements in one string, and here it empties the catalogue
        // tables so that the tests can store query 1 themselves.
        db->ExecuteNative(QStringLiteral("DELETE FROM CT_PARAMS; DELETE FROM CT_CAMPOS; DELETE FROM CT_CONSULTAS"));
        db->ExecuteNative(QStringLiteral("CREATE TABLE VAZAO (NOME VARCHAR(10), Q REAL, NIVEL REAL, DIA DATETIME)"));
        db->ExecuteNative(
            QStringLiteral("INSERT INTO VAZAO VALUES ('Foz', 12.5, 1.2, '2024-01-01 00:00:00'), "
                           "('Meio', 8, 0.8, '2024-01-02 00:00:00'), "
                           "('Nascente', 2, 0.1, '2024-01-03 00:00:00')"));
    }
    // Runs the statement and builds the document without any window. The query lives only for this
    // call, so the checks work on the returned document alone.
    QueryChartDoc draw(int kind, const QString& sql, const QString& ty = {})
    {
        TADOQueryZv q(db.get(), sql);
        q.Open();
        QueryChartInput in;
        in.kind = kind;
        in.title = QStringLiteral("Vazões");
        // Left empty by default, in which case a single series gives the value axis its column
        // name.
        in.tituloEixoY = ty;
        return MontaGrafico(in, q);
    }
};

// Series titles in order, to check which columns became series.
QStringList titles(const QueryChartDoc& d)
{
    QStringList out;
    for (const QuerySeries& s : d.series)
        out << s.title;
    return out;
}

// For kinds 1, 2, 3 and 7 the first column gives the categories and each later one a series.
TEST_F(ChartTest, KindsTakeTheirColumnsLegendAndAxes)
{
    const QString three = QStringLiteral("SELECT NOME, Q, NIVEL FROM VAZAO");
    QueryChartDoc d = draw(1, three);
    EXPECT_EQ(titles(d), (QStringList{"Q", "NIVEL"}));
    EXPECT_TRUE(d.legendVisible);
    EXPECT_EQ(d.legendSide, ChartSide::Bottom);
    EXPECT_EQ(d.categoryAxis, ChartSide::Bottom);
    EXPECT_EQ(d.series[0].labels, (QStringList{"Foz", "Meio", "Nascente"}));
    EXPECT_EQ(d.bottomTitle, QStringLiteral("NOME"));
    // With two series no single column name fits the value axis, so it has no title and the legend
    // names the series instead.
    EXPECT_EQ(d.leftTitle, QString());
    EXPECT_EQ(d.series[1].y, (std::vector<double>{1.2, 0.8, 0.1}));

    // Kind 3 lies on its side: the categories and their title move to the left axis, and the value
    // title goes to the bottom.
    d = draw(3, three);
    EXPECT_EQ(titles(d), (QStringList{"Q", "NIVEL"}));
    EXPECT_EQ(d.categoryAxis, ChartSide::Left);
    EXPECT_EQ(d.leftTitle, QStringLiteral("NOME"));

    const QString two = QStringLiteral("SELECT NOME, Q FROM VAZAO");
    d = draw(2, two);
    EXPECT_EQ(titles(d), QStringList{"Q"});
    // One series needs no legend, because the axis title already names it.
    EXPECT_FALSE(d.legendVisible);
    EXPECT_EQ(d.bottomTitle, QStringLiteral("NOME"));
    EXPECT_EQ(d.leftTitle, QStringLiteral("Q"));
    // A title that is given replaces the column name and loses its outer blanks.
    EXPECT_EQ(draw(2, two, QStringLiteral("  Vazão (m3/s) ")).leftTitle, QStringLiteral("Vazão (m3/s)"));
    EXPECT_EQ(draw(3, two, QStringLiteral("Vazão")).bottomTitle, QStringLiteral("Vazão"));

    // Kind 5 takes its first column as x values. A date column is turned into day numbers and
    // marks the axis as dates, while a numeric column leaves the mark off.
    d = draw(5, QStringLiteral("SELECT DIA, Q FROM VAZAO"));
    EXPECT_TRUE(d.bottomDates);
    EXPECT_FALSE(d.legendVisible);
    EXPECT_DOUBLE_EQ(d.series[0].x[0], 45292.0); // 2024-01-01 in days from 1899-12-30
    EXPECT_FALSE(draw(5, QStringLiteral("SELECT NIVEL, Q FROM VAZAO")).bottomDates);

    d = draw(6, QStringLiteral("SELECT NOME, Q FROM VAZAO"));
    // Kind 6 shows its legend even for one series, as the legend explains the slices.
    EXPECT_TRUE(d.legendVisible);
    EXPECT_EQ(d.legendSide, ChartSide::Right);
    // One colour for each of the three rows. ASSERT is needed because the next line indexes the
    // vector.
    ASSERT_EQ(d.series[0].sliceColors.size(), 3u);
    EXPECT_NE(d.series[0].sliceColors[0], d.series[0].sliceColors[1]);

    EXPECT_TRUE(draw(7, three).leftLogarithmic);
    EXPECT_FALSE(draw(1, three).leftLogarithmic);
}

TEST_F(ChartTest, KindsRefuseMissingColumnsAndText)
{
    const QString one = QStringLiteral("SELECT Q FROM VAZAO");
    // A single column is too few for each of these kinds, whether they need two, three or four.
    for (int kind : {1, 5, 6, 8, 9, 10}) {
        SCOPED_TRACE(kind);
        EXPECT_THROW(draw(kind, one), std::exception);
    }
    EXPECT_THROW(draw(5, QStringLiteral("SELECT NOME, Q FROM VAZAO")), std::exception);
    // Columns count by position, so naming Q and NIVEL twice makes four columns, which is enough
    // for kind 10.
    EXPECT_NO_THROW(draw(10, QStringLiteral("SELECT Q, NIVEL, Q, NIVEL FROM VAZAO")));
    EXPECT_NO_THROW(draw(8, QStringLiteral("SELECT NOME, Q, NIVEL FROM VAZAO")));
    EXPECT_NO_THROW(draw(9, QStringLiteral("SELECT Q, NIVEL, Q FROM VAZAO")));
}

// The refusals name, in Portuguese, the value and its column or the column
// the kind misses.
TEST_F(ChartTest, RefusalsNameTheValueOrTheMissingColumn)
{
    // The kind and statement to draw, with the full message expected. Rows in the messages count
    // from 1, so 'Foz', the first row inserted, is "linha 1". The second case has the text in the
    // value column, which is refused in the same words as a text x value.
    const struct {
        int kind;
        const char* sql;
        const char* says;
    } casos[] = {
        {5, "SELECT NOME, Q FROM VAZAO",
         "O valor 'Foz' da coluna NOME (linha 1) não é um número nem uma data: o gráfico não pode ser desenhado."},
        {2, "SELECT Q, NOME FROM VAZAO",
         "O valor 'Foz' da coluna NOME (linha 1) não é um número nem uma data: o gráfico não pode ser desenhado."},
        {1, "SELECT Q FROM VAZAO",
         "O gráfico \"Linha\" precisa de 2 colunas na consulta, que tem 1: falta a coluna 2."},
        {8, "SELECT NOME, Q FROM VAZAO",
         "O gráfico \"Gantt\" precisa de 3 colunas na consulta, que tem 2: falta a coluna 3."},
        {10, "SELECT Q, NIVEL, Q FROM VAZAO",
         "O gráfico \"Flechas\" precisa de 4 colunas na consulta, que tem 3: falta a coluna 4."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        try {
            draw(c.kind, QString::fromUtf8(c.sql));
            ADD_FAILURE() << "drawn";
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.says));
        }
    }
}

TEST_F(ChartTest, LogarithmicAxisDoesNotLeakIntoLaterDrawings)
{
    // The mask 2 | 32 | 128 | 256 offers kinds 1, 5, 7 and 8, so the window has the buttons
    // clicked below.
    addQuery(1, QStringLiteral("C"), QStringLiteral("C"), 2 | 32 | 128 | 256,
             QStringLiteral("SELECT Q, NIVEL, Q FROM VAZAO"));
    auto w = TfrmCT_MostraCons::prepare(1, 7, false, true);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->chart()->document().leftLogarithmic);
    w->kindButton(5)->click();
    EXPECT_EQ(w->chart()->document().kind, 5);
    EXPECT_FALSE(w->chart()->document().leftLogarithmic);
    // Going back to kind 7 first turns the logarithmic axis on again right before kind 1 is drawn.
    // Without this step the check would only repeat the switch from a linear kind.
    w->kindButton(7)->click();
    w->kindButton(1)->click();
    EXPECT_FALSE(w->chart()->document().leftLogarithmic);
}

// Compares the two ways of drawing one query: as an image, with the title alone, and on screen,
// with a line for its parameter.
TEST_F(ChartTest, ImageOnlyDrawingHasTheTitleAloneOnWhite)
{
    addQuery(1, QStringLiteral("C"), QStringLiteral("&Níveis"), 2,
             QStringLiteral("SELECT NOME, NIVEL FROM VAZAO WHERE Q > :MIN"));
    addParam(1, 1, QStringLiteral("MIN"), QStringLiteral("Mínimo"), 4);
    // The action must be queued before the call, because the parameter window opens inside it and
    // blocks until closed. It only presses OK, as the value comes from the "MIN=1" list.
    onModal([](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("btnOkParams"))->click(); });
    const QStringList values{QStringLiteral("MIN=1")};
    const QImage image = MetaConsulta().RetornaGrafico(1, 1, false, &values);
    ASSERT_FALSE(image.isNull());
    // Looks one pixel inside two opposite corners, where the background must show with no frame or
    // panel colour.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::white));
    const QString jpeg = path(QStringLiteral("grafico.jpg"));
    ASSERT_TRUE(image.save(jpeg, "JPG"));
    // Only the size is compared, since JPEG does not keep exact pixels.
    EXPECT_EQ(QImage(jpeg).size(), image.size());

    // The same query on screen carries the parameter line as well.
    onModal([](QWidget* d) {
        d->findChild<QLineEdit*>(QStringLiteral("ParamInput0"))->setText(QStringLiteral("1"));
        d->findChild<QPushButton*>(QStringLiteral("btnOkParams"))->click();
    });
    auto w = TfrmCT_MostraCons::prepare(1, 1, false, true);
    ASSERT_TRUE(w);
    // The "&" of the stored title "&Níveis" is dropped, and the parameter line uses the display
    // label, not the name MIN.
    EXPECT_EQ(w->chart()->document().title, (QStringList{"Níveis", " Mínimo: 1"}));
    QImage target;
    QueryChartInput in;
    in.kind = 1;
    in.title = QStringLiteral("Níveis");
    in.paramLines = QStringList{QStringLiteral(" Mínimo: 1")};
    // With this off, the parameter lines are ignored even though they are filled in.
    in.onScreen = false;
    TADOQueryZv q(db.get(), QStringLiteral("SELECT NOME, NIVEL FROM VAZAO"));
    q.Open();
    EXPECT_EQ(MontaGrafico(in, q).title, QStringList{"Níveis"});
}

} // namespace
