/*
 * Gives a contour layer its levels, fill colours and colour-scale labels. EscreveLVLEscala loads a
 * prescribed level file, lets the layer generate even levels and paints them from a fixed ramp, or
 * has EscreveLVL write a temporary level file that it loads and deletes. The text of that file is
 * put together by one function per scale mode, on top of shared row builders. FormataEscalaCores
 * comes afterwards, since it reads the finished levels to find labels that can be told apart.
 */
#include "NiveisMapa.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "ContourLayer.h"
#include "DelphiFormat.h"

using corvane::MapColor;

// From pale cyan through green and yellow to violet, one colour for each of the 51 levels that 50
// equal steps produce. The index arithmetic in the modes relies on this length.
const std::array<MapColor, 51> kRampa51{{
    {190, 255, 255}, {183, 246, 255}, {176, 238, 255}, {167, 230, 255}, {116, 223, 250}, {66, 217, 245},
    {24, 212, 240},  {48, 220, 233},  {73, 228, 226},  {96, 236, 216},  {114, 242, 193}, {132, 248, 170},
    {143, 250, 153}, {129, 244, 153}, {116, 237, 153}, {102, 230, 153}, {88, 223, 153},  {75, 216, 153},
    {67, 211, 152},  {69, 208, 148},  {71, 206, 145},  {77, 204, 141},  {88, 204, 135},  {100, 204, 129},
    {111, 204, 123}, {123, 204, 118}, {135, 204, 112}, {147, 206, 103}, {160, 211, 92},  {174, 215, 81},
    {187, 221, 68},  {201, 228, 54},  {214, 235, 41},  {227, 240, 29},  {239, 245, 17},  {251, 250, 5},
    {255, 242, 7},   {255, 228, 13},  {255, 215, 19},  {255, 201, 26},  {255, 187, 34},  {255, 173, 41},
    {249, 160, 53},  {242, 147, 67},  {235, 134, 81},  {222, 120, 101}, {208, 106, 121}, {195, 93, 142},
    {181, 79, 163},  {167, 65, 183},  {150, 64, 193},
}};

// One colour for each level of the percentage scale, which runs from 0.01 to 100.01 in steps of 5.
const std::array<MapColor, 21> kRampa21{{
    {230, 230, 230}, {192, 226, 234}, {144, 221, 239}, {96, 215, 244}, {48, 210, 249}, {0, 204, 255},  {50, 214, 205},
    {101, 224, 154}, {152, 234, 103}, {203, 244, 52},  {255, 255, 0},  {255, 225, 10}, {255, 194, 20}, {255, 164, 30},
    {255, 133, 40},  {255, 102, 51},  {235, 92, 81},   {215, 82, 112}, {194, 72, 142}, {174, 62, 173}, {153, 51, 204},
}};

namespace {

// Lines end in an explicit CR LF, which is why EscreveLVL opens the file in binary mode. The
// second line names the eleven columns that linhaA fills in the same order.
const char* const kCabecalho =
    "LVL2\r\n'Level Flags LColor LStyle LWidth FFGColor FBGColor FPattern FMode FScale FType\r\n";

// A level value in the general format with the decimal point.
std::string g(double v)
{
    return Format("%g", {v}, FormatoPrograma()).toStdString();
}

std::string rgb(const MapColor& c)
{
    return fmt::format("R{} G{} B{}", c.r, c.g, c.b);
}

// A row with a solid black line; the fill colour is given as both foreground and background.
std::string linhaA(double v, const MapColor& c)
{
    return fmt::format("{} 0 \"Black\" \"Solid\" 0 \"{}\" \"{}\" \"Solid\" 2 1 1\r\n", g(v), rgb(c), rgb(c));
}

// Invisible-line rows: the fill colour twice; the short form (blue-white-red
// mode) ends after the fill mode.
std::string linhaInvisivel(const std::string& valor, const MapColor& c, bool curta)
{
    return fmt::format("{} 0 \"Black\" \"Invisible\" 0 \"{}\" \"{}\" \"Solid\" 2{}\r\n", valor, rgb(c), rgb(c),
                       curta ? "" : " 1 1");
}

// The three white rows around zero, in increasing order of value.
std::string linhasBrancas(double minimo, double maximo, bool curta)
{
    std::vector<std::pair<double, std::string>> rows{
        {minimo * 0.001, g(minimo * 0.001)}, {0.0, "0"}, {maximo * 0.001, g(maximo * 0.001)}};
    // Needed when the field does not straddle zero: from 10 to 100 the rows are built as 0.01, 0,
    // 0.1 and must be written as 0, 0.01, 0.1.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string s;
    for (const auto& [v, text] : rows)
        s += linhaInvisivel(text, {255, 255, 255}, curta);
    return s;
}

// Writes 51 rows that crowd towards the minimum, so that small values get more colours. From 0 to
// 100, row 25 is near 24 and row 49 near 98.6. Swapped limits are put in order first.
std::string modoGraduado(double vmin, double vmax, bool inverte)
{
    if (vmax < vmin)
        std::swap(vmin, vmax);
    // Both limits are rounded before the range is taken, so the rows start and end on short
    // numbers; 123 becomes 120 and -123 becomes -130.
    vmax = ArredondaDoisDigitos(vmax);
    vmin = ArredondaDoisDigitos(vmin);
    std::string s;
    const double range = vmax - vmin;
    for (int i = 0; i <= 50; ++i) {
        double v;
        if (i == 0)
            v = vmin < 0 ? vmin : 0.0; // levels increase from the first row on
        else if (i == 50)
            v = vmax;
        else
            v = vmin + range * std::exp(-(std::pow(51.0 - i, 1.8) / 424.17) * std::pow(range, 0.118));
        // The inner index counts from 1: row 0 takes the first colour and row 50 the last, or the
        // reverse when inverted.
        s += linhaA(v, kRampa51[size_t(inverte ? 51 - i : i + 1) - 1]);
    }
    return s;
}

// Reds below zero, blues above, each side in 25 equal steps that fade towards white at zero. From
// -50 to 100 the reds stand at -50, -48 ... -2 and the blues at 4, 8 ... 100.
std::string modoVermelhoAzul(double vmin, double vmax)
{
    const double sn = -vmin / 25, sp = vmax / 25;
    std::string s;
    // A field with no negative values gives a step of zero or less, and the whole red side is left
    // out; the white rows are written regardless.
    if (sn > 0)
        for (int i = 0; i < 25; ++i)
            s += linhaInvisivel(g(vmin + sn * i), {255, 10 * i, 10 * i}, false);
    s += linhasBrancas(vmin, vmax, false);
    if (sp > 0)
        for (int i = 1; i <= 25; ++i)
            s += linhaInvisivel(g(sp * i), {255 - 10 * i, 255 - 10 * i, 255}, false);
    return s;
}

std::string modoAzulVermelho(double vmin, double vmax)
{
    const double sn = -vmin / 25, sp = vmax / 25;
    std::string s;
    if (sn > 0)
        for (int i = 0; i < 25; ++i)
            s += linhaInvisivel(g(vmin + sn * (i - 1)), {10 * i, 10 * i, 255}, true);
    s += linhasBrancas(vmin, vmax, true);
    // Reds deepen with the value, from 255,240,240 on the first row to 255,0,0 at the maximum.
    if (sp > 0)
        for (int i = 0; i < 25; ++i)
            s += linhaInvisivel(g(sp * (i + 1)), {255, 240 - 10 * i, 240 - 10 * i}, true);
    return s;
}

// Spreads 50 coloured rows between the minimum and the limit, then marks values beyond the limit
// with a patterned row. With a minimum of 0.27 and a limit of 5.3, the minimum drops to 0.2, the
// step is 0.1 and the coloured rows run from 0.2 to 5.1.
std::string modoLimite(double vmin, double vmax, double limite)
{
    vmin = std::floor(vmin * 10) / 10;
    const double passo = (limite - vmin) / 51;
    std::string s;
    for (int i = 1; i <= 50; ++i)
        s += linhaA(vmin + passo * (i - 1), kRampa51[size_t(i + 1) - 1]);
    if (vmax > limite)
        s +=
            fmt::format("{} 0 \"Black\" \"Invisible\" 0 1 \"Black\" \"White\" \"20 Percent\" 0 0 1 1 0 0\r\n", g(vmax));
    return s;
}

} // namespace

// Rounds down to two significant digits, so positive values move towards zero and negative ones
// away from it: 0.0456 gives 0.045.
double ArredondaDoisDigitos(double v)
{
    // The small addition keeps the logarithm finite when `v` is zero, and the result is then 0.
    const double a = v < 0 ? std::fabs(v) : std::fabs(v + 1e-9);
    const double L = std::log10(a * 0.1);
    // Finds the power of ten of the second digit. For 123 the logarithm of 12.3 is 1.09, truncated
    // to 1, a step of 10; for 0.0456 it is -2.34, which shifts and rounds to -3, a step of 0.001.
    const double E = L < 0 ? RoundHalfEven(L - 0.5) : std::trunc(L);
    const double gStep = std::pow(10.0, E);
    if (v < 0)
        return -std::ceil(std::fabs((v + 1e-9) / gStep)) * gStep;
    return std::floor(std::fabs(v / gStep)) * gStep;
}

void EscreveLVL(const std::string& arquivo, uint8_t modoEscala, double minimo, double maximo, double limite,
                bool inverte)
{
    std::string s = kCabecalho;
    switch (modoEscala) {
    case meGraduado:
        s += modoGraduado(minimo, maximo, inverte);
        break;
    case meVermelhoAzul:
        s += modoVermelhoAzul(minimo, maximo);
        break;
    case meAzulVermelho:
        s += modoAzulVermelho(minimo, maximo);
        break;
    case meLimite:
        s += modoLimite(minimo, maximo, limite);
        break;
    // Modes without a case here leave a file with only the header.
    default:
        break;
    }
    std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
    out << s;
    // Closed before the test so that an error while flushing the last data is reported as well.
    out.close();
    if (!out)
        throw std::runtime_error(fmt::format("Não foi possível gravar o arquivo de níveis {}.", arquivo));
}

void EscreveLVLEscala(const std::string& titulo, corvane::ContourLayer& camada, double minimo, double maximo,
                      bool prescrito, const std::string& arquivoNiveis, uint8_t modoEscala, bool inverte, double limite,
                      const std::string& pastaRascunho)
{
    camada.FillContours = true;
    if (prescrito) {
        camada.loadLevels(arquivoNiveis);
    } else {
        // The automatic choice depends on the range: under 100 gives even levels, 100 or more
        // gives the graduated ones. Only this local copy of the mode changes.
        if (modoEscala == meAutomatico)
            modoEscala = maximo - minimo < 100 ? meAutomatico51 : meGraduado;
        if (modoEscala == mePercentual) {
            camada.AutoGenerate(0.01, 100.01, 5);
            // The second bound guards the ramp in case the layer generates more levels than there
            // are colours; extra levels keep the colour they have.
            for (size_t i = 0; i < camada.Levels.size() && i < kRampa21.size(); ++i)
                camada.Levels[i].Fill.ForeColor = kRampa21[i];
        } else if (modoEscala == meAutomatico51 || modoEscala == mePercentual51) {
            camada.AutoGenerate(minimo, maximo, (maximo - minimo) / 50);
            for (size_t i = 0; i < camada.Levels.size() && i < kRampa51.size(); ++i)
                camada.Levels[i].Fill.ForeColor = kRampa51[i];
        } else {
            const std::string escala = (std::filesystem::path(pastaRascunho) / "escala.lvl").string();
            EscreveLVL(escala, modoEscala, minimo, maximo, limite, inverte);
            camada.loadLevels(escala);
            // Failure to delete the temporary file is ignored, because the levels are already
            // loaded.
            std::error_code ec;
            std::filesystem::remove(escala, ec);
        }
    }
    camada.LevelMethod = 1;
    camada.SmoothContours = 4;
    if (!titulo.empty())
        camada.name = titulo;
}

namespace {

// Whether two neighbouring levels of the scale, apart by more than a
// millionth of its range, read alike in format `f`.
bool rotulosIguais(const corvane::LabelFormatProps& f, const std::vector<corvane::ContourLevel>& niveis)
{
    if (niveis.size() < 2)
        return false;
    // The tolerance scales with the range so that levels which practically coincide are skipped;
    // no number of digits would separate them, and they would push the search to its limit.
    const double faixa = std::fabs(niveis.back().Value - niveis.front().Value);
    for (std::size_t k = 1; k < niveis.size(); ++k)
        if (std::fabs(niveis[k].Value - niveis[k - 1].Value) > 1e-6 * faixa &&
            f.format(niveis[k].Value) == f.format(niveis[k - 1].Value))
            return true;
    return false;
}

} // namespace

void FormataEscalaCores(corvane::ContourLayer& camada, const std::string& titulo, uint8_t modoEscala,
                        int32_t formatoRotulo, int32_t casasDecimais, int32_t digitosSignificativos)
{
    camada.SetShowColorScale(true);
    auto& f = camada.ColorScale.LabelFormat;
    int tipo;
    if (modoEscala == mePercentual || modoEscala == mePercentual51) {
        // With no decimals, levels such as 5.01 read as 5 %, which hides the 0.01 offset of the
        // percentage scale.
        f.NumDigits = 0;
        f.postFix = " %";
        tipo = 1;
    } else {
        f.NumDigits = formatoRotulo == 0 || formatoRotulo == 1 ? casasDecimais : digitosSignificativos;
        tipo = formatoRotulo == 0 ? 2 : formatoRotulo == 1 ? 1 : 3;
        // Digits too few for the levels (a bed change of millimetres in
        // "Decimal" with two decimals) would label every level alike: they
        // grow to the fewest that tell the levels apart.
        // Past six decimals a fixed label is longer than the scale shows
        // ("0.0000000000000..."): the levels go to exponent form instead.
        f.type = tipo;
        // Levels 0.001 and 0.002 with two fixed decimals both read 0.00, so one pass raises the
        // digits to three and the search stops. It ends in any case: the change to exponent form
        // happens at most once, and the digits stop at 15.
        while (f.NumDigits < 15 && rotulosIguais(f, camada.Levels)) {
            if (f.type == 1 && f.NumDigits >= 6) {
                f.type = 2;
                f.NumDigits = 2;
                continue;
            }
            ++f.NumDigits;
        }
        // The search may have changed the type, so it is read back before the common assignment
        // below.
        tipo = f.type;
    }
    camada.ColorScale.name = titulo;
    f.type = tipo;
    camada.ColorScale.FrameLine.Style = "Invisible";
}
