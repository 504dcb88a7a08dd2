/*
 * Runs the distance measurement as a small state machine and writes its result as text. Inicia
 * waits for the first point, Pressiona stores points, and a second press of the segment tool or a
 * double click ends the measurement. Texto changes nothing: it recomputes every length from the
 * stored points, using the cursor only while there is a single one.
 */
#include "MeshTrail.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"

#include <QCoreApplication>

#include <cmath>

namespace meshview {

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Works on a copy, so the stored points keep their original coordinates; without an origin the
// point comes back unchanged.
TPosicao metrico(TPosicao p, const TOrigemGeografica* origem)
{
    if (origem)
        GeoParaMetrico(*origem, p.x, p.y);
    return p;
}

} // namespace

void TTrilhaDistancia::Inicia()
{
    EstadoCalcDist = EmEsperaDePos;
    SeqPosCalcDist.clear();
}

bool TTrilhaDistancia::Pressiona(bool segmento, int noSobCursor, TPosicao posNo, TPosicao posPress)
{
    if (EstadoCalcDist == Desativado)
        return false;
    bool apaga = false;
    size_t n = SeqPosCalcDist.size();
    // The first press of a measurement starts at index 0. Inicia has already emptied the trail, so
    // points remain here only if the public state was set back without it; the caller is then told
    // to erase them.
    if (EstadoCalcDist == EmEsperaDePos) {
        if (n > 0) {
            n = 0;
            apaga = true;
        }
        EstadoCalcDist = EmEsperaAtePos;
    }
    // After TerminouSeg further presses add nothing until the state is set to waiting again.
    if (EstadoCalcDist != EmEsperaAtePos)
        return apaga;
    if (segmento) {
        // n is the count before this press: 0 records doNo, 1 records ateNo and ends the segment.
        if (n == 1) {
            EstadoCalcDist = TerminouSeg;
            ateNo = noSobCursor;
        } else {
            doNo = noSobCursor;
        }
    }
    // Resizing to n + 1 appends a point, or drops a whole old trail when n was reset to 0.
    SeqPosCalcDist.resize(n + 1);
    SeqPosCalcDist[n] = noSobCursor > 0 ? posNo : posPress;
    return apaga;
}

void TTrilhaDistancia::DuploClique()
{
    if (EstadoCalcDist != Desativado)
        EstadoCalcDist = TerminouSeg;
}

QStringList TTrilhaDistancia::Texto(bool segmento, TPosicao cursor, const TOrigemGeografica* origem) const
{
    if (SeqPosCalcDist.empty())
        throw corvane::ComponentError(QStringLiteral("Error Message"));
    const bool geo = origem != nullptr;
    const QString lx = geo ? QStringLiteral("Longitude") : QStringLiteral("X");
    const QString ly = geo ? QStringLiteral(" Latitude") : QStringLiteral("Y");
    const QString fmt = geo ? QStringLiteral("0.00000000") : QStringLiteral("0.00");
    const QString de = txt("  De   : "), para = txt("  Para : "), no = txt("Nó");
    const size_t k = SeqPosCalcDist.size() - 1;
    // The direction runs from the first point to the last, ignoring those between. Points (0,0),
    // (3,4), (3,10) give lengths 5 and 6, total 11 and an angle of about 73.30°.
    const TPosicao a = metrico(SeqPosCalcDist[0], origem), b = metrico(k > 0 ? SeqPosCalcDist[k] : cursor, origem);
    const double angulo = std::atan2(b.y - a.y, b.x - a.x) / 3.141592653589793 * 180;
    auto coords = [&](QStringList& s, TPosicao p) {
        s << QStringLiteral("         ") + lx + QStringLiteral(" = ") + FormatFloat(fmt, p.x)
          << QStringLiteral("         ") + ly + QStringLiteral(" = ") + FormatFloat(fmt, p.y);
    };
    QStringList s;
    s << (segmento && doNo > 0 ? Format(QStringLiteral("%s %s: %d"), {de, no, doNo}) : de);
    coords(s, SeqPosCalcDist[0]);
    s << (segmento && ateNo > 0 ? Format(QStringLiteral("%s %s: %d"), {para, no, ateNo}) : para);
    double total = 0;
    auto segmentoAte = [&](TPosicao de0, TPosicao ate) {
        coords(s, ate);
        // Conversion happens only for the length; the coordinates listed just above stay as
        // stored.
        const TPosicao p = metrico(de0, origem), q = metrico(ate, origem);
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        total += d;
        s << txt("Distância: ") + FormatFloat(QStringLiteral("0.00"), d);
    };
    if (k == 0)
        segmentoAte(SeqPosCalcDist[0], cursor);
    for (size_t i = 1; i <= k; ++i)
        segmentoAte(SeqPosCalcDist[i - 1], SeqPosCalcDist[i]);
    s << txt("Distância Total: ") + FormatFloat(QStringLiteral("0.00"), total)
      << txt("Ângulo_X:  ") + FormatFloat(QStringLiteral("0.00"), angulo) + QStringLiteral("°");
    return s;
}

} // namespace meshview
