// A new user's road through the program, as one offscreen session on the
// program's own start-up and its real engines: a study registered at the
// first start, a mesh made and imported from an Argus file, its open
// boundary, a tide station and constant typed by name, a hydrodynamic model
// on it (mesh chosen before its first post), verified and run, then vector
// maps of the run, a GIF animation, isoline maps of chosen times, and the
// series of a node as a table and as a graph. Every step goes through the windows'
// controls, found by the names the windows give them: menus, buttons, tabs,
// editors and grid cells; questions are answered through the message-box
// hook, modal windows as they open.
#include "EstradaUsuario.h"

using namespace roadtest;

TEST_F(UserRoad, FromANewStudyToTheResults)
{
    criaEstudo();
    ASSERT_FALSE(HasFatalFailure());
    criaMalha();
    ASSERT_FALSE(HasFatalFailure());
    // The hydrodynamic model: a new one, its mesh chosen before the first
    // post, named and posted; the boundary lists follow at once.
    onModal([&](QWidget* h) {
        rodaModeloHidro(h);
        if (HasFatalFailure())
            return;

        // The maps: the map dialog of the two-dimensional results over the
        // four times the run wrote, one map each; the water at rest at the
        // start has no vectors, later ones do.
        revela(achado(h, "btnsurferEUV"));
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Saída para o Surfer"));
            clica(achado<QAbstractButton>(d, "btnChamaSurfer"));
        });
        answer({mrYes});
        clica(achado<QAbstractButton>(h, "btnsurferEUV"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(boxes, QStringList({"Atenção, foram marcados múltiplos tempos (4), confirma que quer múltiplos mapas "
                                      "no Surfer?",
                                      "Não será gerado os vetores pois o campo é constante e igual a 0."}));
        corvane::MapViewer* mapas = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<corvane::MapViewer*>(t); v && v->isVisible())
                mapas = v;
        ASSERT_NE(mapas, nullptr) << "no map window on the screen";
        EXPECT_EQ(mapas->pageCount(), 4);
        boxes.clear();

        // The animation: the same results as a GIF file named in the
        // animation page.
        const QString filme = estudo + "Mapas/mare.gif";
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Gera Animação GIF"));
            QWidget* quadro = achado(d, "fraAnima");
            ASSERT_NE(quadro, nullptr);
            revela(achado(quadro, "txtArqAnimacao"));
            // From the second time (the water at rest at the start draws
            // nothing) to the last.
            auto* inicio = achado<QComboBox>(quadro, "cmbTempoInicial");
            auto* fim = achado<QComboBox>(quadro, "cmbTempoFinal");
            ASSERT_TRUE(inicio && fim);
            inicio->setFocus();
            QTest::keyClick(inicio, Qt::Key_Home);
            QTest::keyClick(inicio, Qt::Key_Down);
            fim->setFocus();
            QTest::keyClick(fim, Qt::Key_End);
            EXPECT_EQ(inicio->currentIndex(), 1);
            EXPECT_EQ(fim->currentIndex(), fim->count() - 1);
            digita(achado(quadro, "txtArqAnimacao"), filme);
            clica(achado<QAbstractButton>(d, "btnChamaSurfer"));
        });
        // The maps' vector file is there from the maps before: overwritten.
        answer({mrYes});
        clica(achado<QAbstractButton>(h, "btnAnima2D"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(boxes.size(), 1) << caixas().toStdString();
        QFile gif(filme);
        ASSERT_TRUE(gif.open(QIODevice::ReadOnly)) << caixas().toStdString();
        EXPECT_EQ(gif.read(6), QByteArray("GIF89a"));
        boxes.clear();

        // Isoline maps of the water level over the times after the start
        // (the water at rest has no isolines), without vectors: the times
        // chosen on the result page by a click and a shift-click.
        const int paginas = mapas->pageCount();
        auto* tempos = achado<QAbstractItemView>(h, "vieResult2D");
        revela(tempos);
        const int linhasTempo = tempos->model()->rowCount();
        ASSERT_GE(linhasTempo, 3);
        QTest::mouseClick(tempos->viewport(), Qt::LeftButton, {},
                          tempos->visualRect(tempos->model()->index(linhasTempo - 3, 0)).center());
        QTest::mouseClick(tempos->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          tempos->visualRect(tempos->model()->index(linhasTempo - 1, 0)).center());
        EXPECT_EQ(tempos->selectionModel()->selectedRows().size(), 3);
        onModal([&](QWidget* d) {
            clica(achado<QAbstractButton>(d, "chkVetores"));
            clica(achado<QAbstractButton>(d, "chkIsolinhas"));
            revela(achado(d, "rgrTipoISolinha2D"));
            EXPECT_TRUE(comTexto(achado(d, "rgrTipoISolinha2D"), QStringLiteral("Elevação"))->isChecked());
            clica(achado<QAbstractButton>(d, "btnChamaSurfer"));
        });
        answer({mrYes});
        clica(achado<QAbstractButton>(h, "btnsurferEUV"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(boxes, QStringList({"Atenção, foram marcados múltiplos tempos (3), confirma que quer múltiplos mapas "
                                      "no Surfer?"}));
        // Three new maps, each a map frame with a contour layer.
        ASSERT_EQ(mapas->pageCount(), paginas + 3);
        for (int i = paginas; i < paginas + 3; ++i) {
            int isolinhas = 0;
            for (const auto& forma : mapas->page(i)->document()->Shapes)
                if (auto quadro = std::dynamic_pointer_cast<corvane::MapFrame>(forma))
                    for (const auto& camada : quadro->Overlays)
                        isolinhas += std::dynamic_pointer_cast<corvane::ContourLayer>(camada) != nullptr;
            EXPECT_EQ(isolinhas, 1) << "map " << i;
        }
        boxes.clear();

        // The series of one node over the run: its table in the result
        // window, then its graph through the station-graph dialog.
        auto* no = achado<QComboBox>(h, "cmbNoNodal");
        revela(no);
        ASSERT_NE(no->lineEdit(), nullptr);
        digita(no->lineEdit(), QStringLiteral("5"));
        clica(achado<QAbstractButton>(h, "btnVeNoNodal2d"));
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        TfrmResultado* tabela = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<TfrmResultado*>(t); r && r->isVisible())
                tabela = r;
        ASSERT_NE(tabela, nullptr) << "no result window on the screen";
        EXPECT_EQ(tabela->windowTitle(), QStringLiteral("Corvane - Resultado da série nodal do nó 5"));
        // One row a chosen time.
        ASSERT_NE(tabela->grade()->model(), nullptr);
        EXPECT_EQ(tabela->grade()->model()->rowCount(), 3);
        tabela->close();
        const QString serie = estudo + "Mapas/no5.dat";
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Saida para o Grapher"));
            EXPECT_TRUE(achado<QAbstractButton>(d, "chkElevacao")->isChecked());
            digita(achado(d, "txtArquivoPerfil"), serie);
            clica(achado<QAbstractButton>(d, "btnChamaGrapher"));
        });
        clica(achado<QAbstractButton>(h, "btnVeGraficoSerieNodal2d"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        // The worksheet the graph reads: a header and one line a chosen
        // time; the water has risen since the start.
        QFile planilha(serie);
        ASSERT_TRUE(planilha.open(QIODevice::ReadOnly | QIODevice::Text)) << serie.toStdString();
        const QStringList linhas = QString::fromUtf8(planilha.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(linhas.size(), 4) << serie.toStdString();
        EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Seg,Hora,dias,Data&Hora,Elevação_5")))
            << linhas[0].toStdString();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(linhas[i].section(',', 0, 0).toDouble(), 10.0 * i) << linhas[i].toStdString();
            EXPECT_GT(linhas[i].section(',', 4, 4).toDouble(), 0.1) << linhas[i].toStdString();
        }
        // The graph program shows it.
        corvane::GraphViewer* grafico = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* g = dynamic_cast<corvane::GraphViewer*>(t); g && g->isVisible())
                grafico = g;
        ASSERT_NE(grafico, nullptr) << "no graph window on the screen";
        EXPECT_EQ(grafico->pages()->count(), 1);
        grafico->close();
        boxes.clear();
        h->close();
    });
    menu("mnuCadastroModeloHidrodinamico");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}
