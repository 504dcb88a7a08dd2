// Renders a sample editor window (grid, navigator, numeric edits), saves it
// as "sample_window.png" in the test folder for a look by eye, and compares
// it with the golden image golden/sample_window.png (rendered off-screen with
// the fonts scripts/setup installs; see tests/support/GoldenImage.h).
#include "DataTestSupport.h"
#include "EditNum.h"
#include "FormZv.h"
#include "GoldenImage.h"
#include "GridZv.h"
#include "Navzv.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "TADOTableZV.h"

#include <QApplication>
#include <QDir>
#include <QImage>

class Screenshot : public DatabaseTest {};

TEST_F(Screenshot, SampleWindow)
{
    exec("CREATE TABLE ESTACAO (ID INTEGER PRIMARY KEY, NOME TEXT, LATITUDE REAL, LONGITUDE REAL, PROF REAL)");
    exec(
        "INSERT INTO ESTACAO VALUES (1, 'Ilha Fiscal', -22.8967, -43.1667, 12.5), "
        "(2, 'Cabo Frio', -22.9833, -42.0167, 31.75), (3, 'Angra dos Reis', -23.0167, -44.3167, 8.2), "
        "(4, 'Ilha Guaíba', -23.0000, -44.0333, 15.0)");
    TADOTableZV table(conn.get(), "ESTACAO");
    table.Open();
    table.FieldByName("PROF").setDisplayFormat("#,##0.00");
    TDataSource source(nullptr, &table);

    // Declared after `table` and `source`, the form is destroyed before them, so the grid and
    // navigator it owns go while their data source still exists.
    TFormZv form;
    form.setWindowTitle("Estações de maré");
    form.resize(640, 420);
    auto* grid = new TGridZv(&form);
    grid->setGeometry(8, 8, 624, 220);
    grid->setDataSource(&source);
    grid->setColumns({{"NOME", "Nome", true, nullptr, "", ""},
                      {"LATITUDE", "Latitude", true, nullptr, "", ""},
                      {"LONGITUDE", "Longitude", true, nullptr, "", ""},
                      {"PROF", "Profundidade (m)", true, nullptr, "", ""}});

    auto* box = new TGroupBoxZv(&form);
    box->setTitle("Nível de referência");
    box->setGeometry(8, 236, 300, 110);
    const char* labels[] = {"Nível médio (m)", "Amplitude (m)", "Fator de escala"};
    const double values[] = {1.234, 0.75, 1e-5};
    // Rows are 28 pixels apart: the third starts at y = 22 + 28 * 2 = 78 and ends at 100, inside
    // the box's height of 110.
    for (int i = 0; i < 3; ++i) {
        auto* l = new TLabelZv(box);
        l->setText(labels[i]);
        l->setGeometry(10, 22 + 28 * i, 130, 22);
        // Only the third edit is a TEditNumKqz; the same test of `i` below is what makes the
        // downcast for setMask valid.
        TEditNum* e = i == 2 ? new TEditNumKqz(box) : new TEditNum(box);
        e->setGeometry(150, 22 + 28 * i, 130, 22);
        if (i == 2) {
            static_cast<TEditNumKqz*>(e)->setMask("0.00E+00");
            e->setDecimalPlaces(0);
        }
        e->setValue(values[i]);
    }
    box->S()->setInterfaceLevel(alFull);

    auto* nav = new TDBNavigatorKqz(&form);
    nav->setDataSource(&source);
    nav->setLookupIndex("NOME");
    table.Close();
    table.Open();
    // Sizing to contents comes before the fixed 200 of the first column, which it would otherwise
    // replace, and after the reopen, so that there are rows to measure.
    grid->resizeColumnsToContents();
    grid->setColumnWidth(0, 200);
    // Uses the navigator's own size to keep 8 pixels free at the right and bottom: one of 200 x 25
    // would land at (432, 387) in the 640 x 420 form.
    nav->move(form.width() - nav->width() - 8, form.height() - nav->height() - 8);

    form.show();
    QApplication::processEvents();
    const QImage image = form.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The grab is in device pixels: at a ratio of 2 the 640 x 420 form gives a 1280 x 840 image.
    EXPECT_EQ(image.size(), form.size() * image.devicePixelRatio());
    const QString file = QDir::current().filePath("sample_window.png");
    // Saved ahead of the golden comparison, so the picture is on disk when that one fails.
    ASSERT_TRUE(image.save(file));
    std::printf("screenshot: %s\n", qPrintable(file));

    const QString goldenFile = QStringLiteral(CORVANE_GOLDEN_DIR "/sample_window.png");
    EXPECT_EQ(testsupport::goldenMismatch(image, goldenFile), QString()) << "compare " << qPrintable(file);
}
