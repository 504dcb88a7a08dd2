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

#include "FileDialogs.h"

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

// A wave-propagation model on the user's road: the study registered at the
// first start, then the model made through the propagation window's own
// controls (grids typed, a frequency and its component in the grids, the
// depth points of a 1:50 plane beach imported from a text file, a station),
// verified, run on the Swelkin library as the program binds it, and its
// result table opened from the window.
TEST_F(UserRoad, AWavePropagationModelFromItsWindowToItsResultTable)
{
    const QString estid = registraEstudo(QStringLiteral("Praia"));
    ASSERT_FALSE(estid.isEmpty()) << caixas().toStdString();
    // The depth points: x, y and depth, every 50 m in x and 45 m in y.
    QByteArray pontos = "# x y profundidade\n";
    for (int x = -400; x <= 950; x += 50)
        for (int y = -50; y <= 130; y += 45)
            pontos += QStringLiteral("%1\t%2\t%3\n").arg(x).arg(y).arg(20.0 - x / 50.0, 0, 'f', 4).toUtf8();
    const QString arquivo = estudo + "Malhas/praia.txt";
    shelltest::writeFile(arquivo, pontos);

    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmPropagOndas");
        EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("MPO - Modelos de Propagação de Ondas")));
        QWidget* nav = achado(w, "navPropagOndas");
        clica(botaoDica(nav, QStringLiteral("Insere registro")));
        digita(achado(w, "txtTitulo"), QStringLiteral("Praia 1:50"));
        auto* abas = achado<QTabWidget>(w, "bokModelo");
        abreAba(abas, "tabGeral");
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString rdfid = consulta("SELECT RDFID FROM REFDIF");
        ASSERT_FALSE(rdfid.isEmpty()) << caixas().toStdString();

        // The grids, the result window and the depth grid, typed.
        const std::pair<const char*, const char*> campos[] = {
            {"txtCompLTC", "900"},    {"txtNumLinhasLTC", "181"},  {"txtCompLIO", "80"},
            {"txtNumLinhasLIO", "5"}, {"txtLinhaFinalLTC", "181"}, {"txtLinhaFinalLIO", "5"},
            {"txtMinXProf", "-50"},   {"txtMaxXProf", "950"},      {"txtMinYProf", "-50"},
            {"txtMaxYProf", "130"},   {"txtNumDivXProf", "201"},   {"txtNumDivYProf", "37"},
        };
        for (const auto& [nome, valor] : campos) {
            QWidget* e = achado(w, nome);
            revela(e);
            digita(e, QString::fromLatin1(valor));
        }
        QAbstractButton* lamina = achado<QAbstractButton>(w, "chkLaminaDagua");
        revela(lamina);
        clica(lamina);

        // One frequency of 8 s with one component of 0.1 m at normal incidence.
        abreAba(abas, "tabOndas");
        clica(achado<QAbstractButton>(w, "btnInsereFrequencia"));
        digitaCelula(achado<QAbstractItemView>(w, "grdFrequencias"), 0, QStringLiteral("8"));
        clica(achado<QAbstractButton>(w, "btnInsereComponente"));
        auto* componentes = achado<QAbstractItemView>(w, "grdComponentes");
        digitaCelula(componentes, 0, QStringLiteral("0.1"));
        digitaCelula(componentes, 1, QStringLiteral("180"));

        // The record was stored when its waves were inserted.
        EXPECT_EQ(consulta("SELECT RDFNUMDIVXGRADE || ' ' || RDFCOMLAMINADAGUA FROM REFDIF"), "181 1")
            << caixas().toStdString();

        // The depth points from the file. Leaving the waves' page leaves the
        // component's row, which the grid stores then.
        abreAba(abas, "tabBatimetria");
        EXPECT_EQ(consulta("SELECT RCOAMPLITUDE || ' ' || RCODIRECAO FROM REFDIFCOMPONDA"), "0.1 180.0")
            << caixas().toStdString();
        TFileDialogZv::setHook([arquivo](TFileDialogZv& d) {
            d.setFileName(arquivo);
            return true;
        });
        clica(achado<QAbstractButton>(w, "btnImportaBatimetria"));
        TFileDialogZv::setHook({});
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM REFDIFBATIMETRIA"), "140") << caixas().toStdString();

        // A station in the middle of the grid.
        abreAba(abas, "tabEstacoes");
        clica(achado<QAbstractButton>(w, "btnInsereEstacaoMPO"));
        auto* estacoes = achado<QAbstractItemView>(w, "grdEstacoesMPO");
        digitaCelula(estacoes, 0, QStringLiteral("E1"));
        digitaCelula(estacoes, 1, QStringLiteral("450"));
        digitaCelula(estacoes, 2, QStringLiteral("40"));
        boxes.clear();

        // The check: the station's row is stored as the user leaves it for
        // the button.
        clica(achado<QAbstractButton>(w, "btnVerificar"));
        EXPECT_EQ(consulta("SELECT EPONOME FROM ESTACAOMPO"), "E1") << caixas().toStdString();
        EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Os dados foram verificados e estão consistentes."))
            << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT RDFESTADOEXECUCAO FROM REFDIF"), "VE");
        boxes.clear();

        clica(achado<QAbstractButton>(w, "btnExecuta"));
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimExecucao"); }, 60000);
        EXPECT_TRUE(terminou) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT RDFESTADOEXECUCAO FROM REFDIF"), "OK") << caixas().toStdString();
        clica(achado<QAbstractButton>(w, "btnSai"));

        // The result table opened from the results page.
        abreAba(abas, "tabResultados");
        auto* lista = achado<QAbstractItemView>(w, "lstArquivosResultado");
        ASSERT_NE(lista, nullptr);
        ASSERT_GE(lista->model()->rowCount(), 2) << "RESULT.CDS and ESTACAO.CDS";
        EXPECT_EQ(lista->model()->index(0, 0).data().toString(), QStringLiteral("RESULT.CDS"));
        clica(achado<QAbstractButton>(w, "btnMostraTabela"));
        TfrmResultado* r = TfrmResultado::Instancia();
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->modelo()->rowCount(), 181 * 5);
        r->hide();
        boxes.clear();
        w->close();
    });
    menu("mnuPropagOndas");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT RDFESTADOEXECUCAO FROM REFDIF"), "OK");
}

// A wave-generation model on the user's road: on a mesh of two 9-node
// quadrilaterals 5 m deep whose right side is open water, made through the
// generation window's own controls (mesh chosen in its list, times typed, a
// steady uniform wind in the wind frame), verified, run on the onda engine
// as the program binds it, its result times listed and one shown as a table.
TEST_F(UserRoad, AWaveGenerationModelFromItsWindowToItsResultTable)
{
    const QString estid = registraEstudo(QStringLiteral("Lagoa"));
    ASSERT_FALSE(estid.isEmpty()) << caixas().toStdString();
    // The mesh: nodes of a 5 x 3 lattice 10 m apart, the boundary land but
    // for the right side.
    QStringList nos, fronteira;
    int pos = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i) {
            const int n = j * 5 + i + 1;
            nos << QStringLiteral("(1,%1,%2,%3,5,0.02)").arg(n).arg(i * 10).arg(j * 10);
            if (i == 0 || i == 4 || j == 0 || j == 2)
                fronteira << QStringLiteral("(1,1,%1,'%2',%3,%3)").arg(n).arg(i == 4 ? "AB" : "TE").arg(++pos);
        }
    for (const QString& sql :
         {QStringLiteral("INSERT INTO MALHA (MALID, ESTID, MALNOME, MALCONSTANTEDAGRAVIDADE, MALUSALONGLAT, "
                         "MALLATITUDE, MALANGULOENTRENORTEEIXOX, MALMASSAESPECIFICAAGUA, MALMASSAESPECIFICAAR) "
                         "VALUES (1, %1, 'Lagoa', 9.81, 0, 0, 90, 1025, 1.2)")
              .arg(estid),
          QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (1, 1, 'Externo', "
                         "'EX')"),
          QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                         "NORUGOSIDADE) VALUES ") +
              nos.join(','),
          QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO, "
                         "FROPOSICAOCONABERTO) VALUES ") +
              fronteira.join(','),
          QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                         "ELENO7, ELENO8, ELENO9) VALUES (1,1,1,3,13,11,2,8,12,6,7),(1,2,3,5,15,13,4,10,14,8,9)")})
        ExecutaSQL(sql);

    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmGeracaoOndas");
        EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("MGO - Modelos Geração de Ondas")));
        QWidget* nav = achado(w, "navGeracaoOndas");
        clica(botaoDica(nav, QStringLiteral("Insere registro")));
        digita(achado(w, "txtTitulo"), QStringLiteral("Vento na lagoa"));
        auto* malha = achado<QComboBox>(w, "cmbMalha");
        ASSERT_NE(malha, nullptr);
        malha->setFocus();
        QTest::keyClick(malha, Qt::Key_Home);
        EXPECT_EQ(malha->currentText(), QStringLiteral("Lagoa"));
        digita(achado(w, "txtTempoFinal"), QStringLiteral("7200"));
        digita(achado(w, "txtDuracaoVento"), QStringLiteral("1"));
        digita(achado(w, "txtIntervaloResultado"), QStringLiteral("3600"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString mgoid = consulta("SELECT MGOID FROM MODGERACAOONDA");
        ASSERT_FALSE(mgoid.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM VENTO WHERE MGOID = " + mgoid), "1") << "its wind row is laid";

        // A steady uniform wind of 10 m/s from the west.
        auto* abas = achado<QTabWidget>(w, "bokModelo");
        abreAba(abas, "tabVento");
        auto* tipo = achado<QComboBox>(w, "cmbVento");
        ASSERT_NE(tipo, nullptr);
        tipo->setFocus();
        QTest::keyClick(tipo, Qt::Key_Home);
        QTest::keyClick(tipo, Qt::Key_Down);
        EXPECT_EQ(tipo->currentText(), QStringLiteral("Permanente e Uniforme"));
        QWidget* intensidade = achado(w, "txtIntensidade");
        revela(intensidade);
        digita(intensidade, QStringLiteral("10"));
        digita(achado(w, "txtAngulo"), QStringLiteral("270"));
        boxes.clear();

        answer({mrYes, mrYes, mrYes});
        clica(achado<QAbstractButton>(w, "btnVerificar"));
        EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Os dados foram verificados e estão consistentes."))
            << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT VENTIPODISTGERAL || ' ' || VENINTENSIDADE || ' ' || VENANGULO FROM VENTO"),
                  "11 10.0 270.0");
        EXPECT_EQ(consulta("SELECT MGOESTADOEXECUCAO FROM MODGERACAOONDA"), "VE");
        boxes.clear();

        clica(achado<QAbstractButton>(w, "btnExecuta"));
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimExecucao"); }, 60000);
        EXPECT_TRUE(terminou) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MGOESTADOEXECUCAO FROM MODGERACAOONDA"), "OK") << caixas().toStdString();
        clica(achado<QAbstractButton>(w, "btnSai"));

        abreAba(abas, "tabResultados");
        auto* tempos = achado<QAbstractItemView>(w, "lstTempos");
        ASSERT_NE(tempos, nullptr);
        ASSERT_EQ(tempos->model()->rowCount(), 3) << "0, 3600 and 7200 s";
        clica(achado<QAbstractButton>(w, "btnMostraTabela"));
        TfrmResultado* r = TfrmResultado::Instancia();
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->modelo()->rowCount(), 15) << "one row per node";
        r->hide();
        boxes.clear();
        w->close();
    });
    menu("GeraodeOndas2");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT MGOESTADOEXECUCAO FROM MODGERACAOONDA"), "OK");
}
