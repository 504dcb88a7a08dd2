// "Visualizar..." with a scripted mesh view: a selection only comes back as
// the grid's filter; one element with new nodes rewrites the mesh (models
// gone, contours rebuilt, a user contour's row back); a node in no element
// is logged and dropped with the elements still on their nodes; a moved
// mid-side node puts its quadrilateral's sides straight; on a mesh whose
// model has run, "Não" writes nothing and "remove" clears the results.
#include "DatabaseError.h"
#include "MeshEditWriteBack.h"
#include "MeshFormFixture.h"
#include "TAppControl.h"
#include "TfrmMalha.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::MeshBase;

namespace {

// One nine-node square of 100 m: corners 1-4, mid-sides 5-8, centre 9.
const double kX[] = {0, 100, 100, 0, 50, 100, 50, 0, 50};
// Entry n - 1 of both arrays belongs to node n: node 6 is kX[5], kY[5], or (100, 50). The fixture
// rows and comTriangulo() both read them this way, so the stored mesh and the view's answer agree
// on nodes 1 to 9.
const double kY[] = {0, 0, 100, 100, 0, 50, 100, 50, 50};

// Order of calls in a test: SetUp() writes the mesh, exec() adjusts rows if the case needs it,
// vista() installs the scripted answer, show() opens the study and the form, and
// btnVisualizarClick() runs the round trip. The view must be installed before the click, since
// that is when it is called.
class MeshViewEditing : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        QStringList sql{
            QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'e', '%1');"
                           "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALLATITUDE, MALLONGITUDE, MALNIVELAGUAMEDIO, "
                           "MALTESTELOCALMALHA) VALUES (1, 1, 'Baía', -23, -43, 0, 3);"
                           "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                           "ELENO7, ELENO8, ELENO9) VALUES (1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9);"
                           "INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (1, 1, 'Margens', "
                           "'EX'), (2, 1, 'Cais', 'IU');"
                           "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO, MDHESTADOEXECUCAO) "
                           "VALUES (5, 1, 1, 'MH5', 'NT');")
                .arg(estudo)};
        // Corners 1 to 4 are stored with NOVERTICE 'T', the mid-sides and the centre with 'F'. All
        // nodes start with depth 5 and roughness 0.02, so a changed value stands out.
        for (int n = 1; n <= 9; ++n)
            sql << QStringLiteral(
                       "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                       "NORUGOSIDADE, NOVERTICE) VALUES (1, %1, %2, %3, 5, 0.02, '%4');")
                       .arg(n)
                       .arg(kX[n - 1])
                       .arg(kY[n - 1])
                       .arg(n <= 4 ? "T" : "F");
        // The land contour around the square, node 9 on the user contour.
        const int anel[] = {1, 5, 2, 6, 3, 7, 4, 8};
        // FROPOSICAO is the place along the ring, counted from 1 and alternating corner and
        // mid-side: node 1 gets 1, node 5 gets 2, node 8 gets 8.
        for (int p = 0; p < 8; ++p)
            sql << QStringLiteral(
                       "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO) "
                       "VALUES (1, %1, 1, 'TE', %2);")
                       .arg(anel[p])
                       .arg(p + 1);
        sql << "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO) VALUES (1, 9, 2, 'TE', "
               "1);";
        exec(sql.join(QString()));
        // The folder carries the MDHDIRETORIO of model 5. It has to exist beforehand, or the later
        // checks that it is gone would pass without anything having been removed.
        QDir().mkpath(estudo + "Resultados/MH5");
    }
    void TearDown() override
    {
        // The installed view holds a pointer to this fixture, so it is cleared before the fixture
        // goes away.
        setAlteraMalha({});
        // The form goes before the base fixture is torn down, not with the members afterwards.
        form.reset();
        // The version is global to the application; left set, it would carry over into tests that
        // run later in the same process.
        QCoreApplication::setApplicationVersion(QString());
        MeshBase::TearDown();
    }
    // Kept apart from SetUp() so that a test can still change rows before the study is opened and
    // the form is built on it.
    void show()
    {
        QCoreApplication::setApplicationVersion("11.2.0");
        open();
        form = std::make_unique<TfrmMalha>();
        form->show();
        QApplication::processEvents();
    }
    // Installs a view that answers with `resposta` and counts its openings.
    void vista(const TEdicaoVista& resposta)
    {
        // The answer is captured by value, so a temporary such as comTriangulo(0) may be passed,
        // and each opening gives the same answer again.
        setAlteraMalha([this, resposta](int, TIntArray& alterados, TIntArray& sel, TRealArray& x, TRealArray& y,
                                        TRealArray& h, TRealArray& rh, bool& edicao, bool& otimiza, TIntArray& numNova,
                                        importacao::Telem& conec, int& banda) {
            ++aberturas;
            // sel goes both ways: it arrives with the form's selection and leaves with the view's.
            // It must be copied here, before the answer overwrites it.
            selecaoRecebida = sel;
            alterados = resposta.NosAlterados;
            sel = resposta.NosSel;
            x = resposta.x;
            y = resposta.y;
            h = resposta.h;
            rh = resposta.rh;
            edicao = resposta.edicaoMalha;
            otimiza = resposta.otimizaMalha;
            numNova = resposta.NumNoNova;
            conec = resposta.conecNova;
            banda = resposta.bandwd;
        });
    }
    // The square and a 6-node triangle on its right side (nodes 2, new, 3,
    // new mid-sides, and the square's mid-side 6), with an unused node at
    // view position `sobra` (0: none) shifting the ones after it.
    static TEdicaoVista comTriangulo(int sobra)
    {
        TEdicaoVista v;
        // With an edited mesh the arrays describe all nodes by position, unlike the value-only
        // answers below, where x, y, h and rh run parallel to NosAlterados.
        v.edicaoMalha = v.otimizaMalha = true;
        std::vector<std::array<double, 2>> pts;
        for (int i = 0; i < 9; ++i)
            pts.push_back({kX[i], kY[i]});
        TIntArray novos;
        for (auto p : {std::array<double, 2>{200, 50}, {150, 25}, {150, 75}}) {
            // With sobra = 10 the stray node at (900, 900) takes position 10 and the triangle's
            // nodes move to 11, 12 and 13; with 0 no position matches and they are 10, 11 and 12.
            // novos records the position after the shift, so the connectivity stays right in both
            // cases.
            if (int(pts.size()) + 1 == sobra)
                pts.push_back({900, 900});
            pts.push_back(p);
            novos.push_back(int(pts.size()));
        }
        for (size_t k = 0; k < pts.size(); ++k) {
            v.NumNoNova.push_back(int(k) + 1);
            v.x.push_back(pts[k][0]);
            v.y.push_back(pts[k][1]);
            v.h.push_back(5);
            v.rh.push_back(0.02);
        }
        // Corners come first, then the mid-sides in the same turn: 11 lies between 2 and 10, 12
        // between 10 and 3, and 6 between 3 and 2. Node 6 is shared with the square, which makes
        // that side an inner one.
        v.conecNova = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, novos[0], 3, novos[1], novos[2], 6}};
        return v;
    }
    QString models() { return ConsultaValor("SELECT COUNT(*) FROM MODELOHIDRODINAMICO"); }
    Boxes boxes;
    std::unique_ptr<TfrmMalha> form;
    int aberturas = 0;
    TIntArray selecaoRecebida;
};

TEST_F(MeshViewEditing, SelectionOnlyBecomesTheGridFilter)
{
    TEdicaoVista v;
    v.NosSel = {2, 7};
    vista(v);
    show();
    EXPECT_EQ(form->btnVisualizar->S()->InterfaceLevel(), alFull);
    form->btnVisualizarClick();
    EXPECT_EQ(aberturas, 1);
    EXPECT_TRUE(selecaoRecebida.empty()) << "no filter, no selection sent";
    EXPECT_EQ(form->nosDaGrade(), (TIntArray{2, 7}));
    EXPECT_EQ(models(), "1") << "nothing written";
    // The filter's rows go to the view as its selection.
    form->btnVisualizarClick();
    EXPECT_EQ(selecaoRecebida, (TIntArray{2, 7}));
}

TEST_F(MeshViewEditing, OneElementAddedRewritesTheMesh)
{
    TEdicaoVista otimizada = comTriangulo(0);
    otimizada.bandwd = 7;
    vista(otimizada);
    show();
    form->btnVisualizarClick();
    EXPECT_EQ(models(), "0");
    EXPECT_FALSE(QDir(estudo + "Resultados/MH5").exists());
    // Nine old nodes plus three new ones. Count and highest number being equal shows that the
    // numbering has no gap.
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) || ' ' || MAX(NONUMERO) FROM [NO] WHERE MALID = 1"), "12 12");
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM ELEMENTO WHERE MALID = 1"), "2");
    // A six-node triangle leaves ELENO7 null, which IFNULL turns into '-'; without it the whole
    // concatenation would be null.
    EXPECT_EQ(ConsultaValor("SELECT ELENO1||','||ELENO2||','||ELENO3||','||ELENO6||','||IFNULL(ELENO7,'-') FROM "
                            "ELEMENTO WHERE ELENUMERO = 2"),
              "2,10,3,6,-");
    EXPECT_EQ(ConsultaValor("SELECT NOVERTICE FROM [NO] WHERE NONUMERO = 10"), "T");
    EXPECT_EQ(ConsultaValor("SELECT NOVERTICE FROM [NO] WHERE NONUMERO = 11"), "F");
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM CONTORNO WHERE CONTIPOCONTORNO = 'EX'"), "1");
    // The ring now runs 1, 5, 2, 11, 10, 12, 3, 7, 4, 8. Node 6 has dropped out as an inner node
    // and three new ones have come in: 8 - 1 + 3 = 10.
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM FRONTEIRA F JOIN CONTORNO C ON C.CONID = F.CONID WHERE "
                            "C.CONTIPOCONTORNO = 'EX'"),
              "10");
    EXPECT_EQ(ConsultaValor("SELECT CONID || FROTIPOFRONTEIRA FROM FRONTEIRA WHERE NONUMERO = 9"), "2TE")
        << "the user contour's row is back";
    EXPECT_EQ(form->tblMalha.FieldByName("MALNUMNOS").AsInteger(), 12);
    EXPECT_EQ(form->tblMalha.FieldByName("MALNUMELEMTRIAN").AsInteger(), 1);
    // The square gives 100 x 100 = 10000 and the triangle, with base 100 and height 100, another
    // 5000.
    EXPECT_NEAR(form->tblMalha.FieldByName("MALAREA").AsFloat(), 15000, 1e-6);
    // The optimised numbering's band is stored and summed up.
    EXPECT_EQ(ConsultaValor("SELECT MALBANDA FROM MALHA WHERE MALID = 1"), "7");
    EXPECT_TRUE(form->txtInf->toPlainText().contains(QStringLiteral("Banda Máxima:\t7")))
        << form->txtInf->toPlainText().toStdString();
}

TEST_F(MeshViewEditing, LeavingTheViewAsksTheCoordinateQuestionOnlyOnTheUsersInput)
{
    const QString pergunta =
        "Recomenda-se fazer uma checagem nos valores fornecidos para latitude e longitude. Deseja altera-las?";
    exec("UPDATE MALHA SET MALLATITUDE = 0, MALLONGITUDE = 0;");
    vista(comTriangulo(0));
    show();
    for (bool editado : {false, true}) {
        SCOPED_TRACE(editado);
        if (editado) {
            form->tblMalha.Edit();
            // The value is set but not posted, so the edit is still pending when the button is
            // clicked.
            form->tblMalha.FieldByName("MALNOME").setValue(QStringLiteral("Baía editada"));
        }
        // "No" to the coordinate question, "Yes" to the rest.
        QStringList textos;
        // The hook answers Yes where the box offers it and OK otherwise, and keeps each text for
        // counting.
        corvane::setMessageBoxHook([&](const corvane::MessageRequest& r) {
            textos << r.text;
            return r.text == pergunta ? int(mrNo) : int(r.buttons & mbYes ? mrYes : mrOk);
        });
        form->btnVisualizarClick();
        // The hook refers to the local textos, so it is removed before the list goes out of scope
        // at the end of the pass.
        corvane::setMessageBoxHook({});
        // Asked once for the user's pending input, never for the counts and
        // areas the program stores after the view.
        EXPECT_EQ(textos.count(pergunta), editado ? 1 : 0) << textos.join(" | ").toStdString();
        EXPECT_EQ(form->tblMalha.FieldByName("MALNUMNOS").AsInteger(), 12);
        EXPECT_EQ(ConsultaValor("SELECT MALNUMNOS FROM MALHA WHERE MALID = 1"), "12");
    }
}

TEST_F(MeshViewEditing, NodeInNoElementIsLoggedAndDropped)
{
    // Position 10 is the unused node, so the view sends 13 nodes and the triangle's new ones sit
    // at 11 to 13. Once it is dropped they must move back to 10 to 12, in the elements as well as
    // in the node table.
    vista(comTriangulo(10));
    QStringList log;
    show();
    form->btnVisualizarClick();
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM [NO] WHERE MALID = 1"), "12") << "one node fewer";
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM [NO] WHERE NOCOORDENADAX = 900"), "0");
    // The triangle still stands on its own corners after the shift.
    EXPECT_EQ(ConsultaValor("SELECT N.NOCOORDENADAX || ',' || N.NOCOORDENADAY FROM ELEMENTO E JOIN [NO] N ON "
                            "N.MALID = E.MALID AND N.NONUMERO = E.ELENO2 WHERE E.ELENUMERO = 2"),
              "200.0,50.0");
    // ELENO5 is the last of the new nodes, (150, 75), so this covers a mid-side at the far end of
    // the shifted range.
    EXPECT_EQ(ConsultaValor("SELECT N.NOCOORDENADAX || ',' || N.NOCOORDENADAY FROM ELEMENTO E JOIN [NO] N ON "
                            "N.MALID = E.MALID AND N.NONUMERO = E.ELENO5 WHERE E.ELENUMERO = 2"),
              "150.0,75.0");
    EXPECT_NEAR(form->tblMalha.FieldByName("MALAREA").AsFloat(), 15000, 1e-6);
    TEdicaoVista so = comTriangulo(10);
    // Called directly to catch the log lines in a list. Comparing the whole list also shows that
    // no other node is reported; the 10 is the position in the view, before renumbering.
    const TNovaTopologia t = PreparaNovaTopologia(so, [&](const QString& l) { log << l; });
    EXPECT_EQ(log, QStringList{"Nó 10 com área de influência 0."});
}

TEST_F(MeshViewEditing, MovedMidSideNodeStraightensItsQuadrilateral)
{
    TEdicaoVista v;
    // Node 5 is the mid-side between corners 1 (0, 0) and 2 (100, 0). The view puts it at (50,
    // 20), and straightening brings it back to (50, 0), while the new depth 9 and roughness 0.03
    // are kept.
    v.NosAlterados = {5};
    v.x = {50};
    v.y = {20};
    v.h = {9};
    v.rh = {0.03};
    vista(v);
    show();
    form->btnVisualizarClick();
    EXPECT_EQ(ConsultaValor("SELECT NOCOORDENADAX||','||NOCOORDENADAY||','||NOCOORDENADAZ||','||NORUGOSIDADE FROM "
                            "[NO] WHERE NONUMERO = 5"),
              "50.0,0.0,9.0,0.03");
    // Changing values alone leaves the model in place, unlike a change of topology.
    EXPECT_EQ(models(), "1");
}

TEST_F(MeshViewEditing, LockedMeshAsksBeforeWritingValues)
{
    // Runs before show(), so that the form finds a finished model and sets jarodou.
    exec("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO = 'OK';");
    TEdicaoVista v;
    v.NosAlterados = {9};
    v.x = {60};
    v.y = {40};
    v.h = {7};
    v.rh = {0.02};
    vista(v);
    show();
    ASSERT_TRUE(form->jarodou);
    // "Não" has to come first: it leaves the mesh and the results as they were for the second
    // pass, while the removal resets the model to 'NT' and deletes its folder.
    for (TRadioButtonZv* escolha : {form->rgrNao, form->rgrSimRemove}) {
        form->dlgConfirmaAlteracaoMalha->OnShow = [&, escolha](TFormZv*) {
            // The click is queued from OnShow so that it runs from the event loop once the dialog
            // is up, not in the middle of showing it. escolha is captured by value because the
            // call comes later.
            QTimer::singleShot(0, form.get(), [&, escolha] {
                escolha->setChecked(true);
                form->btnconfirmaAlteracaoMalha->click();
            });
        };
        form->btnVisualizarClick();
        if (escolha == form->rgrNao) {
            EXPECT_EQ(form->lblNumNosAlterados->text(), "Foram alterados 1 nós da malha.");
            // The coordinate is selected on its own here and reads "50"; where a query joins it to
            // other text with ||, the database formats the real number itself and gives "50.0".
            EXPECT_EQ(ConsultaValor("SELECT NOCOORDENADAX FROM [NO] WHERE NONUMERO = 9"), "50") << "Não";
            EXPECT_TRUE(QDir(estudo + "Resultados/MH5").exists());
        } else {
            EXPECT_EQ(ConsultaValor("SELECT NOCOORDENADAX FROM [NO] WHERE NONUMERO = 9"), "60");
            EXPECT_FALSE(QDir(estudo + "Resultados/MH5").exists());
            EXPECT_EQ(ConsultaValor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "NT");
        }
    }
}

TEST_F(MeshViewEditing, ImageWithoutItsCornersKeepsTheViewClosed)
{
    // Three of the four corner values are set and MALLATITUDEP2 is left out, so the image cannot
    // be placed.
    exec(
        "UPDATE MALHA SET MALNOMEARQMAPAVISUALIZA = 'f.emf', MALLONGITUDEP1 = 1, MALLONGITUDEP2 = 2, "
        "MALLATITUDEP1 = 3;");
    vista({});
    show();
    EXPECT_THROW(form->btnVisualizarClick(), std::runtime_error);
    // A view is installed, so a count of zero shows that the exception came before the view was
    // called.
    EXPECT_EQ(aberturas, 0);
}

} // namespace
