// A map composed the way the editors compose theirs, through the automation
// object: base map from a map document, mesh outline, vectors, a gridded
// isoline layer with levels from a level file and a colour scale, limits,
// then one exported picture per time joined into an animated GIF.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "GifImage.h"
#include "TAppSurfer.h"

using namespace corvane;
namespace fs = std::filesystem;

// Everything runs in one program object and each round must leave it without open documents. Later
// steps use what earlier ones made: the grid needs the data file, the layers need the base frame's
// scale, and the animation needs the exported picture.
TEST(MapCompositionFlow, EditorsCallOrderProducesMapsAndAnAnimation)
{
    const fs::path dir = fs::temp_directory_path() / ("corvane-mapflow-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto at = [&](const char* n) { return (dir / n).string(); };

    // Exchange files as the writers of the output subsystem leave them.
    BlnPolyline land;
    // The ring is closed by repeating its first point. This strip lies above the mesh, which
    // covers y from 0 to 80.
    land.points = {{0, 80}, {100, 80}, {100, 100}, {0, 100}, {0, 80}};
    writeBlnFile(at("land.bln"), {land});
    std::vector<BlnPolyline> mesh;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i) {
            BlnPolyline e;
            const double x = 20.0 * i, y = 20.0 * j;
            // Every cell is a closed ring of its own, 20 units wide, so neighbours draw their
            // common side twice.
            e.points = {{x, y}, {x + 20, y}, {x + 20, y + 20}, {x, y + 20}, {x, y}};
            mesh.push_back(e);
        }
    writeBlnFile(at("MALHA.BLN"), mesh);
    {
        std::ofstream lvl(at("niveis.lvl"), std::ios::binary);
        lvl << "LVL2\r\n'Level Flags LColor LStyle LWidth FFGColor FBGColor FPattern FMode FScale FType\r\n";
        // Levels run from 0 to 2 in steps of 0.2, red rising as blue falls: level 1 (k = 5) gets
        // R125 G200 B125.
        for (int k = 0; k <= 10; ++k)
            lvl << k * 0.2 << " 0 \"Black\" \"Solid\" 0 \"R" << 25 * k << " G200 B" << 250 - 25 * k << "\" \"R"
                << 25 * k << " G200 B" << 250 - 25 * k << "\" \"Solid\" 2 1 1\r\n";
    }

    // The base map: a map document of the study.
    {
        PlotDocument base;
        base.AddBaseMap(at("land.bln"));
        // The casts are unchecked; they hold because the map just added is the document's one
        // shape and the base layer its one overlay.
        static_cast<BaseLayer&>(*static_cast<MapFrame&>(*base.Item(1)).Overlays[0]).Fill.ForeColor = {216, 196, 82};
        base.SaveAs(at("base.srf"));
    }

    TAppSurfer s;
    s.Connect(true, false);
    s.SetScreenUpdating(false);
    GifImage animation;
    for (int t = 0; t < 3; ++t) {
        // The data of this time: a front moving east.
        {
            // The block closes both streams, so the files are complete before they are read below.
            // Opening them again in the next round empties them.
            std::ofstream d(at("IsoVelo.TXT"), std::ios::binary);
            std::ofstream v(at("vetores.dat"), std::ios::binary);
            for (int j = 0; j <= 8; ++j)
                for (int i = 0; i <= 10; ++i) {
                    // The value is 0.5 where x = 30 + 20 * t, so the front stands at 30, 50 and
                    // 70. It is near 1 to the west and near 0 to the east.
                    const double x = 10.0 * i, y = 10.0 * j, c = 1 / (1 + std::exp((x - 30 - 20 * t) / 8));
                    d << x << ' ' << y << ' ' << 0.5 << ' ' << 0.1 << ' ' << c << "\r\n";
                    v << x << ' ' << y << ' ' << 0.2 + c << ' ' << 20 * t << "\r\n";
                }
        }
        // Base map into a new plot.
        s.SetPageUnits(2);
        auto plot = std::static_pointer_cast<PlotDocument>(s.AddDocumentX(1));
        auto base = std::static_pointer_cast<PlotDocument>(s.OpenMapX(at("base.srf")));
        // Asserted before the base map is used, as the static cast above would accept a worksheet
        // too.
        ASSERT_EQ(base->Type(), DocumentType::Plot);
        base->SelectAll();
        base->Copy();
        plot->Paste(1);
        // The page set-up is taken over by its own assignment, apart from the pasted shapes.
        plot->pageSetup = base->pageSetup;
        base->Close(2, "");
        const auto& baseFrame = static_cast<MapFrame&>(*plot->Item(1));
        // Copied before any layer is added, because fit() has to put this scale back after each
        // merge.
        const double xScale = baseFrame.xMapPerPU(), yScale = baseFrame.yMapPerPU();
        // Each Add call makes a map frame of its own. Selecting everything and overlaying merges
        // it with the base frame, so Item(1) is again the common frame; the layer is then moved in
        // the drawing order and the base map's scale restored.
        auto fit = [&](const std::shared_ptr<Layer>& layer) {
            plot->SelectAll();
            plot->OverlayMaps();
            plot->setZOrder(layer.get(), 2);
            auto& f = static_cast<MapFrame&>(*plot->Item(1));
            f.setXMapPerPU(xScale);
            f.setYMapPerPU(yScale);
        };
        // Vectors.
        auto vectors = plot->AddPostMap(at("vetores.dat"), 1, 2, 0, 0, 4)->Overlays[0];
        fit(vectors);
        auto& post = static_cast<PostLayer&>(*vectors);
        post.Symbol.Set = "GS CENTERED";
        post.Symbol.Index = 60;
        post.SetSymbolScaling(2, 0, 1, 0, 1.2, 3);
        post.name = "Vetores";
        // Mesh outline.
        auto meshLayer = plot->AddBaseMap(at("MALHA.BLN"))->Overlays[0];
        fit(meshLayer);
        auto& m = static_cast<BaseLayer&>(*meshLayer);
        m.Fill.Pattern = "None";
        m.name = "Malha";
        // 8421504 is 0x808080, a mid grey that reads the same in either byte order.
        m.Line.ForeColor = MapColor::fromBgr(8421504);
        // Isolines of column 5.
        s.GridData(at("IsoVelo.TXT"), at("conc.grd"), 0, 100, 0, 80, 0, 1, 51, 41, 25, 20, 0, 9, 1, 2, 5, 3, 0, 1, 0, 1,
                   1, 1, 0, 0, 0, 0, 0, 0, 0, "");
        // Uses the grid that GridData has just written, so the two calls cannot change places.
        auto contour = std::static_pointer_cast<ContourLayer>(plot->AddContourMap(at("conc.grd"))->Overlays[0]);
        fit(contour);
        contour->FillContours = true;
        contour->loadLevels(at("niveis.lvl"));
        contour->LevelMethod = 1;
        contour->SmoothContours = 4;
        contour->SetShowColorScale(true);
        plot->SelectAll();
        std::shared_ptr<Shape> scale, frame;
        for (const auto& sh : plot->Shapes) {
            if (sh->Type() == ShapeType::ColorScale)
                scale = sh;
            if (sh->Type() == ShapeType::MapFrame)
                frame = sh;
        }
        ASSERT_TRUE(scale && frame);
        // The scale stands against the right edge of the frame with the same top and height.
        scale->Height = frame->Height;
        scale->Left = frame->Left + frame->Width;
        scale->Top = frame->Top;
        // Has to follow loadLevels, since the level file gives each line the style "Solid".
        for (auto& lv : contour->Levels)
            lv.Line.Style = "Invisible";
        // Time label, limits, window.
        auto label = plot->AddText(7, 6, std::to_string(10 + t));
        label->Font.Size = 11;
        static_cast<MapFrame&>(*plot->Item(1)).SetLimits(0, 100, 0, 100);
        if (s.GetVisible())
            s.SetWindowState(1);
        plot->Zoom(1);
        // The picture of the time, then the plot is closed.
        const double h = static_cast<MapFrame&>(*plot->Item(1)).Height;
        // Centimetres to pixels at 96 per inch: a height of 10.16 is 4 inches, or 384 pixels. The
        // factors 100 and 0.01 stand for full size and cancel out.
        const int pixels = int(std::lround(h / 2.54 * 96 * 100 * 0.01));
        const std::string picture = at(("GIF" + std::to_string(1800 * t) + ".GIF").c_str());
        plot->Export(picture, false, "Height=" + std::to_string(pixels) + ",ColorDepth=8,KeepAspect=1");
        // The plot must go in every round, or the document count after the loop would not be zero.
        plot->Close(2, "");
        const GifImage frameGif = GifImage::load(picture);
        ASSERT_EQ(frameGif.frames.size(), 1u);
        EXPECT_EQ(frameGif.frames[0].image.height(), pixels);
        GifFrame& f = animation.addFrame(GifImage::toRgb(frameGif.frames[0]));
        // Only the first frame carries the loop count; 0 means repeat without end.
        if (animation.frames.size() == 1)
            f.loopCount = 0;
        f.hasControl = true;
        // GIF delays are in hundredths of a second, so each picture stays for 0.3 s.
        f.delayCs = 30;
    }
    EXPECT_EQ(s.GetNumDocs(), 0);
    animation.save(at("filme.gif"));
    const GifImage back = GifImage::load(at("filme.gif"));
    ASSERT_EQ(back.frames.size(), 3u);
    // The fallback of -1 tells a missing loop count from a stored 0.
    EXPECT_EQ(back.frames[0].loopCount.value_or(-1), 0);
    // The front moved: the pictures differ.
    EXPECT_NE(GifImage::toRgb(back.frames[0]), GifImage::toRgb(back.frames[2]));
    s.SetScreenUpdating(true);
    s.DisConnect();
    fs::remove_all(dir);
}
