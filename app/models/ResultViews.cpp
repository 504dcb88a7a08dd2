/*
 * Holds the fixed description of how each kind of result is shown: its columns with their captions
 * and bands, its width, and the number format of a field. The result type, a number from 1 to 28,
 * ties these together: VisaoResultado looks it up in a table that visoes builds on first use,
 * LarguraResultado switches on it, and FormatoCampoResultado consults it only after its rules by
 * field kind and name. The three do not call one another, so a new type needs an entry in the
 * table and, unless the defaults suit it, its own width and formats.
 */
#include "ResultViews.h"

#include <algorithm>
#include <map>

namespace {

// The sediment views: a position (or time) band, then two columns per
// formula, each formula in its own band.
TVisaoResultado visaoSedimentos(int tipo)
{
    // Types 17 and 18 differ in their name, their leading columns, two band captions and the
    // closing CAMADA column. The eight formula bands and the sixteen columns under them are
    // common, so one function builds both.
    TVisaoResultado v;
    v.tipo = tipo;
    // Type 18 is the form over time. Any other number gets the form by position, and the table
    // asks for that one with 17.
    const bool perfil = tipo == 18;
    v.nome = perfil ? QStringLiteral("viePerfilSedimentos") : QStringLiteral("vieSedimentos");
    // A column refers to its band by position in this list, so the order is fixed. Position 0 is
    // for columns that belong to no formula, and 1 to 8 follow the numbering of
    // CodigoFormulaSedimento: 1 is "AW", 7 is "VR". A band inserted in the middle would put the
    // formula columns after it under the wrong heading.
    v.faixas = {perfil ? QString() : QStringLiteral("Posicao"),
                QStringLiteral("Ackers & White"),
                QStringLiteral("Engelund & Hansen"),
                QStringLiteral("van Rijn (2007)"),
                perfil ? QStringLiteral("Madsen") : QStringLiteral("Madsen "),
                QStringLiteral("Meyer-Peter & Müller"),
                QStringLiteral("Nielsen"),
                QStringLiteral("van Rijn (1984)"),
                QStringLiteral("Yalin")};
    // Type 18 has one leading column and 18 in all, counting CAMADA at the end; type 17 has four
    // leading columns and 20 in all.
    if (perfil) {
        v.colunas.push_back({QStringLiteral("tempo"), QStringLiteral("Tempo"), false, 0});
    } else {
        for (const char* c : {"X", "Y"})
            v.colunas.push_back({QString::fromLatin1(c), QString::fromLatin1(c), false, 0});
        v.colunas.push_back({QStringLiteral("NO"), QStringLiteral("Nó"), false, 0});
        v.colunas.push_back({QStringLiteral("SED"), QStringLiteral("Sedimento"), false, 0});
    }
    // formula code and its band
    const std::pair<const char*, int> formulas[] = {{"VR", 7}, {"MP", 5}, {"NI", 6}, {"EH", 2},
                                                    {"YA", 8}, {"MA", 4}, {"AW", 1}, {"V7", 3}};
    // Columns are added in the order of this array, starting with VR, while the number beside each
    // code selects the heading, so the two orders are independent. For {"MP", 5} the loop adds
    // DELTAH_MP and QSR_MP, both under "Meyer-Peter & Müller".
    for (const auto& [f, band] : formulas) {
        // The two captions repeat for all eight formulas, so on screen only the band heading tells
        // which formula a pair belongs to; the field names differ by the code at their end.
        v.colunas.push_back({QStringLiteral("DELTAH_") + QLatin1String(f), QStringLiteral("Delta h"), false, band});
        v.colunas.push_back({QStringLiteral("QSR_") + QLatin1String(f), QStringLiteral("Qs (ton/d/m)"), false, band});
    }
    // Added after the formula pairs, so it is the last column, yet it sits in band 0 together with
    // the time.
    if (perfil)
        v.colunas.push_back({QStringLiteral("CAMADA"), QStringLiteral("Camada"), false, 0});
    return v;
}

// Gives out a reference to the one shared table, so a lookup copies no view.
const std::map<int, TVisaoResultado>& visoes()
{
    // The lambda runs once, on the first call, and C++ makes other threads that arrive meanwhile
    // wait for it. The map is const and never changes afterwards, which lets VisaoResultado hand
    // out pointers into it.
    static const std::map<int, TVisaoResultado> m = [] {
        // Values are given by position: type, view name, a string of field names that may be
        // empty, columns, bands; a column is field, caption, flag and band. Types 4 and 5 have the
        // same name and the same columns and differ only in the third value, TEMPO or
        // PROFUNDIDADE, so a view must be identified by its type and not by its name. In this list
        // only type 16 has bands, and its columns are not grouped by them: VELJATO comes last but
        // belongs to band 1.
        const std::vector<TVisaoResultado> lista = {
            {1,
             QStringLiteral("vieHidro2D"),
             QStringLiteral("NO"),
             {{QStringLiteral("NO"), QStringLiteral("Nó"), false, 0},
              {QStringLiteral("ELEVACAO"), QStringLiteral("Elevação"), false, 0},
              {QStringLiteral("U"), QStringLiteral("U"), false, 0},
              {QStringLiteral("V"), QStringLiteral("V"), false, 0},
              {QStringLiteral("MODVEL"), QStringLiteral("Mod. Vel."), false, 0},
              {QStringLiteral("TENSAOFUNDO"), QStringLiteral("Tensão no Fundo"), false, 0},
              {QStringLiteral("ATO"), QStringLiteral("Altura Onda"), true, 0},
              {QStringLiteral("DPO"), QStringLiteral("Direção Onda"), false, 0},
              {QStringLiteral("UBM"), QStringLiteral("Ubmax"), false, 0},
              {QStringLiteral("TP"), QStringLiteral("Período de Pico"), false, 0}},
             {}},
            {2,
             QStringLiteral("vieHidro3D"),
             QStringLiteral("NO"),
             {{QStringLiteral("NO"), QStringLiteral("Nó"), false, 0},
              {QStringLiteral("U"), QStringLiteral("U"), false, 0},
              {QStringLiteral("V"), QStringLiteral("V"), false, 0},
              {QStringLiteral("MODVEL"), QStringLiteral("Mod. Vel."), false, 0}},
             {}},
            {3,
             QStringLiteral("viePerfilHidro2D"),
             QStringLiteral("TEMPO"),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo"), false, 0},
              {QStringLiteral("ELEVACAO"), QStringLiteral("Elevação"), false, 0},
              {QStringLiteral("U"), QStringLiteral("U"), false, 0},
              {QStringLiteral("V"), QStringLiteral("V"), false, 0},
              {QStringLiteral("MODVEL"), QStringLiteral("Mod Vel"), false, 0},
              {QStringLiteral("COLUNA_AGUA"), QStringLiteral("Coluna d´Água"), false, 0},
              {QStringLiteral("Q_U"), QStringLiteral("Q_U"), false, 0},
              {QStringLiteral("Q_V"), QStringLiteral("Q_V"), false, 0},
              {QStringLiteral("MOD_Q"), QStringLiteral("Mod Q"), false, 0},
              {QStringLiteral("MOD_TENSAO_FUNDO"), QStringLiteral("Mod. Tensão Fundo"), false, 0},
              {QStringLiteral("ATO"), QStringLiteral("Onda: Hs (m)"), true, 0},
              {QStringLiteral("DPO"), QStringLiteral("Onda: Dp (º)"), true, 0},
              {QStringLiteral("TP"), QStringLiteral("Onda: Tp (s)"), true, 0},
              {QStringLiteral("UBM"), QStringLiteral("Ubmax (m/s)"), false, 0}},
             {}},
            {4,
             QStringLiteral("viePerfilHidro3d"),
             QStringLiteral("TEMPO"),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo"), false, 0},
              {QStringLiteral("PROFUNDIDADE"), QStringLiteral("Profundidade"), false, 0},
              {QStringLiteral("U"), QStringLiteral("U"), false, 0},
              {QStringLiteral("V"), QStringLiteral("V"), false, 0},
              {QStringLiteral("MODVEL"), QStringLiteral("Mod Vel"), false, 0},
              {QStringLiteral("Q_U"), QStringLiteral("Q_U"), false, 0},
              {QStringLiteral("Q_V"), QStringLiteral("Q_V"), false, 0},
              {QStringLiteral("MOD_Q"), QStringLiteral("Mod Q"), false, 0}},
             {}},
            {5,
             QStringLiteral("viePerfilHidro3d"),
             QStringLiteral("PROFUNDIDADE"),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo"), false, 0},
              {QStringLiteral("PROFUNDIDADE"), QStringLiteral("Profundidade"), false, 0},
              {QStringLiteral("U"), QStringLiteral("U"), false, 0},
              {QStringLiteral("V"), QStringLiteral("V"), false, 0},
              {QStringLiteral("MODVEL"), QStringLiteral("Mod Vel"), false, 0},
              {QStringLiteral("Q_U"), QStringLiteral("Q_U"), false, 0},
              {QStringLiteral("Q_V"), QStringLiteral("Q_V"), false, 0},
              {QStringLiteral("MOD_Q"), QStringLiteral("Mod Q"), false, 0}},
             {}},
            {6,
             QStringLiteral("vieSerieNodalConcentracao"),
             QStringLiteral("TEMPO"),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo"), false, 0},
              {QStringLiteral("CS"), QStringLiteral("Concentração"), false, 0},
              {QStringLiteral("DELTAH"), QStringLiteral("Delta h"), false, 0}},
             {}},
            {7,
             QStringLiteral("vieMapaEuleriano"),
             QStringLiteral("NO"),
             {{QStringLiteral("X"), QStringLiteral("Coordenada X"), false, 0},
              {QStringLiteral("Y"), QStringLiteral("Coordenada Y"), false, 0},
              {QStringLiteral("CS"), QStringLiteral("Concentração"), false, 0},
              {QStringLiteral("NO"), QStringLiteral("Nó"), false, 0}},
             {}},
            {8,
             QStringLiteral("vieQualidadeAgua"),
             QStringLiteral(""),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo"), false, 0},
              {QStringLiteral("X"), QStringLiteral("Coordenada X"), false, 0},
              {QStringLiteral("Y"), QStringLiteral("Coordenada Y"), false, 0},
              {QStringLiteral("CONC"), QStringLiteral("Concentração"), false, 0},
              {QStringLiteral("CS"), QStringLiteral("Salinidade (ups)"), false, 0},
              {QStringLiteral("CT"), QStringLiteral("Temperatura (°C)"), false, 0},
              {QStringLiteral("CN"), QStringLiteral("Nitrato (mg/L)"), false, 0},
              {QStringLiteral("CA"), QStringLiteral("Amônia (mg/L)"), false, 0},
              {QStringLiteral("CZ"), QStringLiteral("Zooplâncton (mg/L)"), false, 0},
              {QStringLiteral("CC"), QStringLiteral("Clorofila-a (μg/L)"), false, 0},
              {QStringLiteral("CNO"), QStringLiteral("Nit. Orgânico (mg/L)"), false, 0},
              {QStringLiteral("CFI"), QStringLiteral("Fosf. Inorgânico (mg/L)"), false, 0},
              {QStringLiteral("CFO"), QStringLiteral("Fosf. Orgânico (mg/L)"), false, 0},
              {QStringLiteral("COD_ODsat"), QStringLiteral("OD - ODsat(mg/L)"), false, 0},
              {QStringLiteral("COD"), QStringLiteral("OD (mg/L)"), false, 0},
              {QStringLiteral("CDBO"), QStringLiteral("DBO (mg/L)"), false, 0},
              {QStringLiteral("CCOD"), QStringLiteral("Carb. Org. (mg/L)"), false, 0},
              {QStringLiteral("CCI"), QStringLiteral("Carb. Inorg."), false, 0},
              {QStringLiteral("CD"), QStringLiteral("Detrito"), false, 0},
              {QStringLiteral("FMA"), QStringLiteral("Fluxo Metano Água"), false, 0},
              {QStringLiteral("FMG"), QStringLiteral("Fluxo Metano Ar"), false, 0},
              {QStringLiteral("FNH4"), QStringLiteral("Fluxo NH4"), false, 0},
              {QStringLiteral("FN2"), QStringLiteral("Fluxo FN2"), false, 0},
              {QStringLiteral("NT"), QStringLiteral("Nitrog. Total (mg/L)"), false, 0},
              {QStringLiteral("NK"), QStringLiteral("Nitrog. Kjeldahl  (mg/L)"), false, 0},
              {QStringLiteral("FT"), QStringLiteral("Fósforo Total (mg/L)"), false, 0},
              {QStringLiteral("NO"), QStringLiteral("Nó"), false, 0},
              {QStringLiteral("SECAO"), QStringLiteral("Seção"), false, 0}},
             {}},
            {9,
             QStringLiteral("vieNuvemLagrangeano"),
             QStringLiteral("POSICAO_x;POSICAO_Y"),
             {{QStringLiteral("FONTE"), QStringLiteral("Fonte"), false, 0},
              {QStringLiteral("POSICAO_X"), QStringLiteral("Coord-X"), false, 0},
              {QStringLiteral("POSICAO_Y"), QStringLiteral("Coord-Y"), false, 0},
              {QStringLiteral("MASSASED"), QStringLiteral("Massa_Sedimentada"), false, 0},
              {QStringLiteral("MASSA"), QStringLiteral("Massa"), false, 0},
              {QStringLiteral("TEMPO_VIDA"), QStringLiteral("Tempo_de_Vida_(h)"), false, 0},
              {QStringLiteral("ABSORVIDA"), QStringLiteral("Absorvida"), false, 0},
              {QStringLiteral("TEMPORESIDENCIA"), QStringLiteral("Tempo_de_Residência"), false, 0},
              {QStringLiteral("REGIAO"), QStringLiteral("Região"), false, 0},
              {QStringLiteral("CONCENTRACAO"), QStringLiteral("Concentração"), false, 0}},
             {}},
            {10,
             QStringLiteral("vieGeracaoOnda"),
             QStringLiteral("NO"),
             {{QStringLiteral("NO"), QStringLiteral("Nó"), false, 0},
              {QStringLiteral("PISTA"), QStringLiteral("Pista (m)"), false, 0},
              {QStringLiteral("TP"), QStringLiteral("TP (s)"), false, 0},
              {QStringLiteral("HS"), QStringLiteral("HS (m)"), false, 0},
              {QStringLiteral("HRMS"), QStringLiteral("HRMS (m)"), false, 0},
              {QStringLiteral("TENSAO_HS"), QStringLiteral("Tensão Hs (N/m²)"), false, 0},
              {QStringLiteral("TENSAO_HRMS"), QStringLiteral("Tensão Hrms (N/m²)"), false, 0},
              {QStringLiteral("SXX"), QStringLiteral("Sxx"), false, 0},
              {QStringLiteral("SXY"), QStringLiteral("Sxy=Syx"), false, 0},
              {QStringLiteral("SYY"), QStringLiteral("Syy"), false, 0},
              {QStringLiteral("VO"), QStringLiteral("Vel. Orbital"), false, 0},
              {QStringLiteral("DIR"), QStringLiteral("Direção"), false, 0}},
             {}},
            {11,
             QStringLiteral("vieConstanteHarmonica"),
             QStringLiteral(""),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo (s)"), false, 0},
              {QStringLiteral("TEMPO_H"), QStringLiteral("Tempo (h)"), false, 0},
              {QStringLiteral("TEMPO_d"), QStringLiteral("Dias"), false, 0},
              {QStringLiteral("TEMPO_dt"), QStringLiteral("Data"), false, 0},
              {QStringLiteral("ELEVACAO"), QStringLiteral("Elevação"), false, 0}},
             {}},
            {12,
             QStringLiteral("viePerfilGeracaoOnda"),
             QStringLiteral("TEMPO"),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo"), false, 0},
              {QStringLiteral("PISTA"), QStringLiteral("Pista (m)"), false, 0},
              {QStringLiteral("TP"), QStringLiteral("Tp (s)"), false, 0},
              {QStringLiteral("HS"), QStringLiteral("Hs (m)"), false, 0},
              {QStringLiteral("HRMS"), QStringLiteral("Hrms (m)"), false, 0},
              {QStringLiteral("TENSAO_HS"), QStringLiteral("Tensão Hs (N/m²)"), false, 0},
              {QStringLiteral("TENSAO_HRMS"), QStringLiteral("Tensão Hrms (N/m²)"), false, 0},
              {QStringLiteral("SXX"), QStringLiteral("Sxx"), false, 0},
              {QStringLiteral("SXY"), QStringLiteral("Sxy=Syx"), false, 0},
              {QStringLiteral("SYY"), QStringLiteral("Syy"), false, 0},
              {QStringLiteral("VO"), QStringLiteral("Vel. Orbital"), false, 0}},
             {}},
            {13,
             QStringLiteral("vieProbabilidade"),
             QStringLiteral("no"),
             {{QStringLiteral("NO"), QStringLiteral("Nó"), false, 0},
              {QStringLiteral("X"), QStringLiteral("Coordenada X"), false, 0},
              {QStringLiteral("Y"), QStringLiteral("Coordenada Y"), false, 0},
              {QStringLiteral("PROBABILIDADE"), QStringLiteral("Probabilidade"), false, 0}},
             {}},
            {14,
             QStringLiteral("viePropagacaoOnda"),
             QStringLiteral(""),
             {{QStringLiteral("X"), QStringLiteral("X"), false, 0},
              {QStringLiteral("Y"), QStringLiteral("Y"), false, 0},
              {QStringLiteral("PROFUNDIDADE"), QStringLiteral("Profundidade"), false, 0},
              {QStringLiteral("ALTURA"), QStringLiteral("Altura da Onda"), false, 0},
              {QStringLiteral("LAMINA"), QStringLiteral("Coluna d´água"), false, 0},
              {QStringLiteral("ANGULO"), QStringLiteral("Ângulo"), false, 0},
              {QStringLiteral("VELFUNDO"), QStringLiteral("Velocidade no Fundo"), false, 0},
              {QStringLiteral("SXX"), QStringLiteral("Stt"), false, 0},
              {QStringLiteral("SXY"), QStringLiteral("Sti=Sit"), false, 0},
              {QStringLiteral("SYY"), QStringLiteral("Sii"), false, 0},
              {QStringLiteral("CELONDA"), QStringLiteral("Celeridade da Onda"), false, 0},
              {QStringLiteral("CELGRUPO"), QStringLiteral("Celeridade do Grupo"), false, 0},
              {QStringLiteral("vs"), QStringLiteral("Vel. Superfície"), false, 0}},
             {}},
            {15,
             QStringLiteral("vieHidro1D"),
             QStringLiteral(""),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo"), false, 0},
              {QStringLiteral("SECAO"), QStringLiteral("Seção"), false, 0},
              {QStringLiteral("DISTANCIA"), QStringLiteral("Distância "), false, 0},
              {QStringLiteral("ELEV"), QStringLiteral("Elevação"), false, 0},
              {QStringLiteral("VELOCIDADE"), QStringLiteral("Velocidade"), false, 0},
              {QStringLiteral("AH"), QStringLiteral("Área Hid."), false, 0},
              {QStringLiteral("RH"), QStringLiteral("Raio Hidráulico"), false, 0},
              {QStringLiteral("VAZAO"), QStringLiteral("Vazão"), false, 0},
              {QStringLiteral("TF"), QStringLiteral("Tensão Fundo"), false, 0}},
             {}},
            {16,
             QStringLiteral("vieCampoProximo"),
             QStringLiteral(""),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo (s)"), false, 0},
              {QStringLiteral("DT"), QStringLiteral("Data & Hora"), false, 0},
              {QStringLiteral("QTOTAL"), QStringLiteral("Vazão (m³/s)"), false, 1},
              {QStringLiteral("ModVel"), QStringLiteral("Módulo (m/s)"), true, 2},
              {QStringLiteral("VX"), QStringLiteral("Vel_X"), false, 2},
              {QStringLiteral("VY"), QStringLiteral("Vel_Y"), false, 2},
              {QStringLiteral("ZE"), QStringLiteral("Altura do Topo (m)"), false, 3},
              {QStringLiteral("psub"), QStringLiteral("Profund. (m)"), false, 3},
              {QStringLiteral("HE"), QStringLiteral("Esp. Campo Próx. (m)"), false, 3},
              {QStringLiteral("HF"), QStringLiteral("Esp. Campo Afastado (m)"), false, 3},
              {QStringLiteral("XI"), QStringLiteral("Compr. Campo Próx. (m)"), false, 3},
              {QStringLiteral("DM"), QStringLiteral("Diluição Minima"), false, 3},
              {QStringLiteral("T90"), QStringLiteral("T90 (h)"), false, 4},
              {QStringLiteral("RADSUP"), QStringLiteral("Rad. Sup. (W/m²)"), false, 4},
              {QStringLiteral("radtopo"), QStringLiteral("Rad. Topo (W/m²)"), false, 4},
              {QStringLiteral("neb"), QStringLiteral("Cobertura Nuvens (%)"), false, 4},
              {QStringLiteral("tpo"), QStringLiteral("Temp. Pt. Orvalho (°C)"), false, 4},
              {QStringLiteral("temp"), QStringLiteral("Temperatura (°C)"), false, 4},
              {QStringLiteral("sal"), QStringLiteral("Salinidade (ups)"), false, 4},
              {QStringLiteral("VELJATO"), QStringLiteral("Vel. Jato"), false, 1}},
             {QString(), QStringLiteral("Efluente"), QStringLiteral("Corrente (m/s)"), QStringLiteral("Pluma"),
              QStringLiteral("Meteorologia & Água")}},
            {19,
             QStringLiteral("viePerfilHidro1D"),
             QStringLiteral(""),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo"), false, 0},
              {QStringLiteral("ELEV"), QStringLiteral("Elevação"), false, 0},
              {QStringLiteral("VEL"), QStringLiteral("Velocidade"), false, 0},
              {QStringLiteral("AH"), QStringLiteral("Área Hidraulica"), false, 0},
              {QStringLiteral("RH"), QStringLiteral("Raio Hidráulico"), false, 0},
              {QStringLiteral("VAZAO"), QStringLiteral("Vazão"), false, 0},
              {QStringLiteral("TF"), QStringLiteral("Tensão de Fundo"), false, 0}},
             {}},
            {20,
             QStringLiteral("vieAreaInfluenciaNo"),
             QStringLiteral(""),
             {{QStringLiteral("NO"), QStringLiteral("Nó"), false, 0},
              {QStringLiteral("AREA"), QStringLiteral("Área de Influência"), false, 0}},
             {}},
            {21,
             QStringLiteral("viePerfilMultiplosSedimentos"),
             QStringLiteral(""),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo"), false, 0},
              {QStringLiteral("DELTAH"), QStringLiteral("Delta h"), false, 0}},
             {}},
            {22,
             QStringLiteral("vieSedimentoMultiplos"),
             QStringLiteral(""),
             {{QStringLiteral("X"), QStringLiteral("X"), false, 0},
              {QStringLiteral("Y"), QStringLiteral("Y"), false, 0},
              {QStringLiteral("NO"), QStringLiteral("Nó"), false, 0},
              {QStringLiteral("DELTAH"), QStringLiteral("Delta h"), false, 0}},
             {}},
            {23,
             QStringLiteral("vieSedimentosCoesivos"),
             QStringLiteral(""),
             {{QStringLiteral("X"), QStringLiteral("X"), false, 0},
              {QStringLiteral("Y"), QStringLiteral("Y"), false, 0},
              {QStringLiteral("CS"), QStringLiteral("Concentração"), false, 0},
              {QStringLiteral("DELTAH"), QStringLiteral("Delta h"), false, 0},
              {QStringLiteral("MASSA"), QStringLiteral("Massa Dep."), false, 0},
              {QStringLiteral("NO"), QStringLiteral("Nó"), false, 0}},
             {}},
            {24,
             QStringLiteral("vieLagrangeanoContencaoRecolhimento"),
             QStringLiteral(""),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo (s)"), false, 0},
              {QStringLiteral("VRCL"), QStringLiteral("Volume Recolhido (m³)"), false, 0},
              {QStringLiteral("VTRCL"), QStringLiteral("Volume Total Recolhido (m³)"), false, 0},
              {QStringLiteral("TPPARADA"), QStringLiteral("Tempo de Parada (s)"), false, 0}},
             {}},
            {25,
             QStringLiteral("vieEstacaoModeloPropagOnda"),
             QStringLiteral(""),
             {{QStringLiteral("PERIODO"), QStringLiteral("Período"), false, 0},
              {QStringLiteral("ALTURA"), QStringLiteral("Altura"), false, 0},
              {QStringLiteral("ANGULO"), QStringLiteral("Ângulo"), false, 0},
              {QStringLiteral("LAMINA"), QStringLiteral("Lâmina"), false, 0},
              {QStringLiteral("VELFUNDO"), QStringLiteral("Vel. Fundo"), false, 0},
              {QStringLiteral("SXX"), QStringLiteral("Stt"), false, 0},
              {QStringLiteral("SXY"), QStringLiteral("Sti=Sit"), false, 0},
              {QStringLiteral("SYY"), QStringLiteral("Sii"), false, 0},
              {QStringLiteral("NMO"), QStringLiteral("Nível Médio Onda"), false, 0},
              {QStringLiteral("CELONDA"), QStringLiteral("Celeridade Onda"), false, 0},
              {QStringLiteral("CELGRUPO"), QStringLiteral("Celeridade Grupo"), false, 0},
              {QStringLiteral("DIR"), QStringLiteral("Direção"), false, 0}},
             {}},
            {26,
             QStringLiteral("viePercentagemOcorrencia"),
             QStringLiteral(""),
             {{QStringLiteral("NO"), QStringLiteral("Nó"), false, 0},
              {QStringLiteral("X"), QStringLiteral("Coordenada X"), false, 0},
              {QStringLiteral("Y"), QStringLiteral("Coordenada Y"), false, 0},
              {QStringLiteral("PROBABILIDADE"), QStringLiteral("% Ocorrência"), false, 0}},
             {}},
            {27,
             QStringLiteral("vieSorvel"),
             QStringLiteral(""),
             {{QStringLiteral("TEMPO"), QStringLiteral("Tempo"), false, 0},
              {QStringLiteral("SECAO"), QStringLiteral("Seção"), false, 0},
              {QStringLiteral("X"), QStringLiteral("Distância"), false, 0},
              {QStringLiteral("CONC"), QStringLiteral("Concentração (mg/L)"), false, 0},
              {QStringLiteral("CS"), QStringLiteral("Salinidade"), false, 0},
              {QStringLiteral("CT"), QStringLiteral("Temperatura (ºC)"), false, 0},
              {QStringLiteral("CN"), QStringLiteral("Nitrato (mg/L)"), false, 0},
              {QStringLiteral("CA"), QStringLiteral("Amônia (mg/L)"), false, 0},
              {QStringLiteral("CZ"), QStringLiteral("Zooplâncton (mg/L)"), false, 0},
              {QStringLiteral("CC"), QStringLiteral("Clorofila (μg/L)"), false, 0},
              {QStringLiteral("CNO"), QStringLiteral("Nit. Org. (mg/L)"), false, 0},
              {QStringLiteral("CFI"), QStringLiteral("Fosf. Inorg. (mg/L)"), false, 0},
              {QStringLiteral("CFO"), QStringLiteral("Fosf. Org. (mg/L)"), false, 0},
              {QStringLiteral("COD"), QStringLiteral("OD (mg/L)"), false, 0},
              {QStringLiteral("CDBO"), QStringLiteral("DBO (mg/L)"), false, 0}},
             {}},
            {28,
             QStringLiteral("vieGradeSedimentacao"),
             QStringLiteral(""),
             {{QStringLiteral("PX"), QStringLiteral("Posição X"), false, 0},
              {QStringLiteral("PY"), QStringLiteral("Posição Y"), false, 0},
              {QStringLiteral("MASSA"), QStringLiteral("Massa Sedimentada"), false, 0}},
             {}},
        };
        std::map<int, TVisaoResultado> r;
        // The key is the number inside each entry, not its place in the list, so entries can be
        // reordered freely. If a number were used twice, the later entry would replace the earlier
        // one without notice.
        for (const TVisaoResultado& v : lista)
            r[v.tipo] = v;
        // The list above goes from 16 to 19; these two calls fill the gap, and the table then
        // covers 1 to 28 completely. Being assigned last, they would also win over a list entry
        // with the same number.
        r[17] = visaoSedimentos(17);
        r[18] = visaoSedimentos(18);
        return r;
    }();
    return m;
}

} // namespace

// Returns null for a number outside the table, such as 0 or 29, so the caller must test the result
// before using it. The view still belongs to the table: the caller must not delete it, and may
// keep the pointer while the program runs.
const TVisaoResultado* VisaoResultado(int tipo)
{
    const auto& m = visoes();
    // A lookup with find leaves the table as it is; operator[] would add an empty view for an
    // unknown number and cannot be used on a const map.
    const auto it = m.find(tipo);
    return it == m.end() ? nullptr : &it->second;
}

// The type alone decides the width, except that types 1 and 8 also use numCampos and type 6 uses
// comDeltaH; the others ignore both arguments. The column table is not consulted, so adding a
// column to a view of fixed width means adjusting its number here too.
int LarguraResultado(int tipo, int numCampos, bool comDeltaH)
{
    switch (tipo) {
    case 1:
        // Grows by 100 per field with no upper limit: 4 fields give 453, and the ten columns
        // listed for this type would give 1053.
        return 100 * numCampos + 53;
    case 2:
        return 480;
    case 3:
        return 850;
    case 6:
        // The extra 130 goes with the DELTAH column, which this view lists after the
        // concentration.
        return comDeltaH ? 470 : 340;
    case 7:
        return 530;
    case 8:
        // Grows by 95 per field until the limit: 8 fields give 789, while 9 would give 884 and are
        // held to 800. The limit matters because this type lists 28 columns, which would otherwise
        // ask for 2689.
        return std::min(800, 95 * numCampos + 29);
    case 10:
    case 12:
        // The wave-generation views by node and over time share one width, although the first
        // lists 12 columns and the second 11.
        return 1100;
    case 11:
        return 500;
    case 13:
        return 450;
    case 14:
    case 28:
        return 410;
    case 16:
        // The largest of the fixed widths, for 20 columns in five bands. Type 1 passes it from 14
        // fields on, with 1453.
        return 1380;
    case 24:
        // The same number as type 7, but in a case of its own, so that either can be changed
        // alone.
        return 530;
    case 25:
        return 970;
    default:
        // Reached by the types in the table that have no case, namely 4, 5, 9, 15, 17 to 23, 26
        // and 27, and also by numbers that are not in the table. A width is therefore no sign that
        // the view exists; only VisaoResultado tells that.
        return 730;
    }
}

QString FormatoCampoResultado(int tipo, const QString& campo, bool inteiro, bool texto)
{
    // Comes before the rules by name, so an integer field called X is shown without decimals and
    // not in scientific notation. If both flags are set, this one wins.
    if (inteiro)
        return QStringLiteral("#0");
    // A null string stands for no numeric pattern; text fields leave here whatever their name.
    if (texto)
        return QString();
    // The table spells some fields in mixed or lower case, such as "ModVel", "psub" and
    // "TEMPO_dt". Comparing a capitalised copy makes the case irrelevant, but it also means that
    // names tested below must be written in capitals, or they would never match.
    const QString n = campo.toUpper();
    // Must stay ahead of the next test. "TEMPO_dt" of type 11, captioned as a date, also begins
    // with TEMPO and would otherwise get two decimals. Its neighbour "TEMPO_d" becomes "TEMPO_D",
    // does not match here and goes on to that test as a plain number.
    if (n.startsWith(QLatin1String("TEMPO_DT")))
        return QString();
    // A test of the beginning only, so it also takes in TEMPO_H, TEMPO_VIDA and TEMPORESIDENCIA. A
    // new field whose name starts this way gets two decimals too, unless a rule for it is placed
    // above.
    if (n.startsWith(QLatin1String("TEMPO")))
        return QStringLiteral("#0.00");
    // From here on the whole name must match, so a longer name that merely contains PROFUNDIDADE
    // is not affected. A depth of 12.5 is shown as 12.5000.
    if (n == QLatin1String("PROFUNDIDADE"))
        return QStringLiteral("#0.0000");
    if (n == QLatin1String("PROBABILIDADE") || n == QLatin1String("PO") || n == QLatin1String("DPO"))
        return QStringLiteral("#0.00");
    // Eight decimals keep nine significant digits, which large map coordinates need: 7456789.12 is
    // shown as 7.45678912E+06. The general pattern further down would show 7.4568E+06, almost 11
    // units away.
    if (n == QLatin1String("X") || n == QLatin1String("Y"))
        return QStringLiteral("0.00000000E+00");
    // The particle positions of type 9 are fields of their own, so they miss the test for X and Y
    // and are shown in plain notation.
    if (n == QLatin1String("DISTANCIA") || n == QLatin1String("POSICAO_X") || n == QLatin1String("POSICAO_Y"))
        return QStringLiteral("#0.0000");
    // The type matters only from this point: the rules above hold for type 16 as well, and every
    // other type ends here. An ELEVACAO of 1.25 is shown as 1.2500E+00.
    if (tipo != 16)
        return QStringLiteral("0.0000E+00");
    // Only type 16 gets this far. The two velocity components have four decimals, while ModVel, in
    // the same band, falls through to the two decimals at the end.
    if (n == QLatin1String("QTOTAL") || n == QLatin1String("VX") || n == QLatin1String("VY"))
        return QStringLiteral("#0.0000");
    // These lengths get three decimals, so an HE of 2.5 is shown as 2.500.
    if (n == QLatin1String("XE") || n == QLatin1String("HE") || n == QLatin1String("HF"))
        return QStringLiteral("#0.000");
    // Takes the remaining fields of type 16. Two of them come close to earlier rules without
    // matching: "temp" becomes "TEMP", too short for the TEMPO test, and "tpo" becomes "TPO",
    // which is not "PO". A temperature of 25.5 is thus shown as 25.50.
    return QStringLiteral("0.00");
}
