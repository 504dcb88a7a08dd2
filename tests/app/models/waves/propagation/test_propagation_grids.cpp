// Depth and current points, their files and grids, and the sampling of a
// grid on the rotated propagation grid: exact on a plane, the same across
// the reader's blocks, inside the grid at its edges, and without blanked
// nodes.
#include "PropagationFixture.h"

#include "AmostraGrade.h"
#include "GeraGrade.h"
#include "MensagensMPO.h"
#include "PontosMPO.h"
#include "ShellTestSupport.h"
#include "SurferGrid.h"
#include "TAppSurfer.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <stdexcept>

using corvane::GridFormat;
using corvane::SurferGrid;
using wavetest::PropagationFixture;

namespace {

QString grade(const QString& pasta, int id = 1)
{
    return pasta + QStringLiteral("BAT-%1.grd").arg(id);
}

// Binary7 is the format the model samples. Binary6 is passed only where the test wants the stored
// grid refused.
void gravaGrade(const SurferGrid& g, const QString& arquivo, GridFormat formato = GridFormat::Binary7)
{
    corvane::writeSurferGrid(g, arquivo.toStdString(), formato);
}

// z = a + b x + c y on the depth grid [0, 1200] x [0, 700].
double plano(double x, double y)
{
    // Depth falls between 6.5 at (0, 700) and 22 at (1200, 0), with no two corners equal. Being
    // linear in x and y, it is reproduced exactly by linear interpolation, so a sampled value can
    // be compared to 1e-9.
    return 10 + 0.01 * x - 0.005 * y;
}

// Adds the depth data and the message lookup to the propagation fixture. The tests prepare rows
// and grid files, call one interpolation method of the model, then look at its arrays, the files
// on disk and the messages the window recorded.
class Grids : public PropagationFixture {
protected:
    // The plane's points every 100 m over the depth grid.
    void pontosDoPlano()
    {
        // The fixture's own depth points go first, since one left among them would bend the plane.
        // The 13 x 8 = 104 points have depths that are multiples of 0.5, so writing four decimals
        // loses nothing.
        exec(QStringLiteral("DELETE FROM REFDIFBATIMETRIA"));
        QStringList linhas;
        for (int x = 0; x <= 1200; x += 100)
            for (int y = 0; y <= 700; y += 100)
                linhas << QStringLiteral("(1,%1,%2,%3)").arg(x).arg(y).arg(plano(x, y), 0, 'f', 4);
        exec(QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES ") +
             linhas.join(','));
    }
    // Building the model does not read the depth points, so they are loaded here in the model's
    // own frame. Columns given in c replace the fixture's values in the row.
    std::unique_ptr<TSwelkin> comPontos(const wavetest::Colunas& c = {})
    {
        escreve(c);
        auto m = cria();
        m->fBatimetria->LeValores(m->ArquivoProjeto(), m->fMPOID, m->Georeferencia());
        // Drops the messages of the building, so that what a test finds later comes from the call
        // it makes.
        window.received.clear();
        return m;
    }
    // Gives the first message with this number, or null when none came, so callers assert on it
    // before reading it. The pointer aims into window.received and must not be used after that
    // list is cleared.
    const modeltest::Received* mensagem(int numero) const
    {
        for (const auto& r : window.received)
            if (r.number == numero)
                return &r;
        return nullptr;
    }
};

// The points keep the database ones in front, fnumValoresFixos of them, and the mesh nodes behind.
// Each AbsorveValores drops the nodes of the call before and appends the new ones after that fixed
// part.
TEST_F(Grids, MeshNodesReplaceEachOtherAfterTheDatabasePoints)
{
    escreve();
    QStringList linhas;
    // One hundred points with depths 0 to 49.5, all different, so a shifted or overwritten entry
    // shows in the comparison of Z.
    for (int i = 0; i < 100; ++i)
        linhas << QStringLiteral("(1,%1,%2,%3)").arg(2000 + i).arg(i).arg(i * 0.5);
    exec(QStringLiteral("DELETE FROM REFDIFBATIMETRIA"));
    exec(QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES ") +
         linhas.join(','));
    open();
    TBatimetria b;
    b.LeValores(file, 1, {});
    ASSERT_EQ(b.fnumValoresFixos, 100);
    // A copy, because b.Z itself changes with the calls below.
    const std::vector<double> primeiros = b.Z;
    b.AbsorveValores({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    EXPECT_EQ(b.Z.size(), 103u);
    EXPECT_EQ(b.X[100], 1);
    // Two nodes take the place of three: 100 + 2 = 102 points, not 105. Index 101 is then the
    // second new node, with y = 15.
    b.AbsorveValores({11, 12}, {14, 15}, {17, 18});
    ASSERT_EQ(b.Z.size(), 102u);
    EXPECT_EQ(b.Y[101], 15);
    EXPECT_TRUE(std::equal(primeiros.begin(), primeiros.end(), b.Z.begin()));
    // The database points are read once.
    exec(QStringLiteral("DELETE FROM REFDIFBATIMETRIA"));
    // The table is empty by now, so a second reading would bring the count down to 0; the 100
    // points loaded before stay counted.
    b.LeValores(file, 1, {});
    EXPECT_EQ(b.fnumValoresFixos, 100);
}

// The mean level goes into the depths when the point file is written, so a grid made from that
// file already contains it.
TEST_F(Grids, DepthPointFileHoldsDepthPlusMeanLevel)
{
    escreve();
    exec(QStringLiteral("DELETE FROM REFDIFBATIMETRIA"));
    // The three points try a plain value, a depth above the level datum and coordinates with more
    // decimals than the file keeps.
    exec(
        QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES "
                       "(1,0,0,10),(1,0.5,700,-2.25),(1,123456.78901,3.14159,7)"));
    open();
    TBatimetria b;
    b.LeValores(file, 1, {});
    std::vector<double> vmin, vmax;
    const QString nome = scratch.path(QStringLiteral("PROF1.TXT"));
    // The result is the number of points. With a level of 0.5 the depth 10 becomes 10.5 and -2.25
    // becomes -1.75.
    EXPECT_EQ(b.CriaArquivo(nome, 0.5, vmin, vmax, true), 3);
    EXPECT_EQ(shelltest::readFile(nome), QByteArray("X\tY\tPROFUNDIDADE\n"
                                                    "0.0000,0.0000,10.5000\n"
                                                    "0.5000,700.0000,-1.7500\n"
                                                    "123456.7890,3.1416,7.5000\n"));
    // The limits come in the order depth, x, y, unlike the file's columns, and the depth limits
    // include the level.
    EXPECT_EQ(vmin, (std::vector<double>{-1.75, 0, 0}));
    // Limits are taken before rounding: x stays 123456.78901 although the file shows 123456.7890.
    EXPECT_EQ(vmax, (std::vector<double>{10.5, 123456.78901, 700}));
    // Without fazGrid the limits come and no file is written.
    QFile::remove(nome);
    // The same vectors are passed again with level 0. The maximum depth falls from 10.5 to 10, so
    // old limits are replaced and not merged with the new ones.
    b.CriaArquivo(nome, 0, vmin, vmax, false);
    EXPECT_FALSE(QFileInfo::exists(nome));
    EXPECT_EQ(vmax[0], 10);
}

// The last argument of InterpolaBatimetria asks for a new gridding. When it is false the stored
// grid in the result folder is sampled as it is, and neither the grid nor the point file is
// touched.
TEST_F(Grids, StoredGridIsOnlyReadWithoutRegridding)
{
    const auto m = comPontos();
    SurferGrid g(13, 8, 0, 1200, 0, 700, 5.0);
    gravaGrade(g, grade(resultados()));
    // A marker in place of the point file: a gridding would write PROF1.TXT anew and the text
    // would be gone.
    shelltest::writeFile(rascunho() + QStringLiteral("PROF1.TXT"), "antigo");
    const QByteArray antes = shelltest::readFile(grade(resultados()));
    EXPECT_TRUE(m->InterpolaBatimetria(nullptr, false, false, false));
    EXPECT_EQ(shelltest::readFile(rascunho() + QStringLiteral("PROF1.TXT")), QByteArray("antigo"));
    EXPECT_EQ(shelltest::readFile(grade(resultados())), antes);
    // The propagation grid has 11 x 6 = 66 points. They take 5.0 and not 5.5: the mean level of
    // 0.5 is not added when sampling, as it belongs to the gridding step.
    EXPECT_EQ(m->fDR, std::vector<double>(66, 5.0));
    // A single depth is a warning; the model goes on.
    const modeltest::Received* aviso = mensagem(ModelMessage::Erro);
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->status.msg, QStringLiteral("Verifique os dados de batimetria e a grade de interpolação."));
    EXPECT_EQ(m->codErro(), 0);
}

// With the second argument true the user is asked before regridding. A "no" overrides the last
// argument, which asks for a new grid, and leads to the same reading as in the test above.
TEST_F(Grids, NoToTheQuestionSamplesTheStoredGrid)
{
    const auto m = comPontos();
    gravaGrade(SurferGrid(13, 8, 0, 1200, 0, 700, 5.0), grade(resultados()));
    const QByteArray antes = shelltest::readFile(grade(resultados()));
    window.answerYes = false;
    EXPECT_TRUE(m->InterpolaBatimetria(nullptr, true, false, true));
    const modeltest::Received* q = mensagem(ModelMessage::PerguntaOndas);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->status.msg, QStringLiteral("Refaz a interpolação da grade de batimetria?"));
    EXPECT_EQ(q->lParam, 1);
    EXPECT_EQ(shelltest::readFile(grade(resultados())), antes);
    // No point file means that the gridding was not even begun.
    EXPECT_FALSE(QFileInfo::exists(rascunho() + QStringLiteral("PROF1.TXT")));
    EXPECT_EQ(m->fDR[0], 5.0);
}

// The plane gridded by triangulation is sampled exactly on a GPO rotated
// 30 degrees and on its offshore grid, border points included.
TEST_F(Grids, PlaneIsSampledExactlyOnRotatedGrids)
{
    // Both rotated rectangles lie inside the depth grid, so no sample is held at an edge. The
    // GPO's highest corner has y = 250 + 500 sin 30 + 200 cos 30 = 673.2, below 700, and the
    // offshore grid's leftmost x is about 65.2.
    escreve({{"RDFPOSICAOXORIGEM", "450"},
             {"RDFPOSICAOYORIGEM", "250"},
             {"RDFCOMPLTC", "500"},
             {"RDFCOMPLIO", "200"},
             {"RDFANGULOLTCNORTE", "30"},
             {"RDFCOMPLTCGRANDE", "300"},
             {"RDFCOMPLIOGRANDE", "300"},
             {"RDFNUMDIVXGRADEGRANDE", "16"},
             {"RDFNUMDIVYGRADEGRANDE", "16"},
             {"RDFDESLOCORIGEM", "-50"}});
    pontosDoPlano();
    const auto m = cria();
    m->fBatimetria->LeValores(m->ArquivoProjeto(), m->fMPOID, m->Georeferencia());
    // The third argument asks for the offshore grid too, which fills fDrLargo beside fDR in one
    // call.
    ASSERT_TRUE(m->InterpolaBatimetria(nullptr, false, true, true));
    EXPECT_TRUE(QFileInfo::exists(rascunho() + QStringLiteral("PROF1.TXT")));
    for (const bool largo : {false, true}) {
        const GeometriaGPO g = m->Geometria(largo);
        const std::vector<double>& v = largo ? m->fDrLargo : m->fDR;
        ASSERT_EQ(v.size(), g.numPontos());
        // Values are stored line by line along LTC: point k of line j is at j * nLTC + k. The 0.5
        // added to the plane is the mean level written into the point file.
        for (int j = 0; j < g.nLIO; ++j)
            for (int k = 0; k < g.nLTC; ++k)
                ASSERT_NEAR(v[static_cast<size_t>(j) * g.nLTC + k], plano(g.x(j, k), g.y(j, k)) + 0.5, 1e-9)
                    << (largo ? "offshore " : "GPO ") << j << ", " << k;
    }
}

// Equal depths leave no range to grid, and the gridding raises an exception. A stored grid with
// one single value is milder: it is sampled and gives only a warning.
TEST_F(Grids, FlatBathymetryCannotBeGridded)
{
    const auto m = comPontos();
    // The loaded depths are overwritten in memory; the x and y of the points stay as read.
    std::fill(m->fBatimetria->Z.begin(), m->fBatimetria->Z.end(), 7.0);
    try {
        m->InterpolaBatimetria(nullptr, false, false, true);
        FAIL() << "gridded a flat bathymetry";
    } catch (const std::exception& e) {
        // The text is compared whole, so its trailing space counts.
        EXPECT_STREQ(e.what(), "Dados inadequados após a filtragem. ");
    }
}

// An old-format grid is refused with an error code and deleted from the result folder, so a later
// run cannot pick it up and has to grid again.
TEST_F(Grids, OldFormatGridStopsTheRun)
{
    const auto m = comPontos();
    gravaGrade(SurferGrid(13, 8, 0, 1200, 0, 700, 5.0), grade(resultados()), GridFormat::Binary6);
    EXPECT_FALSE(m->InterpolaBatimetria(nullptr, false, false, false));
    EXPECT_NE(m->codErro(), 0);
    EXPECT_FALSE(QFileInfo::exists(grade(resultados())));
    const modeltest::Received* e = mensagem(ModelMessage::Erro);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->status.msg,
              QStringLiteral("Batimetria esta guardada em uma versão antiga. Será necessário refazer a batimetria."));
}

// A grid that is not there is both reported to the window and raised as an exception, where an
// old-format one gives false. The report is an ErroVerificacao message, not the Erro message of
// the other failures.
TEST_F(Grids, MissingGridIsReportedAndRaised)
{
    const auto m = comPontos();
    EXPECT_ANY_THROW(m->InterpolaBatimetria(nullptr, false, false, false));
    const modeltest::Received* e = mensagem(MensagemMPO::ErroVerificacao);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->status.msg, QStringLiteral("Verifique as dimensões da grade de batimetria do modelo Baía."));
    EXPECT_EQ(e->lParam, 1);
}

// A point whose cell has blanked corners takes the plain mean of the corners that remain. With no
// corner left there is nothing to sample and the run stops.
TEST_F(Grids, BlankedCornersAreLeftOutAndAllBlankedStopsTheRun)
{
    const auto m = comPontos();
    // 2 x 2 cells of 600 x 350; the GPO lies in the lower-left and lower-right cells.
    SurferGrid g(3, 3, 0, 1200, 0, 700, 0);
    const double z[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}; // [row][column]
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.at(c, r) = z[r][c];
    // Only the corner at (0, 0) goes blank, so the lower-left cell keeps the corners 2, 4 and 5,
    // whose mean is 3.667.
    g.at(0, 0) = corvane::kBlankValue;
    gravaGrade(g, grade(resultados()));
    ASSERT_TRUE(m->InterpolaBatimetria(nullptr, false, false, false));
    // Point (100, 100) lies in the cell whose lower-left corner is blanked.
    EXPECT_DOUBLE_EQ(m->fDR[0], (2 + 4 + 5) / 3.0);
    // Point (700, 100) takes the bilinear value of its complete cell.
    const double fc = 100.0 / 600, fr = 100.0 / 350;
    // Point 6 of the first line is at x = 100 + 6 x 100 = 700, in the cell from 600 to 1200. Its
    // corners are 2, 3, 5 and 6, which give 2 + 1/6 + 3 x 100/350, about 3.024.
    EXPECT_NEAR(m->fDR[6], ((1 - fc) * 2 + fc * 3) * (1 - fr) + ((1 - fc) * 5 + fc * 6) * fr, 1e-12);

    // Together with (0, 0) this blanks all four corners of the lower-left cell, while other nodes
    // of the grid keep their values. One cell without data under the GPO is enough to stop.
    g.at(1, 0) = g.at(0, 1) = g.at(1, 1) = corvane::kBlankValue;
    gravaGrade(g, grade(resultados()));
    // The message expected below must come from the second call, not the first.
    window.received.clear();
    EXPECT_FALSE(m->InterpolaBatimetria(nullptr, false, false, false));
    // The text is the same as in the single-depth warning; the error code is what tells the stop
    // from the warning.
    EXPECT_NE(m->codErro(), 0);
    const modeltest::Received* e = mensagem(ModelMessage::Erro);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->status.msg, QStringLiteral("Verifique os dados de batimetria e a grade de interpolação."));
}

// Without current points the call succeeds and still leaves fUR and fVR with one entry for each
// point of the grid asked for, so they can be indexed like the depths.
TEST_F(Grids, CurrentsWithoutCurrentPointsAreSizedForTheRequestedGrid)
{
    const auto m = comPontos();
    EXPECT_TRUE(m->InterpolaCorrente(true, true));
    // The second argument true selects the offshore grid, of 21 x 9 = 189 points.
    EXPECT_EQ(m->fUR, std::vector<double>(21 * 9, 0.0));
    // A mark to tell resizing from refilling: shrinking from 189 to 66 entries keeps the first
    // ones.
    m->fUR[0] = 3;
    EXPECT_TRUE(m->InterpolaCorrente(true, false));
    EXPECT_EQ(m->fUR.size(), 66u);
    EXPECT_EQ(m->fUR[0], 3); // kept from before
    EXPECT_EQ(m->fVR.size(), 66u);
}

TEST_F(Grids, CurrentGridsAreGriddedAndSampled)
{
    // The current points are inserted after the model is built, so they have to be loaded by hand
    // before the interpolation.
    const auto m = comPontos({{"RDFUTILIZAKELVRA", "'1'"}});
    exec(
        QStringLiteral("INSERT INTO REFDIFCORRENTE (RDFID,RDCCOORDX,RDCCOORDY,RDCU,RDCV) VALUES "
                       "(1,0,0,0.1,0),(1,1200,0,0.3,0.2),(1,1200,700,0.5,0.4),(1,0,700,0.3,0.2)"));
    m->fCorrente->LeValores(m->ArquivoProjeto(), 1, m->Georeferencia());
    // The first argument asks for gridding from the points, which leaves one grid file for each
    // component in the scratch folder.
    EXPECT_TRUE(m->InterpolaCorrente(true, false));
    EXPECT_TRUE(QFileInfo::exists(rascunho() + QStringLiteral("GRID-X1.GRD")));
    EXPECT_TRUE(QFileInfo::exists(rascunho() + QStringLiteral("GRID-Y1.GRD")));
    // Both fields are planes: u = 0.1 + x/6000 + y/3500, v = u - 0.1.
    const GeometriaGPO g = m->Geometria(false);
    for (int j = 0; j < g.nLIO; ++j)
        for (int k = 0; k < g.nLTC; ++k) {
            const size_t i = static_cast<size_t>(j) * g.nLTC + k;
            // At the first GPO point, (100, 100), this gives u = 0.1 + 0.0167 + 0.0286 = 0.1452
            // and v = 0.0452. The four corner points fit the plane: at (1200, 700) u is 0.1 + 0.2
            // + 0.2 = 0.5.
            const double u = 0.1 + g.x(j, k) / 6000 + g.y(j, k) / 3500;
            ASSERT_NEAR(m->fUR[i], u, 1e-9);
            ASSERT_NEAR(m->fVR[i], u - 0.1, 1e-9);
        }
}

// What the windows' gridding writes through the map program for a point
// file over a grid record's window: the record's method and divisions, the
// data limits of the field, search radii bounded by a fifth of the extents.
QByteArray gradeDoProgramaDeMapas(const QString& pontos, const TGrade& g, int32_t coluna, double zMin, double zMax,
                                  const QString& saida)
{
    // Creates a new session each time it is called. The first of the three sources handed to
    // TAppSurfer gives null, so the session has to come from this one.
    const auto servidor = [] { return corvane::MapApplication::create(); };
    TAppSurfer surfer(
        corvane::MapServerFactory{[] { return std::shared_ptr<corvane::MapApplication>(); }, servidor, servidor});
    surfer.Connect(false, false);
    TParamGrade p;
    p.arquivoDados = pontos.toStdString();
    p.arquivoGrade = saida.toStdString();
    p.xMin = g.minX;
    p.xMax = g.maxX;
    p.yMin = g.minY;
    p.yMax = g.maxY;
    // The limits must be those of the gridded column, depth, u or v; the caller picks them to
    // match coluna.
    p.valorMin = zMin;
    p.valorMax = zMax;
    p.subDivisoesX = g.numDivX;
    p.subDivisoesY = g.numDivY;
    p.extensaoX = g.maxX - g.minX;
    p.extensaoY = g.maxY - g.minY;
    p.colValor = coluna;
    // For a window of 1200 x 700 the search radii are bounded at 240 and 140.
    p.limiteRaioX = 0.2 * p.extensaoX;
    p.limiteRaioY = 0.2 * p.extensaoY;
    int32_t metodo = g.MetodoInterpolacao;
    GeraGrade(TJanelaGrade{}, surfer, metodo, p);
    // Each call ends the session it began, so the next method starts with a new one.
    surfer.DisConnect();
    return shelltest::readFile(saida);
}

// The depth and current grids the model writes, with no map program
// session, are byte for byte the map program's for every method code, on
// curved fields that no method reproduces exactly (points every 50 m, so
// that no method that searches blanks a node).
TEST_F(Grids, DepthAndCurrentGridsAreTheMapProgramsForEveryMethod)
{
    escreve({{"RDFUTILIZAKELVRA", "'1'"}});
    exec(QStringLiteral("DELETE FROM REFDIFBATIMETRIA"));
    QStringList profundidades, correntes;
    // Gives 25 x 15 = 375 points. The sine and cosine terms curve the fields, so two griddings
    // that differ in method or parameters do not agree by chance as they would on a plane.
    for (int x = 0; x <= 1200; x += 50)
        for (int y = 0; y <= 700; y += 50) {
            const double onda = std::sin(x / 170.0) * std::cos(y / 130.0);
            profundidades << QStringLiteral("(1,%1,%2,%3)").arg(x).arg(y).arg(plano(x, y) + 2 * onda, 0, 'f', 4);
            correntes << QStringLiteral("(1,%1,%2,%3,%4)")
                             .arg(x)
                             .arg(y)
                             .arg(0.3 + 0.2 * onda, 0, 'f', 4)
                             .arg(0.1 - 0.15 * std::cos(x / 90.0), 0, 'f', 4);
        }
    exec(QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES ") +
         profundidades.join(','));
    exec(QStringLiteral("INSERT INTO REFDIFCORRENTE (RDFID,RDCCOORDX,RDCCOORDY,RDCU,RDCV) VALUES ") +
         correntes.join(','));
    const auto m = cria();
    m->fBatimetria->LeValores(m->ArquivoProjeto(), m->fMPOID, m->Georeferencia());
    m->fCorrente->LeValores(m->ArquivoProjeto(), 1, m->Georeferencia());
    // Grids of 13 x 8 nodes: the moving average's window (two cells) then
    // holds enough points everywhere.
    m->fGradeBat.numDivX = m->fGradeCor.numDivX = 13;
    // The divisions count nodes: 13 over 1200 m and 8 over 700 m both give cells of 100 m.
    m->fGradeBat.numDivY = m->fGradeCor.numDivY = 8;

    // The three files one method produces, kept in memory because the next method overwrites them
    // on disk.
    struct Grades {
        QByteArray profundidade, u, v;
    };
    const QString arquivoU = rascunho() + QStringLiteral("GRID-X1.GRD");
    const QString arquivoV = rascunho() + QStringLiteral("GRID-Y1.GRD");
    std::vector<Grades> doModelo;
    for (int32_t metodo = mgKriging; metodo <= mgMediaMovel; ++metodo) {
        SCOPED_TRACE(metodo);
        // Removed before each method, so a gridding that writes nothing cannot pass with the files
        // of the method before.
        for (const QString& f : {grade(resultados()), arquivoU, arquivoV})
            QFile::remove(f);
        m->fGradeBat.MetodoInterpolacao = m->fGradeCor.MetodoInterpolacao = metodo;
        EXPECT_TRUE(m->InterpolaBatimetria(nullptr, false, false, true));
        EXPECT_TRUE(m->InterpolaCorrente(true, false));
        doModelo.push_back(Grades{shelltest::readFile(grade(resultados())), shelltest::readFile(arquivoU),
                                  shelltest::readFile(arquivoV)});
        // Guards the comparison below: two empty results would also be equal.
        EXPECT_GT(doModelo.back().v.size(), 100);
    }
    // This has to come before the second loop, which starts map program sessions itself.
    EXPECT_EQ(corvane::MapApplication::running(), nullptr) << "the model started a map program session";

    std::vector<double> zMin, zMax, uvMin, uvMax;
    // Only the limits are wanted here, so no file is written. The mean level must be the one the
    // model used, or the depth limits would be off by it.
    m->fBatimetria->CriaArquivo(scratch.path(QStringLiteral("limites.txt")), m->fNivelMedio, zMin, zMax, false);
    m->fCorrente->CriaArquivo(scratch.path(QStringLiteral("corrente.txt")), uvMin, uvMax);
    // The point files left by the model's last gridding serve every method, as they hold the
    // points and not the result of a method.
    const QString pontosZ = rascunho() + QStringLiteral("PROF1.TXT");
    const QString pontosUV = rascunho() + QStringLiteral("COR1.TXT");
    const QString referencia = scratch.path(QStringLiteral("referencia.grd"));
    for (int32_t metodo = mgKriging; metodo <= mgMediaMovel; ++metodo) {
        SCOPED_TRACE(metodo);
        m->fGradeBat.MetodoInterpolacao = m->fGradeCor.MetodoInterpolacao = metodo;
        // The method code is the index into doModelo, which holds only if mgKriging is 0 and the
        // first loop ran over the same codes in order.
        const Grades& g = doModelo[static_cast<size_t>(metodo)];
        // Column 3 is the depth after x and y, but its limits come first, at index 0. The
        // current's limits follow the file's order, so u in column 3 has index 2 and v in column 4
        // has index 3.
        EXPECT_EQ(g.profundidade, gradeDoProgramaDeMapas(pontosZ, m->fGradeBat, 3, zMin[0], zMax[0], referencia));
        EXPECT_EQ(g.u, gradeDoProgramaDeMapas(pontosUV, m->fGradeCor, 3, uvMin[2], uvMax[2], referencia));
        EXPECT_EQ(g.v, gradeDoProgramaDeMapas(pontosUV, m->fGradeCor, 4, uvMin[3], uvMax[3], referencia));
    }
}

// Two uniform stored grids make the call return false with a message of its own, yet the values
// are sampled and no error code is set. Callers must not take the false for a failed run.
TEST_F(Grids, SingleValuedCurrentIsReported)
{
    const auto m = comPontos({{"RDFUTILIZAKELVRA", "'1'"}});
    gravaGrade(SurferGrid(13, 8, 0, 1200, 0, 700, 0.2), rascunho() + QStringLiteral("GRID-X1.GRD"));
    gravaGrade(SurferGrid(13, 8, 0, 1200, 0, 700, 0.1), rascunho() + QStringLiteral("GRID-Y1.GRD"));
    // With the first argument false the two grids written above are read, not gridded from points.
    EXPECT_FALSE(m->InterpolaCorrente(false, false));
    const modeltest::Received* r = mensagem(MensagemMPO::CorrenteUniforme);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->wParam, 0);
    EXPECT_EQ(r->lParam, 0);
    EXPECT_EQ(m->fVR, std::vector<double>(66, 0.1));
    EXPECT_EQ(m->codErro(), 0); // the callers go on
}

// ---- the sampling routine on its own

SurferGrid linear(int nx, int ny)
{
    // Nodes sit at whole coordinates from 0, and z tells where a value came from: 23 is column 3
    // of row 2.
    SurferGrid g(nx, ny, 0, nx - 1, 0, ny - 1, 0);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            g.at(i, j) = i + 10.0 * j;
    return g;
}

// Coordinates outside the grid are held at the nearest edge, so no point reads past the last row
// or column and none is extrapolated.
TEST(GridSampling, PointsOnAndBeyondTheEdgesStayInsideTheGrid)
{
    shelltest::ScratchDir dir;
    const QString f = dir.path(QStringLiteral("g.grd"));
    gravaGrade(linear(4, 3), f); // x 0..3, y 0..2, z = x + 10 y
    // One line of points along x at y = 2 (the last row), from x = -1 to 5.
    GeometriaGPO g = GeometriaGPO::De(-1, 2, 6, 1, 7, 2, 0);
    std::vector<double> v;
    TLeituraGradeSurfer L;
    ASSERT_EQ(AmostraGrade(f, g, v, L), ResultadoAmostra::Ok);
    // x -1 takes the first column, 4 and 5 the last; y 3 (the second line) the last row.
    const double esperado[] = {20, 20, 21, 22, 23, 23, 23};
    // The second line starts at v[7] and must repeat the first, since y = 3 is held at row 2.
    for (int k = 0; k < 7; ++k) {
        EXPECT_DOUBLE_EQ(v[k], esperado[k]) << k;
        EXPECT_DOUBLE_EQ(v[7 + k], esperado[k]) << k;
    }
}

// A cell whose two rows fall in different blocks needs the last row of the earlier block when the
// later one arrives. The same surface read in one block gives the values to compare with.
TEST(GridSampling, BlocksGiveTheOneBlockResult)
{
    shelltest::ScratchDir dir;
    // 2000 x 2000 doubles (30.5 MiB): the reader hands over two blocks.
    SurferGrid grande(2000, 2000, 0, 1999, 0, 1999, 0);
    // The field changes from row to row, so a row lost or repeated at the boundary changes the
    // samples.
    for (int j = 0; j < 2000; ++j)
        for (int i = 0; i < 2000; ++i)
            grande.at(i, j) = std::sin(i / 50.0) + std::cos(j / 70.0);
    const QString fGrande = dir.path(QStringLiteral("grande.grd"));
    gravaGrade(grande, fGrande);
    // Rows 1000 to 1700 only (11 MiB, one block), the same nodes.
    SurferGrid parte(2000, 701, 0, 1999, 1000, 1700, 0);
    // Row j here is row j + 1000 of the large grid and the y origin is 1000, so each node keeps
    // its coordinates.
    for (int j = 0; j < 701; ++j)
        for (int i = 0; i < 2000; ++i)
            parte.at(i, j) = grande.at(i, j + 1000);
    const QString fParte = dir.path(QStringLiteral("parte.grd"));
    gravaGrade(parte, fParte);

    // A rotated GPO across the block boundary (row 1310).
    const GeometriaGPO g = GeometriaGPO::De(500.3, 1150.7, 400, 300, 81, 61, 30);
    std::vector<double> emBlocos, umBloco;
    TLeituraGradeSurfer a, b;
    ASSERT_EQ(AmostraGrade(fGrande, g, emBlocos, a), ResultadoAmostra::Ok);
    ASSERT_EQ(AmostraGrade(fParte, g, umBloco, b), ResultadoAmostra::Ok);
    // Compared for exact equality: the block split must not change even the last bit of a sample.
    EXPECT_EQ(emBlocos, umBloco);
    EXPECT_EQ(a.estado, 2);
    // The reader holds no open stream once the sampling returns.
    EXPECT_EQ(a.fluxo, nullptr);
    // And both are the bilinear surface of the grid.
    EXPECT_NEAR(emBlocos[40 * 81 + 40], grande.sample(g.x(40, 40), g.y(40, 40)), 1e-12);
}

} // namespace
