// The gridding routine: settings per method code as the map program
// receives them, the offer of the fast method, small data sets used whole,
// and its failures with and without a window.
#include <gtest/gtest.h>

#include "GeraGrade.h"
#include "Gridding.h"
#include "TAppSurfer.h"

using namespace corvane;

namespace {

// Plays the map program for the gridding routine: it grids nothing, keeps the arguments of the
// latest call and fails on demand.
class RecordingServer : public MapApplication {
public:
    // Everything is recorded before the failure is thrown, so a failing call is counted too and
    // its arguments can still be read.
    bool GridData(GridDataMember, const GridDataArgs& a) override
    {
        args = a;
        ++calls;
        // Counted here because the routine closes its plot document after a good gridding;
        // afterwards the count would be 0.
        docsDuringCall = NumDocs();
        if (!failure.empty())
            throw GridError(failure);
        return true;
    }
    GridDataArgs args;
    int calls = 0;
    int docsDuringCall = 0;
    // While this is not empty, each gridding throws it as a GridError.
    std::string failure;
};

// The factory hands out the same server the test holds, so what the routine sends through surfer
// is read back from server. server is declared before surfer because the factory reads it through
// this; a copied Fixture would leave that pointer on the old object.
struct Fixture {
    std::shared_ptr<RecordingServer> server = std::make_shared<RecordingServer>();
    TAppSurfer surfer{MapServerFactory{nullptr, nullptr, [this] { return server; }}};
    Fixture() { surfer.Connect(true, false); }
};

// Span 1000 x 400 and extent 800 x 2000 are crossed on purpose: the extent is the smaller in x,
// the span in y. With points at 0 the small-data rule stays off.
TParamGrade params(int points = 0)
{
    TParamGrade p;
    p.arquivoDados = "in.dat";
    p.arquivoGrade = "out.grd";
    p.xMin = 0;
    p.xMax = 1000;
    p.yMin = 0;
    p.yMax = 400;
    p.valorMin = -2;
    p.valorMax = 3;
    p.subDivisoesX = 100;
    p.subDivisoesY = 50;
    p.extensaoX = 800;
    p.extensaoY = 2000;
    p.colValor = 5;
    p.numPontos = points;
    return p;
}

} // namespace

TEST(GeraGrade, SettingsPerMethodCode)
{
    struct Case {
        int code, algorithm, dup, search, sectors, perSect, minData, maxEmpty, maxData;
        double rad1, rad2;
        int zMin;
    };
    // Radii: a quarter of the smaller of span and extent, then the bounds.
    const Case cases[] = {
        {0, 2, 3, 1, 4, 16, 6, 4, 64, 200, 100, 2}, {1, 6, 3, 1, 1, 1, 1, 1, 0, 200, 100, 0},
        {4, 5, 3, 1, 1, 1, 1, 1, 0, 200, 100, 0},   {3, 1, 1, 1, 4, 16, 8, 3, 64, 200, 100, 0},
        {5, 3, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1},       {6, 10, 1, 0, 1, 0, 8, 0, 0, 20, 16, 0},
        {2, 9, 3, 0, 1, 1, 1, 1, 0, 0, 0, 0},       {9, 9, 3, 0, 1, 1, 1, 1, 0, 0, 0, 0},
    };
    // A new Fixture per code, so neither arguments nor open documents carry over from the case
    // before.
    for (const auto& c : cases) {
        Fixture f;
        int32_t metodo = c.code;
        GeraGrade({}, f.surfer, metodo, params());
        const GridDataArgs& a = f.server->args;
        SCOPED_TRACE(c.code);
        EXPECT_EQ(metodo, c.code);
        EXPECT_EQ(a.Algorithm, c.algorithm);
        EXPECT_EQ(a.DupMethod, c.dup);
        EXPECT_EQ(a.SearchEnable, c.search);
        EXPECT_EQ(a.SearchNumSectors, c.sectors);
        EXPECT_EQ(a.SearchDataPerSect, c.perSect);
        EXPECT_EQ(a.SearchMinData, c.minData);
        EXPECT_EQ(a.SearchMaxEmpty, c.maxEmpty);
        EXPECT_EQ(a.SearchMaxData, c.maxData);
        // For code 0, x gives min(1000, 800) / 4 = 200 and y gives min(400, 2000) / 4 = 100. Codes
        // 5, 6, 2 and 9 do not follow this rule and have their own values in the table.
        EXPECT_DOUBLE_EQ(*a.SearchRad1, c.rad1);
        EXPECT_DOUBLE_EQ(*a.SearchRad2, c.rad2);
        EXPECT_EQ(a.ZLimitMinMethod, c.zMin);
        EXPECT_EQ(a.ZLimitMaxMethod, c.zMin);
        EXPECT_EQ(a.DataFile, "in.dat");
        EXPECT_EQ(a.OutGrid, "out.grd");
        EXPECT_EQ(a.zCol, 5);
        EXPECT_EQ(a.NumCols, 100);
        EXPECT_EQ(a.NumRows, 50);
        EXPECT_DOUBLE_EQ(*a.ZLimitMin, -2);
        EXPECT_DOUBLE_EQ(*a.ZLimitMax, 3);
        if (c.code == 5) {
            EXPECT_DOUBLE_EQ(*a.MCMaxResidual, 0.005);
            EXPECT_EQ(a.MCMaxIterations, 100000);
            EXPECT_DOUBLE_EQ(*a.MCRelaxationFactor, 1);
        }
        // The routine's own plot document is closed after a good gridding.
        EXPECT_EQ(f.server->docsDuringCall, 1);
        EXPECT_EQ(f.surfer.GetNumDocs(), 0);
    }
}

TEST(GeraGrade, RadiusBoundsSmallDataAndGivenZLimits)
{
    Fixture f;
    TParamGrade p = params(200);
    // The bound of 50 is below the computed 200 and replaces it; in y, -1 leaves the computed 100
    // standing.
    p.limiteRaioX = 50;
    p.limiteRaioY = -1; // no bound
    p.zLimiteMin = 1;
    int32_t metodo = 0;
    GeraGrade({}, f.surfer, metodo, p);
    EXPECT_DOUBLE_EQ(*f.server->args.SearchRad1, 50);
    EXPECT_DOUBLE_EQ(*f.server->args.SearchRad2, 100);
    EXPECT_EQ(f.server->args.ZLimitMinMethod, 1);
    // Only the minimum was given, so the maximum keeps method 2, as in the table for code 0.
    EXPECT_EQ(f.server->args.ZLimitMaxMethod, 2);
    // The limit of 200 is inclusive: 1 and 200 points turn the search off, 201 turns it on again,
    // and 0 does not count as a small set.
    for (int32_t code : {0, 1, 3, 4})
        for (int n : {1, 200, 201, 0}) {
            // A copy, because the routine takes the method by reference and may change it.
            int32_t m = code;
            GeraGrade({}, f.surfer, m, params(n));
            EXPECT_EQ(f.server->args.SearchEnable, n >= 1 && n <= 200 ? 0 : 1) << code << " " << n;
        }
}

TEST(GeraGrade, OfferOfTheFastMethod)
{
    // The limit depends on the method: the same 400 x 400 grid is offered for code 0 and not for
    // code 1.
    EXPECT_TRUE(OfereceTriangulacao(0, 400, 400)); // 32000 points
    EXPECT_FALSE(OfereceTriangulacao(1, 400, 400));
    EXPECT_TRUE(OfereceTriangulacao(4, 600, 600));
    EXPECT_FALSE(OfereceTriangulacao(3, 600, 600));
    for (int32_t code : {2, 5})
        EXPECT_FALSE(OfereceTriangulacao(code, 1e5, 1e5));

    Fixture f;
    std::vector<std::string> asked;
    bool answer = false;
    TJanelaGrade janela;
    // Both captures are by reference, so setting answer later changes the reply of this same
    // window.
    janela.confirma = [&](const std::string& q) {
        asked.push_back(q);
        return answer;
    };
    TParamGrade p = params();
    p.subDivisoesX = p.subDivisoesY = 400;
    p.oferece = true;
    int32_t metodo = 0;
    GeraGrade(janela, f.surfer, metodo, p);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], textos_grade::kOferta);
    // A refused offer leaves the caller's code alone and grids with its own algorithm.
    EXPECT_EQ(metodo, 0);
    EXPECT_EQ(f.server->args.Algorithm, 2);
    answer = true;
    GeraGrade(janela, f.surfer, metodo, p);
    EXPECT_EQ(metodo, 2); // kept for the caller's later maps
    EXPECT_EQ(f.server->args.Algorithm, 9);
    // Triangulation and minimum curvature are never offered; without a
    // window, or without the offer, nothing is asked.
    for (int32_t code : {2, 5}) {
        int32_t m = code;
        // The size stays at 5000 for the calls below too, so with code 0 it is the missing window
        // or the cleared oferece that keeps the question away, not a small grid.
        p.subDivisoesX = p.subDivisoesY = 5000;
        GeraGrade(janela, f.surfer, m, p);
    }
    int32_t m = 0;
    GeraGrade({}, f.surfer, m, p);
    p.oferece = false;
    GeraGrade(janela, f.surfer, m, p);
    // Still the two questions from the calls with code 0 and the offer on.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(m, 0);
}

TEST(GeraGrade, FailuresWithAndWithoutAWindow)
{
    Fixture f;
    TParamGrade p = params();
    // Equal minimum and maximum leave no range of values; the routine refuses before it reaches
    // the map program, hence 0 calls below.
    p.valorMax = p.valorMin;
    int32_t metodo = 3;
    try {
        GeraGrade({}, f.surfer, metodo, p);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Dados inadequados após a filtragem. ");
    }
    EXPECT_EQ(f.server->calls, 0);

    // A worker thread gets the map program's failure itself.
    Fixture g;
    g.server->failure = kHorizontalPlaneMessage;
    EXPECT_THROW(GeraGrade({}, g.surfer, metodo, params()), GridError);
    EXPECT_EQ(g.surfer.GetNumDocs(), 1); // its document stays open after a failure
    f.server->failure = kHorizontalPlaneMessage;
    // A window shows it (the horizontal plane in the program's words) and ends silently.
    std::vector<std::string> shown;
    TJanelaGrade janela;
    janela.mostraErro = [&](const std::string& m) { shown.push_back(m); };
    // The message has already gone to the window, so a different exception type than GridError
    // tells the caller that the gridding ended.
    EXPECT_THROW(GeraGrade(janela, f.surfer, metodo, params()), GradeAbortada);
    f.server->failure = "disco cheio";
    EXPECT_THROW(GeraGrade(janela, f.surfer, metodo, params()), GradeAbortada);
    ASSERT_EQ(shown.size(), 2u);
    // Only the horizontal plane message is replaced by the program's text; any other failure, like
    // the second one, is shown as it came.
    EXPECT_EQ(shown[0], std::string(textos_grade::kDadosInadequados) + textos_grade::kPlanoHorizontal);
    EXPECT_EQ(shown[1], "disco cheio");
}
