// The filter modes of the dissipative interface and the coupling of a
// transport model to 1D transport models.
#include "TransporteFixture.h"

#include "AcoplamentoTransporte.h"
#include "ConstrutorForm.h"
#include "PaginaFiltrosTransporte.h"

#include <QRadioButton>

#include <stdexcept>

using namespace transptest;

namespace {

// Two couplings share 1D hydrodynamic model 1: row 1 ties 1D model 61 to transport model 21, row 2
// ties 62 to 22. Model 62 is thus already taken when model 21 asks for it.
class AcoplamentoTransporte : public Transporte {
protected:
    void preenche() override
    {
        // The base rows must exist first, since the UPDATE below changes row 21 and would match
        // nothing without it.
        Transporte::preenche();
        // A count of 1 lets a test see the rise to 2, and the null delta-h count sets up the case
        // where nothing is stored. The times 100 and 900 are the ones acoplamento() passes.
        exec(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2MODODEFILTRAGEM = 'N', MT2NUMEROVEZESAPLICAFILTRO = 1, "
                           "MT2TERMOFILTRODH = NULL, MT2TEMPOINICIALSIMULACAOTRANSP = 100, "
                           "MT2TEMPOFINALSIMULACAOTRANSP = 900 WHERE MT2ID = 21"));
        exec(
            QStringLiteral("INSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, MH1ID, MT1TIPOMODELO) VALUES (61, 'a', 1, 2), "
                           "(62, 'b', 1, 2)"));
        exec(
            QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (AHTID, MH1ID, MT1ID, MT2ID) VALUES (1, 1, 61, 21), (2, 1, "
                           "62, 22)"));
        exec(
            QStringLiteral("INSERT INTO FRONTEIRA1D (MT1ID, FR1TIPO, FR1TIPODISTRIB, FR1TIPODISTRIB_OD) VALUES (61, "
                           "1, 2, 2), (62, 1, 2, 2)"));
    }
    // Joins three boundary kinds into one string. IFNULL is needed because || with a NULL operand
    // gives NULL and would lose the other two; an untouched row reads "22-".
    QString tipos(int mt1id)
    {
        return valor(QStringLiteral(
                         "SELECT FR1TIPODISTRIB || FR1TIPODISTRIB_OD || IFNULL(FR1TIPODISTRIB_CLOROFILA, '-') FROM "
                         "FRONTEIRA1D WHERE MT1ID = %1")
                         .arg(mt1id))
            .toString();
    }
    // Describes a choice for coupling row 1 of model 21. An `escolhido` of 0 means no 1D model,
    // and `antes` must name the model the row holds now, 61 after preenche().
    TAcoplamento1D acoplamento(int escolhido, int antes = 61)
    {
        TAcoplamento1D a;
        a.mt2id = 21;
        a.ahtid = 1;
        a.mh1id = 1;
        a.mt1id = escolhido;
        a.mt1idAnt = antes;
        a.tempoInicial = 100;
        a.tempoFinal = 900;
        return a;
    }
};

TEST_F(AcoplamentoTransporte, FilterModesStoreTheirCodesAndRaiseTheCount)
{
    janela(2);
    vaiPara(21);
    auto* p = PaginaDaLista<TPaginaFiltrosTransporte>(w->paginas());
    ASSERT_NE(p, nullptr);
    auto& t = w->tblModelo();
    p->concentracao.umaVez->click();
    EXPECT_EQ(t.FieldByName(QStringLiteral("MT2MODODEFILTRAGEM")).AsString(), QStringLiteral("U"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("MT2NUMEROVEZESAPLICAFILTRO")).AsInteger(), 2);
    // "O" differs from the seeded "N", so this check cannot pass on the starting value.
    p->concentracao.nenhuma->click();
    EXPECT_EQ(t.FieldByName(QStringLiteral("MT2MODODEFILTRAGEM")).AsString(), QStringLiteral("O"));
    EXPECT_FALSE(w->dados().notNow);
    // A delta-h filter whose count is null stores nothing.
    p->deltaH.umaVez->click();
    EXPECT_TRUE(t.FieldByName(QStringLiteral("MT2MODOFILTRODH")).Value().isNull() ||
                t.FieldByName(QStringLiteral("MT2MODOFILTRODH")).AsString().isEmpty());
    // Nor does any while another handler writes the row.
    bool ocupado = true;
    // The mode still reads "O" from the click above, which shows that the refused call wrote
    // nothing.
    EXPECT_FALSE(GravaModoFiltro(t, FiltroConcentracao(), false, false, ocupado));
    EXPECT_EQ(t.FieldByName(QStringLiteral("MT2MODODEFILTRAGEM")).AsString(), QStringLiteral("O"));
}

TEST_F(AcoplamentoTransporte, CouplingRulesOnThe1DModels)
{
    // Model 62 is coupled to model 22 on the same 1D hydrodynamic model.
    EXPECT_EQ(AceitaAcoplamento1D(conn(), acoplamento(62), [](const QString&) { return true; }),
              std::optional<QString>(QStringLiteral(
                  "Este Modelo Euleriano 1D já esta acoplado em outro Modelo de Qualidade de Água 2D.")));
    // The refusal must come before any write, so row 1 still names model 61.
    EXPECT_EQ(conta(QStringLiteral("SELECT MT1ID FROM ACOPLAMENTOMT1D WHERE AHTID = 1")), 61);
    // Accepted again with the model it had: it keeps kind 2, its times follow.
    QStringList perguntas;
    EXPECT_FALSE(AceitaAcoplamento1D(conn(), acoplamento(61), [&](const QString& q) {
                     perguntas << q;
                     return true;
                 }).has_value());
    EXPECT_EQ(perguntas.size(), 1);
    // The third kind was null before, so the last 2 was written by the acceptance.
    EXPECT_EQ(tipos(61), QStringLiteral("222"));
    EXPECT_EQ(conta(QStringLiteral("SELECT MT1TEMPOFINAL FROM MODTRANSP1D WHERE MT1ID = 61")), 900);
    // Cleared: the row loses its model, which gets its eleven kinds back to 0.
    EXPECT_FALSE(AceitaAcoplamento1D(conn(), acoplamento(0), [](const QString&) { return true; }).has_value());
    // The choice 0 is stored as null, not as the number 0.
    EXPECT_TRUE(valor(QStringLiteral("SELECT MT1ID FROM ACOPLAMENTOMT1D WHERE AHTID = 1")).isNull());
    EXPECT_EQ(tipos(61), QStringLiteral("000"));
    // Model 62 was refused and never coupled here, so its kinds stay as inserted, null included.
    EXPECT_EQ(tipos(62), QStringLiteral("22-"));
}

} // namespace
