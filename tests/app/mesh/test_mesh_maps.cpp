// Mesh maps through our map program, recorded: the node table with the
// project datum, roughness isolines from "IsoRug.GRD" on column 4 with the
// nodes' roughness range, node labels that move the table to the label file,
// geographic coordinates kept as stored, and the dialog's checks.
#include "ComposicaoMapa.h"
#include "MeshFormFixture.h"
#include "MeshMapDialog.h"
#include "MeshMaps.h"
#include "SettingsFrames.h"
#include "TMalha.h"
#include "TfrmMalha.h"

#include <QTimer>

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::MeshBase;

namespace {

// Checks what the mesh map routines write and request, with an in-process map server standing
// behind them. The server notes the arguments of a grid request and then hands it to the base
// class, so the grid is still computed and its file can be checked too. The fixture fills a
// database with one mesh, loads it and installs the server as the module's map program. Some tests
// then call the table, map and check functions directly, while the last one goes through the form
// and its dialog. Results are read from the files in the draft folder, the returned isoline
// parameters and the recorded requests.
class Gravador : public corvane::MapApplication {
public:
    bool GridData(corvane::GridDataMember m, const corvane::GridDataArgs& a) override
    {
        // Stored before the base call, so a request is on record even when the gridding fails.
        grades.push_back(a);
        return MapApplication::GridData(m, a);
    }
    std::vector<corvane::GridDataArgs> grades;
};

class MeshMaps : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        servidor = std::make_shared<Gravador>();
        // The factory returns the same object that the fixture holds, which lets a test read the
        // recorded requests after the wrapper has used it.
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        rascunho = scratch.path("Rascunho");
        QDir().mkpath(rascunho);
        // Nodes 1 to 4 are the corners of a 100 by 100 square, 5 to 8 the middles of its sides and
        // 9 its centre.
        const double xs[] = {0, 100, 100, 0, 50, 100, 50, 0, 50}, ys[] = {0, 0, 100, 100, 0, 50, 100, 50, 50};
        QStringList sql{
            "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
            "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALDIFERENCARN) VALUES (1, 1, 'Baía', 2);"
            "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
            "ELENO7, ELENO8, ELENO9) VALUES (1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9);"};
        // Node n gets depth n and roughness 0.01 n, so the ranges expected below are 1 to 9 before
        // the datum, and 0.01 to 0.09.
        for (int n = 1; n <= 9; ++n)
            sql << QStringLiteral(
                       "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                       "NORUGOSIDADE) VALUES (1, %1, %2, %3, %4, %5);")
                       .arg(n)
                       .arg(xs[n - 1])
                       .arg(ys[n - 1])
                       .arg(n)
                       .arg(0.01 * n);
        exec(sql.join(QString()));
        open();
        int cache = 0;
        CarregaMalha(1, cache, malha);
    }
    void TearDown() override
    {
        // The installed factory captures this fixture, so the wrapper is released while the
        // fixture still exists.
        DefineSurferDoModulo(nullptr);
        MeshBase::TearDown();
    }
    TOpcoesMapaMalha opcoes()
    {
        TOpcoesMapaMalha o;
        o.mapaBase = false;
        o.arqNumElem = rascunho + "/NUMELEM.DAT";
        o.arqNumProp = rascunho + "/NUMPROP.DAT";
        o.tituloProp = "Rugosidade";
        o.gradeXMin = 0;
        o.gradeXMax = 100;
        o.gradeYMin = 0;
        o.gradeYMax = 100;
        o.subDivisoesX = o.subDivisoesY = 21;
        o.metodo = 2;
        return o;
    }
    // A file that cannot be opened reads as a null string, so a missing file fails the comparison
    // in the test.
    static QString le(const QString& f)
    {
        QFile file(f);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    std::shared_ptr<Gravador> servidor;
    QString rascunho;
    // The mesh as the windows load it, under the names of the routines' arguments.
    TMalha malha;
    // These references must stay declared after malha, since members are initialised in
    // declaration order. They are bound before SetUp loads the mesh and see the loaded values
    // because they name malha's own arrays.
    TIntArray& nod = malha.Elementos;
    TRealArray &x = malha.nos.XOriginal, &y = malha.nos.YOriginal;
    TRealArray &h = malha.nos.Profundidade, &rh = malha.nos.Rugosidade;
    Boxes boxes;
};

TEST_F(MeshMaps, NodeTableWithTheProjectDatum)
{
    TExtremosMapa e;
    const QString f = rascunho + "/XYPROFRUG.TXT";
    // The datum of 2 is subtracted from the depth and Z is its negative: 5 gives 3 and -3, 1 gives
    // -1 and 1. The extremes are those of the shifted values.
    EscreveTabelaNosMapa(f, {10.5, -43.25}, {-2, -22.9}, {5, 1}, {0.02, 0.035}, 2, e);
    EXPECT_EQ(le(f),
              "X\tY\tProfundidade\tRugosidade\tZ\tNó\n"
              "1.0500000000E+01\t-2.0000000000E+00\t3.00000000E+00\t2.00000000E-02\t-3.00000000E+00\t1\n"
              "-4.3250000000E+01\t-2.2900000000E+01\t-1.00000000E+00\t3.50000000E-02\t1.00000000E+00\t2\n");
    EXPECT_EQ(e.hMin, -1);
    EXPECT_EQ(e.hMax, 3);
    EXPECT_EQ(e.zMin, -3);
    EXPECT_EQ(e.zMax, 1);
}

TEST_F(MeshMaps, RoughnessIsolinesFromTheirGridAndColumn)
{
    TOpcoesMapaMalha o = opcoes();
    o.malha = false;
    o.tipoProp = 1;
    const TParamIsolinhas p = GeraMapaMalha(nullptr, 1, o, nod, x, y, h, rh, rascunho);
    EXPECT_EQ(QFileInfo(QString::fromStdString(p.arquivoGrade)).fileName(), "IsoRug.GRD");
    // Column 4 is Rugosidade in the table's order X, Y, Profundidade, Rugosidade.
    EXPECT_EQ(p.colunaValor, 4);
    EXPECT_DOUBLE_EQ(p.minimo, 0.01);
    EXPECT_DOUBLE_EQ(p.maximo, 0.09);
    EXPECT_EQ(p.titulo, "Iso-Rugosidade");
    // Stops the test here if nothing was recorded, since the next lines index the first request.
    ASSERT_EQ(servidor->grades.size(), 1u) << boxes.texts.join("|").toStdString();
    EXPECT_EQ(servidor->grades[0].zCol, 4);
    EXPECT_EQ(QFileInfo(QString::fromStdString(servidor->grades[0].DataFile)).fileName(), "XYPROFRUG.TXT");
    EXPECT_FALSE(QFile::exists(rascunho + "/MALHA.BLN")) << "no mesh asked";
}

TEST_F(MeshMaps, NodeLabelsMoveTheTableToTheLabelFile)
{
    TOpcoesMapaMalha o = opcoes();
    o.numNos = true;
    o.tipoProp = 0;
    o.usaRN = true;
    o.diferencaRN = 2;
    const TParamIsolinhas p = GeraMapaMalha(nullptr, 1, o, nod, x, y, h, rh, rascunho);
    EXPECT_EQ(QString::fromStdString(p.arquivoDados), o.arqNumProp);
    EXPECT_FALSE(p.apagaDados) << "the label file stays";
    EXPECT_FALSE(QFile::exists(rascunho + "/XYPROFRUG.TXT"));
    // Node 1 has depth 1, so the datum of 2 gives -1 and Z 1. Node 9 gives 9 - 2 = 7, the maximum
    // checked below.
    EXPECT_TRUE(le(o.arqNumProp).contains("\t-1.00000000E+00\t1.00000000E-02\t1.00000000E+00\t1\n")) << "h - 2";
    EXPECT_TRUE(QFile::exists(rascunho + "/MALHA.BLN"));
    EXPECT_DOUBLE_EQ(p.minimo, -1);
    EXPECT_DOUBLE_EQ(p.maximo, 7);
}

TEST_F(MeshMaps, GeographicCoordinatesAreWrittenAsStored)
{
    TExtremosMapa e;
    const QString f = rascunho + "/XYPROFRUG.TXT";
    // The longitude has nine decimals, and the ten digits after the point in exponent form keep
    // them all.
    EscreveTabelaNosMapa(f, {-43.123456789}, {-22.9}, {5}, {0.02}, 0, e);
    EXPECT_TRUE(le(f).contains("-4.3123456789E+01\t-2.2900000000E+01"));
}

TEST_F(MeshMaps, ChecksOfTheDialog)
{
    // Answers yes to any question the check asks.
    auto sim = [](const QString&) { return true; };
    TOpcoesMapaMalha o = opcoes();
    o.malha = o.isolinhas = o.mapaBase = false;
    EXPECT_THROW(
        {
            try {
                VerificaMapaMalha(o, sim);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Selecione o tipo de visualização a ser feita.");
                // Rethrown so that the outer macro still sees the exception type after the message
                // is compared.
                throw;
            }
        },
        std::runtime_error);
    o.mapaBase = true;
    o.defineLimites = true;
    // An x range of zero width is refused; raising xMax to 6 is enough for the same options to
    // pass.
    o.xMin = o.xMax = 5;
    o.yMax = 1;
    EXPECT_THROW(VerificaMapaMalha(o, sim), std::runtime_error);
    o.xMax = 6;
    EXPECT_TRUE(VerificaMapaMalha(o, sim));
    o.malha = o.numElem = true;
    o.arqNumElem = estudo + "nada/NUMELEM.DAT";
    EXPECT_THROW(VerificaMapaMalha(o, sim), std::runtime_error);
    o.arqNumElem = rascunho + "/NUMELEM.DAT";
    // Opening for writing creates the empty file, and the temporary closes it at once. The check
    // then asks its question, and a no gives false instead of an exception.
    QFile(o.arqNumElem).open(QIODevice::WriteOnly);
    EXPECT_FALSE(VerificaMapaMalha(o, [](const QString&) { return false; })) << "an existing file kept";
}

TEST_F(MeshMaps, DialogDrawsRoughnessIsolinesWithTheMesh)
{
    exec(QStringLiteral("UPDATE ESTUDO SET ESTDIRETORIOBASE = '%1'; UPDATE MALHA SET MALLATITUDE = -23, "
                        "MALLONGITUDE = -43, MALTESTELOCALMALHA = 3;")
             .arg(scratch.path("") + "/"));
    // The draft folder and the application version are program-wide, so both are put back at the
    // end for the tests that follow.
    const QString saved = DiretorioRascunho();
    setDiretorioRascunho(rascunho);
    QCoreApplication::setApplicationVersion("11.2.0");
    auto form = std::make_unique<TfrmMalha>();
    form->show();
    QApplication::processEvents();
    TdlgSurferMalha* d = form->dlgSurfer;
    d->dlgSurferMalha->OnShow = [&](TFormZv*) {
        EXPECT_EQ(d->fraMalha->txtArqNumElem->text(), rascunho + "/NUMELEM.DAT");
        d->chkMapaBase->setChecked(false);
        d->rgrTipoProp->setItemIndex(1);
        d->fraIso->cmbMetodoInterpolacao->setCurrentIndex(2);
        // The zero timer lets OnShow return first and clicks once events are processed. The exit
        // button is pressed if drawing leaves the dialog visible, so it does not stay open.
        QTimer::singleShot(0, form.get(), [&] {
            d->btnChamaSurfer->click();
            if (d->dlgSurferMalha->Visible())
                d->btnSaiSurfer->click();
        });
    };
    form->btnSurfer->click();
    EXPECT_TRUE(QFile::exists(rascunho + "/IsoRug.GRD")) << boxes.texts.join("|").toStdString();
    EXPECT_TRUE(QFile::exists(rascunho + "/MALHA.BLN"));
    ASSERT_FALSE(servidor->grades.empty());
    // Item 1 of the property group selects roughness, as tipoProp = 1 does above, hence column 4
    // again.
    EXPECT_EQ(servidor->grades.back().zCol, 4);
    form.reset();
    QCoreApplication::setApplicationVersion(QString());
    setDiretorioRascunho(saved);
}

} // namespace
