// Map composition against our own map program: the output plot and its base
// map, the reuse question, the mesh and label layers, limits; isoline layers
// (refusals, gridding, smoothing passes, colour scale placement); the frames
// of an animated GIF. The last case leaves a picture of a composed map
// ("composed_map.png" in the test's folder) for review under Xvfb.
#include <filesystem>
#include <fstream>

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include "ComposicaoMapa.h"
#include "ContornoMalha.h"
#include "DatabaseError.h"
#include "Isolinhas.h"
#include "MessageDlg.h"
#include "NiveisMapa.h"
#include "PlotDocument.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// Our map program, recording the smoothing passes it is asked for.
class Server : public MapApplication {
public:
    // Counts the call and then passes it on, so a real grid file is still written and the tests
    // can tell a rebuilt grid from a kept one.
    bool GridData(GridDataMember m, const GridDataArgs& a) override
    {
        ++grids;
        return MapApplication::GridData(m, a);
    }
    bool GridFilter(const std::string& in, int filter, int edgeOp, int blankOp, int passes, double edgeFill,
                    double blankFill, int rows, int cols, double p1, double p2,
                    const std::vector<std::vector<double>>& user, const std::string& out, int fmt) override
    {
        // Only the filter number and the passes vary between cases and are recorded. The edge and
        // blank settings and the 3 by 3 weights must be the same in each call, so they are checked
        // here.
        filters.push_back({filter, passes});
        EXPECT_EQ(edgeOp, 3);
        EXPECT_EQ(blankOp, 2);
        EXPECT_EQ(user, (std::vector<std::vector<double>>{{1, 2, 1}, {2, 3, 2}, {1, 2, 1}}));
        return MapApplication::GridFilter(in, filter, edgeOp, blankOp, passes, edgeFill, blankFill, rows, cols, p1, p2,
                                          user, out, fmt);
    }
    int grids = 0;
    std::vector<std::pair<int, int>> filters;
};

// Runs the map routines against a real in-process map program. The routines find it through a
// module-wide TAppSurfer, while the fixture keeps its own pointer to the server to read the
// counters. Message boxes go to a hook that stores the text in boxes and returns answer, so a test
// sets answer before the call that will ask.
class MapRoutines : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("corvane-maps-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        server = std::make_shared<Server>();
        // The first two factories are empty and the third hands out the fixture's server, so the
        // recording server is the one that gets connected.
        auto s = std::make_unique<TAppSurfer>(MapServerFactory{nullptr, nullptr, [this] { return server; }});
        s->Connect(true, false);
        // Ownership moves to the module; from here on the object is reached through surfer().
        DefineSurferDoModulo(std::move(s));
        setMessageBoxHook([this](const MessageRequest& r) {
            boxes.push_back(r.text.toStdString());
            return answer;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to be cleared before the fixture is destroyed.
        setMessageBoxHook({});
        // Drops the module's program object before the folder with its files is removed.
        DefineSurferDoModulo(nullptr);
        fs::remove_all(dir);
    }
    std::string at(const char* n) const { return (dir / n).string(); }
    // A base map document: land outline on a landscape page.
    std::string baseMap()
    {
        BlnPolyline land;
        land.points = {{0, 80}, {100, 80}, {100, 100}, {0, 100}, {0, 80}};
        writeBlnFile(at("land.bln"), {land});
        PlotDocument base;
        base.AddBaseMap(at("land.bln"));
        // A page wider than it is high, with sizes the paste test can recognise in the target
        // plot.
        base.pageSetup.width = 27.94;
        base.pageSetup.height = 21.59;
        base.pageSetup.orientation = 2;
        base.SaveAs(at("base.srf"));
        return at("base.srf");
    }
    // x, y, value table of a smooth field over 0..100 x 0..100.
    std::string dataFile(double scale = 1)
    {
        // Writes 11 by 11 = 121 points. The largest value is at i = j = 10: 10 + 5 + 10 = 25 for a
        // scale of 1; the smallest is 0.
        std::ofstream d(at("IsoVelo.TXT"), std::ios::binary);
        for (int j = 0; j <= 10; ++j)
            for (int i = 0; i <= 10; ++i)
                d << 10 * i << ' ' << 10 * j << ' ' << scale * (i + j * 0.5 + 0.1 * i * j) << "\r\n";
        return at("IsoVelo.TXT");
    }
    // Parameters that fit dataFile(): 121 points, values 0 to 25, a 100 by 100 area. Each call
    // writes the data file anew, so a case that deleted it can be followed by another.
    TParamIsolinhas isolines()
    {
        TParamIsolinhas p;
        p.titulo = "Velocidade";
        p.arquivoDados = dataFile();
        p.arquivoGrade = at("_2D.GRD");
        p.minimo = 0;
        p.maximo = 25;
        p.gradeXMax = p.gradeYMax = 100;
        p.subDivisoesX = p.subDivisoesY = 41;
        p.extensaoX = p.extensaoY = 100;
        p.numPontos = 121;
        p.modoEscala = meGraduado;
        p.pastaRascunho = dir.string();
        return p;
    }
    TAppSurfer& surfer() { return SurferDoModulo(); }
    fs::path dir;
    std::shared_ptr<Server> server;
    std::vector<std::string> boxes;
    // Returned for each message box until a test changes it.
    int answer = mrYes;
};

} // namespace

TEST_F(MapRoutines, BaseMapIsPastedWithItsPageSetUp)
{
    TPlotDocument plot;
    // The plot pointer is empty on entry; the routine creates the document and stores it there.
    DesenhaMapaBase(plot, baseMap(), true, true, false);
    ASSERT_EQ(plot->Count(), 1);
    EXPECT_EQ(plot->pageSetup.orientation, 2);
    EXPECT_DOUBLE_EQ(plot->pageSetup.width, 27.94);
    EXPECT_EQ(surfer().GetNumDocs(), 1); // the base map document is closed
    EXPECT_EQ(surfer().GetPageUnits(), 2);
    // The frame's position and scale are remembered outside the plot, and later layers go back to
    // them.
    EXPECT_EQ(QuadroMapaBase().posicao, 1);
    EXPECT_DOUBLE_EQ(QuadroMapaBase().escalaX, static_cast<MapFrame&>(*plot->Item(1)).xMapPerPU());
    EXPECT_TRUE(boxes.empty());

    // A later layer joins the base frame and keeps its scale.
    BlnPolyline mesh;
    mesh.points = {{0, 0}, {50, 0}, {50, 50}, {0, 0}};
    writeBlnFile(at("MALHA.BLN"), {mesh});
    const double scale = QuadroMapaBase().escalaX;
    DesenhaMapaMalha(plot, true, false, false, false, false, false, 0, at("MALHA.BLN"), "", "", "", "Arial", 8);
    // The mesh has joined the existing frame, so the plot still holds one shape with two overlays.
    ASSERT_EQ(plot->Count(), 1);
    const auto& frame = static_cast<MapFrame&>(*plot->Item(1));
    ASSERT_EQ(frame.Overlays.size(), 2u);
    EXPECT_EQ(frame.Overlays[0]->name, "Malha"); // sent behind the base map
    EXPECT_DOUBLE_EQ(frame.xMapPerPU(), scale);
    // The limits widen the map to 120 units each way while the scale must stay, so it is the
    // frame's size that changes. The reference taken above sees this because the frame is changed
    // in place.
    AjustaLimitesMapa(plot, true, -10, 110, -10, 110);
    EXPECT_DOUBLE_EQ(frame.xMin, -10);
    EXPECT_DOUBLE_EQ(frame.yMax, 110);
    EXPECT_DOUBLE_EQ(frame.xMapPerPU(), scale);
}

// Limits go to the plot's map frame whether or not a base map was drawn: a
// base map whose frame stood second (after a title) must not send the limits
// of a later map without a base map to a shape that plot lacks.
TEST_F(MapRoutines, LimitsWithAndWithoutABaseMap)
{
    BlnPolyline land;
    land.points = {{0, 80}, {100, 80}, {100, 100}, {0, 100}, {0, 80}};
    writeBlnFile(at("land.bln"), {land});
    {
        PlotDocument base;
        // The title is added first, which makes the map frame the second shape of this document.
        base.AddText(1, 1, "Baía");
        base.AddBaseMap(at("land.bln"));
        base.SaveAs(at("titled.srf"));
    }
    BlnPolyline mesh;
    mesh.points = {{0, 0}, {50, 0}, {50, 50}, {0, 0}};
    writeBlnFile(at("MALHA.BLN"), {mesh});
    // An empty file name also switches the base map off. The pointer is handed back, so the limits
    // are set on the same document.
    const auto compose = [&](const std::string& baseFile) {
        TPlotDocument plot;
        DesenhaMapaBase(plot, baseFile, !baseFile.empty(), true, false);
        DesenhaMapaMalha(plot, true, false, false, false, false, false, 0, at("MALHA.BLN"), "", "", "", "Arial", 8);
        return plot;
    };
    // The order of the cases matters: the titled base map leaves a frame position of 2 behind, and
    // the next plot, without a base map, has no second shape to match it.
    const struct {
        const char* caso;
        std::string base;
    } cases[] = {{"titled base map", at("titled.srf")}, {"no base map", ""}, {"plain base map", baseMap()}};
    for (const auto& c : cases) {
        TPlotDocument plot = compose(c.base);
        // Axis labels are switched off first, so finding them on afterwards proves that
        // AjustaLimitesMapa turned them on.
        for (auto& shape : plot->Shapes)
            if (shape->Type() == ShapeType::MapFrame)
                for (AxisProps& eixo : static_cast<MapFrame&>(*shape).Axes)
                    eixo.ShowLabels = false;
        std::shared_ptr<MapFrame> frame;
        ASSERT_NO_THROW(frame = AjustaLimitesMapa(plot, true, -10, 110, -5, 105)) << c.caso;
        ASSERT_TRUE(frame) << c.caso;
        EXPECT_DOUBLE_EQ(frame->xMin, -10) << c.caso;
        EXPECT_DOUBLE_EQ(frame->yMax, 105) << c.caso;
        for (const AxisProps& eixo : frame->Axes)
            EXPECT_TRUE(eixo.ShowLabels) << c.caso;
        // Without a request for limits the result is a null frame.
        EXPECT_FALSE(AjustaLimitesMapa(plot, false, 0, 1, 0, 1)) << "no limits asked: " << c.caso;
    }
    // A plot without any map frame cannot take limits.
    TPlotDocument empty;
    DesenhaMapaBase(empty, "", false, true, false);
    // Throws only when limits are asked for; the same empty plot passes with the flag off.
    EXPECT_THROW(AjustaLimitesMapa(empty, true, 0, 1, 0, 1), std::runtime_error);
    EXPECT_NO_THROW(AjustaLimitesMapa(empty, false, 0, 1, 0, 1));
}

TEST_F(MapRoutines, ReuseQuestionOnlyWithAVisiblePlot)
{
    TPlotDocument first;
    DesenhaMapaBase(first, "", false, false, true);
    EXPECT_TRUE(boxes.empty()); // the program is not visible: a new plot
    // The question depends on this: the same call stayed silent above, while the program was
    // hidden.
    surfer().SetVisible(true);
    TPlotDocument second;
    answer = mrYes;
    DesenhaMapaBase(second, "", false, false, true);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Deseja que a saída seja feita no mapa " + first->Name + "?");
    // On yes the caller gets the very document that was already open, not a copy.
    EXPECT_EQ(second, first);
    answer = mrNo;
    DesenhaMapaBase(second, "", false, false, true);
    // On no the pointer is replaced by a new document while the first stays open, hence the count
    // of two.
    EXPECT_NE(second, first);
    EXPECT_EQ(surfer().GetNumDocs(), 2);
    // An active worksheet is no place for a map: a new plot, no question.
    {
        // The unnamed stream is destroyed at the end of the statement, so the file is complete
        // before OpenMap reads it.
        std::ofstream(at("tabela.dat")) << "1 2 3\n";
    }
    // Opening the table makes the worksheet the active document, which is the state under test.
    surfer().OpenMap(at("tabela.dat"));
    boxes.clear();
    TPlotDocument third;
    DesenhaMapaBase(third, "", false, false, true);
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Type(), DocumentType::Plot);
    // The two plots, the worksheet and the new third plot; nothing was closed.
    EXPECT_EQ(surfer().GetNumDocs(), 4);
}

TEST_F(MapRoutines, WorksheetOrMissingBaseMapIsDrawnWithout)
{
    {
        std::ofstream(at("base.dat")) << "1 2 3\n4 5 6\n";
    }
    TPlotDocument plot;
    // The table opens without trouble but is no plot, so the user is told, it is closed again and
    // the map starts on an empty page.
    DesenhaMapaBase(plot, at("base.dat"), true, true, true);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], textos_mapa::kNaoEhPlot);
    EXPECT_EQ(plot->Count(), 0);
    EXPECT_EQ(surfer().GetNumDocs(), 1); // the worksheet is closed
    // -1 marks that there is no base frame whose scale later layers would have to keep.
    EXPECT_EQ(QuadroMapaBase().escalaX, -1);

    boxes.clear();
    DesenhaMapaBase(plot, at("nada.srf"), true, true, false);
    EXPECT_TRUE(boxes.empty());
    // Of the three calls for a missing file only the one with the last flags true and false stays
    // silent. These two give one message each, and as the program is hidden no reuse question adds
    // to the count.
    DesenhaMapaBase(plot, at("nada.srf"), true, true, true);
    DesenhaMapaBase(plot, at("nada.srf"), true, false, false);
    EXPECT_EQ(boxes, (std::vector<std::string>(2, textos_mapa::kMapaBaseAusente)));
    // A base map that cannot be read is refused with the program's message.
    {
        std::ofstream(at("ruim.srf")) << "{ not a map";
    }
    setMessageBoxHook({}); // OpenMapX's own box goes to its hook
    // With the hook gone, messages are collected through the program object's own callback
    // instead. It captures the fixture but goes away with the object in TearDown.
    surfer().errorBox = [this](const std::string& m) { boxes.push_back(m); };
    boxes.clear();
    DesenhaMapaBase(plot, at("ruim.srf"), true, true, true);
    EXPECT_EQ(boxes.size(), 1u); // "Não consegui abrir ...": drawn on a new plot
}

TEST_F(MapRoutines, MeshAndLabelLayers)
{
    // One triangle with six nodes: corners 1 to 3 at (0,0), (10,0) and (0,10), then the middles of
    // its sides, as node 4 at (5,0) between corners 1 and 2.
    const std::vector<double> x{0, 10, 0, 5, 5, 0}, y{0, 0, 10, 0, 5, 5}, h{5, 6, 7, 5, 6, 7}, rh(6, 0.02);
    // Nine places are kept for each element; a six-node triangle fills the last three with zeros.
    const std::vector<int32_t> nod{1, 2, 3, 4, 5, 6, 0, 0, 0};
    // Writes the mesh, node and property files that the layers below read, so it has to run first.
    EscreveBLNMalhaEm(dir.string(), 1, nod, x, y, h, rh, at("num.dat"), at("prop.dat"), true, true, 1, 0, 1);
    TPlotDocument plot;
    DesenhaMapaBase(plot, "", false, true, false);
    DesenhaMapaMalha(plot, false, true, true, true, true, false, 1, at("MALHA.BLN"), at("LININTMALHA.BLN"),
                     at("num.dat"), at("prop.dat"), "Arial", 8);
    // With the first flag off nothing is drawn, although the other layers are switched on.
    EXPECT_EQ(plot->Count(), 0);

    DesenhaMapaMalha(plot, true, true, true, true, true, false, 0, at("MALHA.BLN"), at("LININTMALHA.BLN"),
                     at("num.dat"), at("prop.dat"), "Tahoma", 8);
    ASSERT_EQ(plot->Count(), 1);
    const auto& layers = static_cast<MapFrame&>(*plot->Item(1)).Overlays;
    // The mesh and four label layers; internal lines are off because the number after the flags is
    // 0.
    ASSERT_EQ(layers.size(), 5u);
    const auto& mesh = static_cast<BaseLayer&>(*layers[4]);
    EXPECT_EQ(mesh.name, "Malha");
    EXPECT_EQ(mesh.Fill.Pattern, "None");
    EXPECT_EQ(mesh.Line.ForeColor.bgr(), 8421504);
    struct Label {
        std::string name;
        int column;
        int32_t color;
        // The call passes 8. Element numbers are expected at twice that size, 16, and in bold.
        double size;
        int digits; // -1: no format
        bool bold;
    };
    // Each new layer goes behind the earlier ones: the last drawn comes first.
    const Label expected[] = {{"NumRugosidade", 4, 255, 8, 2, false},
                              {"Batimetria", 3, 0, 8, 2, false},
                              {"Numero dos Nos", 6, 16711680, 8, 0, false},
                              {"Numero dos Elementos", 3, 3368448, 16, -1, true}};
    for (size_t k = 0; k < 4; ++k) {
        const auto& l = static_cast<PostLayer&>(*layers[k]);
        const Label& e = expected[k];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(l.name, e.name);
        EXPECT_EQ(l.labelCol, e.column);
        EXPECT_EQ(l.LabelFont.Color, e.color);
        EXPECT_DOUBLE_EQ(l.LabelFont.Size, e.size);
        EXPECT_EQ(l.LabelFont.Face, "Tahoma");
        EXPECT_EQ(l.LabelFont.Bold, e.bold);
        // The optional format must be present exactly when the table expects digits; element
        // numbers, marked -1, have none.
        EXPECT_EQ(l.LabelFormat.has_value(), e.digits >= 0);
        if (l.LabelFormat) {
            EXPECT_EQ(l.LabelFormat->NumDigits, e.digits);
            EXPECT_EQ(l.LabelFormat->type, 1);
        }
        // The symbol set stays "Arial" although the call asks for Tahoma, so the chosen face
        // applies to the labels only.
        EXPECT_EQ(l.Symbol.Set, "Arial");
        EXPECT_EQ(l.Symbol.Index, 0);
        EXPECT_EQ(l.LabelPos, 1);
    }
    // Internal lines only when chosen.
    TPlotDocument other;
    DesenhaMapaBase(other, "", false, true, false);
    DesenhaMapaMalha(other, true, false, false, false, false, false, 1, at("MALHA.BLN"), at("LININTMALHA.BLN"), "", "",
                     "Arial", 8);
    const auto& two = static_cast<MapFrame&>(*other->Item(1)).Overlays;
    ASSERT_EQ(two.size(), 2u);
    // The internal lines are drawn after the mesh and sent behind it, so they come first.
    EXPECT_EQ(two[0]->name, "Linhas Internas");
}

TEST_F(MapRoutines, IsolineRefusalsGriddingAndSmoothing)
{
    TPlotDocument plot;
    DesenhaMapaBase(plot, "", false, true, false);
    // Both variables are passed by reference; the routine switches oferece off, as the cases below
    // check.
    int32_t metodo = 3;
    bool oferece = true;
    TParamIsolinhas p = isolines();
    p.desenha = false;
    // With drawing switched off the result is a null layer, not an exception.
    EXPECT_EQ(DesenhaIsolinhas(nullptr, plot, metodo, oferece, p), nullptr);
    // 25 equals the maximum of the parameters and 1e100 lies above it: neither leaves a range to
    // draw isolines in.
    for (double vmin : {25.0, 1e100}) {
        p = isolines();
        p.minimo = vmin;
        try {
            DesenhaIsolinhas(nullptr, plot, metodo, oferece, p);
            // Reached only if nothing was thrown; FAIL ends the test at once.
            FAIL();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), textos_isolinhas::kCampoConstante);
        }
    }
    // The refusal comes before any gridding, so there is neither a grid file nor a shape in the
    // plot.
    EXPECT_FALSE(fs::exists(at("_2D.GRD")));
    EXPECT_EQ(plot->Count(), 0);

    struct Case {
        int32_t method;
        int passes;
        std::vector<std::pair<int, int>> filters;
    };
    // User passes decide first: any number above zero runs filter 4 that many times, as {4, 2} for
    // method 1 with two passes. With no passes, method 1 still gets one run of filter 9 and method
    // 3 gets none.
    const Case cases[] = {{1, 0, {{9, 1}}}, {1, 2, {{4, 2}}}, {3, 0, {}}, {2, 1, {{4, 1}}}};
    for (const auto& c : cases) {
        server->filters.clear();
        p = isolines();
        p.passesFiltro = c.passes;
        // Deletes the data file once it is gridded; isolines() writes it again in the next round.
        p.apagaDados = true;
        metodo = c.method;
        // Set to true again in each round, so that the check below sees this call switch it off.
        oferece = true;
        auto layer = DesenhaIsolinhas(nullptr, plot, metodo, oferece, p);
        ASSERT_TRUE(layer);
        EXPECT_EQ(server->filters, c.filters) << c.method << " " << c.passes;
        EXPECT_FALSE(oferece);
        EXPECT_FALSE(fs::exists(at("IsoVelo.TXT")));
        EXPECT_TRUE(fs::exists(at("_2D.GRD")));
        EXPECT_EQ(layer->Levels.size(), 51u);
        for (const auto& l : layer->Levels)
            EXPECT_EQ(l.Line.Style, "Invisible");
        EXPECT_FALSE(layer->ShowColorScale());
    }
    // An existing grid kept on the user's answer: no gridding, filter 4.
    server->filters.clear();
    const int grids = server->grids;
    p = isolines();
    // The question needs an existing grid, which the last case above has left behind.
    p.perguntaRefazGrade = true;
    metodo = 1;
    answer = mrNo;
    DesenhaIsolinhas(nullptr, plot, metodo, oferece, p);
    EXPECT_EQ(boxes.back(), textos_isolinhas::kRefazGrade);
    EXPECT_EQ(server->grids, grids);
    // Method 1 without passes ran filter 9 on a new grid in the first case; a kept grid is not
    // filtered that way.
    EXPECT_TRUE(server->filters.empty());
    // Passes the user asks for do run on a kept grid. The question comes up again here and is
    // still answered with no.
    p.passesFiltro = 1;
    DesenhaIsolinhas(nullptr, plot, metodo, oferece, p);
    EXPECT_EQ(server->filters, (std::vector<std::pair<int, int>>{{4, 1}}));
    // Asked off: the grid is always rebuilt.
    p.perguntaRefazGrade = false;
    const size_t asked = boxes.size();
    DesenhaIsolinhas(nullptr, plot, metodo, oferece, p);
    // The count was taken before all three calls, so one more also shows that the second call did
    // not grid.
    EXPECT_EQ(server->grids, grids + 1);
    EXPECT_EQ(boxes.size(), asked);
}

TEST_F(MapRoutines, ComposedMapWithIsolinesAndColourScale)
{
    TPlotDocument plot;
    DesenhaMapaBase(plot, baseMap(), true, true, false);
    const std::vector<double> x{0, 50, 100, 0, 50, 100}, y{0, 0, 0, 60, 60, 60}, h(6, 5), rh(6, 0.02);
    // The list is stored node place by node place, not element by element: the first pair holds
    // node 1 of both elements. Read that way, the elements are 1-2-5-4 and 2-3-6-5, two
    // quadrilaterals of 50 by 60; zeros fill the five unused places.
    const std::vector<int32_t> nod{1, 2, 2, 3, 5, 6, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EscreveBLNMalhaEm(dir.string(), 2, nod, x, y, h, rh, "", "", false, false, 1, 0, 0);
    DesenhaMapaMalha(plot, true, false, false, false, false, false, 0, at("MALHA.BLN"), "", "", "", "Arial", 8);
    int32_t metodo = 0;
    bool oferece = false;
    TParamIsolinhas p = isolines();
    p.escalaCores = true;
    auto layer = DesenhaIsolinhas(nullptr, plot, metodo, oferece, p);
    ASSERT_TRUE(layer->ShowColorScale());
    // The scale takes its name from the title with "CS-" in front, while the layer has the plain
    // title.
    EXPECT_EQ(layer->ColorScale.name, "CS-Velocidade");
    EXPECT_EQ(layer->name, "Velocidade");
    std::shared_ptr<Shape> scale, frame;
    // Whatever is not a colour scale is taken for the frame, which works because this plot holds
    // just these two shapes.
    for (const auto& s : plot->Shapes)
        (s->Type() == ShapeType::ColorScale ? scale : frame) = s;
    ASSERT_TRUE(scale && frame);
    // Checked before the limits are set below, since those change the frame.
    EXPECT_DOUBLE_EQ(scale->Left, frame->Left + frame->Width);
    EXPECT_DOUBLE_EQ(scale->Top, frame->Top);
    EXPECT_DOUBLE_EQ(scale->Height, frame->Height);
    for (const auto& l : layer->Levels)
        EXPECT_EQ(l.Line.Style, "Invisible");
    AjustaLimitesMapa(plot, true, 0, 100, 0, 100);
    // A relative name, so the picture lands in the working folder and outlives the removal of the
    // scratch folder.
    plot->Export("composed_map.png", false, "Height=600,KeepAspect=1");
    const QImage shot("composed_map.png");
    ASSERT_FALSE(shot.isNull());
    // Colour bands, not a blank page.
    QSet<QRgb> colours;
    // Every seventh pixel each way is enough to tell many colour bands from a nearly uniform page.
    for (int yy = 0; yy < shot.height(); yy += 7)
        for (int xx = 0; xx < shot.width(); xx += 7)
            colours.insert(shot.pixel(xx, yy));
    EXPECT_GT(colours.size(), 20);
}

// Map limits shrink the frame to the top left: the colour scale placed from
// the frame follows it (right edge, top, height of the limited frame), and a
// position or size the caller gave stays as given.
TEST_F(MapRoutines, TheColourScaleStandsAgainstTheLimitedFrame)
{
    // -1 means that the value is taken from the frame. Each row is a mix: with left and top given,
    // the height still follows the frame.
    const struct {
        const char* caso;
        double esquerda, topo, altura;
    } casos[] = {
        {"taken from the frame", -1, -1, -1},
        {"left and top given", 30, 20, -1},
        {"height given", -1, -1, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TPlotDocument plot;
        DesenhaMapaBase(plot, baseMap(), true, true, false);
        int32_t metodo = 0;
        bool oferece = false;
        TParamIsolinhas p = isolines();
        p.escalaCores = true;
        p.escalaEsquerda = c.esquerda;
        p.escalaTopo = c.topo;
        p.escalaAltura = c.altura;
        const auto layer = DesenhaIsolinhas(nullptr, plot, metodo, oferece, p);
        std::shared_ptr<Shape> scale;
        for (const auto& s : plot->Shapes)
            if (s->Type() == ShapeType::ColorScale)
                scale = s;
        ASSERT_TRUE(scale);
        // Positions before the limits are set; a value the caller gave has to equal these
        // afterwards.
        const double left = scale->Left, top = scale->Top, height = scale->Height;
        // Only 40 by 50 units of the map remain, so the frame must shrink.
        const auto frame = AjustaLimitesMapa(plot, true, 0, 40, 50, 100);
        ASSERT_TRUE(frame);
        // Makes sure the frame really changed; otherwise a scale that never moved would pass the
        // checks below.
        ASSERT_LT(frame->Width, 20); // the whole page's frame was wider
        // A value of -1 expects the edge or height of the limited frame; any other value expects
        // the position noted before. In the second case the left stays and the height follows the
        // frame.
        const auto esperado = [](double dado, double doQuadro, double antes) { return dado == -1 ? doQuadro : antes; };
        EXPECT_DOUBLE_EQ(scale->Left, esperado(c.esquerda, frame->Left + frame->Width, left));
        EXPECT_DOUBLE_EQ(scale->Top, esperado(c.topo, frame->Top, top));
        EXPECT_DOUBLE_EQ(scale->Height, esperado(c.altura, frame->Height, height));
        // The layer's own record of the scale must keep the caller's numbers too. One test covers
        // both values, as the table gives left and top together or not at all.
        if (c.esquerda != -1) {
            EXPECT_EQ(layer->ColorScale.Left, c.esquerda);
            EXPECT_EQ(layer->ColorScale.top, c.topo);
        }
        if (c.altura != -1) {
            EXPECT_EQ(layer->ColorScale.height, c.altura);
        }
    }
}

TEST_F(MapRoutines, AnimationFramesLoopOnceAndShareTheTransparentColour)
{
    TGravadorAnimacaoGIF gif(at("anim.gif"));
    QImage a(8, 6, QImage::Format_RGB32);
    a.fill(qRgb(255, 255, 255));
    // The corner pixel of the first picture sets the transparent colour: blue, at row 5 of 6.
    a.setPixel(0, 5, qRgb(0, 0, 255)); // bottom-left corner
    a.setPixel(3, 3, qRgb(255, 0, 0));
    // QImage copies on write, so filling b leaves a unchanged.
    QImage b = a;
    b.fill(qRgb(0, 255, 0));
    // The corner of this picture is green, yet the transparent colour must still be the blue of
    // the first one, present here at (1, 1).
    b.setPixel(1, 1, qRgb(0, 0, 255));
    b.setPixel(2, 2, qRgb(255, 255, 255));
    // The second picture is added twice, and an identical neighbour still counts as a frame of its
    // own.
    for (const QImage* img : {&a, &b, &b}) {
        const GifFrame& f = gif.AdicionaQuadro(*img, true);
        EXPECT_TRUE(f.hasControl);
        EXPECT_EQ(f.delayCs, 30);
        EXPECT_TRUE(f.transparent);
        // The palette index may differ from frame to frame, so the colour behind it is compared.
        EXPECT_EQ(f.image.color(f.transparentIndex), qRgb(0, 0, 255));
    }
    EXPECT_EQ(gif.Quadros(), 3);
    // The file has to be finished before it is loaded again.
    gif.Fecha();
    const GifImage back = GifImage::load(at("anim.gif"));
    int loops = 0;
    for (const auto& f : back.frames) {
        // has_value() adds 0 or 1, so the sum is the number of frames with a loop count, whatever
        // that count is.
        loops += f.loopCount.has_value();
        EXPECT_EQ(f.delayCs, 30);
    }
    EXPECT_EQ(loops, 1);
    // The single loop count sits on the first frame, with 0 for repeating without end.
    EXPECT_EQ(back.frames[0].loopCount, 0);
}
