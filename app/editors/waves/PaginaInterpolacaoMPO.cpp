// The interpolation page of the wave-propagation window: the depth and the
// current grids (limits, divisions and gridding method) and the mesh or
// hydrodynamic model whose nodes join the bathymetry.
#include "PaginasMPO.h"

#include "PaginaCamposMPO.h"

namespace {

// Both method combos use this text, each with a query of its own. `CODIGO` is the alias the combos
// name as their key, and TRIM keeps padding out of the value compared and stored.
const char* const kMetodos =
    "SELECT TRIM(CICODIGO) AS CODIGO, CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO = 'TPINTERPOLACAO' AND "
    "CILINGUAGEM = :LINGUA ORDER BY CISEQ";

// Gives the seven fields of one grid. Just the first letter of `sufixo` counts: 'P' picks the
// depth names, anything else the current ones. The pointer must not be null.
std::vector<TCampoMPO> grade(const char* sufixo)
{
    const bool prof = sufixo[0] == 'P';
    // Picks between two whole literals instead of joining a suffix: `TCampoMPO` keeps bare
    // pointers, and the text of a temporary string would be gone by the time the page is built.
    const auto nome = [prof](const char* p, const char* c) { return prof ? p : c; };
    // The four limits accept a minus sign, as `RDFMINX` and its like are prefixes in
    // `AceitaNegativo`; the division counts do not.
    return {
        {nome("txtMinXProf", "txtMinXCor"), nome("RDFMINXGRADEPROF", "RDFMINXGRADECOR"),
         QT_TRANSLATE_NOOP("Corvane", "X Mínimo")},
        {nome("txtMaxXProf", "txtMaxXCor"), nome("RDFMAXXGRADEPROF", "RDFMAXXGRADECOR"),
         QT_TRANSLATE_NOOP("Corvane", "X Máximo")},
        {nome("txtMinYProf", "txtMinYCor"), nome("RDFMINYGRADEPROF", "RDFMINYGRADECOR"),
         QT_TRANSLATE_NOOP("Corvane", "Y Mínimo")},
        {nome("txtMaxYProf", "txtMaxYCor"), nome("RDFMAXYGRADEPROF", "RDFMAXYGRADECOR"),
         QT_TRANSLATE_NOOP("Corvane", "Y Máximo")},
        {nome("txtNumDivXProf", "txtNumDivXCor"), nome("RDFNUMDIVXGRADEPROF", "RDFNUMDIVXGRADECOR"),
         QT_TRANSLATE_NOOP("Corvane", "Número de Divisões em X")},
        {nome("txtNumDivYProf", "txtNumDivYCor"), nome("RDFNUMDIVYGRADEPROF", "RDFNUMDIVYGRADECOR"),
         QT_TRANSLATE_NOOP("Corvane", "Número de Divisões em Y")},
        {nome("cmbMetodoProf", "cmbMetodoCor"),
         nome("RDFMETINTPROF", "RDFMETINTCOR"),
         QT_TRANSLATE_NOOP("Corvane", "Método de Interpolação"),
         TCampoMPO::Lista,
         {},
         {},
         kMetodos,
         "CODIGO",
         "CIDESCRICAO"},
    };
}

const std::vector<TGrupoCamposMPO>& grupos()
{
    // `grade` runs once for each letter, while the static table is built. The depth and current
    // groups share the first row of the page and the mesh group starts the second. The mesh and
    // hydrodynamic lists depend on the study alone, so a change of model within a study does not
    // alter which rows they select. `RDFTEMPO` matches no signed prefix, so its edit refuses a
    // minus.
    static const std::vector<TGrupoCamposMPO> g = {
        {"grpGradeProfundidade", QT_TRANSLATE_NOOP("Corvane", "Grade de Profundidades"), grade("P")},
        {"grpGradeCorrente", QT_TRANSLATE_NOOP("Corvane", "Grade de Correntes"), grade("C")},
        {"grpBatimetriaMalha",
         QT_TRANSLATE_NOOP("Corvane", "Batimetria da Malha"),
         {{"cmbMalhaBatimetria",
           "MALIDBATIMETRIA",
           QT_TRANSLATE_NOOP("Corvane", "Malha"),
           TCampoMPO::Lista,
           {},
           {},
           "SELECT MALID, MALNOME FROM MALHA WHERE ESTID = :ESTID ORDER BY MALNOME",
           "MALID",
           "MALNOME"},
          {"cmbModeloHidroBatimetria",
           "MDHIDBATIMETRIA",
           QT_TRANSLATE_NOOP("Corvane", "Modelo Hidrodinâmico"),
           TCampoMPO::Lista,
           {},
           {},
           "SELECT MDHID, MDHTITULORODADAMH FROM MODELOHIDRODINAMICO WHERE ESTID = :ESTID ORDER BY "
           "MDHTITULORODADAMH",
           "MDHID",
           "MDHTITULORODADAMH"},
          {"txtTempoMH", "RDFTEMPO", QT_TRANSLATE_NOOP("Corvane", "Instante do Resultado Hidrodinâmico (s)")}}},
    };
    return g;
}

} // namespace

std::unique_ptr<TPaginaModelo> CriaPaginaInterpolacaoMPO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaCamposMPO>(janela, "tabInterpolacao", grupos());
}
