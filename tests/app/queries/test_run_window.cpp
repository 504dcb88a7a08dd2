// The run window: opening, logging, the output-kind buttons, the column
// settings kept in CT_CAMPOS, zoom windows, the text export and printing.
#include "DBControls.h"
#include "DataSource.h"
#include "PlainButtons.h"
#include "QueriesTestSupport.h"
#include "TField.h"
#include "TMetaConsulta.h"
#include "TfrmCT_MostraCons.h"
#include "TfrmFormatoCampos.h"
#include "globalzv.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolButton>
#include "ProgramPrinter.h"

#include <map>

using querytest::QueryTest;

namespace {

// Each test starts with the catalogue tables emptied, so it can number its queries from 1, and
// with the same three rows in VAZAO. CT_LOG is not emptied here, so a test that counts log rows
// relies on the table being empty when it starts.
class RunWindowTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        db->ExecuteNative(QStringLiteral("DELETE FROM CT_PARAMS; DELETE FROM CT_CAMPOS; DELETE FROM CT_CONSULTAS"));
        // The memos cover three cases the export and the memo control treat differently: two lines
        // parted by CR LF (char(13,10)), a single line, and null. The tests read VAZAO without
        // ORDER BY, so the expected texts follow the order of this insert.
        db->ExecuteNative(QStringLiteral("CREATE TABLE VAZAO (NOME VARCHAR(10), Q REAL, NIVEL REAL, OBS MEMO)"));
        db->ExecuteNative(
            QStringLiteral("INSERT INTO VAZAO VALUES ('Foz', 12.5, 1.2, 'a' || char(13,10) || 'b'), "
                           "('Meio', 8, 0.8, 'só uma'), ('Nascente', 2, 0.1, NULL)"));
    }
    int logRows() { return one(QStringLiteral("SELECT COUNT(*) FROM CT_LOG")).toInt(); }
    // Joins the stored settings of one query into a single string, cells by commas and rows by " |
    // ", so that one comparison covers all its columns. "0,NOME,10,T,0" is column 0, named NOME,
    // 10 characters wide, visible, with no zoom lines.
    QString campos(int id)
    {
        TADOQueryZv q(db.get(), QStringLiteral("SELECT SEQCAMPO, NOME, LARGURA, VISIVEL, NUMLINHASZOOM FROM CT_CAMPOS "
                                               "WHERE CONSULTAID = :ID ORDER BY SEQCAMPO"));
        q.SetParam(QStringLiteral("ID"), id);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cells;
            for (int i = 0; i < q.FieldCount(); ++i)
                cells << q.Fields(i).AsString();
            out << cells.join(',');
        }
        return out.join(" | ");
    }
    static QString fileText(const QString& path)
    {
        // Opened without text mode, so the CR LF line ends reach the comparison as they were
        // written.
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
};

// The fourth argument of addQuery is a bit mask, and shownKinds() lists its set bits: 1 gives {0},
// 2049 = 2048 + 1 gives {0, 11}, and 1 | 4 | 8 = 13 gives {0, 2, 3}.
TEST_F(RunWindowTest, OpeningLogsAndShowsTheQuerysKinds)
{
    addQuery(1, QStringLiteral("Q"), QStringLiteral("&Vazões"), 1, QStringLiteral("SELECT NOME, Q FROM VAZAO"));
    addQuery(2, QStringLiteral("R"), QStringLiteral("R"), 2049, QStringLiteral("SELECT NOME, Q FROM VAZAO"));
    addQuery(3, QStringLiteral("C"), QStringLiteral("C"), 1 | 4 | 8, QStringLiteral("SELECT NOME, Q FROM VAZAO"));

    auto w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->shownKinds(), QList<int>{0});
    // The "&" stored in the title marks a shortcut key and must not show in the window's title.
    EXPECT_EQ(w->tituloConsulta(), QStringLiteral("Vazões"));
    EXPECT_TRUE(w->onGridPage());
    EXPECT_EQ(logRows(), 1);
    // In SQL a null in a concatenation makes the whole result null, so this also checks that the
    // three columns were all filled.
    EXPECT_EQ(one(QStringLiteral("SELECT PLATAFORMA || NUMERO || USRID FROM CT_LOG")), QStringLiteral("W10"));

    w = TfrmCT_MostraCons::prepare(2, 0, false, true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->shownKinds(), (QList<int>{0, 11}));
    // The report goes to the program's printer; without a place to print
    // the set-up opens, and cancelling it prints nothing.
    corvane::programPrinter().setOutputFormat(QPrinter::PdfFormat);
    corvane::programPrinter().setOutputFileName(QString());
    // Emptied so that the count below covers the messages of this click alone.
    boxes.clear();
    // The answer is set up before the click, because the click does not return until the modal
    // dialog has closed.
    onModal([](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
    w->kindButton(11)->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("Escolha na configuração da impressora onde imprimir.")));
    EXPECT_TRUE(w->onGridPage());
    // A print that was cancelled leaves the window as it was: the grid page in front and kind 0
    // still current.
    EXPECT_EQ(w->TipoConsulta, 0);

    // Opened on the vertical bars; the grid then shows the same answer.
    w = TfrmCT_MostraCons::prepare(3, 2, false, true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->shownKinds(), (QList<int>{0, 2, 3}));
    EXPECT_FALSE(w->onGridPage());
    EXPECT_TRUE(w->kindButton(2)->isChecked());
    EXPECT_EQ(w->chart()->document().kind, 2);
    // The table now has four rows, but the grid must still show three: changing the kind shows the
    // answer already fetched and does not run the statement again.
    exec(QStringLiteral("INSERT INTO VAZAO VALUES ('Novo', 1, 1, NULL)"));
    w->kindButton(0)->click();
    EXPECT_TRUE(w->onGridPage());
    EXPECT_EQ(w->grid()->dataModel()->rowCount(), 3);
}

// The help button is a help button: pressed by mouse or key, it shows the
// window's help text under it and runs nothing else.
TEST_F(RunWindowTest, TheHelpButtonShowsTheWindowsHelpText)
{
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Q"), 1, QStringLiteral("SELECT NOME, Q FROM VAZAO"));
    auto w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    ASSERT_TRUE(w);
    auto* help = w->findChild<TBitBtnZv*>(QStringLiteral("btnHelpGrid"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Kind(), bkHelp);
    EXPECT_EQ(help->text(), QStringLiteral("Ajuda"));
    QStringList shown;
    // HelpPopups is global to the program, so its value is kept here and put back before the
    // checks; otherwise this test would change those that run after it.
    const bool popups = HelpPopups;
    HelpPopups = true; // as the main window turns them on
    // The hook takes the text in place of a real popup. simplified() turns line breaks and runs of
    // blanks into single blanks, so the comparison does not depend on how the text is wrapped.
    corvane::setTextPopupHook([&](const QString& text, QPoint) { shown << text.simplified(); });
    int clicks = 0;
    QObject::connect(help, &QPushButton::clicked, [&] { ++clicks; });
    w->show();
    QTest::mouseClick(help, Qt::LeftButton);
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Space);
    // The hook refers to the local list by reference, so it has to be removed before the test
    // returns.
    corvane::setTextPopupHook({});
    HelpPopups = popups;
    // Two copies of the text are expected, one from the mouse and one from the space bar. The
    // count of zero below shows that neither press reached the clicked signal, where an ordinary
    // button would run its action.
    EXPECT_EQ(shown, QStringList(2, QStringLiteral("Formulário de visualização de consultas.")));
    EXPECT_EQ(clicks, 0);
}

// Every output kind shows on its button as a picture of its own, the hint
// naming it: no two buttons look alike (two letters of "Barras Verticais"
// and "Barras Horizontais" read alike).
TEST_F(RunWindowTest, TheOutputKindButtonsLookEachTheirOwn)
{
    // 4095 is 2^12 - 1, with bits 0 to 11 all set, so each button the loop asks for belongs to a
    // kind this query offers.
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Q"), 4095, QStringLiteral("SELECT NOME, Q FROM VAZAO"));
    auto w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    ASSERT_TRUE(w);
    std::map<QString, QImage> vistas;
    for (int bit = 0; bit <= 11; ++bit) {
        QToolButton* b = w->kindButton(bit);
        ASSERT_NE(b, nullptr) << bit;
        EXPECT_FALSE(b->toolTip().isEmpty()) << bit;
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly) << b->toolTip().toStdString();
        // The icons are compared as drawn at the size the button uses, since two different icon
        // objects may still paint the same picture.
        const QImage imagem = b->icon().pixmap(b->iconSize()).toImage();
        ASSERT_FALSE(imagem.isNull()) << b->toolTip().toStdString();
        // Each new picture is compared with those already kept, and the map's key, the hint, lets
        // a failure name both buttons.
        for (const auto& [outra, vista] : vistas)
            EXPECT_NE(imagem, vista) << b->toolTip().toStdString() << " looks as " << outra.toStdString();
        vistas[b->toolTip()] = imagem;
    }
}

// A refusal takes one of two forms, and callers must be ready for both: prepare returns null after
// a cancel or a message box, and it throws when the statement itself cannot be run.
TEST_F(RunWindowTest, RefusalsShowNoWindow)
{
    addParam(1, 1, QStringLiteral("V"), QStringLiteral("Valor"), 1);
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Q"), 1, QStringLiteral("SELECT NOME FROM VAZAO WHERE NOME = :V"));
    onModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(TfrmCT_MostraCons::prepare(1, 0, false, true));
    // The run counts as logged although the user cancelled the parameters, so the log row does not
    // depend on a result being shown.
    EXPECT_EQ(logRows(), 1);

    // The names run from :P0 to :P10, which makes eleven, one more than the limit of 10.
    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << QStringLiteral(":P%1").arg(i);
    addQuery(2, QStringLiteral("Q2"), QStringLiteral("Q2"), 1, QStringLiteral("SELECT ") + eleven.join(", "));
    EXPECT_FALSE(TfrmCT_MostraCons::prepare(2, 0, false, true));
    EXPECT_FALSE(TfrmCT_MostraCons::prepare(99, 0, false, true));
    // The boxes stand in the order of the two calls above. The cancelled parameter dialog before
    // them left no message of its own.
    EXPECT_EQ(boxes, (QStringList{"Número de parâmetros não pode ser maior que 10", "Erro no cadastro de consultas"}));

    // A parameter with no stored row asks nothing and is refused unbound.
    addQuery(3, QStringLiteral("Q3"), QStringLiteral("Q3"), 1, QStringLiteral("SELECT NOME FROM VAZAO WHERE Q > :MIN"));
    try {
        TfrmCT_MostraCons::prepare(3, 0, false, true);
        // Reached only if prepare returns instead of throwing; without this line the test would
        // pass when the query ran with MIN unbound.
        ADD_FAILURE() << "ran unbound";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Nenhum valor foi fornecido para o parâmetro MIN");
    }

    // A stored statement that writes is refused and changes nothing.
    addQuery(4, QStringLiteral("Q4"), QStringLiteral("Q4"), 1, QStringLiteral("DELETE FROM VAZAO RETURNING *"));
    EXPECT_THROW(TfrmCT_MostraCons::prepare(4, 0, false, true), std::exception);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM VAZAO")), QStringLiteral("3"));

    // MetaConsulta() gives a shared object, so the connection taken away here has to be put back
    // at the end, or later uses of it would fail with this same error.
    MetaConsulta().setConnection(nullptr);
    try {
        TfrmCT_MostraCons::MostraConsulta(1, 0, {}, {}, false);
        ADD_FAILURE() << "ran";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "QUELLAN: DatabaseName ou Connection não definida");
    }
    MetaConsulta().setConnection(db.get());
}

TEST_F(RunWindowTest, ColumnSettingsFollowTheResult)
{
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Q"), 1, QStringLiteral("SELECT NOME, Q, OBS FROM VAZAO"));
    auto w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    ASSERT_TRUE(w);
    // The first run writes a row for each column, numbered from 0 and visible. NOME and Q get a
    // width of 10 and no zoom lines; the memo OBS gets 20 and 7.
    EXPECT_EQ(campos(1), QStringLiteral("0,NOME,10,T,0 | 1,Q,10,T,0 | 2,OBS,20,T,7"));

    // Widths 10, 20 and 5: columns of at least that many "X", and a window
    // 432 high with room for them beside the button panel.
    exec(QStringLiteral("UPDATE CT_CAMPOS SET LARGURA = 20 WHERE SEQCAMPO = 1"));
    exec(QStringLiteral("UPDATE CT_CAMPOS SET LARGURA = 5, NOME = 'Obs.' WHERE SEQCAMPO = 2"));
    w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    // The limits are worked out from the grid's own font, so the test does not depend on the fonts
    // of the machine.
    const int x = QFontMetrics(w->grid()->font()).horizontalAdvance(QLatin1Char('X'));
    for (const auto& [coluna, largura] : {std::pair{0, 10}, std::pair{1, 20}, std::pair{2, 5}})
        EXPECT_GE(w->grid()->columnWidth(coluna), largura * x) << coluna;
    EXPECT_EQ(w->clientSizeForShow().height(), 432);
    // 35 is the sum of the three widths, 10 + 20 + 5.
    EXPECT_GT(w->clientSizeForShow().width(), 35 * x + 34);
    // The header shows the stored name, not the name of the field, which is still OBS.
    EXPECT_EQ(w->grid()->dataModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Obs."));

    // A dragged column: 90 pixels of 6-pixel digits are 15 characters.
    w->GridAfterColumnResize(1, 90, 6);
    // Only the row of the dragged column changes, and it is stored at once, without another run.
    EXPECT_EQ(campos(1), QStringLiteral("0,NOME,10,T,0 | 1,Q,15,T,0 | 2,Obs.,5,T,7"));

    // The statement loses its last column: its row goes at the next run.
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET SQL = 'SELECT NOME, Q FROM VAZAO'"));
    w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    // The rows of the columns that remain keep the user's changes, here the width of 15, when the
    // settings are matched to the new result.
    EXPECT_EQ(campos(1), QStringLiteral("0,NOME,10,T,0 | 1,Q,15,T,0"));

    // A hidden column leaves the grid and the export.
    exec(QStringLiteral("UPDATE CT_CAMPOS SET VISIVEL = 'F' WHERE SEQCAMPO = 1"));
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET SQL = 'SELECT NOME, Q, OBS FROM VAZAO'"));
    w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    EXPECT_EQ(w->grid()->dataModel()->columnCount(), 2);
    const QString file = path(QStringLiteral("saida.txt"));
    w->SalvaGradeTexto(file);
    // The memo's title is OBS again, not "Obs.", because its row was dropped with the column and
    // made anew when the column came back. A null memo leaves an empty cell after its tab, and the
    // last line ends in CR LF like the others.
    EXPECT_EQ(fileText(file), QStringLiteral("NOME\tOBS\r\nFoz\ta b\r\nMeio\tsó uma\r\nNascente\t\r\n"));
    // The hidden page's hidden memo stands on the result's memo column: the
    // lines of the current row, as the export writes them.
    auto* memo = w->findChild<TDBMemoZv*>(QStringLiteral("DBMemo1"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->parentWidget()->objectName(), QStringLiteral("tabNula"));
    EXPECT_TRUE(memo->isHidden());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->DataField(), QStringLiteral("OBS"));
    // "a" and "b" belong to Foz, the first row, so the result must stand on that row again after
    // the export has gone through all of them.
    EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')), (QStringList{"a", "b"}));
    // The grid shows a memo's first line.
    auto* delegate = qobject_cast<QStyledItemDelegate*>(w->grid()->itemDelegateForColumn(1));
    ASSERT_TRUE(delegate);
    EXPECT_EQ(delegate->displayText(QStringLiteral("a\r\nb"), QLocale()), QStringLiteral("a"));
}

TEST_F(RunWindowTest, ExportPutsEachMemoOnOneLine)
{
    // Every line break of a memo ("\n" or "\r\n") becomes one blank before
    // the next line, and nothing comes before the first; a carriage return
    // alone is text.
    const struct {
        // Two breaks in a row, as in "a\r\n\r\nb", give two blanks, because the empty line between
        // them counts as a line. A break at the end leaves a blank behind, so "fim\r\n" becomes
        // "fim ".
        const char* memo;
        const char* exported;
    } cases[] = {{"a\nb", "a b"}, {"a\r\n\r\nb", "a  b"}, {"\n", " "}, {"fim\r\n", "fim "}, {"a\rb", "a\rb"}, {"", ""}};
    db->ExecuteNative(QStringLiteral("CREATE TABLE NOTAS (N INTEGER, M MEMO)"));
    QString expected = QStringLiteral("N\tM\r\n");
    int n = 0;
    for (const auto& c : cases) {
        TADOQueryZv ins(db.get(), QStringLiteral("INSERT INTO NOTAS VALUES (:N, :M)"));
        // The number goes up here, before the expected line below uses it, so the stored row and
        // its expected text carry the same N. ORDER BY N in the query then keeps both in the same
        // order.
        ins.SetParam(QStringLiteral("N"), ++n);
        ins.SetParam(QStringLiteral("M"), QString::fromUtf8(c.memo));
        ins.ExecSQL();
        expected += QString::number(n) + QLatin1Char('\t') + QString::fromUtf8(c.exported) + QStringLiteral("\r\n");
    }
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Q"), 1, QStringLiteral("SELECT N, M FROM NOTAS ORDER BY N"));
    auto w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    ASSERT_TRUE(w);
    const QString file = path(QStringLiteral("notas.txt"));
    w->SalvaGradeTexto(file);
    EXPECT_EQ(fileText(file), expected);
}

TEST_F(RunWindowTest, ZoomWindowsTakeFiveSlots)
{
    // Six memo columns are one more than the five slots, and the integer column at index 6 stands
    // for columns without zoom.
    db->ExecuteNative(
        QStringLiteral("CREATE TABLE MEMOS (M1 MEMO, M2 MEMO, M3 MEMO, M4 MEMO, M5 MEMO, M6 MEMO, N INTEGER)"));
    db->ExecuteNative(QStringLiteral("INSERT INTO MEMOS VALUES ('um', 'dois', 'tres', 'quatro', 'cinco', 'seis', 1)"));
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Q"), 1, QStringLiteral("SELECT * FROM MEMOS"));
    auto w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GridDblClick(6), nullptr); // no zoom lines
    QList<QPoint> places;
    for (int c = 0; c < 5; ++c) {
        QDialog* d = w->GridDblClick(c);
        ASSERT_TRUE(d);
        // The points hold top first and left second, so {288, 330} means y 288 and x 330.
        places << QPoint(d->y(), d->x());
        // The 7 is the number of zoom lines a memo column gets by default; the height comes to 7 *
        // 17 + 70 = 189.
        EXPECT_EQ(d->height(), 7 * 17 + 70);
    }
    EXPECT_EQ(places, (QList<QPoint>{{288, 330}, {130, 330}, {446, 75}, {288, 75}, {130, 75}}));
    // All five slots are taken at this point, so this also fixes the order of the checks: a column
    // that is already open gives null, and only a new one raises the error about the limit.
    EXPECT_EQ(w->GridDblClick(0), nullptr); // already open
    try {
        w->GridDblClick(5);
        ADD_FAILURE() << "opened a sixth";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "São permitidas no máximo 5 janelas para visualização de \"memos\"");
    }
    // Closing one frees its slot for another column.
    w->zoomWindow(3)->close();
    // No event loop runs in the test, so a deletion put off by close() would stay waiting. Sending
    // those events here completes it before a slot is asked for again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDialog* d = w->GridDblClick(5);
    ASSERT_TRUE(d);
    // The free place is (130, 75), the one given to the fifth window above, so the 3 passed to
    // zoomWindow is neither a column nor an order of opening.
    EXPECT_EQ(QPoint(d->y(), d->x()), QPoint(130, 75));
}

TEST_F(RunWindowTest, PrintoutCarriesTheParametersOnTheFirstPageOnly)
{
    db->ExecuteNative(QStringLiteral("CREATE TABLE MUITOS (N INTEGER, T TEXT)"));
    QStringList values;
    // arg() replaces both %1 marks, so row 7 becomes (7, 'linha 7'). The 150 rows are there to
    // fill more than one page, as the checks on page 2 need.
    for (int i = 0; i < 150; ++i)
        values << QStringLiteral("(%1, 'linha %1')").arg(i);
    db->ExecuteNative(QStringLiteral("INSERT INTO MUITOS VALUES ") + values.join(','));
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Muitos"), 1,
             QStringLiteral("SELECT N, T FROM MUITOS WHERE N >= :A AND T <> :B"));
    addParam(1, 1, QStringLiteral("A"), QStringLiteral("Desde"), 2);
    addParam(1, 2, QStringLiteral("B"), QStringLiteral("Exceto"), 1);
    // The inputs are numbered from 0 while the parameters are stored from 1. The answers 0 and "x"
    // let all 150 rows through, since no N is below 0 and no text equals "x".
    onModal([](QWidget* d) {
        d->findChild<QLineEdit*>(QStringLiteral("ParamInput0"))->setText(QStringLiteral("0"));
        d->findChild<QLineEdit*>(QStringLiteral("ParamInput1"))->setText(QStringLiteral("x"));
        d->findChild<QPushButton*>(QStringLiteral("btnOkParams"))->click();
    });
    auto w = TfrmCT_MostraCons::prepare(1, 0, false, true);
    ASSERT_TRUE(w);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("grade.pdf")));
    w->printGrid(&printer);
    QStringList page1, page2;
    // The printout is checked through the texts the window recorded, each with its page down and
    // across, because the text in a PDF is not easily read back.
    for (const auto& t : w->printedTexts()) {
        if (t.down == 1 && t.across == 1)
            page1 << t.text;
        if (t.down == 2 && t.across == 1)
            page2 << t.text;
    }
    ASSERT_GE(page1.size(), 4);
    EXPECT_EQ(page1.mid(0, 3), (QStringList{"Muitos", " Desde: 0", " Exceto: x"}));
    // In "1A" the number is the page down and the letter the page across, so a grid too wide for
    // the paper would go on to other letters.
    EXPECT_TRUE(page1.contains(QStringLiteral("Página : 1A")));
    EXPECT_EQ(page2.filter(QStringLiteral("Desde")), QStringList());
    EXPECT_TRUE(page2.contains(QStringLiteral("Muitos")));
    EXPECT_TRUE(page2.contains(QStringLiteral("Página : 2A")));
    EXPECT_GT(w->headerOffsetAfterFirstPage(), 25);
    EXPECT_GT(QFile(path(QStringLiteral("grade.pdf"))).size(), 1000);

    // Landscape chosen in the setup is stored and the next print follows it.
    w->storeOrientation(QPageLayout::Landscape);
    // Landscape is stored as the letter P, which must not be read as portrait.
    EXPECT_EQ(one(QStringLiteral("SELECT ORIENTACAOPAPEL FROM CT_CONSULTAS WHERE CONSULTAID = 1")),
              QStringLiteral("P"));
    w->printGrid(&printer);
    EXPECT_EQ(w->grid()->PaperOrientation, QPageLayout::Landscape);
}

TEST_F(RunWindowTest, FormatDialogStoresAndAppliesEachRowItLeaves)
{
    addQuery(1, QStringLiteral("Q"), QStringLiteral("Q"), 1, QStringLiteral("SELECT NOME, Q, OBS FROM VAZAO"));
    auto w = TfrmCT_MostraCons::prepare(1, 0, true, true);
    ASSERT_TRUE(w);
    // isHidden() is asked rather than isVisible(), because the window itself is not shown here and
    // isVisible() would be false for any of its children.
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("btnFormato"))->isHidden());
    // The handler only notes what it sees while the dialog is open; the checks come after
    // btnFormatoClick, which returns once the dialog has closed.
    bool memoChoice[3] = {}, totalShown[2] = {};
    onModal([&](QWidget* d) {
        auto* f = qobject_cast<TfrmFormatoCampos*>(d);
        memoChoice[0] = f->rbIcones->parentWidget()->isEnabled();
        f->edtNome->setText(QStringLiteral("Local"));
        f->edtLargura->setValue(12);
        // Moving to another row is what stores the one being left; no separate save is called for
        // "Local" and 12.
        f->goTo(1);
        memoChoice[1] = f->rbIcones->parentWidget()->isEnabled();
        f->chkVisivel->setChecked(false);
        // Read before and after rbValor is chosen, because the totals box is offered only once the
        // column is shown as a value.
        totalShown[0] = !f->chkTotalizar->isHidden();
        f->rbValor->setChecked(true);
        totalShown[1] = !f->chkTotalizar->isHidden();
        f->chkTotalizar->setChecked(true);
        f->goTo(2);
        memoChoice[2] = f->rbIcones->parentWidget()->isEnabled();
        f->btnFormatExitClick();
    });
    w->btnFormatoClick();
    EXPECT_FALSE(memoChoice[0]);
    EXPECT_FALSE(memoChoice[1]);
    EXPECT_TRUE(memoChoice[2]);
    EXPECT_FALSE(totalShown[0]);
    EXPECT_TRUE(totalShown[1]);
    EXPECT_EQ(campos(1), QStringLiteral("0,Local,12,T,0 | 1,Q,10,F,0 | 2,OBS,20,T,7"));
    // V stands for the value display and T for the total that was ticked, both stored when the
    // dialog left row 1.
    EXPECT_EQ(one(QStringLiteral("SELECT RELATDISPLAY || RELATTOTAL FROM CT_CAMPOS WHERE SEQCAMPO = 1")),
              QStringLiteral("VT"));
    // Applied at once: the grid drops Q and titles the first column anew.
    ASSERT_EQ(w->grid()->dataModel()->columnCount(), 2);
    EXPECT_EQ(w->grid()->dataModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Local"));
}

} // namespace
