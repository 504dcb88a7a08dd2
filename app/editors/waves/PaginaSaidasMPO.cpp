// The output page of the wave-propagation window: the optional result
// fields and the window of the grid whose results are written.
#include "PaginasMPO.h"

#include "PaginaCamposMPO.h"

namespace {

// The table for the output page, in the same form as that of the options page: a group of
// switches, then the limits of the area to be written.
const std::vector<TGrupoCamposMPO>& grupos()
{
    // The results page reads the switches for the bottom velocity, the water depth, the radiation
    // stresses and the celerities again by column name, to work out the fields of the result
    // files. A column changed here must therefore be changed in its opcoes() too. The four limits
    // give no kind and take the default one.
    static const std::vector<TGrupoCamposMPO> g = {
        {"grpCamposSaida",
         QT_TRANSLATE_NOOP("Corvane", "Resultados"),
         {{"chkVelFundo", "RDFCOMVELFUNDO", QT_TRANSLATE_NOOP("Corvane", "Velocidade Orbital no Fundo"),
           TCampoMPO::Chave},
          {"chkLaminaDagua", "RDFCOMLAMINADAGUA", QT_TRANSLATE_NOOP("Corvane", "Lâmina d'Água"), TCampoMPO::Chave},
          {"chkTensaoSXX", "RDFCOMTENSAORADSXX", QT_TRANSLATE_NOOP("Corvane", "Tensão de Radiação Sxx"),
           TCampoMPO::Chave},
          {"chkTensaoSXY", "RDFCOMTENSAORADSXY", QT_TRANSLATE_NOOP("Corvane", "Tensão de Radiação Sxy"),
           TCampoMPO::Chave},
          {"chkTensaoSYY", "RDFCOMTENSAORADSYY", QT_TRANSLATE_NOOP("Corvane", "Tensão de Radiação Syy"),
           TCampoMPO::Chave},
          {"chkCeleridadeOnda", "RDFCOMCELERIDADEONDA", QT_TRANSLATE_NOOP("Corvane", "Celeridade da Onda"),
           TCampoMPO::Chave},
          {"chkCeleridadeGrupo", "RDFCOMCELERIDADEGRUPO", QT_TRANSLATE_NOOP("Corvane", "Celeridade de Grupo"),
           TCampoMPO::Chave},
          {"chkElevSuperficie", "RDFCOMELEVSUPERFICIE", QT_TRANSLATE_NOOP("Corvane", "Elevação da Superfície"),
           TCampoMPO::Chave}}},
        {"grpJanelaResultados",
         QT_TRANSLATE_NOOP("Corvane", "Área de Registro dos Resultados"),
         {{"txtLinhaInicialLTC", "RDFLINHAINICLTC", QT_TRANSLATE_NOOP("Corvane", "Linha Inicial do LTC")},
          {"txtLinhaFinalLTC", "RDFLINHAFINALLTC", QT_TRANSLATE_NOOP("Corvane", "Linha Final do LTC")},
          {"txtLinhaInicialLIO", "RDFLINHAINICLIO", QT_TRANSLATE_NOOP("Corvane", "Linha Inicial do LIO")},
          {"txtLinhaFinalLIO", "RDFLINHAFINALLIO", QT_TRANSLATE_NOOP("Corvane", "Linha Final do LIO")}}},
    };
    // Shared by every page made, as the table is built once and never altered.
    return g;
}

} // namespace

std::unique_ptr<TPaginaModelo> CriaPaginaSaidasMPO(TJanelaModelo& janela)
{
    // Only the tab name and the table are particular to this page; the caller owns the object
    // returned.
    return std::make_unique<TPaginaCamposMPO>(janela, "tabSaidas", grupos());
}
