// What the editing mesh view of a sediment model hands back, stored by the
// window: new stations after one question (numbered on from the model's),
// node changes after one Yes or, with results, after the three-way choice;
// a No to the stations drops the node changes too; a node off the boundary
// gets only its limit.
#include "JanelaSedFixture.h"

#include "PaginaEstacoesSed.h"
#include "VistaMalhaSed.h"

#include <QLocale>

namespace {

using namespace sedtest;
using editortest::Caixas;

class VistaMalhaSed : public JanelaSed, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        anterior = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        JanelaSed::SetUp();
    }
    void TearDown() override
    {
        JanelaSed::TearDown();
        QLocale::setDefault(anterior);
    }
    void linhas() override
    {
        modelo(1);
        modelo(2, QStringLiteral("OK"));
        // The two 9-node quadrilaterals of the 5 x 3 grid of nodes.
        exec(
            QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                           "ELENO7, ELENO8, ELENO9) VALUES (1, 1, 1, 3, 13, 11, 2, 8, 12, 6, 7), "
                           "(1, 2, 3, 5, 15, 13, 4, 10, 14, 8, 9)"));
        for (int m : {1, 2}) {
            classes(m, 2);
            exec(QStringLiteral("INSERT INTO CONDFRONTMODSED (MALID, NONUMERO, MSDID, FTSPOSICAO, FTSTIPONO, CONID) "
                                "SELECT MALID, NONUMERO, %1, FROPOSICAO, '0', 1 FROM FRONTEIRA WHERE MALID = 1")
                     .arg(m));
            exec(QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, "
                                "VTSVAZAOSOLIDA) SELECT %1, F.MALID, F.NONUMERO, F.CONID, S.CLSID, 0, 0 FROM "
                                "CONDFRONTMODSED F, CLASSESEDIMENTO S WHERE F.MSDID = %1 AND S.MSDID = %1")
                     .arg(m));
            exec(QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID, MALID, NONUMERO, LESLIMITE) SELECT %1, 1, "
                                "NONUMERO, 5.0 FROM [NO] WHERE MALID = 1")
                     .arg(m));
            for (int k = 1; k <= 3; ++k)
                exec(QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID, MSDID, EMSNOME, MALID, NONUMERO, EMSNUMERO) "
                                    "VALUES (%1, %2, 'e%3', 1, %3, %3)")
                         .arg(m * 100 + k)
                         .arg(m)
                         .arg(k));
        }
    }
    // The view of model `m`: its three stations plus `novas`, and changes
    // of node 2 (boundary: type 1, discharges 0.25 and 0.5) and node 8 (inner).
    TVistaMalhaSed vista(int m, int novas, bool nos)
    {
        TVistaMalhaSed v;
        for (int k = 1; k <= 3 + novas; ++k)
            v.estacoes.push_back({k <= 3 ? k : 0, 5.0 * k + 1, 5.0, QStringLiteral("e%1").arg(k)});
        v.clsid = {m * 10 + 1, m * 10 + 2};
        if (nos) {
            v.nosAlterados = {2, 8};
            v.tipoNew = {1, -1};
            v.vazaoNew = {{0.25, 0.5}, {}};
            v.limiteErosao = {1.5, 0.75};
        }
        return v;
    }
    QString nos(int m)
    {
        return valor(QStringLiteral("SELECT (SELECT FTSTIPONO FROM CONDFRONTMODSED WHERE MSDID=%1 AND NONUMERO=2) || "
                                    "':' || (SELECT GROUP_CONCAT(VTSVAZAOSOLIDA, ',') FROM VAZAOMODSED WHERE "
                                    "MSDID=%1 AND NONUMERO=2) || ':' || (SELECT GROUP_CONCAT(LESLIMITE, ',') FROM "
                                    "(SELECT LESLIMITE FROM LIMITEEROSAOSED WHERE MSDID=%1 AND NONUMERO IN (2, 8) "
                                    "ORDER BY NONUMERO))")
                         .arg(m));
    }
    QString numeros(int m)
    {
        return valor(QStringLiteral("SELECT GROUP_CONCAT(EMSNUMERO, ',') FROM (SELECT EMSNUMERO FROM ESTACAOMODSED "
                                    "WHERE MSDID=%1 ORDER BY EMSNUMERO)")
                         .arg(m));
    }
    QLocale anterior;
};

TEST_P(VistaMalhaSed, WithoutResults)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    // Nothing changed: nothing asked, nothing stored.
    w->editaMalhaSed = [&](int malid, int mdhid, int msdid, TVistaMalhaSed& v) {
        EXPECT_EQ(malid, 1);
        EXPECT_EQ(mdhid, 1);
        EXPECT_EQ(msdid, 1);
        v = vista(1, 0, false);
    };
    w->VisualizaMalha();
    EXPECT_TRUE(caixas.textos.isEmpty());

    // Two new stations and two nodes; No to the stations drops everything.
    caixas.respostas = {mrNo};
    w->GravaVistaMalha(vista(1, 2, true));
    EXPECT_EQ(caixas.textos, QStringList({"Foram definidas 2 novas estações. Confirma as alterações?"}));
    EXPECT_EQ(numeros(1), "1,2,3");
    EXPECT_EQ(nos(1), "0:0.0,0.0:5.0,5.0");

    // Yes and Yes: stations 4 and 5, the boundary node's type and discharges,
    // the inner node's limit only.
    caixas.textos.clear();
    w->GravaVistaMalha(vista(1, 2, true));
    EXPECT_EQ(caixas.textos, QStringList({"Foram definidas 2 novas estações. Confirma as alterações?",
                                          "Foram modificados 2 nós. Confirma as alterações?"}));
    EXPECT_EQ(numeros(1), "1,2,3,4,5");
    EXPECT_EQ(nos(1), "1:0.25,0.5:1.5,0.75");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTMODSED WHERE MSDID=1 AND FTSTIPONO<>'0'")), 1);
    EXPECT_EQ(nos(2), "0:0.0,0.0:5.0,5.0") << "another model is untouched";
}

TEST_P(VistaMalhaSed, WithResults)
{
    const QString arquivo = resultado(QStringLiteral("sed2"), 0);
    abre();
    vaiPara(2);
    ASSERT_FALSE(w->Editavel());
    Caixas caixas;
    std::vector<int> perguntados;
    TdlgConfirmaAlteracaoMalha::Resposta resposta = TdlgConfirmaAlteracaoMalha::naoConfirma;
    w->confirmaAlteracaoMalha = [&](int n) {
        perguntados.push_back(n);
        return resposta;
    };
    // Results kept: no new station, and "Não confirma as alterações." writes nothing.
    caixas.respostas = {mrYes, mrNo};
    w->GravaVistaMalha(vista(2, 1, true));
    ASSERT_EQ(caixas.textos.size(), 2);
    EXPECT_EQ(numeros(2), "1,2,3");
    EXPECT_EQ(perguntados, std::vector<int>({2})) << "the node changes are still handled";
    EXPECT_EQ(nos(2), "0:0.0,0.0:5.0,5.0");
    EXPECT_TRUE(QFile::exists(arquivo));
    // Kept results with the changes.
    resposta = TdlgConfirmaAlteracaoMalha::mantemResultados;
    w->GravaVistaMalha(vista(2, 0, true));
    EXPECT_EQ(nos(2), "1:0.25,0.5:1.5,0.75");
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=2")), "OK");
    // Results removed: the model goes back to "VE".
    resposta = TdlgConfirmaAlteracaoMalha::removeResultados;
    TVistaMalhaSed v = vista(2, 0, true);
    v.limiteErosao = {2.0, 2.0};
    w->GravaVistaMalha(v);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=2")), "VE");
    EXPECT_EQ(nos(2), "1:0.25,0.5:2.0,2.0");

    TdlgConfirmaAlteracaoMalha d(nullptr, 7);
    EXPECT_EQ(d.resposta(), TdlgConfirmaAlteracaoMalha::naoConfirma) << "preselected";
    EXPECT_EQ(d.lblNumNosAlterados->text(), "Foram modificados 7 nós.");
}

TEST_P(VistaMalhaSed, NewStationsOnAModelWithResultsRemoveThem)
{
    const QString arquivo = resultado(QStringLiteral("sed2"), 0);
    abre();
    vaiPara(2);
    Caixas caixas;
    w->GravaVistaMalha(vista(2, 2, false));
    EXPECT_EQ(caixas.textos.size(), 2);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=2")), "NT");
    EXPECT_EQ(numeros(2), "1,2,3,4,5");
}

INSTANTIATE_TEST_SUITE_P(Locales, VistaMalhaSed, ::testing::Values("C", "pt_BR"));

} // namespace
