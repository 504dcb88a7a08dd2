// The roads of the transport models, each after the new user's study, mesh
// and stored hydrodynamic run: a non-cohesive sediment model, a particle
// model and an Eulerian transport model, each created from its main-menu
// entry in its own window, verified and run there on the real engines, and
// its results opened from the window.
#include "EstradaUsuario.h"

#include <QDialogButtonBox>
#include <QTableWidget>

using namespace roadtest;

namespace {

class ModelRoads : public UserRoad {
protected:
    // Back to window `w` after a dialog it keeps hidden: the user's click
    // makes it the active window again, where typing goes.
    static void volta(QWidget* w)
    {
        w->activateWindow();
        QApplication::processEvents();
    }
    // The study, the mesh and the hydrodynamic model run to its end, then its
    // window closed.
    void SetUp() override
    {
        UserRoad::SetUp();
        criaEstudo();
        ASSERT_FALSE(HasFatalFailure());
        criaMalha();
        ASSERT_FALSE(HasFatalFailure());
        onModal([&](QWidget* h) {
            rodaModeloHidro(h);
            h->close();
        });
        menu("mnuCadastroModeloHidrodinamico");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
        ASSERT_EQ(consulta("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "OK");
        boxes.clear();
    }
};

TEST_F(ModelRoads, SedimentModelRunOnTheStoredTide)
{
    onModal([&](QWidget* s) {
        EXPECT_EQ(s->objectName(), "frmModeloSedimentos");
        QWidget* nav = achado(s, "navSed");
        // The mesh of a new model is asked for as the row is inserted.
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgMalha");
            auto* lista = achado<QComboBox>(d, "cmbMalha");
            ASSERT_NE(lista, nullptr);
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Home);
            EXPECT_EQ(lista->currentText(), QStringLiteral("Baía"));
            clica(achado<QAbstractButton>(d, "btnAceitaMalha"));
        });
        if (!comDica(nav, QStringLiteral("Aceita")))
            clica(botaoDica(nav, QStringLiteral("Insert record")));
        if (pendingModalActions() > 0)
            clica(achado<QAbstractButton>(s, "btnEditaMalha"));
        ASSERT_EQ(pendingModalActions(), 0);
        digita(achado(s, "txtTitulo"), QStringLiteral("Areia na baía"));
        // Named and stored: the list of the mesh's hydrodynamic models
        // fills once the new row is stored, and the tide's model is chosen.
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        auto* hidro = achado<QComboBox>(s, "cmbMDHID");
        revela(hidro);
        hidro->setFocus();
        QTest::keyClick(hidro, Qt::Key_Home);
        EXPECT_EQ(hidro->currentText(), QStringLiteral("Maré na baía"));
        const QString msdid = consulta("SELECT MSDID FROM MODELOSEDIMENTO");
        ASSERT_FALSE(msdid.isEmpty()) << caixas().toStdString();
        // The run over the tide's thirty seconds, a step of a second, the
        // bed every ten.
        revela(achado(s, "txtInstanteFinal"));
        digita(achado(s, "txtInstanteFinal"), QStringLiteral("30"));
        digita(achado(s, "txtPassoTempo"), QStringLiteral("1"));
        revela(achado(s, "txtPassoTempoResultado"));
        digita(achado(s, "txtPassoTempoResultado"), QStringLiteral("10"));
        // The window has no page for the classes yet: one class of fine
        // sand and its zero discharge at the boundary nodes, as the window
        // writes a class's boundary rows.
        exec(base,
             "INSERT INTO CLASSESEDIMENTO (MSDID,CLSNOME,CLSDIAMETROSEDIMENTO,CLSMASSAESPSED,CLSTOLERANCIA,"
             "CLSPOROSIDADE) VALUES (" +
                 msdid + ",'areia',0.2,2650,10,0.4)");
        exec(base,
             "INSERT INTO VAZAOMODSED (MSDID,MALID,NONUMERO,CONID,CLSID,VTSPASSOTEMPO,VTSVAZAOSOLIDA) SELECT "
             "DISTINCT C.MSDID,C.MALID,C.NONUMERO,C.CONID,K.CLSID,0,0 FROM CONDFRONTMODSED C, CLASSESEDIMENTO K "
             "WHERE C.MSDID=K.MSDID AND C.MSDID=" +
                 msdid);
        clica(achado<QAbstractButton>(s, "btnVerificar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 20000)) << caixas().toStdString();
        EXPECT_EQ(boxes, QStringList({"Os dados foram verificados e estão consistentes."}));
        EXPECT_EQ(consulta("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO"), "VE") << caixas().toStdString();
        boxes.clear();

        // The run: started from the run dialog, watched until the end page.
        onModal([&](QWidget* d) { clica(achado<QAbstractButton>(d, "btnComecaExecucao")); });
        clica(achado<QAbstractButton>(s, "btnExecuta"));
        EXPECT_EQ(pendingModalActions(), 0);
        auto* navegacao = achado<QStackedWidget>(s, "boknavegacao");
        ASSERT_NE(navegacao, nullptr);
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimexecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO"), "OK");
        const QString pasta = estudo + "Resultados/" + consulta("SELECT MSDDIRETORIO FROM MODELOSEDIMENTO");
        EXPECT_EQ(
            QDir(pasta).entryList({"MSD*.CDS"}, QDir::Files, QDir::Name),
            QStringList({"MSD00000000m000.CDS", "MSD00000010m000.CDS", "MSD00000020m000.CDS", "MSD00000030m000.CDS"}))
            << pasta.toStdString();
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");

        // The results: the result page lists the four stored times.
        auto* tempos = achado<QTableWidget>(s, "vieResult");
        revela(tempos);
        ASSERT_EQ(tempos->rowCount(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tempos->item(i, 0)->text().toDouble(), 10.0 * i) << tempos->item(i, 0)->text().toStdString();
        boxes.clear();
        s->close();
    });
    menu("mnuSedimentosNaoCoesivos");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

TEST_F(ModelRoads, ParticleModelRunOnTheStoredTide)
{
    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmDriftan");
        QWidget* nav = achado(w, "navDriftan");
        // The mesh of a new model is asked for as the row is inserted.
        onModal([&](QWidget* d) {
            auto* lista = achado<QComboBox>(d, "cmbMalha");
            ASSERT_NE(lista, nullptr);
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Home);
            EXPECT_EQ(lista->currentText(), QStringLiteral("Baía"));
            clica(achado<QAbstractButton>(d, "btnAceitaMalha"));
        });
        if (!comDica(nav, QStringLiteral("Aceita")))
            clica(botaoDica(nav, QStringLiteral("Insert record")));
        ASSERT_EQ(pendingModalActions(), 0);
        volta(w);
        digita(achado(w, "txtTitulo"), QStringLiteral("Pluma na baía"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString mtlid = consulta("SELECT MTLID FROM MODELOLAGRANGEANO");
        ASSERT_FALSE(mtlid.isEmpty()) << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        auto* hidro = achado<QComboBox>(w, "cmbModelo");
        revela(hidro);
        hidro->setFocus();
        QTest::keyClick(hidro, Qt::Key_Home);
        EXPECT_EQ(hidro->currentText(), QStringLiteral("Maré na baía"));

        // One source in the middle of the bay, through the source dialog
        // (asked for just before the click: the window is modal itself).
        revela(achado(w, "btnInsereFonte"));
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgFonte");
            const std::pair<const char*, const char*> campos[] = {{"txtNumeroFonte", "1"},
                                                                  {"txtCoordXFonte", "10"},
                                                                  {"txtCoordYFonte", "5"},
                                                                  {"txtDimensaoXFonte", "1"},
                                                                  {"txtDimensaoYFonte", "1"},
                                                                  {"txtInstanteInicial", "0"},
                                                                  {"txtInstanteFinal", "30"},
                                                                  {"txtVazao", "0.01"},
                                                                  {"txtConcentracaoFonte", "1000"},
                                                                  {"txtNumeroParticulas", "10"},
                                                                  {"txtValorCondicionanteFonte", "0.001"}};
            for (const auto& [nome, valor] : campos) {
                QWidget* e = achado(d, nome);
                revela(e);
                digita(e, QString::fromLatin1(valor));
            }
            clica(achado<QAbstractButton>(d, "btnAceitaFonte"));
        });
        clica(achado<QAbstractButton>(w, "btnInsereFonte"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM FONTEDRIFTAN WHERE MTLID = " + mtlid), "1") << caixas().toStdString();
        volta(w);

        // The release over the tide's thirty seconds, a step of a second; a
        // cloud every ten seconds and the concentrations every twenty.
        revela(achado(w, "txtInstanteFinalSimulacao"));
        digita(achado(w, "txtInstInicialRegiao"), QStringLiteral("0"));
        digita(achado(w, "txtInstanteFinalSimulacao"), QStringLiteral("30"));
        digita(achado(w, "txtPassoTempo"), QStringLiteral("1"));
        revela(achado(w, "txtIntervalotempoImpressaoNuvem"));
        digita(achado(w, "txtIntervalotempoImpressaoNuvem"), QStringLiteral("10"));
        digita(achado(w, "txtTempoInicialNuvem"), QStringLiteral("0"));
        digita(achado(w, "txtpassoTempoConcentracao"), QStringLiteral("20"));
        digita(achado(w, "txtTempoInicialConcentracao"), QStringLiteral("0"));
        boxes.clear();
        clica(achado<QAbstractButton>(w, "btnVerificar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 20000)) << caixas().toStdString();
        ASSERT_EQ(boxes.back(), QStringLiteral("Os dados foram verificados e estão consistentes."))
            << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO"), "VE") << caixas().toStdString();
        boxes.clear();

        // The run: started from the run dialog, watched until the end page.
        onModal([&](QWidget* d) { clica(achado<QAbstractButton>(d, "btnComecaExecucao")); });
        clica(achado<QAbstractButton>(w, "btnExecuta"));
        EXPECT_EQ(pendingModalActions(), 0);
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        ASSERT_NE(navegacao, nullptr);
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimExecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO"), "OK") << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");

        // The results: the cloud list of the result page, one a stored time.
        auto* nuvens = achado<QAbstractItemView>(w, "vieNuvem");
        revela(nuvens);
        ASSERT_NE(nuvens->model(), nullptr);
        EXPECT_EQ(nuvens->model()->rowCount(), 4);
        boxes.clear();
        w->close();
    });
    menu("mnuCadastroModeloLagrangeano");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

TEST_F(ModelRoads, EulerianTransportModelRunOnTheStoredTide)
{
    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmModelotransporte2dh");
        QWidget* nav = achado(w, "navTransp");
        // The mesh of a new model is asked for as the row is inserted.
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgMalha");
            auto* lista = achado<QComboBox>(d, "cmbMalha");
            ASSERT_NE(lista, nullptr);
            EXPECT_EQ(lista->currentText(), QStringLiteral("Baía"));
            clica(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        if (!comDica(nav, QStringLiteral("Aceita")))
            clica(botaoDica(nav, QStringLiteral("Insert record")));
        ASSERT_EQ(pendingModalActions(), 0);
        volta(w);
        // Named, on the tide's model, over its thirty seconds by steps of a
        // second, a spatial result every ten.
        const QString mdhid = consulta("SELECT MDHID FROM MODELOHIDRODINAMICO");
        const std::pair<const char*, QString> campos[] = {{"cmbMDHID", mdhid},
                                                          {"txtInstanteInicial", QStringLiteral("0")},
                                                          {"txtInstanteFinal", QStringLiteral("30")},
                                                          {"txtPassoTempo", QStringLiteral("1")}};
        for (const auto& [nome, valor] : campos) {
            QWidget* e = achado(w, nome);
            revela(e);
            digita(e, valor);
        }
        // The title last: an edit stores its text when the focus leaves it.
        digita(achado(w, "txtTitulo"), QStringLiteral("Traçador na baía"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString mt2id = consulta("SELECT MT2ID FROM MODELOTRANSPORTE2DH");
        ASSERT_FALSE(mt2id.isEmpty()) << caixas().toStdString();
        // Stored, the model shows its other pages: the results every ten
        // seconds, the tracer between 0 and 100.
        const std::pair<const char*, const char*> depois[] = {{"txtPassoTempoResultado", "10"},
                                                              {"txtTempoResultadoTemporal", "10"},
                                                              {"txtConcMinSal", "0"},
                                                              {"txtConcMaxSal", "100"}};
        for (const auto& [nome, valor] : depois) {
            QWidget* e = achado(w, nome);
            revela(e);
            digita(e, QString::fromLatin1(valor));
        }
        EXPECT_EQ(consulta("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH"), "NT") << caixas().toStdString();
        boxes.clear();

        // The check stores the edits first. It asks about the open
        // boundary, whose new rows all hold 0 where the tide may flow in;
        // the user goes on.
        answer({mrYes, mrYes});
        clica(achado<QAbstractButton>(w, "btnVerificar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.size() >= 3; }, 20000)) << caixas().toStdString();
        EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("Os nós de Fronteira Aberta"))) << caixas().toStdString();
        EXPECT_EQ(
            boxes.value(1),
            QStringLiteral("Todos os nós da fronteira aberta estão com o valor limite igual a 0. Deseja Continuar?"));
        ASSERT_EQ(boxes.back(), QStringLiteral("Os dados foram verificados e estão consistentes."))
            << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH"), "VE") << caixas().toStdString();
        boxes.clear();

        // The run: started from the run dialog, watched until the end page.
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgParamSolver");
            clica(achado<QAbstractButton>(d, "btnComecaExecucao"));
        });
        clica(achado<QAbstractButton>(w, "btnExecuta"));
        EXPECT_EQ(pendingModalActions(), 0);
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        ASSERT_NE(navegacao, nullptr);
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimExecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH"), "OK") << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        const QString pasta = estudo + "Resultados/" + consulta("SELECT MT2DIRETORIO FROM MODELOTRANSPORTE2DH");
        EXPECT_EQ(
            QDir(pasta).entryList({"CON*.CDS"}, QDir::Files, QDir::Name),
            QStringList({"CON00000000m000.CDS", "CON00000010m000.CDS", "CON00000020m000.CDS", "CON00000030m000.CDS"}))
            << pasta.toStdString();
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");

        // The results: the result page lists the four stored times.
        auto* tempos = achado<QAbstractItemView>(w, "vieResult");
        revela(tempos);
        ASSERT_NE(tempos->model(), nullptr);
        ASSERT_EQ(tempos->model()->rowCount(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tempos->model()->index(i, 0).data().toString().toDouble(), 10.0 * i);
        boxes.clear();
        w->close();
    });
    menu("mnuCadastroModeloEuleriano");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

} // namespace
