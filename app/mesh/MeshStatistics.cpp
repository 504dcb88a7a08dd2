/*
 * Computes mesh figures from connectivity and coordinate arrays, and builds the summary text from
 * database counts and stored values. ConectividadeQuadratica guards both engine calls, so a
 * connectivity it refuses reaches neither AREANOS nor CVOLAREA. Node areas as filled by
 * AreasInfluencia are what SomaNos adds up, and its volume and wet area suit ProfundidadeMedia.
 * For the summary box, LeResumoMalha fills one TResumoMalha that the two LinhasResumo functions
 * format. No state is kept between calls.
 */
#include "MeshStatistics.h"

#include "DelphiFormat.h"
#include "MeshEngines.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The literal is the lookup key as well as the fallback text, so changing even its leading blanks
// loses an existing translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

int countOf(const QString& sql)
{
    return ConsultaValor(sql).toInt();
}

QString textOf(const QVariant& v)
{
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

// A null value prints as zero here, whereas textOf leaves it blank. Trimming removes the padding
// of widths such as %15.3f.
QString figure(const char* format, const QVariant& v)
{
    return Format(QString::fromUtf8(format), {v.isNull() ? 0.0 : v.toDouble()}).trimmed();
}

} // namespace

bool ConectividadeQuadratica(int nElem, const TIntArray& nod, int nNos)
{
    // The table is stored column by column: with nElem = 2, slot 6 (from 0) of element 1 is at 1 +
    // 2 * 6 = 13. The size_t factor keeps the product out of int range limits.
    if (nElem < 1 || nod.size() < size_t(9) * nElem)
        return false;
    auto ok = [&](int e, int k) {
        const int v = nod[e + size_t(nElem) * k];
        return v >= 1 && v <= nNos;
    };
    for (int e = 0; e < nElem; ++e) {
        // Either slot being set demands all nine nodes, so a quadrilateral without its ninth node
        // is refused instead of passing as a triangle.
        const bool quad = nod[e + size_t(nElem) * 6] != 0 || nod[e + size_t(nElem) * 7] != 0;
        for (int k = 0; k < (quad ? 9 : 6); ++k)
            if (!ok(e, k))
                return false;
    }
    return true;
}

void ContaElementos(int nElem, const TIntArray& nod, int& triangulos, int& quadrilateros)
{
    triangulos = quadrilateros = 0;
    for (int e = 0; e < nElem; ++e)
        (nod[e + size_t(nElem) * 7] != 0 ? quadrilateros : triangulos)++;
}

void AreasInfluencia(int nElem, const TIntArray& nod, const TRealArray& xc, const TRealArray& yc, TRealArray& area)
{
    // Sizing comes first: AREANOS writes through area.data(), and a refused connectivity must
    // still leave one zero per node.
    area.assign(xc.size(), 0.0);
    if (ConectividadeQuadratica(nElem, nod, static_cast<int>(xc.size())))
        meshEngines().AREANOS(nElem, static_cast<int32_t>(xc.size()), xc.data(), yc.data(), area.data(), nod.data());
}

TVolumeArea VolumeAreaElementos(int nElem, const TIntArray& nod, const TRealArray& xc, const TRealArray& yc,
                                const TRealArray& h, double nivel)
{
    TVolumeArea r;
    if (!ConectividadeQuadratica(nElem, nod, static_cast<int>(xc.size())) || h.size() < xc.size())
        return r;
    r.valido = true;
    int32_t flag = 0, elem = 0;
    meshEngines().CVOLAREA(nod.data(), xc.data(), yc.data(), h.data(), nivel, &r.volume, &r.area, &flag, &elem, nElem,
                           static_cast<int32_t>(xc.size()));
    // The element number counts only when the engine raised its flag; otherwise 0 means no bad
    // element.
    r.elementoRuim = flag > 0 ? elem : 0;
    return r;
}

// With nivel 1, areas 10 and 20 and depths 2 and -3, the second node is dry: areaPlana 30,
// areaMolhada 10, volume 10 * 3 = 30, hMinimo -3. Dry nodes still count for the plan area and the
// minimum.
TSomasNos SomaNos(const TRealArray& area, const TRealArray& h, double nivel)
{
    TSomasNos s;
    const size_t n = std::min(area.size(), h.size());
    for (size_t i = 0; i < n; ++i) {
        s.areaPlana += area[i];
        if (nivel + h[i] > 0) {
            s.areaMolhada += area[i];
            s.volume += area[i] * (nivel + h[i]);
        }
        s.hMinimo = std::min(s.hMinimo, h[i]);
    }
    return s;
}

double ProfundidadeMedia(double volume, double areaMolhada)
{
    return areaMolhada != 0 ? volume / areaMolhada : 0.0;
}

TResumoMalha LeResumoMalha(int malid, const QVariant& quadrangulares, const QVariant& triangulares,
                           const QVariant& banda, const QVariant& area, const QVariant& areaSeca,
                           const QVariant& volume)
{
    TResumoMalha r;
    r.elementos = countOf(QStringLiteral("SELECT COUNT(ELENUMERO) FROM ELEMENTO WHERE MALID=%1").arg(malid));
    r.nos = countOf(QStringLiteral("SELECT COUNT(NONUMERO) FROM [NO] WHERE MALID=%1").arg(malid));
    auto kind = [&](const char* k) {
        return countOf(QStringLiteral("SELECT COUNT(NONUMERO) FROM FRONTEIRA WHERE MALID=%1 AND FROTIPOFRONTEIRA='%2'")
                           .arg(malid)
                           .arg(QLatin1String(k)));
    };
    r.nAG = kind("AG");
    r.nTE = kind("TE");
    r.nTA = kind("TA");
    // Stored as received, so the formatting functions can still tell a null from a zero.
    r.quadrangulares = quadrangulares;
    r.triangulares = triangulares;
    r.banda = banda;
    r.area = area;
    r.areaSeca = areaSeca;
    r.volume = volume;
    return r;
}

// Junction nodes (TA) count in both the land and the open line. With 100 nodes, 10 AG, 20 TE and 2
// TA the lines show 68 internal, 22 land, 12 open and 2 shared.
QStringList LinhasResumoContagens(const TResumoMalha& r)
{
    const QString T = QStringLiteral("\t");
    return {tr("Elementos Totais:") + T + QString::number(r.elementos),
            T + tr("Quadrangulares") + T + textOf(r.quadrangulares),
            T + tr("Triangulares") + T + textOf(r.triangulares),
            tr("Nós Totais:") + T + QString::number(r.nos),
            T + tr("Internos") + T + QString::number(r.nos - r.nAG - r.nTE - r.nTA),
            T + tr("Contorno Terra") + T + QString::number(r.nTE + r.nTA),
            T + tr("Contorno Aberto") + T + QString::number(r.nAG + r.nTA),
            T + tr("Terra/Aberto") + T + QString::number(r.nTA),
            tr("Banda Máxima:") + T + textOf(r.banda),
            tr("Domínio Discretizado:")};
}

QStringList LinhasResumoDominio(const TResumoMalha& r)
{
    const QString S = QStringLiteral("\t= \t");
    // Despite its name, areaSeca is the area at the mean water level and serves as the divisor of
    // the mean depth. A null becomes 0, which ProfundidadeMedia turns into depth 0.
    const double seca = r.areaSeca.isNull() ? 0.0 : r.areaSeca.toDouble();
    const double volume = r.volume.isNull() ? 0.0 : r.volume.toDouble();
    return {tr("     Área da Malha") + S + figure("%15.3f m²", r.area),
            tr("Área no NA Médio") + S + figure("%15.3f m²", r.areaSeca),
            tr("  Volume de Água") + S + figure("%15.3f m³", r.volume),
            QStringLiteral("        ") + tr("Prof. Média") + S + figure("%8.3f m", ProfundidadeMedia(volume, seca))};
}

QString AvisoBatimetria()
{
    return tr(
        "Sua batimetria indica que há pontos pelo menos 20 metros acima da Referência de Nível  adotada, "
        "isto é, existem valores h <- 20m. Provavelmente o nível de água ficará acima de tais pontos, ou "
        "acima da cota +20m. Recomenda-se usar uma referência de nível local, para evitar razão > 10 entre "
        "magnitudes de variáveis de nível de água e velocidades. Ao usar RN local, lembre de redefinir os "
        "valores de batimetria e de nível médio.");
}
