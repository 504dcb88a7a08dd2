// The kinetic constants of the 1D transport window: each one editable only
// for the kinds whose processes use it, the specific heat only while the
// temperature is computed, and none while the model is locked by its run.
#include "Transporte1DFixture.h"

#include "PaginaCineticaTransp1D.h"

namespace {

using transp1dtest::Transporte1DWindow;

TEST(CineticaTransp1D, EachConstantIsEditableForTheKindsThatUseIt)
{
    const struct {
        const char* coluna;
        int tipo, calcTemp;
        bool editavel;
    } casos[] = {
        {"MT1KDBO", 2, 0, true},
        {"MT1KDBO", 3, 0, false},
        {"MT1FRACAODBODISSOLVIDO", 2, 0, true},
        {"MT1FRACAODBODISSOLVIDO", 9, 0, false},
        {"MT1VELPRECIPFOSFOROINORG", 7, 0, true},
        {"MT1VELPRECIPFOSFOROINORG", 3, 0, false},
        {"MT1TAXADESNITRIFICACAO", 7, 0, false},
        {"MT1TAXANITRIFICACAO", 7, 0, true},
        {"MT1VELDEPSUBSTORG", 5, 0, false},
        {"MT1VELDEPSUBSTORG", 9, 0, true},
        // The chlorophyll and zooplankton groups, and the zooplankton death
        // rate that only the phosphorus kinds use.
        {"MT1OTIMOLUZ", 2, 0, true},
        {"MT1TAXAPREDFITO", 6, 0, false},
        {"MT1TXMORTENPREDZOO", 3, 0, false},
        {"MT1TXMORTENPREDZOO", 8, 0, true},
        {"MT1VELSEDFITO", 3, 0, true},
        {"MT1VELSEDFITO", 2, 0, false},
        {"MT1ENERGIAESP", 1, 1, true},
        {"MT1ENERGIAESP", 1, 0, false},
        {"MT1CALIBRATAXAREAERACAO", 9, 0, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConstanteCineticaEditavel1D(c.coluna, c.tipo, c.calcTemp), c.editavel)
            << c.coluna << " kind " << c.tipo;
}

class Transporte1DCinetica : public Transporte1DWindow {
protected:
    TAccessLevel nivel(const char* nome)
    {
        auto* w = this->w->findChild<QWidget*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w ? TExtensions::GetExtensions(w)->InterfaceLevel() : alDenied;
    }
};

TEST_F(Transporte1DCinetica, TheEditsFollowTheKindTheTemperatureChoiceAndTheLock)
{
    abre(9);
    novoModelo(50, QStringLiteral("cinetica"));
    EXPECT_EQ(nivel("txtMT1KDBO"), alFull);
    EXPECT_EQ(nivel("txtMT1FRACAODBODISSOLVIDO"), alReadOnly) << "kind 9 computes no dissolved DBO";
    edita("MT1TIPOCALCTEMPERATURA", 1);
    EXPECT_EQ(nivel("txtMT1ENERGIAESP"), alFull);
    edita("MT1TIPOCALCTEMPERATURA", 0);
    EXPECT_EQ(nivel("txtMT1ENERGIAESP"), alReadOnly);
    edita("MT1ESTADOEXECUCAO", QStringLiteral("OK"));
    w->tblModelo().Post();
    EXPECT_EQ(nivel("txtMT1KDBO"), alReadOnly) << "a model with results is locked";
}

} // namespace
