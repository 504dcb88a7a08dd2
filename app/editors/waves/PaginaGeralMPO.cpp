// The general page of the wave-propagation window: the results sub-folder,
// the kind of wave field and its source, the levels and the spectrum.
#include "PaginasMPO.h"

#include "PaginaCamposMPO.h"

namespace {

// The table is built at the first call and kept for the rest of the program, so the reference
// returned stays valid. Titles and labels are only marked for translation here; `TPaginaCamposMPO`
// translates them as it builds the page.
const std::vector<TGrupoCamposMPO>& grupos()
{
    // Entries that give no kind are plain edits. Radio items and values pair by position: the
    // second item, "Espectral", writes "3", so both lists must change together. The coupled-model
    // list leaves out the current model through `:RDFID`, which is why it has to be read again
    // when the model changes. Of the numeric edits, the two levels and the central direction
    // accept a minus sign, by their column prefixes.
    static const std::vector<TGrupoCamposMPO> g = {
        {"grpIdentificacao",
         QT_TRANSLATE_NOOP("Corvane", "Identificação"),
         {{"txtSubDiretorio", "RDFDIRETORIO", QT_TRANSLATE_NOOP("Corvane", "Subdiretório dos Resultados")}}},
        {"grpCampoOnda",
         QT_TRANSLATE_NOOP("Corvane", "Campo de Onda"),
         {{"rgrTipoCampoOnda",
           "RDFTIPOCAMPOONDA",
           QT_TRANSLATE_NOOP("Corvane", "Tipo do Campo de Onda"),
           TCampoMPO::Radios,
           {QStringLiteral("Distribuído / Simples"), QStringLiteral("Espectral"),
            QStringLiteral("Entrada de Outro Modelo")},
           {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0")}},
          {"cmbModeloAcoplado",
           "RDFMODELOACOPLADO",
           QT_TRANSLATE_NOOP("Corvane", "Modelo de Entrada"),
           TCampoMPO::Lista,
           {},
           {},
           "SELECT RDFID, RDFTITULO FROM REFDIF WHERE ESTID = :ESTID AND RDFID <> :RDFID ORDER BY RDFTITULO",
           "RDFID",
           "RDFTITULO"},
          {"chkExecutaModeloLargo", "RDFEXECUTAMODELOLARGO",
           QT_TRANSLATE_NOOP("Corvane", "Executa o Modelo ao Largo antes do Local"), TCampoMPO::Chave}}},
        {"grpNiveis",
         QT_TRANSLATE_NOOP("Corvane", "Níveis"),
         {{"txtNivelDoMar", "RDFNIVELDOMAR", QT_TRANSLATE_NOOP("Corvane", "Nível Médio do Mar (m)")},
          {"txtNivelMareOndas", "RDFNIVELMAREONDAS", QT_TRANSLATE_NOOP("Corvane", "Nível de Maré das Ondas (m)")}}},
        {"grpEspectro",
         QT_TRANSLATE_NOOP("Corvane", "Espectro"),
         {{"txtPeak", "RDFPEAK", QT_TRANSLATE_NOOP("Corvane", "Frequência de Pico (Hz)")},
          {"txtDirecaoCentral", "RDFDIRECAOCENTRAL", QT_TRANSLATE_NOOP("Corvane", "Direção Central (°)")},
          {"txtSemente", "RDFSEMENTE", QT_TRANSLATE_NOOP("Corvane", "Semente")}}},
    };
    return g;
}

} // namespace

std::unique_ptr<TPaginaModelo> CriaPaginaGeralMPO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaCamposMPO>(janela, "tabGeral", grupos());
}
