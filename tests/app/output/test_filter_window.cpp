// The filtering window over a small mesh with the smoothing library: the
// import of a node table (line count, header option, the failing line named),
// the refusal to filter or save without an import for the selected mesh, the
// smoothed column saved with the other columns as imported, and a picture of
// the window ("filter_window_shot.png" in the test's folder).
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "CarregadorMalha.h"
#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "ShellTestSupport.h"
#include "TfrmFiltro.h"
#include "filtro.h"

namespace fs = std::filesystem;

namespace {

// Two 9-node quadrilaterals side by side: 15 nodes on a 5 x 3 lattice.
constexpr int kNos = 15;

class FilterWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName("Corvane");
        QCoreApplication::setApplicationVersion("5.0.0");
        dir = fs::temp_directory_path() / ("corvane-filter-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        saved = FormatSettings();
        FormatSettings().DecimalSeparator = ',';
        FormatSettings().ThousandSeparator = '.';
        // Mesh 31 in a scratch project base, read by the window's own loader.
        shelltest::isolateSettings();
        const QString base = QString::fromStdString((dir / "projeto.mdb").string());
        shelltest::copyTemplate(base);
        shelltest::execRaw(base, malhaNoBanco());
        module = shelltest::openModule(base, recorder);
        DefineListaNosFronteira([](int, std::vector<int32_t>& nos, bool terra, bool aberta) {
            nos.clear();
            if (terra)
                nos = {1, 2, 3, 4, 5};
            if (aberta)
                nos.push_back(15);
            return int(nos.size());
        });
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            boxes << r.text;
            return int(mrOk);
        });
        TServicosFiltro s;
        s.estudoId = [] { return 3; };
        s.pastaRascunho = [this] { return QString::fromStdString(dir.string()); };
        s.malhas = [](int estudo) {
            EXPECT_EQ(estudo, 3);
            return std::vector<TMalhaFiltro>{{31, "Baía", kNos, 2}, {32, "Canal", 40, 12}};
        };
        s.arquivoSalvar = [this] { return QString::fromStdString((dir / "saida.txt").string()); };
        s.iniflt = [](int32_t ne, int32_t nn, const int32_t* el, int32_t* c) { return INIFLT(ne, nn, el, c); };
        s.filtravalor = [](const FiltroFiltravalorArgs& a) { return a.callWith(FILTRAVALOR); };
        w = std::make_unique<TfrmFiltro>(nullptr, s);
        w->Prepara();
    }
    void TearDown() override
    {
        w.reset();
        module.reset();
        DefineListaNosFronteira({});
        corvane::setMessageBoxHook({});
        FormatSettings() = saved;
        fs::remove_all(dir);
    }
    // A node table: number, a spike at node 8, a code column; `lines` data lines.
    std::string table(int lines, bool header = true)
    {
        const std::string f = (dir / "valores.txt").string();
        std::ofstream out(f, std::ios::binary);
        if (header)
            out << "NO\tPROF\tCODIGO\r\n";
        for (int n = 1; n <= lines; ++n)
            out << n << '\t' << (n == 8 ? "10,5" : "1,25") << "\tA" << n << "\r\n";
        return f;
    }
    std::string text(const fs::path& p) const
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Two 9-node quadrilaterals, elements 1 and 2 of mesh 31, on the lattice
    // of 10 m (node j*5 + i + 1 at 10 i, 10 j); depth 5, roughness 0.02.
    static QString malhaNoBanco()
    {
        QStringList sql = {"INSERT INTO MALHA (MALID, ESTID, MALNOME, MALUSALONGLAT) VALUES (31, 3, 'Baía', 0);"};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 5; ++i)
                sql << QString(
                           "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                           "NORUGOSIDADE) VALUES (31, %1, %2, %3, 5, 0.02);")
                           .arg(j * 5 + i + 1)
                           .arg(10 * i)
                           .arg(10 * j);
        auto n = [](int i, int j) { return j * 5 + i + 1; };
        const int elementos[2][9] = {{n(0, 0), n(2, 0), n(2, 2), n(0, 2), n(1, 0), n(2, 1), n(1, 2), n(0, 1), n(1, 1)},
                                     {n(2, 0), n(4, 0), n(4, 2), n(2, 2), n(3, 0), n(4, 1), n(3, 2), n(2, 1), n(3, 1)}};
        for (int e = 0; e < 2; ++e) {
            QStringList v;
            for (int c : elementos[e])
                v << QString::number(c);
            sql << QString(
                       "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                       "ELENO7, ELENO8, ELENO9) VALUES (31, %1, %2);")
                       .arg(e + 1)
                       .arg(v.join(", "));
        }
        return sql.join(QString());
    }
    fs::path dir;
    shelltest::Recorder recorder;
    std::unique_ptr<TdmKqz> module;
    TFormatSettings saved;
    std::unique_ptr<TfrmFiltro> w;
    QStringList boxes;
};

} // namespace

TEST_F(FilterWindow, ImportCountsLinesAndNamesTheFailingOne)
{
    EXPECT_EQ(w->cmbMalha->currentText(), "Baía");
    EXPECT_EQ(w->grdValores->rowCount(), kNos);
    EXPECT_TRUE(fs::exists(dir / "valores.cds"));
    // Too few lines for the mesh.
    try {
        w->Importa(QString::fromStdString(table(kNos - 2)), true, 2);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Não existem linhas suficientes no arquivo para todos o nós.");
    }
    // Exactly as many lines as nodes, one of them the header: the last node's line is missing.
    w->Importa(QString::fromStdString(table(kNos - 1)), true, 2);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QString("Arquivo com formato incorreto. Erro encontrado na linha %1.").arg(kNos + 1));
    EXPECT_EQ(w->grdValores->item(0, 1)->text(), "1,2500"); // rows read before stay
    try {
        w->btnAplicaFiltroClick();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), textos_filtro::kSemImportacao);
    }
    // A field that is not a number names its line too.
    {
        std::ofstream(table(kNos), std::ios::app);
        std::string t = text(dir / "valores.txt");
        t.replace(t.find("1,25\tA3"), 4, "x,25");
        std::ofstream(dir / "valores.txt", std::ios::binary) << t;
    }
    w->Importa(QString::fromStdString((dir / "valores.txt").string()), true, 2);
    EXPECT_EQ(boxes.back(), "Arquivo com formato incorreto. Erro encontrado na linha 4.");
}

TEST_F(FilterWindow, FilterAndSaveKeepTheOtherColumns)
{
    // Nothing imported yet: a clear refusal, no file written.
    EXPECT_THROW(w->Salva(QString::fromStdString((dir / "saida.txt").string())), std::exception);
    EXPECT_FALSE(fs::exists(dir / "saida.txt"));
    w->Importa(QString::fromStdString(table(kNos)), true, 2);
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_EQ(w->valores.size(), 3u);
    w->fraFiltro->spnNumRepeticoes->setValue(2);
    w->btnAplicaFiltroClick();
    // The spike spreads to its neighbours; the boundary nodes keep their values.
    const double spike = w->cdsValores.floatAt(7, 2);
    EXPECT_LT(spike, 10.5);
    EXPECT_GT(w->cdsValores.floatAt(6, 2), 1.25);
    EXPECT_DOUBLE_EQ(w->cdsValores.floatAt(0, 2), 1.25);
    EXPECT_DOUBLE_EQ(w->cdsValores.floatAt(14, 2), 1.25);
    EXPECT_EQ(w->grdValores->item(7, 2)->text(), FormatFloat("#0.0000", spike));
    w->btnSalvaValoresClick();
    const std::string out = text(dir / "saida.txt");
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "NO\tPROF\tCODIGO\r");
    for (int n = 1; n <= kNos; ++n) {
        std::getline(lines, line);
        const std::string expected = std::to_string(n) + "\t" +
                                     FloatToStr(w->cdsValores.floatAt(size_t(n - 1), 2)).toStdString() + "\tA" +
                                     std::to_string(n) + "\t\r";
        EXPECT_EQ(line, expected);
    }
    EXPECT_FALSE(std::getline(lines, line));

    // Another mesh: the table no longer fits, filter and save are refused.
    w->cmbMalha->setCurrentIndex(1);
    EXPECT_THROW(w->btnAplicaFiltroClick(), std::exception);
    // A column past the imported ones is refused by number.
    w->cmbMalha->setCurrentIndex(0);
    w->Importa(QString::fromStdString(table(kNos)), true, 5);
    try {
        w->btnAplicaFiltroClick();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "A coluna 5 não existe no arquivo importado.");
    }
}

TEST_F(FilterWindow, RefusalsOfTheFilterSettings)
{
    w->Importa(QString::fromStdString(table(kNos)), true, 2);
    w->fraFiltro->chkPreservaValoresEsp->setChecked(true);
    try {
        w->btnAplicaFiltroClick();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Especifique os nós a serem preservados.");
    }
    w->fraFiltro->chkPreservaValoresEsp->setChecked(false);
    w->fraFiltro->chkDefineLimites->setChecked(true);
    try {
        w->btnAplicaFiltroClick();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O valor máximo deve ser maior que o valor mínimo.");
    }
}

TEST_F(FilterWindow, WindowPicture)
{
    w->Importa(QString::fromStdString(table(kNos)), true, 2);
    w->btnAplicaFiltroClick();
    w->show();
    QApplication::processEvents();
    ASSERT_TRUE(w->grab().save("filter_window_shot.png"));
    w->close();
    EXPECT_FALSE(fs::exists(dir / "valores.cds"));
}
