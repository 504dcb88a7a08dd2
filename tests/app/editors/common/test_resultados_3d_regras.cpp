// The rules of the 3D results page: each button's checks in order with the
// control focused and the text, the level check of the plane combo, the
// table captions and the result window's kinds.
#include "VerificaResultados3D.h"

#include "DelphiFormat.h"

#include <gtest/gtest.h>

namespace {

using Tipo = TEscolhaGrafico3D::Tipo;

// An empty optional means the action may go on. Messages carry accents, so they are decoded as
// UTF-8.
void esperaRecusa(const std::optional<TRecusa3D>& r, const char* controle, const char* mensagem)
{
    // ASSERT leaves only this helper, which keeps the lines below from dereferencing an empty
    // optional; the calling test goes on to its next check.
    ASSERT_TRUE(r.has_value()) << mensagem;
    EXPECT_EQ(r->controle, QString::fromLatin1(controle));
    EXPECT_EQ(r->mensagem, QString::fromUtf8(mensagem));
}

TEST(Resultados3DRegras, PlaneAndNodeChecksOfTablesAndNodalMap)
{
    // The flag picks which text counts: with true the level is required and the depth "5" does not
    // stand in for it; with false it is the other way round.
    esperaRecusa(VerificaPlanoMapa3D({true, "", "5"}), "cmbNivelZMapa", "Selecione antes um nível de Z.");
    esperaRecusa(VerificaPlanoMapa3D({false, "Fundo", ""}), "cmbProfundidadeMapa3D",
                 "Selecione antes uma profundidade.");
    EXPECT_FALSE(VerificaPlanoMapa3D({true, "Fundo", ""}));
    // The nodal map: the plane first, then the node.
    esperaRecusa(VerificaNoMapa3D({true, "", ""}, "", 15), "cmbNivelZMapa", "Selecione antes um nível de Z.");
    // A lone space counts as no node. With 15 nodes, 16 is refused and 15 accepted; text that is
    // no number throws instead of returning a refusal.
    esperaRecusa(VerificaNoMapa3D({true, "Fundo", ""}, " ", 15), "cmbNoNodal3d", "Selecione um nó.");
    esperaRecusa(VerificaNoMapa3D({true, "Fundo", ""}, "16", 15), "cmbNoNodal3d",
                 "O Número do nó não pode ser maior que o total de nós da malha (15).");
    EXPECT_FALSE(VerificaNoMapa3D({true, "Fundo", ""}, "15", 15));
    EXPECT_ANY_THROW(VerificaNoMapa3D({true, "Fundo", ""}, "quinze", 15));
}

TEST(Resultados3DRegras, StationGraphAndMapFromGraphGroupChecks)
{
    TEscolhaGrafico3D nivel;
    // The level is missing here too, so this also fixes the order: station first, then the choice.
    // The empty control name leaves nothing to focus.
    esperaRecusa(VerificaEstacao3D(false, nivel), "", "Selecione antes uma estação");
    esperaRecusa(VerificaEstacao3D(true, nivel), "cmbNivelZGrafico", "Selecione antes um nível de Z.");
    TEscolhaGrafico3D prof;
    prof.tipo = Tipo::Profundidade;
    // A depth of 0 (shown blank): "a value above 0" for tables and graphs, "a depth" for the map.
    esperaRecusa(VerificaEstacao3D(true, prof), "txtProfundidade", "Preencha a profundidade com um valor maior que 0.");
    esperaRecusa(VerificaGrafico3D(prof, true), "txtProfundidade", "Preencha a profundidade com um valor maior que 0.");
    esperaRecusa(VerificaMapaGrafico3D(prof), "txtProfundidade", "Selecione antes uma profundidade.");
    TEscolhaGrafico3D tempo;
    tempo.tipo = Tipo::Tempo;
    esperaRecusa(VerificaEstacao3D(true, tempo), "cmbTempo", "Selecione antes um tempo.");
    esperaRecusa(VerificaMapaGrafico3D(tempo), "cmbTempo", "Selecione antes um tempo.");
    // Index 0 is a real selection, so a check that took 0 for unset would fail here.
    tempo.itemTempo = 0;
    tempo.textoTempo = "3600,000";
    EXPECT_FALSE(VerificaEstacao3D(true, tempo));
    EXPECT_FALSE(VerificaMapaGrafico3D(tempo));
    esperaRecusa(VerificaGrafico3D(tempo, false), "", "O Programa Grapher não esta instalado.");
    EXPECT_FALSE(VerificaGrafico3D(tempo, true));
    esperaRecusa(VerificaMapaGrafico3D(nivel), "cmbNivelZGrafico", "Selecione antes um nível de Z.");
}

TEST(Resultados3DRegras, LevelTextCheckAcceptsNamesNumbersAndBlank)
{
    struct Caso {
        const char* texto;
        bool valido;
    };
    // A number may stand alone or before "Abaixo", with leading spaces. Blank text is valid here,
    // although the plane check refuses an empty level.
    for (const Caso& c :
         {Caso{"Superfície", true}, Caso{"Fundo", true}, Caso{"  ", true}, Caso{"3", true}, Caso{"3 Abaixo", true},
          Caso{" 12 Abaixo", true}, Caso{"meio", false}, Caso{"x Abaixo", false}})
        EXPECT_EQ(NivelZValido(QString::fromUtf8(c.texto)), c.valido) << c.texto;
}

TEST(Resultados3DRegras, CaptionsAndKinds)
{
    EXPECT_EQ(TituloCampos3D("3600,000", {true, "2 Abaixo", ""}),
              QString::fromUtf8("Resultado do tempo 3600,000 - Nível Z = 2 Abaixo"));
    // FormatSettings() gives access to shared state, so the copy is put back below; EXPECT does
    // not return on a mismatch, so the restore is still reached.
    const TFormatSettings salvo = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    EXPECT_EQ(TituloCampos3D("1,000", {false, "", "2,5"}),
              QString::fromUtf8("Resultado do tempo 1,000 - Profundidade = 2,5"));
    FormatSettings() = salvo;
    EXPECT_EQ(kTabelaCampos3D, 2);
    EXPECT_EQ(kTabelaOcorrencia3D, 13);
    // Level and depth share table kind 4; time has its own, 5.
    EXPECT_EQ(TipoTabelaEstacao3D(Tipo::Nivel), 4);
    EXPECT_EQ(TipoTabelaEstacao3D(Tipo::Profundidade), 4);
    EXPECT_EQ(TipoTabelaEstacao3D(Tipo::Tempo), 5);
    EXPECT_EQ(kTabelaEstacao2D, 3);
}

} // namespace
