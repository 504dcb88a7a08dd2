// The mesh group of the parameters page: the mesh change through the record
// and the mesh view's return through a scripted view.
#include "FronteiraFixture.h"
#include "MessageDlg.h"
#include "PaginaFronteira.h"
#include "PaginaMalha.h"
#include "TfrmModeloHidrodinamico.h"

using namespace hydrotest;

namespace {

// Drives the mesh page inside a real model window and checks the result in the record, the label
// and the project's tables. A message-box hook stores each question and answers it with a value
// the test can change, so one test can refuse and then accept. Changing the mesh of a stored
// record lays its boundary rows at once, while on an appended record they wait for the Post. What
// the mesh view returns reaches the tables only after a yes.
class PaginaMalha : public FronteiraProject {
protected:
    void SetUp() override
    {
        FronteiraProject::SetUp();
        entradasModelo11();
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            perguntas << r.text;
            return resposta;
        });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture; left in place, a later message box would call
        // into a destroyed object.
        corvane::setMessageBoxHook({});
        FronteiraProject::TearDown();
    }
    QStringList perguntas;
    // The hook reads this when a question is asked, so a test may change the answer between two
    // calls.
    int resposta = mrYes;
};

TEST_F(PaginaMalha, CompatibleMeshThroughTheRecord)
{
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaMalha>();
    ASSERT_NE(p, nullptr);
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {11}));
    EXPECT_EQ(p->lblNomeMalha->text(), "duas");
    ASSERT_TRUE(p->aceitaMalha(2));
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_EQ(w.tblModelo().FieldByName("MALID").AsInteger(), 2);
    EXPECT_EQ(w.tblModelo().FieldByName("MDHESTADOEXECUCAO").AsString(), "VE");
    EXPECT_EQ(p->lblNomeMalha->text(), "m2");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=11 AND MALID=2"), 12);
    // False here means that nothing changed, since the record already holds mesh 2.
    EXPECT_FALSE(p->aceitaMalha(2)) << "the same mesh again";
    w.close();
}

TEST_F(PaginaMalha, MeshChosenBeforeTheFirstPostIsLaidByThatPost)
{
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaMalha>();
    auto* fronteira = w.paginaDe<TPaginaFronteira>();
    ASSERT_NE(fronteira, nullptr);
    w.show();
    w.tblModelo().Append();
    // The id is read while the record is still unposted, so the same number finds its rows both
    // before and after the Post.
    const int mdhid = w.IdModelo();
    // Chosen twice before the record is stored: the last choice holds.
    ASSERT_NO_THROW(EXPECT_TRUE(p->aceitaMalha(2)));
    ASSERT_NO_THROW(EXPECT_TRUE(p->aceitaMalha(1)));
    EXPECT_FALSE(p->aceitaMalha(1)) << "the same mesh again";
    EXPECT_TRUE(perguntas.isEmpty()) << perguntas.join(" | ").toStdString();
    EXPECT_EQ(w.tblModelo().FieldByName("MALID").AsInteger(), 1);
    EXPECT_EQ(p->lblNomeMalha->text(), "duas");
    // No row before the Post and 12 after it prove that the Post lays the conditions, not the
    // choice of mesh. The later count also filters on mesh 1, so rows of the dropped mesh 2 could
    // not satisfy it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=%1").arg(mdhid)), 0);
    w.tblModelo().FieldByName("MDHTITULORODADAMH").setValue(QStringLiteral("novo"));
    w.tblModelo().Post();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=%1 AND MALID=1").arg(mdhid)),
              12);
    // The boundary lists show the new model's contours and open nodes at once.
    ASSERT_TRUE(fronteira->sqlContorno.Active());
    EXPECT_FALSE(fronteira->sqlContorno.IsEmpty());
    ASSERT_TRUE(fronteira->SQlCondFronteiraAberta.Active());
    EXPECT_FALSE(fronteira->SQlCondFronteiraAberta.IsEmpty());
    w.close();
}

TEST_F(PaginaMalha, MeshViewReturnThroughAScriptedView)
{
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='NT' WHERE MDHID=11"));
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaMalha>();
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {11}));
    hydrotest::VistaMalhaFalsa::instala()->fronteiras = [](int malid, int mdhid) {
        EXPECT_EQ(malid, 1);
        EXPECT_EQ(mdhid, 11);
        TRetornoMalhaHidro r;
        // One station is already stored for model 11, so these three make two new ones. The last
        // has node 0, which is stored as a null node.
        r.estacoes = {{7, 20, 10, "e"}, {8, 30, 10, "nova"}, {0, 5, 5, "solta"}};
        TNoAlterado n;
        n.no = 1;
        n.tipoNoTerra = 5;
        r.nos = {n};
        return r;
    };
    resposta = mrNo;
    TRetornoVista r = p->visualizaMalha();
    EXPECT_EQ(perguntas, QStringList{"Foram definidas 2 novas estações. Confirma as alterações?"});
    EXPECT_FALSE(r.nosGravados);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAO WHERE MDHID=11"), 1);
    resposta = mrYes;
    // The scripted view returns the same data again, so only the answer differs from the refused
    // call.
    r = p->visualizaMalha();
    EXPECT_EQ(r.estacoesNovas, 2);
    EXPECT_TRUE(r.nosGravados);
    // IFNULL is needed because joining text to a null gives null, and GROUP_CONCAT would then drop
    // the station without a node. The inner query hands the rows over by station number.
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(ESTNUMERO || ':' || ESTNOME || ':' || IFNULL(NONUMERO, '-')) FROM "
                            "(SELECT * FROM ESTACAO WHERE MDHID=11 ORDER BY ESTNUMERO)"),
              "1:e:7,2:nova:8,3:solta:-");
    EXPECT_EQ(ConsultaValor("SELECT CFRTIPONO FROM CONDICOESFRONTEIRA WHERE MDHID=11 AND NONUMERO=1"), "5");
    w.close();
}

} // namespace
