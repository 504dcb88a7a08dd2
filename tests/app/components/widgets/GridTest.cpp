// Grids: table copy and paste through the clipboard, printing to PDF.
#include "DBGrdPrn.h"
#include "DataPrograma.h"
#include "DataTestSupport.h"
#include "DelphiFormat.h"
#include "FieldText.h"
#include "GridPrintLayout.h"
#include "GridZv.h"
#include "StrGdZv.h"
#include "TADOQueryZv.h"
#include "TADOTableZV.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTransposeProxyModel>
#include <QVBoxLayout>

namespace {

int pdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s])"));
    return static_cast<int>(QString::fromLatin1(data).count(page));
}

} // namespace

class GridPasteTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE ESTACAO (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, TIPO INTEGER, PROF REAL)");
        exec("CREATE TABLE TIPO (TIPOID INTEGER PRIMARY KEY, DESCR TEXT)");
        exec("INSERT INTO TIPO VALUES (1, 'Maré'), (2, 'Vento')");
        exec("INSERT INTO ESTACAO VALUES (1, 'Ilha Fiscal', 1, 2.5), (2, 'Cabo Frio', 2, 10.25)");
        table = std::make_unique<TADOTableZV>(conn.get(), "ESTACAO");
        table->Open();
        tipos = std::make_unique<TADOTableZV>(conn.get(), "TIPO");
        tipos->Open();
        source.setDataSet(table.get());
        grid.setDataSource(&source);
        grid.setColumns({{"NOME", "Nome", true, nullptr, "", ""},
                         {"ID", "Id", false, nullptr, "", ""},
                         {"TIPO", "Tipo", true, tipos.get(), "TIPOID", "DESCR"},
                         {"PROF", "Profundidade", true, nullptr, "", ""}});
        grid.setAllowPaste(true);
    }
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        grid.PasteFromClipboard();
    }
    std::unique_ptr<TADOTableZV> table, tipos;
    TDataSource source;
    TGridZv grid;
    MessageBoxRecorder boxes;
};

TEST_F(GridPasteTest, CopyGivesTheVisibleColumnsOfEveryRecord)
{
    grid.CopyTable();
    EXPECT_EQ(QApplication::clipboard()->text(), "Ilha Fiscal\t1\t2.5\r\nCabo Frio\t2\t10.25\r\n");
    QStringList names;
    for (QAction* a : grid.popupMenu()->actions())
        names.append(a->objectName());
    EXPECT_EQ(names, (QStringList{"popInternalExportItem", "popInternalImportItem"}));
}

TEST_F(GridPasteTest, WrongShapesAreRefusedBeforeAnything)
{
    QApplication::clipboard()->clear();
    grid.PasteFromClipboard();
    paste("a\tb\tc\nsem tab");
    EXPECT_EQ(boxes.texts,
              (QStringList{"Não há texto na área de transferência.", "Texto de importação contém colunas vazias."}));
    EXPECT_EQ(table->RecordCount(), 2);
}

TEST_F(GridPasteTest, AGridOfOneColumnTakesLinesWithoutTabs)
{
    grid.setColumns({{"NOME", "Nome", true, nullptr, "", ""}});
    boxes.answers = {mrNo}; // keep the records there are
    paste("Arraial\r\nBúzios\r\n");
    EXPECT_EQ(boxes.texts.last(), "Importação completada com sucesso.");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ESTACAO WHERE NOME IN ('Arraial', 'Búzios')"), "2");
    paste("a\tb\r\n"); // two fields for one column
    EXPECT_EQ(boxes.texts.last(), "Texto de importação contém colunas vazias.");
}

TEST_F(GridPasteTest, AppendsWithLookupsAndCountsFailedLines)
{
    boxes.answers = {mrNo};
    paste("# comentário\t\t\nArraial\tVento\t3.5\nSem tipo\tNenhum\t1\n\tMaré\t1\n");
    ASSERT_EQ(boxes.texts.size(), 2);
    EXPECT_EQ(boxes.texts[0], "Deseja remover os registros existentes?");
    EXPECT_EQ(boxes.texts[1], "Houve 1 linha não inserida na importação!");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ESTACAO"), "4");
    EXPECT_EQ(value("SELECT TIPO || ' ' || PROF FROM ESTACAO WHERE NOME = 'Arraial'"), "2 3.5");
    EXPECT_EQ(value("SELECT TIPO FROM ESTACAO WHERE NOME = 'Sem tipo'"), "Nenhum");

    boxes.texts.clear();
    boxes.answers = {mrNo};
    paste("Arraial do Cabo\tVento\t7,5\nBúzios\tVento\tx\n"); // not numbers with "." in use
    EXPECT_EQ(boxes.texts.last(), "Não foram inseridas 2 linhas na importação!");
    boxes.answers = {mrNo};
    paste("Arraial do Cabo\tVento\t7.5\n");
    EXPECT_EQ(boxes.texts.last(), "Importação completada com sucesso.");
}

TEST_F(GridPasteTest, ReplacingTheRecordsIsOneUnit)
{
    boxes.answers = {mrYes};
    paste("Nova\tMaré\t1\n\tMaré\t2\n\tVento\t3\n");
    EXPECT_TRUE(boxes.texts.last().startsWith("Não foram inseridas 2 linhas na importação!"));
    // the failed lines leave the table as it was
    EXPECT_EQ(value("SELECT GROUP_CONCAT(NOME, ';') FROM (SELECT NOME FROM ESTACAO ORDER BY ID)"),
              "Ilha Fiscal;Cabo Frio");
    EXPECT_EQ(table->RecordCount(), 2);

    boxes.answers = {mrYes};
    paste("Nova\tMaré\t1\n");
    EXPECT_EQ(boxes.texts.last(), "Importação completada com sucesso.");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(NOME) FROM ESTACAO"), "Nova");
}

TEST_F(GridPasteTest, PasteErrorEventReplacesTheSummary)
{
    int reported = 0;
    grid.OnPasteError = [&](TGridZv*, int n) { reported = n; };
    boxes.answers = {mrNo};
    paste("\tMaré\t1\n");
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(boxes.texts, QStringList{"Deseja remover os registros existentes?"});
}

TEST_F(GridPasteTest, NothingWithoutPasteOrEditing)
{
    grid.setAllowPaste(false);
    paste("X\tMaré\t1\n");
    grid.setAllowPaste(true);
    grid.S()->setInterfaceLevel(alReadOnly); // editing off
    paste("X\tMaré\t1\n");
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(table->RecordCount(), 2);
}

// ---- printing

class PrintGridTest : public DatabaseTest {
protected:
    void fill(int rows, int columns, int width)
    {
        QStringList cols;
        for (int c = 0; c < columns; ++c)
            cols.append(QString("C%1 TEXT").arg(c));
        exec("CREATE TABLE T (ID INTEGER PRIMARY KEY, " + cols.join(", ") + ")");
        for (int r = 0; r < rows; ++r) {
            QStringList vals;
            for (int c = 0; c < columns; ++c)
                vals.append(QString("'r%1c%2'").arg(r).arg(c));
            exec(QString("INSERT INTO T VALUES (%1, %2)").arg(r).arg(vals.join(", ")));
        }
        table = std::make_unique<TADOTableZV>(conn.get(), "T");
        table->Open();
        table->FieldByName("ID").setVisible(false);
        for (int c = 0; c < columns; ++c)
            table->FieldByName(QString("C%1").arg(c)).setDisplayWidth(width);
        source.setDataSet(table.get());
        grid.setDataSource(&source);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("grade.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        grid.OnPrintHeader = [this](int py, int px, int pc) {
            headers.push_back({py, px, pc});
            stripsSeen = grid.NumPagesX();
            pagesY = grid.NumPagesY();
        };
    }
    std::unique_ptr<TADOTableZV> table;
    TDataSource source;
    TDBPrintGrid grid;
    QPrinter printer{QPrinter::HighResolution};
    std::vector<std::array<int, 3>> headers;
    int stripsSeen = -1;
    int pagesY = -1;
    MessageBoxRecorder boxes;
};

TEST_F(PrintGridTest, SmallTableIsOnePageOneStrip)
{
    fill(2, 1, 10);
    grid.Print(1, &printer);
    EXPECT_EQ(pdfPageCount(dir.filePath("grade.pdf")), 1);
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0], (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(stripsSeen, 1);
    EXPECT_EQ(pagesY, 0);
    EXPECT_TRUE(boxes.texts.isEmpty()); // no question for one strip
    EXPECT_EQ(grid.NumPagesX(), -1);    // outside printing
    EXPECT_EQ(boxes.texts.last(), "The property GetNumPagesX can only be accessed within the print method");
}

TEST_F(PrintGridTest, LongAndWideTableSpreadsOverPagesAndStrips)
{
    fill(150, 6, 40);
    grid.FixedCols = 1;
    grid.Print(1, &printer);
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_TRUE(boxes.texts[0].startsWith("A largura da tabela ultrapassa os limites da página."));
    const int pages = pdfPageCount(dir.filePath("grade.pdf"));
    EXPECT_EQ(pages, static_cast<int>(headers.size()));
    ASSERT_GT(stripsSeen, 1);
    int perStrip = 0;
    for (const auto& h : headers)
        if (h[1] == 1)
            ++perStrip;
    EXPECT_GT(perStrip, 1);
    EXPECT_EQ(pages, perStrip * stripsSeen);
    EXPECT_EQ(headers.back()[1], stripsSeen);
}

TEST_F(PrintGridTest, HeaderEventMovesTheTableOfItsPage)
{
    // A header that prints lines of its own lowers the table of its page: on
    // the first page as on the others, fewer rows fit below a deeper header.
    fill(30, 1, 10);
    grid.Print(1, &printer);
    const size_t plain = headers.size();
    ASSERT_EQ(plain, 1u);
    for (const bool firstOnly : {true, false}) {
        SCOPED_TRACE(firstOnly ? "first page" : "every page");
        headers.clear();
        grid.OnPrintHeader = [&](int py, int px, int pc) {
            headers.push_back({py, px, pc});
            grid.HeaderOffset = !firstOnly || (py == 1 && px == 1) ? 200 : 10;
        };
        grid.Print(1, &printer);
        EXPECT_GT(headers.size(), plain);
        EXPECT_EQ(pdfPageCount(dir.filePath("grade.pdf")), static_cast<int>(headers.size()));
    }
}

TEST_F(PrintGridTest, NoToTheQuestionPrintsNothing)
{
    fill(3, 6, 40);
    boxes.answers = {mrNo};
    grid.Print(1, &printer);
    EXPECT_TRUE(headers.empty());
}

TEST_F(PrintGridTest, CopyReducesNumberFormats)
{
    exec("CREATE TABLE V (ID INTEGER PRIMARY KEY, Q REAL)");
    exec("INSERT INTO V VALUES (1, 12345.678)");
    TADOTableZV v(conn.get(), "V");
    v.Open();
    v.FieldByName("Q").setDisplayFormat("#,##0.00\" m3/s\"");
    TDataSource src(nullptr, &v);
    TDBPrintGrid g;
    g.setDataSource(&src);
    EXPECT_EQ(g.GridText(), "ID\tQ\r\n1\t12345.68\r\n");
}

// A cell opened and left stores its edit text: without an edit format that
// text is the whole value, never the display format's rounding.
TEST_F(PrintGridTest, EditTextKeepsTheWholeValueUnderADisplayFormat)
{
    exec("CREATE TABLE W (ID INTEGER PRIMARY KEY, Y REAL)");
    exec("INSERT INTO W VALUES (1, -48.123456789)");
    TADOTableZV w(conn.get(), "W");
    w.Open();
    TField& y = w.FieldByName("Y");
    y.setDisplayFormat("#0.0000");
    EXPECT_EQ(corvane::fieldText(y, true).replace(',', '.'), "-48.1235");
    EXPECT_EQ(corvane::fieldText(y, false).replace(',', '.').toDouble(), -48.123456789);
    w.Edit();
    corvane::setFieldText(y, corvane::fieldText(y, false));
    w.Post();
    EXPECT_EQ(y.AsFloat(), -48.123456789);
}

// A date field shows the parts its display format names, in the program's
// one date style; editing keeps the whole date and time.
TEST_F(PrintGridTest, DateFieldsFollowTheirDisplayFormat)
{
    exec("CREATE TABLE D (ID INTEGER PRIMARY KEY, QUANDO DATETIME)");
    exec("INSERT INTO D VALUES (1, '2020-01-01 01:00:30')");
    TADOTableZV d(conn.get(), "D");
    d.Open();
    TField& quando = d.FieldByName("QUANDO");
    const QString plain = corvane::fieldText(quando, true);
    EXPECT_TRUE(plain.contains("2020")) << plain.toStdString();
    quando.setDisplayFormat("dd/mm/yyyy hh:nn");
    EXPECT_EQ(corvane::fieldText(quando, true), TextoDataPrograma(QDateTime(QDate(2020, 1, 1), QTime(1, 0)), true));
    EXPECT_TRUE(corvane::fieldText(quando, true).endsWith("2020 01:00"));
    EXPECT_EQ(corvane::fieldText(quando, false), plain);
}

// Strips repeat the fixed columns and take columns while they fit; the first
// column of a strip always goes, cut to the page or kept whole.
TEST(GridPrintLayout, StripsOfAWideTable)
{
    using corvane::PrintStrip;
    using corvane::WideColumn;
    auto asTriples = [](const std::vector<PrintStrip>& strips) {
        std::vector<std::array<int, 3>> out;
        for (const PrintStrip& s : strips)
            out.push_back({s.first, s.last, s.firstWidth});
        return out;
    };
    struct Case {
        std::vector<int> widths;
        int fixed;
        WideColumn wide;
        std::vector<std::array<int, 3>> strips;
    };
    // left 10, 5 pixels around each cell, right limit 500: the fixed column
    // takes 10 + 105 of every strip.
    const Case cases[] = {
        {{100, 300, 50, 50, 600}, 1, WideColumn::Cut, {{1, 3, 300}, {3, 4, 50}, {4, 5, 380}}},
        {{100, 300, 50, 50, 600}, 1, WideColumn::Kept, {{1, 3, 300}, {3, 4, 50}, {4, 5, 600}}},
        {{100, 200, 175}, 1, WideColumn::Cut, {{1, 3, 200}}}, // ends exactly on the limit
        {{100, 200, 176}, 1, WideColumn::Cut, {{1, 2, 200}, {2, 3, 176}}},
        {{100}, 1, WideColumn::Cut, {{1, 1, 0}}}, // nothing beyond the fixed columns
        {{}, 0, WideColumn::Kept, {{0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widths.size());
        EXPECT_EQ(asTriples(corvane::layoutStrips(c.widths, c.fixed, 10, 5, 500, c.wide)), c.strips);
    }
}

TEST(StringGrid, ContentsAlignmentsAndPrinting)
{
    TStringGridZv grid;
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setColCount(3);
    grid.setRowCount(2);
    grid.setContents({"a", "b", "\\n", "c"});
    EXPECT_EQ(grid.Cells(0, 0), "a");
    EXPECT_EQ(grid.Cells(1, 0), "b");
    EXPECT_EQ(grid.Cells(2, 0), "");
    EXPECT_EQ(grid.Cells(0, 1), "c");
    EXPECT_THROW(grid.SetColAlignments(3, Qt::AlignRight), std::exception);
    EXPECT_THROW(grid.setColCount(-1), std::exception);

    TStringGridZv small;
    small.setFixedRows(0);
    small.setFixedCols(0);
    small.setColCount(1);
    small.setRowCount(2);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("s.pdf"));
    int pagesY = -1, headers = 0;
    small.OnPrintHeader = [&](int, int, int) {
        ++headers;
        pagesY = small.NumPagesY();
    };
    small.Print(1, &printer);
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(pagesY, 1);
    EXPECT_EQ(pdfPageCount(dir.filePath("s.pdf")), 1);
    EXPECT_EQ(small.GridText(), "\r\n\r\n");
}

// A typed value goes into the row, which is stored when the user leaves it
// (so a check over several cells sees them all); a row the base refuses
// stays current with what was typed and the reason.
TEST_F(GridPasteTest, ARowIsStoredWhenTheUserLeavesIt)
{
    TDataSetModel* model = grid.dataModel();
    ASSERT_EQ(model->columnCount(), 3); // the hidden column is not shown
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Profundidade");
    grid.setCurrentIndex(model->index(1, 2));
    EXPECT_TRUE(model->setData(model->index(1, 2), "11.5"));
    EXPECT_EQ(value("SELECT PROF FROM ESTACAO WHERE ID = 2"), "10.25") << "stored at the first cell";
    EXPECT_EQ(table->State(), dsEdit);
    grid.setCurrentIndex(model->index(0, 2));
    EXPECT_EQ(value("SELECT PROF FROM ESTACAO WHERE ID = 2"), "11.5");
    EXPECT_EQ(table->State(), dsBrowse);

    // A name is required: leaving the row is refused, the row stays.
    EXPECT_TRUE(model->setData(model->index(0, 0), ""));
    EXPECT_TRUE(model->setData(model->index(0, 2), "3"));
    grid.setCurrentIndex(model->index(1, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_EQ(table->FieldByName("PROF").AsString(), "3");
    EXPECT_EQ(value("SELECT NOME FROM ESTACAO WHERE ID = 1"), "Ilha Fiscal");
    // A value the column cannot take is refused alone; the row keeps the rest.
    EXPECT_FALSE(model->setData(model->index(0, 1), "Lua"));
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_EQ(table->FieldByName("PROF").AsString(), "3");
    EXPECT_TRUE(model->setData(model->index(0, 0), "Ilha Rasa"));
    EXPECT_TRUE(grid.postRow());
    EXPECT_EQ(value("SELECT NOME || ':' || PROF FROM ESTACAO WHERE ID = 1"), "Ilha Rasa:3.0");
}

// Typing over a column with Down: each key starts the cell afresh (it never
// appends to the cell's old text), and each row is stored as it is left; the
// row is stored too when the focus goes to another control of the window,
// and when the window closes.
TEST_F(GridPasteTest, TypingDownAColumnReplacesEachCellAndLeavingStoresTheRow)
{
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    grid.setParent(&window);
    lay->addWidget(&grid);
    auto* outro = new QLineEdit(&window);
    lay->addWidget(outro);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TDataSetModel* model = grid.dataModel();
    grid.setFocus();
    grid.setCurrentIndex(model->index(0, 2));
    QTest::keyClicks(&grid, "8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(value("SELECT PROF FROM ESTACAO WHERE ID = 1"), "8");
    QTest::keyClicks(&grid, "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(value("SELECT PROF FROM ESTACAO WHERE ID = 2"), "10.25") << "stored before the row was left";
    outro->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(value("SELECT PROF FROM ESTACAO WHERE ID = 2"), "9");
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    grid.setParent(nullptr);
}

// A "+" beside the grid that stores the row and appends the next, clicked
// while a row is typed: the row the user left is stored once, and the new
// row, not typed yet, is neither stored nor refused.
TEST_F(GridPasteTest, APlusThatStoresTheRowAndAppendsLeavesTheNewRowAlone)
{
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    grid.setParent(&window);
    lay->addWidget(&grid);
    auto* mais = new QPushButton(QStringLiteral("+"), &window);
    lay->addWidget(mais);
    QObject::connect(mais, &QPushButton::clicked, [this] {
        table->Post();
        table->Append();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TDataSetModel* model = grid.dataModel();
    grid.setFocus();
    grid.setCurrentIndex(model->index(0, 2));
    EXPECT_TRUE(model->setData(model->index(0, 2), "4"));
    QTest::mouseClick(mais, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(value("SELECT PROF FROM ESTACAO WHERE ID = 1"), "4");
    EXPECT_EQ(table->State(), dsInsert);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    table->Cancel();
    grid.setParent(nullptr);
}

// A row typed, then a button beside the grid pressed, held a moment and let
// go (the press takes the focus from the grid): a button of the grid's own
// acts before the row is stored, and the row still pending after its action
// is stored then, or when the focus goes on from the button; the press on any
// other button stores the row at once.
TEST_F(GridPasteTest, TheGridsOwnButtonsActBeforeTheRowIsStored)
{
    enum Modo { Clique, FocoSegue };
    const struct {
        const char* caso;
        bool proprio;
        bool desiste; // the action gives the row up
        Modo modo;
        const char* naAcao; // PROF stored when the action runs
        const char* fim;
    } casos[]{
        {"own button giving the row up", true, true, Clique, "2.5", "2.5"},
        {"own button leaving the row", true, false, Clique, "2.5", "4"},
        {"own button, the focus going on", true, false, FocoSegue, nullptr, "4"},
        {"another button", false, false, Clique, "4", "4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        exec("UPDATE ESTACAO SET PROF = 2.5 WHERE ID = 1");
        table->Requery();
        QWidget window;
        auto* lay = new QVBoxLayout(&window);
        grid.setParent(&window);
        lay->addWidget(&grid);
        auto* botao = new QPushButton(QStringLiteral("−"), &window);
        lay->addWidget(botao);
        auto* outro = new QLineEdit(&window);
        lay->addWidget(outro);
        QString naAcao;
        QObject::connect(botao, &QPushButton::clicked, [&] {
            naAcao = value("SELECT PROF FROM ESTACAO WHERE ID = 1");
            if (c.desiste)
                table->Cancel();
        });
        if (c.proprio)
            grid.addOwnButton(botao);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        TDataSetModel* model = grid.dataModel();
        grid.setFocus();
        grid.setCurrentIndex(model->index(0, 2));
        ASSERT_TRUE(model->setData(model->index(0, 2), "4"));
        if (c.modo == Clique) {
            QTest::mousePress(botao, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), botao);
            QTest::qWait(100);
            QTest::mouseRelease(botao, Qt::LeftButton);
        } else {
            botao->setFocus();
            QTest::qWait(100);
            EXPECT_EQ(value("SELECT PROF FROM ESTACAO WHERE ID = 1"), "2.5") << "stored as the button took the focus";
            outro->setFocus();
        }
        QTest::qWait(100);
        if (c.naAcao) {
            EXPECT_EQ(naAcao, c.naAcao);
        }
        EXPECT_EQ(value("SELECT PROF FROM ESTACAO WHERE ID = 1"), c.fim);
        EXPECT_EQ(table->State(), dsBrowse);
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
        grid.setParent(nullptr);
    }
}

TEST_F(PrintGridTest, PasteAppendsRecordsAndReportsWhatFailed)
{
    exec("CREATE TABLE V (ID INTEGER PRIMARY KEY, Q REAL)");
    exec("INSERT INTO V VALUES (1, 2.5)");
    TADOTableZV v(conn.get(), "V");
    v.Open();
    TDataSource src(nullptr, &v);
    TDBPrintGrid g;
    g.setDataSource(&src);
    g.AllowPaste = true;
    struct Case {
        const char* clipboard;
        const char* report;
        int records;
    } cases[] = {
        {"", "Não há texto na área de transferência.", 1},
        {"2\t1.5\r\n3", "Texto de importação contém colunas vazias.", 1},
        {"2\t1.5\r\n3\tx\r\n", "Houve 1 linha não inserida na importação!", 2},
        {"4\t7.25\n", "Importação completada com sucesso.", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        g.PasteGrid();
        EXPECT_EQ(boxes.texts.last(), QString::fromUtf8(c.report));
        EXPECT_EQ(value("SELECT COUNT(*) FROM V"), QString::number(c.records));
    }
    EXPECT_EQ(value("SELECT Q FROM V WHERE ID = 4"), "7.25");
}

TEST_F(GridPasteTest, DisplayWidthGivesAColumnItsCharactersAcrossReopening)
{
    std::vector<TGridColumn> cols = grid.Columns();
    cols[0].DisplayWidth = 10;
    grid.setColumns(cols);
    const QFontMetrics fm = grid.fontMetrics();
    const auto check = [&](const char* when) {
        const int w = grid.columnWidth(0);
        EXPECT_EQ(w, grid.characterColumnWidth(10)) << when;
        // Ten digits fit with their cell margins; the column is no wider than twelve.
        EXPECT_GE(w, fm.horizontalAdvance(QStringLiteral("0000000000")) + 4) << when;
        EXPECT_LT(w, fm.horizontalAdvance(QStringLiteral("000000000000"))) << when;
        EXPECT_EQ(grid.columnWidth(1), grid.horizontalHeader()->defaultSectionSize()) << when;
    };
    check("set");
    table->Close();
    table->Open(); // the model resets with the dataset
    check("reopened");
}

TEST_F(GridPasteTest, ColumnsAreNeverNarrowerThanTheirCaptions)
{
    // The fixture's columns: "NOME", the hidden "ID", "TIPO" and "PROF".
    std::vector<TGridColumn> cols = grid.Columns();
    ASSERT_EQ(cols.size(), 4u);
    cols[0].DisplayWidth = 2;
    cols[0].Caption = QStringLiteral("Nome do Segmento");
    cols[2].Caption = QStringLiteral("Cota × Área ou Volume (m³)");
    grid.setColumns(cols);
    // The captions of the current row's columns show in bold.
    QFont negrito = grid.horizontalHeader()->font();
    negrito.setBold(true);
    const QFontMetrics fm(negrito);
    const auto check = [&](const char* when) {
        // Shown as the grid's columns 0 and 1.
        EXPECT_GE(grid.columnWidth(0), fm.horizontalAdvance(cols[0].Caption) + 4) << when;
        EXPECT_GE(grid.columnWidth(1), fm.horizontalAdvance(cols[2].Caption) + 4) << when;
        EXPECT_EQ(grid.columnWidth(2), grid.horizontalHeader()->defaultSectionSize()) << when << ": a short caption";
    };
    check("set");
    table->Close();
    table->Open();
    check("reopened");
}

// A window that closes while a cell editor holds typed text: the text goes
// into its row and the row is stored, for the data grid and for a plain view
// of a dataset (cards through a proxy) alike; the editor is closed.
TEST_F(GridPasteTest, AWindowClosedWhileACellIsTypedStoresTheCell)
{
    QTableView cartoes;
    auto* modelo = new TDataSetModel(&cartoes);
    modelo->setDataSource(&source);
    modelo->setFieldNames({"NOME", "PROF"});
    auto* transposto = new QTransposeProxyModel(&cartoes);
    transposto->setSourceModel(modelo);
    cartoes.setModel(transposto);
    const struct {
        QAbstractItemView* vista;
        QModelIndex celula; // the depth of station `id`
        int id;
        const char* esperado;
    } casos[] = {{&grid, grid.model()->index(0, 2), 1, "8"}, {&cartoes, transposto->index(1, 1), 2, "9"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        QWidget window;
        auto* lay = new QVBoxLayout(&window);
        c.vista->setParent(&window);
        lay->addWidget(c.vista);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        c.vista->setFocus();
        c.vista->setCurrentIndex(c.celula);
        c.vista->edit(c.celula);
        auto* editor = qobject_cast<QLineEdit*>(c.vista->indexWidget(c.celula));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, c.esperado);
        EXPECT_TRUE(postGridRows(&window));
        EXPECT_EQ(value(QStringLiteral("SELECT PROF FROM ESTACAO WHERE ID = %1").arg(c.id)), c.esperado);
        EXPECT_EQ(table->State(), dsBrowse);
        EXPECT_EQ(c.vista->indexWidget(c.celula), nullptr) << "the editor stayed open";
        c.vista->setParent(nullptr);
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}
