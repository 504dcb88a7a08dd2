/*
 * Builds the text of a stored mesh in one of two layouts and writes such text to disk. Both
 * builders load the mesh through TMalha and return plain lines; writing them is a separate step,
 * so a failed query leaves the target file untouched. The DATANOD builder also reads boundary rows
 * from the database and reorders them so that a run of nodes closes on a "TA" row.
 */
#include "MeshExport.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <QLocale>
#include <QSaveFile>

#include <unordered_map>

namespace {

struct Row {
    int no;
    QString tipo;
};

std::vector<Row> boundaryRows(const QString& sql, int conid)
{
    TADOQueryZv q(&ProjectConnection(), sql);
    q.SetParam(QStringLiteral("CONID"), conid, ftInteger);
    q.Open();
    std::vector<Row> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
    return rows;
}

// The first stretch of rows up to the junction that ends it: the first row,
// then the rows that are not "TA"; with more than one row collected, the
// "TA" row that stopped it joins them. Returns the index after the stretch.
size_t firstStretch(const std::vector<Row>& rows, TIntArray& collected)
{
    // Needs at least one row, because rows[0] is read unchecked; both callers test for an empty
    // list first. The type of this first row is not looked at, so a "TA" here does not end the
    // stretch.
    collected = {rows[0].no};
    size_t i = 1;
    while (i < rows.size() && rows[i].tipo != QLatin1String("TA"))
        collected.push_back(rows[i++].no);
    // Rows 5 TA, 6 AG, 7 AG, 8 TA collect 5, 6, 7, 8 and return 4. When the second row is already
    // "TA", the first stays alone and 1 is returned.
    if (collected.size() > 1 && i < rows.size())
        collected.push_back(rows[i++].no);
    return i;
}

// Moves the first stretch to the end and retypes it: the last node collected becomes "TA", those
// before it get `kind`. Rows 1 TE, 2 TE, 3 TA, 4 TE, 5 TA come out as 4 TE, 5 TA, 1 TE, 2 TE, 3
// TA.
void writeRotated(QStringList& out, const std::vector<Row>& rows, const char* kind)
{
    TIntArray collected;
    const size_t rest = firstStretch(rows, collected);
    for (size_t i = rest; i < rows.size(); ++i)
        out << QString::number(rows[i].no) + QStringLiteral("   ") + rows[i].tipo;
    for (size_t k = 0; k < collected.size(); ++k)
        out << QString::number(collected[k]) + QStringLiteral("   ") +
                   (k + 1 == collected.size() ? QStringLiteral("TA") : QString::fromLatin1(kind));
}

// A DATANOD real: nine decimals, right-aligned in 20 characters and always
// after a blank, so a long value never runs into the one before it.
QString datanodReal(double v)
{
    // Ten integer digits, the point and nine decimals fill the 20 characters exactly, so
    // 1234567890.5 leaves no blank and gets one put in front.
    const QString t = AlinhaDireita(FormatFloat(QStringLiteral("#0.000000000"), v, FormatoPrograma()), 20);
    return t.startsWith(QLatin1Char(' ')) ? t : QLatin1Char(' ') + t;
}

// The shortest text that reads back as the same double, with a point: a
// coordinate survives the trip through the file unchanged.
QString shortest(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

void elementLines(const TMalha& m, QStringList& out)
{
    for (int e = 1; e <= m.NumElementos; ++e) {
        // NumeroElemento is indexed from 0, while elemento(e, k) counts both arguments from 1.
        QVariantList args{m.NumeroElemento[e - 1]};
        for (int k = 1; k <= 9; ++k)
            args << m.elemento(e, k);
        out << Format(QStringLiteral("%d %6d %6d %6d %6d %6d %6d %6d %6d %6d"), args, FormatoPrograma());
    }
}

// The stored values under the stored numbers.
void nodeLines(const TMalha& m, QStringList& out)
{
    const TDadosNos& n = m.nos;
    for (int i = 0; i < m.numNos; ++i) {
        QString line = QString::number(n.Numero[i]);
        for (double v : {n.XOriginal[i], n.YOriginal[i], n.Profundidade[i], n.Rugosidade[i]})
            line += datanodReal(v);
        out << line;
    }
}

} // namespace

QStringList LinhasArgusOne(int malid, const TProgressoExportacao& progresso)
{
    const TMalha m(malid);
    const int nElem = m.NumElementos;
    int pos = 0;
    auto step = [&] {
        if (progresso)
            progresso(++pos, 3 * nElem);
    };
    // Corner nodes numbered by first appearance.
    std::unordered_map<int, int> novo;
    TIntArray ordem;
    std::vector<TIntArray> cantos;
    cantos.reserve(nElem);
    for (int e = 1; e <= nElem; ++e) {
        // A node in slot 8 marks a quadrilateral with its corners in slots 1 to 4; otherwise slots
        // 1 to 3 are taken. Mid-side nodes are left out of this layout.
        const int k = m.elemento(e, 8) > 0 ? 4 : 3;
        TIntArray c;
        for (int j = 1; j <= k; ++j) {
            const int no = m.elemento(e, j);
            // The next free number is used only if the node is new. Elements 7 3 9 and 3 7 4 give
            // 7→1, 3→2, 9→3, 4→4, so the second is written as 2 1 4. `ordem` keeps the stored
            // number for each new one.
            auto [it, fresh] = novo.try_emplace(no, static_cast<int>(ordem.size()) + 1);
            if (fresh)
                ordem.push_back(no);
            c.push_back(it->second);
        }
        cantos.push_back(std::move(c));
        step();
    }

    QStringList out;
    out << QStringLiteral("%1 %2").arg(nElem).arg(ordem.size()) << QString();
    for (size_t i = 0; i < ordem.size(); ++i) {
        // A corner that names no stored node sits at the origin.
        const int k = m.IndiceNo(ordem[i]);
        const double x = k < 0 ? 0 : m.nos.XOriginal[k], y = k < 0 ? 0 : m.nos.YOriginal[k];
        out << QStringLiteral("N %1 %2 %3").arg(i + 1).arg(shortest(x), shortest(y));
        step();
    }
    // Elements keep their stored numbers, but their corners use the new numbering, which matches
    // the N lines above.
    for (int e = 0; e < nElem; ++e) {
        QString line = QStringLiteral("E %1").arg(m.NumeroElemento[e]);
        for (int c : cantos[e])
            line += QLatin1Char(' ') + QString::number(c);
        out << line;
        step();
    }
    return out;
}

QStringList LinhasDatanod(int malid, int conidCorrente)
{
    const TMalha m(malid);
    QStringList out;
    out << QStringLiteral("%1 %2").arg(m.NumElementos).arg(m.numNos);
    elementLines(m, out);
    nodeLines(m, out);

    const std::vector<Row> aberta =
        boundaryRows(QStringLiteral("SELECT NONUMERO, FROTIPOFRONTEIRA FROM FRONTEIRA WHERE CONID=:CONID AND "
                                    "(FROTIPOFRONTEIRA='AG' OR FROTIPOFRONTEIRA='TA') ORDER BY FROPOSICAOCONABERTO"),
                     conidCorrente);
    if (!aberta.empty()) {
        out << QStringLiteral(" DADOS DA FRONTEIRA ABERTA");
        writeRotated(out, aberta, "AG");
    }
    TADOQueryZv contornos(&ProjectConnection(), QStringLiteral("SELECT CONID, CONTITULO, CONTIPOCONTORNO FROM "
                                                               "CONTORNO WHERE MALID = %1 ORDER BY "
                                                               "CONTIPOCONTORNO, CONTITULO")
                                                    .arg(malid));
    contornos.Open();
    for (contornos.First(); !contornos.Eof(); contornos.Next()) {
        // Rows of other types, such as "AG", are left out, so the number of points in the heading
        // counts just the rows listed under it.
        const std::vector<Row> terra = boundaryRows(
            QStringLiteral("SELECT NONUMERO,FROTIPOFRONTEIRA,FROPOSICAO FROM FRONTEIRA WHERE CONID=:CONID AND "
                           "(FROTIPOFRONTEIRA='TE' OR FROTIPOFRONTEIRA='TA') ORDER BY FROPOSICAO"),
            contornos.Fields(0).AsInteger());
        out << contornos.Fields(1).AsString() + QStringLiteral(" - NUMERO DE PONTOS =") + QString::number(terra.size());
        // Exterior contours are rotated; other types keep the stored order. The empty test
        // protects the rows[0] read in firstStretch, and an empty contour still gets its heading
        // and closing line.
        if (contornos.Fields(2).AsString() == QLatin1String("EX") && !terra.empty())
            writeRotated(out, terra, "TE");
        else
            for (const Row& r : terra)
                out << QString::number(r.no) + QStringLiteral("   ") + r.tipo;
        out << QStringLiteral("FIM DE CONTORNO");
    }
    return out;
}

void GravaLinhas(const QStringList& linhas, const QString& arquivo)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw corvane::ComponentError(f.errorString());
    QByteArray text = linhas.join(QLatin1Char('\n')).toUtf8();
    text += '\n';
    // A short write counts as a failure too. Throwing before a successful commit lets the
    // QSaveFile destructor discard the temporary.
    if (f.write(text) != text.size() || !f.commit())
        throw corvane::ComponentError(f.errorString());
}
