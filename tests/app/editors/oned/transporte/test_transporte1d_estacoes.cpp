// The stations of the 1D transport window: numbers after the largest one
// with their letter names, a removal keeping the other numbers, and the
// distance of a station on a section of another mesh left empty.
#include "Transporte1DFixture.h"

#include "PaginaEstacoesTransp1D.h"

namespace {

using transp1dtest::Transporte1DWindow;

class Transporte1DEstacoes : public Transporte1DWindow {
protected:
    void SetUp() override
    {
        Transporte1DWindow::SetUp();
        abre(0);
        mt1id = novoModelo(50, QStringLiteral("estações"));
        pg = w->paginaDe<TPaginaEstacoesTransp1D>();
        ASSERT_NE(pg, nullptr);
    }
    // Inserts behind the page's back, so the page's query has to be run again before it shows the
    // row. The number also fills the name: 3 gives "E3".
    void estacao(int eq1id, int se1id, int numero)
    {
        exec(QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (%1, %2, %3, "
                            "%4, 'E%4')")
                 .arg(eq1id)
                 .arg(se1id)
                 .arg(mt1id)
                 .arg(numero));
    }
    // Gives number:name pairs in number order, so one string shows gaps, renumbering and renaming
    // at once.
    QString estacoes()
    {
        return valor(QStringLiteral("SELECT GROUP_CONCAT(N || ':' || EQ1NOME, ' ') FROM (SELECT EQ1NUMERO AS N, "
                                    "EQ1NOME FROM ESTACAOSORVEL WHERE MT1ID = %1 ORDER BY EQ1NUMERO)")
                         .arg(mt1id));
    }
    editortest::Caixas caixas;
    TPaginaEstacoesTransp1D* pg = nullptr;
    int mt1id = 0;
};

TEST_F(Transporte1DEstacoes, ANewStationFollowsTheLargestNumberWithItsLetter)
{
    pg->btnInsereEstacaoClick();
    pg->sqlEstacao.FieldByName(QStringLiteral("SE1ID")).setValue(52);
    pg->sqlEstacao.Post();
    EXPECT_EQ(estacoes(), "1:A");
    // Moving the only station to number 5 opens a gap below it, so that counting the stations and
    // taking the largest number give different answers.
    exec(QStringLiteral("UPDATE ESTACAOSORVEL SET EQ1NUMERO = 5 WHERE MT1ID = %1").arg(mt1id));
    estacao(901, 53, 1);
    pg->sqlEstacao.Requery();
    pg->btnInsereEstacaoClick();
    pg->sqlEstacao.FieldByName(QStringLiteral("SE1ID")).setValue(54);
    pg->sqlEstacao.Post();
    // Two stations exist and the largest number is 5, so the new one gets 6 and the sixth letter,
    // F. Counting rows would have given 3 and C.
    EXPECT_EQ(estacoes(), "1:E1 5:A 6:F");
}

TEST_F(Transporte1DEstacoes, RemovalKeepsTheOtherNumbersAndAnotherMeshGivesNoDistance)
{
    estacao(901, 51, 1);
    estacao(902, 52, 2);
    estacao(903, 3, 3); // a section of mesh 10
    pg->sqlEstacao.Requery();
    // Fields are read from the current record, so each check first moves to its station.
    ASSERT_TRUE(pg->sqlEstacao.Locate(QStringLiteral("EQ1NUMERO"), {3}));
    EXPECT_TRUE(pg->sqlEstacao.FieldByName(QStringLiteral("COORDX")).IsNull());
    ASSERT_TRUE(pg->sqlEstacao.Locate(QStringLiteral("EQ1NUMERO"), {1}));
    EXPECT_FALSE(pg->sqlEstacao.FieldByName(QStringLiteral("COORDX")).IsNull());

    ASSERT_TRUE(pg->sqlEstacao.Locate(QStringLiteral("EQ1NUMERO"), {2}));
    // Only one answer is queued. The first removal uses it up and is refused; the second finds
    // none waiting and goes through.
    caixas.respostas = {mrNo};
    pg->btnRemoveEstacaoClick();
    EXPECT_EQ(caixas.textos.value(0), "Confirma a remoção da estação ?");
    EXPECT_EQ(estacoes(), "1:E1 2:E2 3:E3");
    pg->btnRemoveEstacaoClick();
    // Station 3 is not moved down to 2.
    EXPECT_EQ(estacoes(), "1:E1 3:E3");
}

} // namespace
