/*
 * Builds the help text shown for each import button of the outfall page. Each public function
 * returns one translated paragraph: the layout of the file first, then the shared grammar of
 * separators, number format and ignored lines. The profile texts also carry the note on densities.
 * The temperature and salinity series is routed to the profile text, so its layout is described in
 * one place.
 */
#include "AjudaImportacoesML.h"

#include "ConstrutorForm.h"

namespace {

using TS = TSerieEmissarioTipo;

// What every text file of the page shares.
QString gramatica()
{
    return traduz(QT_TRANSLATE_NOOP("Corvane",
                                    "Campos separados por espaços, tabulações ou vírgulas; números no formato regional "
                                    "do usuário. Linhas vazias e linhas iniciadas por \"#\" são ignoradas."));
}

QString densidade()
{
    return traduz(QT_TRANSLATE_NOOP("Corvane",
                                    "Uma temperatura acima de 900 é lida como densidade (kg/m³): a temperatura e a "
                                    "salinidade são calculadas a partir dela e o campo da salinidade não é lido."));
}

// The value of a series line, by series.
struct TValorSerie {
    TS tipo;
    const char* valor;
};
// Holds one entry per series type except TempSal, which AjudaImportacaoSerie answers before
// searching here. The texts are only marked for translation; traduz runs at the time of the call.
const TValorSerie kValores[] = {
    {TS::Vazao, QT_TRANSLATE_NOOP("Corvane", "a vazão do efluente (m³/s)")},
    {TS::Concentracao, QT_TRANSLATE_NOOP("Corvane", "a concentração do efluente")},
    {TS::Contaminante, QT_TRANSLATE_NOOP("Corvane", "o T90 do contaminante (s)")},
    {TS::Visibilidade,
     QT_TRANSLATE_NOOP("Corvane", "a profundidade do disco de Secchi no mar e a na pluma (m), nesta ordem")},
    {TS::PontoOrvalho, QT_TRANSLATE_NOOP("Corvane", "a temperatura do ponto de orvalho (°C)")},
    {TS::CobNebulosa, QT_TRANSLATE_NOOP("Corvane", "a cobertura nebulosa (%)")},
    {TS::RadiacaoSolar, QT_TRANSLATE_NOOP("Corvane", "a radiação solar (W/m²)")},
};

} // namespace

QString AjudaImportacaoSerie(TSerieEmissarioTipo tipo)
{
    if (tipo == TS::TempSal)
        return AjudaImportacaoPerfil(TModoPerfil::SerieDeUmaProfundidade);
    // The value's text goes into %1 before the grammar is appended, so only the layout sentence is
    // searched for the placeholder. For Vazao the sentence ends in "seguido de a vazão do efluente
    // (m³/s). ".
    for (const TValorSerie& v : kValores)
        if (v.tipo == tipo)
            return traduz(QT_TRANSLATE_NOOP("Corvane",
                                            "Arquivo texto, um passo de tempo por linha: um índice informativo (não "
                                            "usado; o passo é o número da linha de dados) seguido de %1. "))
                       .arg(traduz(v.valor)) +
                   gramatica();
    // A type without an entry in kValores still gets the general grammar instead of an empty help.
    return gramatica();
}

QString AjudaImportacaoPerfil(TModoPerfil modo)
{
    // The switch has no default: a value outside the three modes leaves the layout empty, and the
    // text then starts with the density note.
    QString layout;
    switch (modo) {
    case TModoPerfil::SerieDeUmaProfundidade:
        layout = traduz(QT_TRANSLATE_NOOP("Corvane",
                                          "Arquivo texto, um passo de tempo por linha, para a profundidade "
                                          "selecionada: um índice informativo, a temperatura (°C) e a "
                                          "salinidade (ups). "));
        break;
    case TModoPerfil::SeriesPorProfundidade:
        layout = traduz(QT_TRANSLATE_NOOP(
            "Corvane",
            "Arquivo texto: a primeira linha de dados lista as NP profundidades (m); cada linha seguinte é "
            "um passo de tempo: um índice informativo, as NP temperaturas (°C) e as NP salinidades (ups), na "
            "ordem das profundidades. "));
        break;
    case TModoPerfil::PerfilPermanente:
        layout = traduz(QT_TRANSLATE_NOOP("Corvane",
                                          "Arquivo texto, uma profundidade por linha: a profundidade (m), "
                                          "a temperatura (°C) e a salinidade (ups). "));
        break;
    }
    return layout + densidade() + QLatin1Char(' ') + gramatica();
}

// The eleven fields are one name, six numbers that describe the diffusers and four coordinates, in
// the order in which the text lists them.
QString AjudaImportacaoLinhaDifusora()
{
    return traduz(QT_TRANSLATE_NOOP(
               "Corvane",
               "Arquivo texto, uma tubulação difusora por linha com onze campos: o nome (entre apóstrofos quando tem "
               "espaços), a profundidade (m), o ângulo com a horizontal (graus, de 0 a 90), o número de difusores, "
               "o número de orifícios por difusor, o diâmetro dos orifícios (m), o espaçamento dos orifícios (m) e "
               "as coordenadas X e Y do início e X e Y do fim. ")) +
           gramatica();
}
