// Renders a sample editor window (grid, navigator, numeric edits), saves it
// as "sample_window.png" in the test folder for a look by eye, and compares
// it with the golden image golden/sample_window.png (rendered off-screen with
// the fonts scripts/setup installs). The comparison is made on copies averaged
// to half size, with a tolerance below what one changed number in a cell
// makes. Set CORVANE_UPDATE_GOLDEN=1 to write a new golden image after a
// wanted change (and look at it).
#include "DataTestSupport.h"
#include "EditNum.h"
#include "FormZv.h"
#include "GridZv.h"
#include "Navzv.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "TADOTableZV.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <cstdlib>

namespace {

// A grey copy of `image`, averaged down to `size`.
QImage thumbnail(const QImage& image, QSize size)
{
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

struct Difference {
    double meanLevel = 0;    // mean absolute grey difference, 0..255
    double changedShare = 0; // share of pixels differing by more than 32 levels
};

Difference compareThumbnails(const QImage& a, const QImage& b)
{
    Difference d;
    const int n = a.width() * a.height();
    int changed = 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int diff = std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            sum += diff;
            changed += diff > 32;
        }
    d.meanLevel = sum / n;
    d.changedShare = double(changed) / n;
    return d;
}

} // namespace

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
    for (int i = 0; i < 3; ++i) {
        auto* l = new TLabelZv(box);
        l->setText(labels[i]);
        l->setGeometry(10, 22 + 28 * i, 130, 22);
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
    grid->resizeColumnsToContents();
    grid->setColumnWidth(0, 200);
    nav->move(form.width() - nav->width() - 8, form.height() - nav->height() - 8);

    form.show();
    QApplication::processEvents();
    const QImage image = form.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), form.size() * image.devicePixelRatio());
    const QString file = QDir::current().filePath("sample_window.png");
    ASSERT_TRUE(image.save(file));
    std::printf("screenshot: %s\n", qPrintable(file));

    const QString goldenFile = QStringLiteral(CORVANE_GOLDEN_DIR "/sample_window.png");
    if (qEnvironmentVariableIsSet("CORVANE_UPDATE_GOLDEN")) {
        ASSERT_TRUE(image.save(goldenFile));
    }
    const QImage golden(goldenFile);
    ASSERT_FALSE(golden.isNull()) << qPrintable(goldenFile);
    ASSERT_EQ(golden.size(), image.size());
    const QSize small(image.width() / 2, image.height() / 2);
    const Difference d = compareThumbnails(thumbnail(image, small), thumbnail(golden, small));
    // One changed number in a cell moves about 0.02 % of the pixels; a hidden
    // navigator about 1 %.
    EXPECT_LE(d.meanLevel, 0.5);
    EXPECT_LE(d.changedShare, 0.0001) << "compare " << qPrintable(file) << " with " << qPrintable(goldenFile);
}
