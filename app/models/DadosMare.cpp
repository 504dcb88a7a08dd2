/*
 * Reads the tidal constituent tables into flat parallel arrays and keeps one shared copy for the
 * program. LeConstituintesMare runs three readers in a fixed order: the usable constituents by
 * frequency, the astronomical ones with their satellites, then the shallow-water ones, appended to
 * the same konall and nj arrays. No start offsets are stored: a constituent's satellites or terms
 * are found by summing the nj entries before it, so the row order and the counts must agree.
 * TDadosMare then lines the frequencies up with konall, and DadosMare builds the single instance
 * on first use.
 */
#include "DadosMare.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

// Usable constituents by rising frequency.
void readUsable(int32_t& mtot, TabReal& freq, TabInt& kontab, TabInt& parRayleigh, TabInt& numConst)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT N.NCMNUMERO,N.NCMFREQUENCIA,N.NCMRAYLEIGHPAR,R.NCMNOME "
                                                       "FROM NOMECONSTANTEMARE N LEFT JOIN NOMECONSTANTEMARE R "
                                                       "ON (N.NCMRAYLEIGHPAR=R.NCMNUMERO) "
                                                       "WHERE N.NCMTIPO<>'0' ORDER BY N.NCMFREQUENCIA,N.NCMNUMERO"));
    q.Open();
    freq.clear();
    kontab.clear();
    parRayleigh.clear();
    for (; !q.Eof(); q.Next()) {
        const int32_t numero = q.Fields(0).AsInteger();
        // The stored frequency is in degrees per hour, and a cycle is 360 degrees: 30 becomes
        // 0.0833 cycles per hour.
        const double f = q.Fields(1).AsFloat() / 360.0;
        kontab.push_back(numero);
        freq.push_back(f);
        parRayleigh.push_back(q.Fields(2).AsInteger());
    }
    mtot = static_cast<int32_t>(kontab.size());
    numConst = kontab;
}

// References to the caller's outputs, so the readers append straight into them. It is filled by
// position, so the order of its members must match the initialiser in LeConstituintesMare.
struct Tables {
    int32_t& ntotal;
    int32_t& ncar;
    int32_t& ntidal;
    int32_t& nsat;
    TabReal &semi, &ph, &ampsat, &coef;
    TabInt &konall, &konco, &ii, &jj, &kk, &ll, &mm, &nn, &nj, &ldel, &mdel, &ndel, &ir;
};

// Appends one constituent's satellites to the end of the shared satellite arrays. It has to run in
// the same order as the pushes to konall and nj, since nothing else ties a satellite row to its
// constituent.
void appendSatellites(Tables& t, int32_t numero)
{
    TADOQueryZv s(&ProjectConnection(),
                  QStringLiteral("SELECT NCMNUMERO,ISALDEL,ISAMDEL,ISANDEL,ISACORRECAOFASE,ISARAZAOAMPLITUDE,ISATIPO "
                                 "FROM INF_SATELITE WHERE NCMNUMERO=:NCMNUMERO"));
    s.SetParam(QStringLiteral("NCMNUMERO"), numero);
    s.Open();
    if (s.IsEmpty()) {
        // A constituent without satellites still has one row, of zeros.
        for (TabInt* a : {&t.ldel, &t.mdel, &t.ndel, &t.ir})
            a->push_back(0);
        t.ph.push_back(0);
        t.ampsat.push_back(0);
        ++t.nsat;
        return;
    }
    for (; !s.Eof(); s.Next()) {
        t.ldel.push_back(s.Fields(1).AsInteger());
        t.mdel.push_back(s.Fields(2).AsInteger());
        t.ndel.push_back(s.Fields(3).AsInteger());
        t.ph.push_back(s.Fields(4).AsFloat());
        t.ampsat.push_back(s.Fields(5).AsFloat());
        // The type is stored as text; toInt gives 0 for text that is not a number.
        t.ir.push_back(s.Fields(6).AsString().trimmed().toInt());
        ++t.nsat;
    }
}

void readAstronomical(Tables& t)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT N.NCMNUMERO,N.NCMDODSON1,N.NCMDODSON2,N.NCMDODSON3,N.NCMDODSON4,N.NCMDODSON5,"
                                 "N.NCMDODSON6,N.NCMCORRECAOFASE,COUNT(S.NCMNUMERO) AS NUMSAT "
                                 "FROM NOMECONSTANTEMARE N LEFT JOIN INF_SATELITE S ON (N.NCMNUMERO=S.NCMNUMERO) "
                                 "WHERE N.NCMTIPO<>'0' AND N.NCMDODSON1 IS NOT NULL "
                                 "GROUP BY N.NCMNUMERO,N.NCMDODSON1,N.NCMDODSON2,N.NCMDODSON3,N.NCMDODSON4,"
                                 "N.NCMDODSON5,N.NCMDODSON6,N.NCMCORRECAOFASE ORDER BY N.NCMNUMERO"));
    q.Open();
    t.nsat = 0;
    TabInt* doodson[] = {&t.ii, &t.jj, &t.kk, &t.ll, &t.mm, &t.nn};
    for (; !q.Eof(); q.Next()) {
        const int32_t numero = q.Fields(0).AsInteger();
        t.konall.push_back(numero);
        for (int d = 0; d < 6; ++d)
            doodson[d]->push_back(q.Fields(1 + d).AsInteger());
        t.semi.push_back(q.Fields(7).AsFloat());
        // COUNT over the joined column ignores nulls, so a constituent without satellites counts
        // 0. It is stored as 1 to match the zero row appendSatellites adds: constituents with 0
        // and 3 satellites give nj 1 and 3, nsat 4, and the second one's rows start at index 1.
        const int32_t count = q.Fields(8).AsInteger();
        t.nj.push_back(count > 0 ? count : 1);
        appendSatellites(t, numero);
    }
    t.ntidal = static_cast<int32_t>(t.konall.size());
}

void readShallowWater(Tables& t)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT C.CARNUMEROCONSTAGUARASA,C.CARNUMEROCONSTPRINCIPAL,C.CARNUMEROCOMBINACAO,"
                                 "A.NCMNOME,P.NCMNOME FROM (CONSTITUINTES_AGUAS_RASAS C "
                                 "INNER JOIN NOMECONSTANTEMARE A ON (C.CARNUMEROCONSTAGUARASA=A.NCMNUMERO)) "
                                 "INNER JOIN NOMECONSTANTEMARE P ON (C.CARNUMEROCONSTPRINCIPAL=P.NCMNUMERO) "
                                 "WHERE A.NCMTIPO<>'0' ORDER BY C.CARNUMEROCONSTAGUARASA"));
    q.Open();
    // Counting goes on from the astronomical total, so readAstronomical must have run first.
    t.ntotal = t.ntidal;
    t.ncar = 0;
    int32_t anterior = 0;
    for (; !q.Eof(); q.Next()) {
        const int32_t numero = q.Fields(0).AsInteger();
        // Each row is one term, and the ORDER BY keeps a constituent's terms together, so a change
        // of number starts a new entry. Rows A, A, B add 2 to ntotal, nj entries 2 and 1, and 3 to
        // ncar. Unsorted rows would split a constituent into several entries.
        if (numero != anterior) {
            t.konall.push_back(numero);
            t.nj.push_back(0);
            ++t.ntotal;
            anterior = numero;
        }
        t.konco.push_back(q.Fields(1).AsInteger());
        t.coef.push_back(q.Fields(2).AsFloat());
        ++t.nj.back();
        ++t.ncar;
    }
}

} // namespace

void LeConstituintesMare(int32_t& mtot, int32_t& ntotal, int32_t& ncar, int32_t& ntidal, int32_t& nsat, TabReal& freq,
                         TabReal& semi, TabReal& ph, TabReal& ampsat, TabReal& coef, TabInt& kontab,
                         TabInt& parRayleigh, TabInt& konall, TabInt& konco, TabInt& numConst, TabInt& ii, TabInt& jj,
                         TabInt& kk, TabInt& ll, TabInt& mm, TabInt& nn, TabInt& nj, TabInt& ldel, TabInt& mdel,
                         TabInt& ndel, TabInt& ir)
{
    readUsable(mtot, freq, kontab, parRayleigh, numConst);
    // The readers below only append, so leftovers from an earlier call would shift the counts
    // against the rows; readUsable resets its own outputs.
    for (TabReal* a : {&semi, &ph, &ampsat, &coef})
        a->clear();
    for (TabInt* a : {&konall, &konco, &ii, &jj, &kk, &ll, &mm, &nn, &nj, &ldel, &mdel, &ndel, &ir})
        a->clear();
    Tables t{ntotal, ncar, ntidal, nsat, semi, ph, ampsat, coef, konall, konco, ii,
             jj,     kk,   ll,     mm,   nn,   nj, ldel,   mdel, ndel,   ir};
    readAstronomical(t);
    readShallowWater(t);
}

TDadosMare::TDadosMare()
{
    TabInt parRayleigh, numConst;
    LeConstituintesMare(mtot, ntotal, ncar, ntidal, nsat, freq, semi, ph, ampsat, coef, kontab, parRayleigh, konall,
                        konco, numConst, ii, jj, kk, ll, mm, nn, nj, ldel, mdel, ndel, ir);
    // The engines take the frequencies parallel to konall.
    std::map<int32_t, double> freqOf;
    // kontab is in frequency order and konall in number order, so the frequencies are matched by
    // constituent number, not by position.
    for (std::size_t i = 0; i < kontab.size(); ++i)
        freqOf[kontab[i]] = freq[i];
    freqKonall.resize(konall.size());
    for (std::size_t i = 0; i < konall.size(); ++i) {
        const auto it = freqOf.find(konall[i]);
        // A constituent that is not among the usable ones gets frequency 0.
        freqKonall[i] = it == freqOf.end() ? 0.0 : it->second;
    }
    // Must come after the read, because u, v and f take their size from ntotal.
    Inicializa();
}

void TDadosMare::Inicializa()
{
    u.assign(ntotal, 0.0);
    v.assign(ntotal, 0.0);
    f.assign(ntotal, 0.0);
}

const TDadosMare& DadosMare()
{
    static std::once_flag once;
    static std::unique_ptr<TDadosMare> dados;
    // Concurrent first calls wait for a single build. If the constructor throws, the flag stays
    // unset and the next call tries again; after a success the tables are not read again.
    std::call_once(once, [] { dados = std::make_unique<TDadosMare>(); });
    return *dados;
}
