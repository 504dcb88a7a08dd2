/*
 * Holds the particle sources of a run as parallel arrays indexed by source, with their decay
 * curves laid end to end in t and decai. CarregaFontes fills them from the database and works out
 * npm, the particle room a source needs; it requires the mesh and a nonzero time step in the
 * model. Verifica runs the table of checks and then the depth check, which may change Prof and
 * write it back. IncluiFontes and IncluiRegioes append other sources and the initial regions to
 * form the working set.
 */
#include "TFonteLagrangeano.h"

#include "ControlesDriftan.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ElementGeometry.h"
#include "ModeloParticulas.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TRegiaoLagrangeano.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Existing values stay and added entries are zero or empty; the appends below depend on both.
template <class T>
void redimensiona(std::vector<T>& v, int n)
{
    v.resize(static_cast<std::size_t>(n), T{});
}

// Elements are numbered from 1; callers read 0 as a point outside the mesh.
int elementoDe(const TMalha& m, double x, double y)
{
    return LocalizaElemento(m.NumElementos, x, y, m.nos.X, m.nos.Y, m.Elementos);
}

// The names of the sources for which `inclui` holds, joined by ", ".
QString lista(const TFonteLagrangeano& f, const std::function<bool(int)>& inclui)
{
    QStringList nomes;
    for (int k = 0; k < f.numFontes(); ++k)
        if (inclui(k))
            nomes << f.nome[k];
    return nomes.join(QStringLiteral(", "));
}

// Decay type 2 is a curve of points; type 1 is a constant, kept in xk.
bool temCurva(const TFonteLagrangeano& f, int k)
{
    return f.iti90[k] == 2;
}

// Whether a corner of the source's rectangle (the ellipse's too) lies in no element.
bool cantoForaDaMalha(const TFonteLagrangeano& f, int k, const TMalha& m)
{
    // Half sides turned by the source's angle in radians: at angle 0 a 10 × 4 source has its
    // corners at the centre ±5 and ±2.
    const double a = f.xf[k] / 2, b = f.yf[k] / 2, c = std::cos(f.ang[k]), s = std::sin(f.ang[k]);
    const double x = f.xcf[k], y = f.ycf[k];
    const double cantos[4][2] = {{x + a * c - b * s, y + a * s + b * c},
                                 {x - a * c - b * s, y - a * s + b * c},
                                 {x - a * c + b * s, y - a * s - b * c},
                                 {x + a * c + b * s, y + a * s - b * c}};
    for (const auto& p : cantos)
        if (elementoDe(m, p[0], p[1]) == 0)
            return true;
    return false;
}

// Whether one release step of discharge overfills the source's volume.
bool volumeInsuficiente(const TFonteLagrangeano& f, int k, const ModeloParticulas& ml)
{
    const TMalha& m = ml.malhaHidro();
    const int e = elementoDe(m, f.xcf[k], f.ycf[k]);
    // A centre outside the mesh has no depth to read; verificaElementos reports it.
    if (e == 0)
        return false;
    double profundidade = f.hc[k];
    // With pfix 1 the source's own thickness hc counts. Otherwise the depth is read at the
    // element's last node, the ninth, or the sixth when entry 7 is unused; node numbers start at
    // 1, hence the - 1.
    if (f.pfix[k] != 1) {
        const int no = m.elemento(e, 7) < 2 ? m.elemento(e, 6) : m.elemento(e, 9);
        profundidade = m.nos.Profundidade[no - 1];
    }
    // A step of 60 with a discharge of 0.5 releases 30, which overfills a 5 × 2 source 2 deep
    // (20).
    return ml.passoTempoModelo() * f.qe[k] > f.xf[k] * f.yf[k] * profundidade;
}

bool sempre(const ModeloParticulas&)
{
    return true;
}

} // namespace

// Each row pairs a message with a test on one source; Verifica gathers the names of the matching
// sources into %1 and reports them together, in row order. The table is built on the first call
// and shared by all source sets, so a row must work only from the arguments it is given. Rows that
// read the first curve point test npc first: without points, inicioCurva would lead to the next
// source's values or past the end.
const std::vector<TFonteLagrangeano::Verificacao>& TFonteLagrangeano::verificacoes()
{
    using F = TFonteLagrangeano;
    using M = ModeloParticulas;
    static const std::vector<Verificacao> v = {
        {0, 44,
         QStringLiteral(
             "O primeiro tempo de vida da curva de decaimento da(s) fonte(s) %1 deve ser igual a 0, e o fator "
             "de decaimento correspondente igual a 1."),
         sempre,
         [](const F& f, int k, const M&) { return temCurva(f, k) && f.npc[k] > 0 && f.t[f.inicioCurva(k)] != 0; }},
        {0, 45,
         QStringLiteral("O fator de decaimento do primeiro tempo de vida da curva de decaimento da(s) fonte(s) %1 deve "
                        "ser igual a 1."),
         sempre,
         [](const F& f, int k, const M&) { return temCurva(f, k) && f.npc[k] > 0 && f.decai[f.inicioCurva(k)] != 1; }},
        {kControlesDriftan(33), 55,
         QStringLiteral("A curva de decaimento da(s) fonte(s) %1 dever ter no mínimo 2 valores."), sempre,
         [](const F& f, int k, const M&) { return temCurva(f, k) && f.npc[k] <= 1; }},
        {kControlesDriftan(33), 56,
         QStringLiteral("A constante de decaimento da(s) fonte(s) %1 deve ser diferente de 0."), sempre,
         [](const F& f, int k, const M&) { return f.iti90[k] == 1 && f.xk[k] == 0; }},
        {0, 1106,
         QStringLiteral(
             "A curva de decaimento da(s) fonte(s) %1 tem fator de decaimento maior do que 1. Isso resultará "
             "em aumento de massa. Confirma?"),
         sempre,
         [](const F& f, int k, const M&) {
             if (!temCurva(f, k))
                 return false;
             // One factor above 1 anywhere in the curve is enough, whereas the row with code 45
             // looks only at the first point.
             const int s = f.inicioCurva(k);
             for (int j = s; j < s + f.npc[k]; ++j)
                 if (f.decai[j] > 1)
                     return true;
             return false;
         }},
        {kControlesDriftan(27), 46,
         QStringLiteral(
             "O instante inicial de lançamento das partículas na(s) fonte(s) %1 deve ser menor que o instante "
             "final de lançamento das partículas."),
         sempre, [](const F& f, int k, const M&) { return f.til[k] > f.tfl[k]; }},
        {kControlesDriftan(28), 47, QStringLiteral("A dimensão X da(s) fonte(s) %1 deve ser maior que 0."), sempre,
         [](const F& f, int k, const M&) { return f.xf[k] <= 0; }},
        {kControlesDriftan(29), 48, QStringLiteral("A dimensão Y da(s) fonte(s) %1 deve ser maior que 0."), sempre,
         [](const F& f, int k, const M&) { return f.yf[k] <= 0; }},
        {kControlesDriftan(30), 49, QStringLiteral("A vazão da(s) fonte(s) %1 deve ser diferente que 0."), sempre,
         [](const F& f, int k, const M&) { return f.qe[k] == 0; }},
        {kControlesDriftan(31), 50,
         QStringLiteral("O número de partículas lançadas pela(s) fonte(s) %1 deve ser maior que 0."), sempre,
         [](const F& f, int k, const M&) { return f.np[k] == 0; }},
        {kControlesDriftan(32), 51,
         QStringLiteral("O Fator Condicionante da(s) fonte(s) %1 não pode ser inferior a 1.E-5."),
         [](const M& ml) { return ml.transpCondicionado() == 1; },
         [](const F& f, int k, const M&) { return f.valcond[k] < 1e-5; }},
        {0, 1052, QStringLiteral("A velocidade de sedimentação da(s) fonte(s) %1 é maior que 0,1m/s. Continua?"),
         sempre, [](const F& f, int k, const M&) { return f.velSed[k] > 0.1; }},
        {0, 53, QStringLiteral("A região da(s) fonte(s) %1 não esta totalmente contida dentro da malha."), sempre,
         [](const F& f, int k, const M& ml) { return cantoForaDaMalha(f, k, ml.malhaHidro()); }},
        {0, 1054,
         QStringLiteral(
             "O Volume da Região Fonte %1 deve ser maior ou igual que o produto da Vazão Efluente pelo Passo "
             "de Tempo. Para ajustar isso, aumente as Dimensões da Fonte, ou diminua o Passo de Tempo. Deseja "
             "continuar sem mudar?"),
         [](const M& ml) { return ml.calcConc() == 1; }, volumeInsuficiente},
    };
    return v;
}

// Keeps the per-source arrays at one length, so an index valid in one is valid in the others. A
// new per-source array must be added here and also in IncluiFontes, or appended sources lose its
// values.
void TFonteLagrangeano::setNumFontes(int n)
{
    _numFontes = n;
    for (auto* v : {&pluma, &tolerancia, &npc, &ielipse, &iti90, &pfix, &elemento})
        redimensiona(*v, n);
    for (auto* v : {&np, &NumFonte})
        redimensiona(*v, n);
    for (auto* v : {&xcf, &ycf, &ang, &xf, &yf, &qe, &valcond, &velSed, &til, &tfl, &ci, &xk, &hc, &Prof})
        redimensiona(*v, n);
    redimensiona(nome, n);
}

void TFonteLagrangeano::setNumDecai(int n)
{
    _numDecai = n;
    redimensiona(t, n);
    redimensiona(decai, n);
}

// No offsets are stored: a start is the sum of the earlier sources' npc, so npc must be 0 for a
// source without a curve. Counts 3, 0, 4 put the curve of source 2 at index 3.
int TFonteLagrangeano::inicioCurva(int k) const
{
    int s = 0;
    for (int j = 0; j < k; ++j)
        s += npc[j];
    return s;
}

// Copies the current row of q into slot k, which setNumFontes must already have made. The decay
// values, npc and elemento are left to CarregaFontes.
void TFonteLagrangeano::leFonte(int k, const TADOQueryZv& q, const TMalha& malha)
{
    auto f = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsFloat(); };
    auto i16 = [&](const char* c) { return static_cast<int16_t>(q.FieldByName(QLatin1String(c)).AsInteger()); };
    pluma[k] = 0;
    NumFonte[k] = q.FieldByName(col::FONTEDRIFTAN::FONID).AsInteger();
    nome[k] = q.FieldByName(col::FONTEDRIFTAN::FONNUMERO).AsString();
    xf[k] = f(col::FONTEDRIFTAN::FONDIMENSAOX);
    yf[k] = f(col::FONTEDRIFTAN::FONDIMENSAOY);
    xcf[k] = f(col::FONTEDRIFTAN::FONCOORDENADAX);
    ycf[k] = f(col::FONTEDRIFTAN::FONCOORDENADAY);
    // Converts the position in place, so it has to come before the search for the centre's
    // element.
    malha.Georeferencia().ParaMetrico(xcf[k], ycf[k]);
    ang[k] = f(col::FONTEDRIFTAN::FONANGULO) * std::numbers::pi / 180;
    np[k] = q.FieldByName(col::FONTEDRIFTAN::FONNUMEROPARTICULAS).AsInteger();
    qe[k] = f(col::FONTEDRIFTAN::FONVAZAO);
    ci[k] = f(col::FONTEDRIFTAN::FONCONCENTRACAOINICIAL);
    ielipse[k] = i16(col::FONTEDRIFTAN::FONFORMAREGIAOFONTE);
    iti90[k] = i16(col::FONTEDRIFTAN::FONTIPODEDECAIMENTO);
    til[k] = f(col::FONTEDRIFTAN::FONTEMPOINICIALLANCAMENTO);
    tfl[k] = f(col::FONTEDRIFTAN::FONTEMPOFINALLANCAMENTO);
    valcond[k] = f(col::FONTEDRIFTAN::FONVALORCONDICIONANTE);
    velSed[k] = f(col::FONTEDRIFTAN::FONVELSEDIMENTACAO);
    pfix[k] = i16(col::FONTEDRIFTAN::FONUSAPROFLOCAL);
    hc[k] = f(col::FONTEDRIFTAN::FONESPESSURAFONTE);
    Prof[k] = f(col::FONTEDRIFTAN::FONPROFFONTE);
    tolerancia[k] = i16(col::FONTEDRIFTAN::FONTOLERANCIA);
}

// Reads the sources by first release time and their curves one after another, the layout
// inicioCurva expects. npm ends as the largest room a single source needs, since each group gets
// the same room. Sources centred outside the mesh are still loaded, with elemento 0, and are named
// in one error after the loop.
void TFonteLagrangeano::CarregaFontes(ModeloParticulas& ml)
{
    const TMalha& malha = ml.malhaHidro();
    const double DT = ml.passoTempoModelo();
    TADOQueryZv curva(&ProjectConnection(),
                      QStringLiteral("SELECT * FROM DECAIMENTOFONTE WHERE FONID=:FONID ORDER BY DECTEMPO"));
    TADOQueryZv q(
        &ProjectConnection(),
        QStringLiteral("SELECT * FROM FONTEDRIFTAN WHERE MTLID=%1 ORDER BY FONTEMPOINICIALLANCAMENTO").arg(ml.mtlid()));
    q.Open();
    setNumFontes(q.RecordCount());
    // Counts just the points of type 2 sources, the ones the loop reads; leftover curve rows of
    // other sources would inflate the total.
    const int pontos = ConsultaValor(QStringLiteral("SELECT COUNT(DECID) FROM DECAIMENTOFONTE WHERE FONID IN (SELECT "
                                                    "FONID FROM FONTEDRIFTAN WHERE MTLID=") +
                                     QString::number(ml.mtlid()) + QStringLiteral(" AND FONTIPODEDECAIMENTO='2')"))
                           .toInt();
    // One entry is kept even without curves, so a count of 1 does not prove that a curve exists.
    setNumDecai(pontos == 0 ? 1 : pontos);

    npm = 0;
    int p = 0;
    QStringList fora;
    for (int k = 0; !q.Eof(); q.Next(), ++k) {
        leFonte(k, q, malha);
        elemento[k] = static_cast<int16_t>(elementoDe(malha, xcf[k], ycf[k]));
        if (elemento[k] == 0)
            fora << nome[k];
        xk[k] = 0;
        npc[k] = 0;
        // Particles alive at once: every release so far, or as many as live
        // until the decay removes them, whichever is smaller.
        int nAll = static_cast<int>(RoundHalfEven((tfl[k] - til[k]) / DT + 1)) * np[k] + 1;
        // Stays 0 without decay, and then the releases alone set the room. Releasing 10 particles
        // every 60 from 0 to 3600 makes nAll 61 × 10 + 1 = 611.
        int nLive = 0;
        if (iti90[k] == 1) {
            const double T90 = q.FieldByName(col::FONTEDRIFTAN::FONCONSTANTEDECAIMENTO).AsFloat();
            // T90 is the time to lose 90 %, so xk is ln 10 / T90, about 0.0023 for 1000. Zero
            // skips the division and leaves xk 0, which the check with code 56 reports.
            if (T90 != 0)
                xk[k] = -std::log(0.1) / T90;
            // After 3.1 × T90 about 0.08 % of the mass is left. With np 10, T90 600 and a step of
            // 60 this gives 310 + 10 = 320, which replaces the 611 above.
            nLive = static_cast<int>(RoundHalfEven(np[k] * 3.1 * T90 / DT)) + np[k];
        } else if (iti90[k] == 2) {
            curva.Close();
            curva.SetParam(QStringLiteral("FONID"), NumFonte[k], ftInteger);
            curva.Open();
            npc[k] = static_cast<int16_t>(curva.RecordCount());
            // The bound on p keeps the writes inside t and decai if more rows arrive than were
            // counted.
            for (; !curva.Eof() && p < _numDecai; curva.Next(), ++p) {
                decai[p] = curva.FieldByName(col::DECAIMENTOFONTE::DECDECAIMENTO).AsFloat();
                t[p] = curva.FieldByName(col::DECAIMENTOFONTE::DECTEMPO).AsFloat();
            }
            // t[p - 1] is this curve's last point and, by the query's order, its longest lifetime:
            // np 10, lifetime 7200 and a step of 60 give 1200. For an empty curve p - 1 would not
            // belong to this source.
            if (npc[k] > 0)
                nLive = static_cast<int>(RoundHalfEven(np[k] * t[p - 1] / DT));
            curva.Close();
        }
        if (nLive > 0)
            nAll = std::min(nAll, nLive);
        npm = std::max(npm, nAll);
    }
    q.Close();
    if (!fora.isEmpty())
        ml.EnviaStatus(ModelMessage::Erro, 0,
                       QStringLiteral("As coordenadas (X, Y) do centro da(s) fonte(s) %1 estão fora da malha.")
                           .arg(fora.join(QStringLiteral(", "))),
                       0, 0, mbYes, -1, true);
}

// TestaCondicao reports when its first argument is true, so each condition here describes the
// failure. The element check comes last and is the one step that can alter the sources.
void TFonteLagrangeano::Verifica(ModeloParticulas& ml)
{
    if (_numDecai >= 2) {
        double maior = 0;
        for (int k = 0; k < _numFontes; ++k)
            if (temCurva(*this, k))
                for (int j = inicioCurva(k); j < inicioCurva(k) + npc[k]; ++j)
                    maior = std::max(maior, t[j]);
        // The limit is three hours in seconds: a longest lifetime of 48 triggers the question, one
        // of 172800 does not.
        ml.TestaCondicao(maior < 10800, 0, 1044,
                         QStringLiteral("Parece que o Tempo de Vida na Curva de decaimento não está em segundos. "
                                        "Continua? "),
                         ModelMessage::Erro, mbYes);
    }
    for (const Verificacao& v : verificacoes()) {
        if (!v.aplica(ml))
            continue;
        const QString nomes = lista(*this, [&](int k) { return v.inclui(*this, k, ml); });
        ml.TestaCondicao(!nomes.isEmpty(), v.codCtrl, v.codigo, v.texto.arg(nomes), ModelMessage::Erro, mbYes);
    }
    verificaElementos(ml);
}

// Per source: the centre's element, then the source's depth against the
// water column there (the user may let it be brought to the bottom).
void TFonteLagrangeano::verificaElementos(ModeloParticulas& ml)
{
    const TMalha& m = ml.malhaHidro();
    double L = ml.nivelMedioFA();
    for (int k = 0; k < _numFontes; ++k) {
        const int e = elementoDe(m, xcf[k], ycf[k]);
        ml.TestaCondicao(e == 0, 0, 55,
                         QStringLiteral("As coordenadas do centro da fonte %1 definem um ponto que não esta contido em "
                                        "nenhum elemento da malha.")
                             .arg(nome[k]),
                         ModelMessage::Erro, mbYes);
        elemento[k] = static_cast<int16_t>(e);
        if (e == 0)
            continue;
        // Entry 7 is 0 in a six-node element, so the mean depth takes either six nodes or nine.
        const int n = m.elemento(e, 7) != 0 ? 9 : 6;
        double somaZ = 0;
        for (int c = 1; c <= n; ++c)
            somaZ += m.nos.Profundidade[m.elemento(e, c) - 1];
        const double meanZ = somaZ / n;
        // A level of 0 is treated as not available, and the elevation at the element's first node
        // takes its place.
        if (L == 0)
            L = ml.elevacaoNo(m.elemento(e, 1));
        const double coluna = L + meanZ;
        // A depth within the column needs no change, and once the model holds an error no source
        // is adjusted or saved.
        if (Prof[k] <= coluna || ml.codErro() != 0)
            continue;
        ml.TestaCondicao(true, kControlesDriftan(46), 1055,
                         QStringLiteral("A profundidade do ponto central da(s) fonte(s) %1 esta(ão) abaixo da cota do "
                                        "fundo. Prof. média no elemento da fonte no instante inicial é %2. Ajusta "
                                        "automaticamente para a profundidade do elemento?")
                             .arg(nome[k], QString::asprintf("%8.2f", coluna)),
                         ModelMessage::Erro, mbYes);
        // Taking off 0.005 turns rounding to the nearest hundredth into rounding down, so the
        // source stays within the column: 12.347 becomes 12.34.
        Prof[k] = RoundHalfEven((coluna - 0.005) * 100) / 100;
        TADOQueryZv u(
            &ProjectConnection(),
            QStringLiteral("UPDATE FONTEDRIFTAN SET FONPROFFONTE=:FONPROFFONTE WHERE MTLID=%1 AND FONID=:FONID")
                .arg(ml.mtlid()));
        // The adjusted depth is stored too, so the next load reads the value used here.
        u.SetParam(QStringLiteral("FONPROFFONTE"), Prof[k], ftFloat);
        u.SetParam(QStringLiteral("FONID"), NumFonte[k], ftInteger);
        u.ExecSQL();
    }
}

// Appends the sources of o behind the present ones, together with their curve points. npm becomes
// the sum of the two rooms, so it is enough for a group from either set; an empty o changes
// nothing.
void TFonteLagrangeano::IncluiFontes(const TFonteLagrangeano& o)
{
    if (o._numFontes == 0)
        return;
    npm += o.npm;
    // Taken before resizing, because setNumFontes and setNumDecai overwrite the counts; the added
    // entries start at F and D.
    const int F = _numFontes, D = _numDecai;
    setNumFontes(F + o._numFontes);
    setNumDecai(D + o._numDecai);
    auto copia = [&](auto& destino, const auto& origem) {
        std::copy(origem.begin(), origem.begin() + o._numFontes, destino.begin() + F);
    };
    copia(pluma, o.pluma);
    copia(tolerancia, o.tolerancia);
    copia(npc, o.npc);
    copia(ielipse, o.ielipse);
    copia(iti90, o.iti90);
    copia(pfix, o.pfix);
    copia(elemento, o.elemento);
    copia(np, o.np);
    copia(NumFonte, o.NumFonte);
    for (auto [d, s] : {std::pair{&xcf, &o.xcf},
                        {&ycf, &o.ycf},
                        {&ang, &o.ang},
                        {&xf, &o.xf},
                        {&yf, &o.yf},
                        {&qe, &o.qe},
                        {&valcond, &o.valcond},
                        {&velSed, &o.velSed},
                        {&til, &o.til},
                        {&tfl, &o.tfl},
                        {&ci, &o.ci},
                        {&xk, &o.xk},
                        {&hc, &o.hc},
                        {&Prof, &o.Prof}})
        copia(*d, *s);
    copia(nome, o.nome);
    std::copy(o.t.begin(), o.t.begin() + o._numDecai, t.begin() + D);
    std::copy(o.decai.begin(), o.decai.begin() + o._numDecai, decai.begin() + D);
}

// Appends each region as an entry shaped like a source. Fields not set here, among them np, qe,
// the position and the release times, keep the zeros left by the resize. It belongs after
// IncluiFontes, since TEstadoRodadaML takes the entries from nFontes on to be regions.
void TFonteLagrangeano::IncluiRegioes(const TRegiaoLagrangeano& r)
{
    if (r.numRegioes == 0)
        return;
    npm += r.npm;
    const int F = _numFontes, D = _numDecai;
    setNumFontes(F + r.numRegioes);
    setNumDecai(D + r.ndecai);
    for (int i = 0; i < r.numRegioes; ++i) {
        const int k = F + i;
        bool ok = false;
        NumFonte[k] = r.nome[i].toInt(&ok);
        // The region's name doubles as its number in NumFonte: "12" gives 12, while a name such as
        // "A1" stops the append with an exception.
        if (!ok)
            throw corvane::ComponentError(QStringLiteral("'%1' não é um valor inteiro válido.").arg(r.nome[i]));
        nome[k] = r.nome[i];
        valcond[k] = r.valcond[i];
        velSed[k] = r.velSed[i];
        ci[k] = r.ci[i];
        iti90[k] = r.iti90[i];
        xk[k] = r.xk[i];
        npc[k] = r.npc[i];
        pfix[k] = r.pfix[i];
        tolerancia[k] = r.tolerancia[i];
        hc[k] = r.hc[i];
    }
    // The tables are copied whole, so r.t and r.decai must hold no more than r.ndecai values, the
    // room just added.
    std::copy(r.t.begin(), r.t.end(), t.begin() + D);
    std::copy(r.decai.begin(), r.decai.end(), decai.begin() + D);
}
