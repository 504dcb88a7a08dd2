// The options page of the wave-propagation window: the lateral boundary,
// the kind of wave, the tolerances, the smoothing, the dissipation, the
// breaking and the dispersion solution, and whether currents are used.
#include "PaginasMPO.h"

#include "PaginaCamposMPO.h"

namespace {

// The table that TPaginaCamposMPO builds the page from: groups, each with its fields, given by
// control name, column of the model record and label. A field without an explicit kind takes the
// default of TCampoMPO. The anonymous namespace is needed because the output page defines a
// function of the same name.
const std::vector<TGrupoCamposMPO>& grupos()
{
    // In a radio field the captions and the stored values are two lists paired by position: for
    // rgrTipoModelo the second caption, "Stokes Ajustado", goes with "1". Insert or move an entry
    // in both lists together, or records already saved will show another choice. QT_TRANSLATE_NOOP
    // only marks a label for the translators, so this table, built once at the first call, keeps
    // the source text whatever the language.
    static const std::vector<TGrupoCamposMPO> g = {
        {"grpModelo",
         QT_TRANSLATE_NOOP("Corvane", "Modelo"),
         {{"rgrFronteiraLateral",
           "RDFTIPOFRONTLATERAL",
           QT_TRANSLATE_NOOP("Corvane", "Fronteira Lateral"),
           TCampoMPO::Radios,
           {QStringLiteral("Fechada (Reflexiva)"), QStringLiteral("Aberta (Transmissiva)")},
           {QStringLiteral("0"), QStringLiteral("1")}},
          {"rgrTipoModelo",
           "RDFTIPOMODELO",
           QT_TRANSLATE_NOOP("Corvane", "Tipo do Modelo"),
           TCampoMPO::Radios,
           {QStringLiteral("Linear"), QStringLiteral("Stokes Ajustado"), QStringLiteral("Stokes")},
           {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}},
          {"rgrSolucaoDispersao",
           "RDFUSASOLANALITICADISPERSAO",
           QT_TRANSLATE_NOOP("Corvane", "Solução da Relação de Dispersão"),
           TCampoMPO::Radios,
           {QStringLiteral("Iterativa"), QStringLiteral("Direta")},
           {QStringLiteral("0"), QStringLiteral("1")}},
          {"chkUsaCorrentes", "RDFUTILIZAKELVRA", QT_TRANSLATE_NOOP("Corvane", "Considera as Correntes"),
           TCampoMPO::Chave}}},
        {"grpParametros",
         QT_TRANSLATE_NOOP("Corvane", "Parâmetros"),
         {{"txtTolProf", "RDFTOLPROF", QT_TRANSLATE_NOOP("Corvane", "Tolerância de Profundidade")},
          {"txtIOutput", "RDFIOUTPUT", QT_TRANSLATE_NOOP("Corvane", "Saída da Biblioteca")},
          {"txtKap", "RDFKAP", QT_TRANSLATE_NOOP("Corvane", "Razão de Arrebentação (H/h)")},
          {"txtGravidade", "RDFCONSTANTEGRAVIDADE", QT_TRANSLATE_NOOP("Corvane", "Constante da Gravidade (m/s²)")},
          {"chkSuaviza", "RDFSUAVIZA", QT_TRANSLATE_NOOP("Corvane", "Suavização Lateral"), TCampoMPO::Chave},
          {"txtPesoLocal", "RDFPESOLOCAL", QT_TRANSLATE_NOOP("Corvane", "Peso Local da Suavização")}}},
        {"grpDissipacao",
         QT_TRANSLATE_NOOP("Corvane", "Dissipação"),
         {{"chkCamadaTurbulenta", "RDFCAMADALIMTURBULENTA", QT_TRANSLATE_NOOP("Corvane", "Camada Limite Turbulenta"),
           TCampoMPO::Chave},
          {"chkFundoPoroso", "RDFAMORTFUNDOPOROSO", QT_TRANSLATE_NOOP("Corvane", "Amortecimento por Fundo Poroso"),
           TCampoMPO::Chave},
          {"chkCamadaLaminar", "RDFCAMADALIMLAMINAR", QT_TRANSLATE_NOOP("Corvane", "Camada Limite Laminar"),
           TCampoMPO::Chave},
          {"txtCoefAmortFundo", "RDFCOEFAMORTFUNDO",
           QT_TRANSLATE_NOOP("Corvane", "Coeficiente de Amortecimento do Fundo")}}},
    };
    // The reference stays valid until the program ends, since the table is a local static.
    return g;
}

} // namespace

// The caller receives the page as a plain TPaginaModelo and owns it; what sets this page apart is
// only the tab name and the table.
std::unique_ptr<TPaginaModelo> CriaPaginaOpcoesMPO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaCamposMPO>(janela, "tabOpcoes", grupos());
}
