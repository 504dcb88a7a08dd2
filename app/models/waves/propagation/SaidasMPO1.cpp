// The row outputs of the monochromatic run: result, station and surface
// records, values at the coupled nodes and lines of the transfer text file.
#include "CorridaMPO1.h"

#include "ClientDataSet.h"
#include "Estacoes.h"
#include "SchemaColumns.h"
#include "TSwelkin.h"

#include <algorithm>
#include <cmath>

namespace {

// Sets a field the dataset has; an option left out has no field.
void poe(corvane::ClientDataSet& t, const char* nome, double v)
{
    // A name the table lacks is skipped silently, so a misspelt one loses its value without any
    // error.
    if (corvane::CdsField* f = t.findField(QString::fromLatin1(nome)))
        f->setAsFloat(v);
}

void poeRcfid(corvane::ClientDataSet& t, int32_t rcfid)
{
    if (corvane::CdsField* f = t.findField(col::REFDIFCOMPFREQUENCIA::RCFID))
        f->setAsInteger(rcfid);
}

double razao(double a, double b)
{
    // A zero wave number thus gives a celerity of 0 instead of an infinity or NaN in the table.
    return b == 0 ? 0.0 : a / b;
}

double modulo(const SwelkinComplex& c)
{
    return std::hypot(c.re, c.im);
}

} // namespace

TOpcoesResultadoMPO TSwelkin::OpcoesResultado(bool monocromatico) const
{
    TOpcoesResultadoMPO o;
    o.laminaDagua = fComLaminaDagua;
    o.velFundo = fComVelFundo;
    o.tensaoRadSXX = fComTensaoRadSXX;
    o.tensaoRadSXY = fComTensaoRadSXY;
    o.tensaoRadSYY = fComTensaoRadSYY;
    o.celeridadeOnda = fComCeleridadeOnda;
    o.celeridadeGrupo = fComCeleridadeGrupo;
    // Without wave data loaded the table is laid out for a single frequency.
    o.numFreqs = fOnda ? fOnda->GetNumFreqs() : 1;
    o.monocromatico = monocromatico;
    return o;
}

void TSwelkin::CriaTabelaResultado(const QString& nome)
{
    tblResult = std::make_unique<corvane::ClientDataSet>();
    // The options chosen here decide which fields exist; the row writers offer every value and
    // rely on poe to drop the rest.
    CriaArquivoResultadoMPO(*tblResult, nome, CamposResultMPO(OpcoesResultado(fiwave != 3)));
    tblResult->setLogChanges(false);
}

bool TCorridaMPO1::naJanelaLTC(int linha) const
{
    // Rows are counted from 1 and both ends belong to the window.
    return linha >= m.fLinhaInicialLTC && linha <= m.fLinhaFinalLTC;
}

// Row 1 from the initial amplitudes, before FDCALC. The stresses are those
// the library writes for every later row: E = rho g A^2 / 2, n = Cg/C of row 1,
// Sxx = E (n (1 + cos^2) - 1/2), Syy = E (n (1 + sin^2) - 1/2), Sxy = E n sin cos.
void TCorridaMPO1::gravaPrimeiraLinha(int j)
{
    // A coupled run without text output needs nothing here: gravaNos interpolates from the stored
    // previous row, which covers row 1 when row 2 is done.
    if (!naJanelaLTC(1) || (Acoplado() && !ComTexto()))
        return;
    // j counts frequencies from 1, the vector from 0.
    const int32_t rcfid = m.fOnda->idfreqs[j - 1];
    if (!Acoplado() && numDiv) {
        numDiv->append();
        poe(*numDiv, "NUMDIV", 1);
        poeRcfid(*numDiv, rcfid);
        numDiv->post();
    }
    for (int l = m.fLinhaInicialLIO - 1; l <= m.fLinhaFinalLIO - 1; ++l) {
        // Fields with ND values per line keep them side by side, so line l starts at l * ND; this
        // reads the first of them.
        const size_t i = static_cast<size_t>(l) * g.ND;
        const double th = m.thet[i] * kDEG, A = modulo(m.a[i]), n = m.q[i];
        const double E = 0.5 * kRho * m.fConstGrav * A * A;
        const double c = std::cos(th), s = std::sin(th);
        // For n = 0.5 and th = 0 this gives sxx = 0.5 E, syy = 0 and sxy = 0; for n = 1 it gives
        // 1.5 E, 0.5 E and 0.
        const double sxx = E * (n * (1 + c * c) - 0.5), syy = E * (n * (1 + s * s) - 0.5), sxy = E * n * s * c;
        if (Acoplado()) {
            double gx, gy, gxy;
            Globais(sxx, syy, sxy, gx, gy, gxy);
            // The shear goes between the two normal stresses here, while Globais returns it last.
            // Position and direction are both turned by g.alfa, and the direction is passed as a
            // cosine and a sine.
            LinhaTexto(g.X0 - l * g.dy * std::sin(g.alfa), g.Y0 + l * g.dy * std::cos(g.alfa), gx, gxy, gy,
                       std::cos(th + g.alfa), std::sin(th + g.alfa), m.bottomu[l], 0, m.heightb[i], false);
            continue;
        }
        // Each table takes one of the ND values of the line, so there must be no more tables than
        // ND.
        for (int q = 0; q < static_cast<int>(superficies.size()); ++q) {
            corvane::ClientDataSet& t = *superficies[q];
            t.append();
            poe(t, "VS", m.a[i + q].re);
            poeRcfid(t, rcfid);
            t.post();
        }
        corvane::ClientDataSet& t = *m.tblResult;
        t.append();
        poe(t, "ALTURA", m.heightb[i]);
        poe(t, "ANGULO", m.thet[i]);
        poe(t, "LAMINA", m.d[i]);
        poe(t, "VELFUNDO", m.bottomu[l]);
        poe(t, "SXX", sxx);
        poe(t, "SXY", sxy);
        poe(t, "SYY", syy);
        poe(t, "NMO", 0);
        poe(t, "CELONDA", razao(m.sig[i], m.k[i]));
        // q is Cg/C; with p = C Cg the root of the product is Cg. For C = 8 and Cg = 6, p = 48 and
        // q = 0.75, and the root of 36 is 6.
        poe(t, "CELGRUPO", std::sqrt(m.p[i] * m.q[i]));
        poeRcfid(t, rcfid);
        t.post();
    }
}

// Row k + 1, after FDCALC.
void TCorridaMPO1::gravaLinha(int j, int k)
{
    if (Acoplado()) {
        // Step k spans rows k and k + 1. For a window of rows 5 to 10 it admits k = 4 to 10, one
        // step more than the test on k + 1 used for the uncoupled tables.
        if (k >= m.fLinhaInicialLTC - 1 && k <= m.fLinhaFinalLTC) {
            if (ComTexto())
                gravaTextoLinha(k);
            else
                gravaNos(k);
        }
        return;
    }
    // Comes before the window test, so stations outside the stored rows still get their records.
    gravaEstacoes(j, k);
    if (!naJanelaLTC(k + 1))
        return;
    const int32_t rcfid = m.fOnda->idfreqs[j - 1];
    // The step is solved in md - 1 subdivisions and these fields keep one block of P() values per
    // level; the last block is row k + 1.
    const size_t o = static_cast<size_t>(md - 1) * g.P();
    corvane::ClientDataSet& t = *m.tblResult;
    for (int l = m.fLinhaInicialLIO - 1; l <= m.fLinhaFinalLIO - 1; ++l) {
        const size_t i = static_cast<size_t>(l) * g.ND;
        t.append();
        poe(t, "ALTURA", m.heightb[i]);
        poe(t, "ANGULO", m.thet[i]);
        poe(t, "LAMINA", m.d[o + i]);
        // bottomu has one value per line, so its blocks are NR long and not P().
        poe(t, "VELFUNDO", m.bottomu[static_cast<size_t>(md - 1) * g.NR + l]);
        poe(t, "SXX", m.sbxx[i]);
        poe(t, "SXY", m.sbxy[i]);
        poe(t, "SYY", m.sbyy[i]);
        poe(t, "NMO", nivel[l]);
        poe(t, "CELONDA", razao(m.sig[o + i], m.k[o + i]));
        poe(t, "CELGRUPO", std::sqrt(m.p[o + i] * m.q[o + i]));
        poeRcfid(t, rcfid);
        t.post();
    }
    if (!numDiv)
        return;
    numDiv->append();
    poe(*numDiv, "NUMDIV", md - 1);
    poeRcfid(*numDiv, rcfid);
    numDiv->post();
    // Writes the surface of every subdivision, s = 0 to md - 2. With ND = 2 and NR = 10, line l =
    // 3 of s = 1 starts at element 2 * (3 + 10) = 26.
    for (int s = 0; s < md - 1; ++s)
        for (int l = m.fLinhaInicialLIO - 1; l <= m.fLinhaFinalLIO - 1; ++l)
            for (int q = 0; q < g.ND; ++q) {
                corvane::ClientDataSet& sup = *superficies[q];
                sup.append();
                poe(sup, "VS", m.surface[static_cast<size_t>(g.ND) * (l + s * g.NR) + q]);
                poeRcfid(sup, rcfid);
                sup.post();
            }
}

void TCorridaMPO1::gravaEstacoes(int j, int k)
{
    const size_t o = static_cast<size_t>(md - 1) * g.P();
    corvane::ClientDataSet& t = *m.tblEstacao;
    for (size_t e = 0; e < xgEst.size(); ++e) {
        // A station is written once, in the step whose cell holds it: xg = 4.3 matches k = 5,
        // between the rows of index 4 and 5. Truncation would also bring -0.5 to 0, so the inside
        // flag is needed as well.
        if (!estDentro[e] || static_cast<int>(std::trunc(xgEst[e])) != k - 1)
            continue;
        const TPonto pt = InterpolaPonto(xgEst[e], ygEst[e]);
        // Depth and celerities are not interpolated: they come from the line at or below the
        // station on the current row.
        const size_t i = o + static_cast<size_t>(std::trunc(ygEst[e])) * g.ND;
        t.append();
        poeRcfid(t, m.fOnda->idfreqs[j - 1]);
        t.fieldByName(col::ESTACAOMPO::EPOID).setAsInteger(m.fEstacao->id[e]);
        poe(t, "ALTURA", pt.altura);
        poe(t, "ANGULO", pt.direcao);
        poe(t, "LAMINA", m.d[i]);
        poe(t, "VELFUNDO", pt.ubm);
        poe(t, "SXX", pt.sxx);
        poe(t, "SXY", pt.sxy);
        poe(t, "SYY", pt.syy);
        poe(t, "NMO", pt.nivel);
        poe(t, "CELONDA", razao(m.sig[i], m.k[i]));
        poe(t, "CELGRUPO", std::sqrt(m.p[i] * m.q[i]));
        t.post();
    }
}

void TCorridaMPO1::gravaNos(int k)
{
    // The arrays must already have an element per node; nodes outside the grid or in another
    // step's cell are left untouched.
    TCamposNosMPO& c = *fArgs.campos;
    for (size_t n = 0; n < xgNo.size(); ++n) {
        if (!noDentro[n] || static_cast<int>(std::trunc(xgNo[n])) != k - 1)
            continue;
        const TPonto pt = InterpolaPonto(xgNo[n], ygNo[n]);
        c.SXX[n] = pt.sxx;
        c.SYY[n] = pt.syy;
        c.SXY[n] = pt.sxy;
        c.altura[n] = pt.altura;
        c.wmsl[n] = pt.nivel;
        c.UBM[n] = pt.ubm;
        const size_t i = static_cast<size_t>(std::nearbyint(ygNo[n])) * g.ND;
        c.arrebentou[n] = static_cast<int16_t>(m.ibr[i] & 0xFFFF);
        // The direction goes out as a unit vector, in radians with g.alfa already added by
        // InterpolaPonto.
        c.dirx[n] = std::cos(pt.direcao);
        c.diry[n] = std::sin(pt.direcao);
    }
}

void TCorridaMPO1::gravaTextoLinha(int k)
{
    const double ca = std::cos(g.alfa), sa = std::sin(g.alfa);
    for (int l = m.fLinhaInicialLIO - 1; l <= m.fLinhaFinalLIO - 1; ++l) {
        const size_t i = static_cast<size_t>(l) * g.ND;
        double sxx, syy, sxy;
        Globais(m.sbxx[i], m.sbyy[i], m.sbxy[i], sxx, syy, sxy);
        const double th = m.thet[i] * kDEG + g.alfa;
        // Row k + 1 lies k spacings from the origin, so k is used without an offset.
        LinhaTexto(g.X0 + k * g.dx * ca - l * g.dy * sa, g.Y0 + k * g.dx * sa + l * g.dy * ca, sxx, sxy, syy,
                   std::cos(th), std::sin(th), m.bottomu[static_cast<size_t>(md - 1) * g.NR + l], nivel[l],
                   m.heightb[i], true);
    }
}

void TCorridaMPO1::gravaUltimaLinha()
{
    // Stores the complex amplitudes of the final level, real and imaginary part, one record per
    // point.
    const size_t o = static_cast<size_t>(md - 1) * g.P();
    for (int p = 0; p < g.NPTS; ++p) {
        linhaAmpl->append();
        poe(*linhaAmpl, "LAMREAL", m.a[o + p].re);
        poe(*linhaAmpl, "LAMIMAGINARIO", m.a[o + p].im);
        linhaAmpl->post();
    }
}

// Bilinear between the previous row (kept before GRID) and the current one;
// the lower line is kept inside the grid, so the last line is read as the
// top of the last cell.
TCorridaMPO1::TPonto TCorridaMPO1::InterpolaPonto(double xg, double yg) const
{
    const int i0 = std::clamp(static_cast<int>(std::trunc(yg)), 0, g.NR - 2);
    const double fy = yg - i0, fx = xg - std::trunc(xg);
    const size_t ub = static_cast<size_t>(md - 1) * g.NR;
    auto B = [&](auto anterior, auto atual) {
        // fx weighs the previous row against the current one, fy the lower line against the upper.
        return ((1 - fx) * anterior(i0) + fx * atual(i0)) * (1 - fy) +
               ((1 - fx) * anterior(i0 + 1) + fx * atual(i0 + 1)) * fy;
    };
    // Current fields are strided by ND, whereas the saved rows and nivel hold one value per line
    // and are read through linha.
    auto em = [&](const std::vector<double>& v) {
        return [&v, this](int l) { return v[static_cast<size_t>(l) * g.ND]; };
    };
    auto linha = [](const std::vector<double>& v) { return [&v](int l) { return v[l]; }; };
    TPonto pt;
    // Sine and cosine are interpolated apart because angles wrap: halfway between 350 and 10
    // degrees this gives 0, where a plain mean gives 180.
    const double sn = B([&](int l) { return std::sin(angAnt[l] * kDEG); },
                        [&](int l) { return std::sin(m.thet[static_cast<size_t>(l) * g.ND] * kDEG); });
    const double cs = B([&](int l) { return std::cos(angAnt[l] * kDEG); },
                        [&](int l) { return std::cos(m.thet[static_cast<size_t>(l) * g.ND] * kDEG); });
    pt.direcao = std::atan2(sn, cs) + g.alfa;
    // The stresses are interpolated in the grid's axes first and turned once at the end.
    const double t = B(linha(sxxAnt), em(m.sbxx)), u = B(linha(syyAnt), em(m.sbyy)), v = B(linha(sxyAnt), em(m.sbxy));
    Globais(t, u, v, pt.sxx, pt.syy, pt.sxy);
    pt.altura = B(linha(altAnt), em(m.heightb));
    pt.nivel = B(linha(nivelAnt), linha(nivel));
    pt.ubm = B(linha(ubmAnt), [&](int l) { return m.bottomu[ub + l]; });
    return pt;
}
