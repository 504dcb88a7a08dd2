#include "ContornosMalha.h"
#include "ImageMap.h"
#include "Mesh1D.h"
#include "MessageDlg.h"
#include "ShellTestSupport.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"

#include <gtest/gtest.h>

using namespace meshview;

namespace {

// A network built in memory: sections named by letter, links with sectors.
TMesh1D network(int sections, std::initializer_list<std::tuple<int, int, int>> links)
{
    TMesh1D m;
    for (int i = 0; i < sections; ++i) {
        m.InsereSecao(-1, -1, 100.0 * i, 0);
        m.secao.back()->ID = 1000 + i;
    }
    for (auto [de, para, setor] : links) {
        m.InsereConeccao(de, para);
        m.secao[de]->Para.back().setID = setor;
    }
    m.tipoAlteracao = 0;
    return m;
}

std::vector<std::pair<int, int>> links(const TMesh1D& m, int i)
{
    std::vector<std::pair<int, int>> out;
    for (const TConec& c : m.secao[i]->Para)
        out.emplace_back(c.pos, c.setID);
    return out;
}

} // namespace

TEST(Mesh1D, NewSectionsAreNamedAndPlaced)
{
    TMesh1D m;
    EXPECT_EQ(m.NumSecoes(), 0);
    EXPECT_EQ(m.HMin(), 1.7976931348623157e308);
    EXPECT_EQ(m.RugMax(), -1.7976931348623157e308);
    EXPECT_EQ(m.InsereSecao(-1, -1, 10, 20), 0);
    EXPECT_EQ(m.secao[0]->nome, "S-0001");
    EXPECT_EQ(m.SecoesIniciais(), std::vector<int>{0});
    EXPECT_EQ(m.tipoAlteracao, 2);
    EXPECT_NEAR(m.secao[0]->GetXC(), 10, 1e-9);
    EXPECT_NEAR(std::hypot(m.secao[0]->XDireita - m.secao[0]->XEsquerda, m.secao[0]->YDireita - m.secao[0]->YEsquerda),
                150, 1e-9);
    for (int i = 1; i < 10000; ++i)
        m.InsereSecao(i - 1, -1, i, 0);
    EXPECT_EQ(m.secao[9999]->nome, "S-10000");
    EXPECT_EQ(m.secao[998]->nome, "S-0999");
}

TEST(Mesh1D, InsertingIntoALinkKeepsItsSector)
{
    TMesh1D m = network(2, {{0, 1, 7}});
    const int n = m.InsereSecao(0, 1, 50, 0);
    EXPECT_EQ(links(m, 0), (std::vector<std::pair<int, int>>{{n, 7}}));
    EXPECT_EQ(links(m, n), (std::vector<std::pair<int, int>>{{1, 7}}));
}

TEST(Mesh1D, RemovingSections)
{
    // An initial section with two downstream sections: both become initial.
    TMesh1D a = network(3, {{0, 1, 5}, {0, 2, 6}});
    a.RemoveSecao(0);
    EXPECT_EQ(a.SecoesIniciais(), (std::vector<int>{0, 1}));
    EXPECT_EQ(a.NumSecoes(), 2);

    // A -> S -> {B, C}: removing S gives A -> B (S's sector) and A -> C (unassigned).
    TMesh1D b = network(4, {{0, 1, 5}, {1, 2, 6}, {1, 3, 7}});
    b.RemoveSecao(1);
    EXPECT_EQ(links(b, 0), (std::vector<std::pair<int, int>>{{1, 5}, {2, -1}}));
    EXPECT_EQ(b.SecoesIniciais(), std::vector<int>{0});

    // A tail section: the link to it goes.
    TMesh1D c = network(2, {{0, 1, 5}});
    c.RemoveSecao(1);
    EXPECT_TRUE(c.secao[0]->Para.empty());
}

TEST(Mesh1D, ConnectingAndSearching)
{
    TMesh1D m = network(4, {{0, 1, 1}, {1, 2, 1}, {2, 1, 1}});
    EXPECT_EQ(m.SecoesIniciais(), (std::vector<int>{0, 3}));
    m.InsereConeccao(2, 3);
    EXPECT_EQ(m.SecoesIniciais(), std::vector<int>{0});
    EXPECT_TRUE(m.BuscaSecao(0, 1003));
    EXPECT_FALSE(m.BuscaSecao(0, 4242)) << "a cycle ends the search";
    EXPECT_FALSE(m.BuscaSecao(3, 1000));
    EXPECT_TRUE(m.BuscaSecao(3, 1003));
}

TEST(Mesh1D, ShortReaches)
{
    TMesh1D m = network(4, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}});
    EXPECT_FALSE(m.ExisteSegmentoAnormal({{"R", "1000", {}}}));
    TMesh1D shortOne = network(2, {{0, 1, 1}});
    EXPECT_TRUE(shortOne.ExisteSegmentoAnormal({{"R", "1000", {}}}));
}

namespace {

class Mesh1DBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::isolateSettings();
        file_ = dir_.path("base.mdb");
        shelltest::copyTemplate(file_);
        // A mesh 1 with A -> B, B -> {C, D}, C -> E, D -> E (a confluence) and E -> B (a cycle).
        shelltest::execRaw(file_,
                           "INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID) VALUES (1, 'Rio', 1);"
                           "INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (50, 'Trecho-1', 1);"
                           "INSERT INTO SECAO1D VALUES (11, 1, 'A', 0, 0, 10, 0, -10, 0);"
                           "INSERT INTO SECAO1D VALUES (12, 1, 'B', 1, 0, 10, 100, -10, 100);"
                           "INSERT INTO SECAO1D VALUES (13, 1, 'C', 2, 0, 10, 200, -10, 200);"
                           "INSERT INTO SECAO1D VALUES (14, 1, 'D', 3, 0, 30, 200, 10, 200);"
                           "INSERT INTO SECAO1D VALUES (15, 1, 'E', 4, 0, 10, 300, -10, 300);"
                           "INSERT INTO PERFILSECAO1D VALUES (11, 5, 2.5, 0.03, 1);"
                           "INSERT INTO PERFILSECAO1D VALUES (11, 0, 1.5, 0.02, 0);"
                           "INSERT INTO CONECSECAO1D VALUES (11, 12, 1, 50);"
                           "INSERT INTO CONECSECAO1D VALUES (12, 13, 1, 50);"
                           "INSERT INTO CONECSECAO1D VALUES (12, 14, 1, 50);"
                           "INSERT INTO CONECSECAO1D VALUES (13, 15, 1, 50);"
                           "INSERT INTO CONECSECAO1D VALUES (14, 15, 1, 50);"
                           "INSERT INTO CONECSECAO1D VALUES (15, 12, 1, 50);");
        module_ = shelltest::openModule(file_, rec_);
        ASSERT_TRUE(module_->bdKqzADO.Connected()) << rec_.log.join("\n").toStdString();
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            messages_ << r.text;
            return int(mrYes);
        });
    }
    void TearDown() override { corvane::setMessageBoxHook({}); }
    int count(const QString& sql)
    {
        TADOQueryZv q(&ProjectConnection(), sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    QStringList column(const QString& sql)
    {
        TADOQueryZv q(&ProjectConnection(), sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.Fields(0).AsString();
        return out;
    }
    shelltest::ScratchDir dir_;
    QString file_;
    shelltest::Recorder rec_;
    std::unique_ptr<TdmKqz> module_;
    QStringList messages_;
};

} // namespace

TEST_F(Mesh1DBase, LoadsAConfluenceAndACycleOnce)
{
    TMesh1D m(0, 1);
    ASSERT_EQ(m.NumSecoes(), 5);
    EXPECT_EQ(m.nome, "Rio");
    EXPECT_EQ(m.SecoesIniciais(), std::vector<int>{0});
    EXPECT_EQ(links(m, 1), (std::vector<std::pair<int, int>>{{2, 50}, {3, 50}}));
    EXPECT_EQ(links(m, 4), (std::vector<std::pair<int, int>>{{1, 50}}));
    EXPECT_EQ(m.secao[0]->perfil.size(), 2u);
    EXPECT_EQ(m.secao[0]->perfil[0].distancia, 0) << "profiles come by distance";
    EXPECT_EQ(m.HMax(), 2.5);
    EXPECT_EQ(m.RugMin(), 0.02);
    EXPECT_NEAR(m.secao[3]->Largura, 20, 1e-9);
    EXPECT_NEAR(m.secao[3]->Angulo, 0, 1e-9);
    EXPECT_EQ(m.Limites().maxx, 30);
    EXPECT_EQ(m.tipoAlteracao, 0);
}

TEST_F(Mesh1DBase, StructuralSaveWritesEachLinkOnceAndNewSectors)
{
    {
        TMesh1D m(0, 1);
        const int n = m.InsereSecao(0, 1, 0, 50); // A -> new -> B
        m.secao[n]->perfil = {{0, 1, 0.1}, {5, 2, 0.2}};
        m.secao[2]->nome = "C2";
        m.secao[2]->tpModificacao = 1;
        m.InsereConeccao(3, 0); // D -> A: A is no longer initial... and no initial remains
        ASSERT_TRUE(m.SalvaMalha()) << messages_.join("\n").toStdString();
        EXPECT_EQ(m.tipoAlteracao, 0);
        EXPECT_GT(m.secao[n]->ID, 0);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CONECSECAO1D WHERE M1DID=1"), 8);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=1"), 6);
    EXPECT_EQ(column("SELECT SE1NOME FROM SECAO1D WHERE SE1ID=13"), QStringList{"C2"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERFILSECAO1D P JOIN SECAO1D S ON P.SE1ID=S.SE1ID WHERE S.SE1NOME='S-0006'"),
              2);
    EXPECT_EQ(column("SELECT SETNOME FROM SETOR WHERE M1DID=1 ORDER BY SETNOME"),
              (QStringList{"Trecho-1", "Trecho-2"}));
    TMesh1D back(0, 1);
    EXPECT_EQ(back.NumSecoes(), 6);
    int linksBack = 0;
    for (const auto& s : back.secao)
        linksBack += static_cast<int>(s->Para.size());
    EXPECT_EQ(linksBack, 8);
}

TEST_F(Mesh1DBase, RemovedSectionsAreDeleted)
{
    {
        TMesh1D m(0, 1);
        m.RemoveSecao(2);
        m.RemoveSecao(2); // C and D, adjacent rows
        ASSERT_TRUE(m.SalvaMalha()) << messages_.join("\n").toStdString();
    }
    EXPECT_EQ(column("SELECT SE1NOME FROM SECAO1D WHERE M1DID=1 ORDER BY SE1DISTANCIA"), (QStringList{"A", "B", "E"}));
}

TEST_F(Mesh1DBase, FailedStructuralSaveRollsBackAndKeepsTheChange)
{
    shelltest::execRaw(file_,
                       "CREATE TRIGGER falha BEFORE INSERT ON SETOR BEGIN SELECT RAISE(ABORT, 'sem setor'); END;");
    TMesh1D m(0, 1);
    m.InsereSecao(4, -1, 0, 400);
    EXPECT_FALSE(m.SalvaMalha());
    EXPECT_EQ(m.tipoAlteracao, 2);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("sem setor")) << messages_[0].toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CONECSECAO1D WHERE M1DID=1"), 6);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=1"), 5);
    EXPECT_EQ(m.secao.back()->ID, -1);
}

TEST_F(Mesh1DBase, ProfileSaveNumbersThePoints)
{
    {
        TMesh1D m(0, 1);
        m.secao[1]->perfil = {{0, 1, 0.1}, {2, 3, 0.1}, {4, 1, 0.1}};
        m.secao[1]->tpModificacao = 2;
        m.tipoAlteracao = 1;
        ASSERT_TRUE(m.SalvaMalha());
    }
    EXPECT_EQ(column("SELECT PS1ORDEM FROM PERFILSECAO1D WHERE SE1ID=12 ORDER BY PS1DISTANCIA"),
              (QStringList{"0", "1", "2"}));
}

TEST_F(Mesh1DBase, StationOnAMissingSectionIsSkippedAndLogged)
{
    ASSERT_NE(AppControl, nullptr);
    shelltest::execRaw(file_,
                       "INSERT INTO ESTACAOPRADUN (SE1ID, EH1NOME, MH1ID) VALUES (13, 'Ponte', 9);"
                       "INSERT INTO ESTACAOPRADUN (SE1ID, EH1NOME, MH1ID) VALUES (99, 'Perdida', 9);");
    TMesh1D m(0, 1);
    TEstModelo1D est(m, 1, 9, TTipoModelo1D::ModeloHidro1D);
    ASSERT_EQ(est.fEstacoes.size(), 1u);
    EXPECT_EQ(est.fEstacoes[0].nome, "Ponte");
    EXPECT_EQ(est.fEstacoes[0].secao, 2);
    EXPECT_NEAR(est.fEstacoes[0].y, 200, 1e-9);
    EXPECT_EQ(AppControl->GetLog().filter("Perdida").size(), 1);
}

TEST_F(Mesh1DBase, ContoursStoredAndLoadedWhole)
{
    shelltest::execRaw(file_, "INSERT INTO MALHA (MALID, ESTID) VALUES (3, 1);");
    TImageMap map;
    TContornosMalha c(&map);
    c.AcrescentaPonto(0, 0);
    c.AcrescentaPonto(1e6, 0); // far outside any extent: kept all the same
    c.AcrescentaPonto(1e6, 1e6);
    c.Fecha();
    c.AcrescentaPonto(5, 5); // open: stored, read back closed
    c.SalvaContornosBD(3);
    c.SalvaContornosBD(3); // replaces, never adds
    EXPECT_EQ(count("SELECT COUNT(*) FROM CONTORNOSMALHA WHERE MALID=3"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PONTOSCONTORNOSMALHA"), 4);
    EXPECT_EQ(column("SELECT PCMORDEM FROM PONTOSCONTORNOSMALHA ORDER BY CMLID, PCMORDEM").join(","), "1,2,3,1");
    TContornosMalha back(&map);
    back.LeContornosBD(3);
    ASSERT_EQ(back.NumContornos(), 2);
    EXPECT_EQ(back.Items()[0].size(), 3u);
    EXPECT_TRUE(back.Fechado(1));
    EXPECT_EQ(back.Selected(), 1);
}

TEST(Mesh1D, RemovingNeverDuplicatesALink)
{
    // B -> {C, D}, C -> E, D -> E: removing C, then D, leaves one link B -> E.
    TMesh1D m = network(5, {{0, 1, 1}, {1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}});
    m.RemoveSecao(2);
    m.RemoveSecao(2);
    EXPECT_EQ(links(m, 1), (std::vector<std::pair<int, int>>{{2, 1}}));
    m.InsereConeccao(1, 2);
    EXPECT_EQ(m.secao[1]->Para.size(), 1u);
}
