/*
 * Reads a mesh file, renumbers its nodes and replaces the stored mesh inside one transaction.
 * PreparaMalha works in memory and has to succeed first, because GravaMalha depends on the
 * permutation it leaves in TMalhaLida. During the write a single TResultadoImportacao is filled
 * step by step: nodes give the coordinates, elements give the connectivity, and contours and
 * figures are then computed from both. The order of those steps therefore matters.
 */
#include "MeshImport.h"

#include "ArgusReader.h"
#include "BoundaryContours.h"
#include "Coordinates.h"
#include "DatabaseError.h"
#include "Georeferencia.h"
#include "ImportTransaction.h"
#include "MeshEngines.h"
#include "MeshModels.h"
#include "MeshStatistics.h"
#include "MeshUnit.h"
#include "SqliteStatement.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TriangleMerge.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace importacao {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// The mesh's own frame for the figures: its flag and the smallest
// coordinates of the nodes being written.
TGeoreferencia frameOf(int malid, const TRealArray& x, const TRealArray& y)
{
    TGeoreferencia q;
    q.geografica =
        ConsultaValor(QStringLiteral("SELECT MALUSALONGLAT FROM MALHA WHERE MALID=%1").arg(malid)).toInt() == 1;
    // The smallest x and smallest y may come from different nodes: (3, 9) and (5, 2) give the
    // origin (3, 2). An empty mesh is skipped because min_element would return an end iterator
    // that must not be dereferenced.
    if (!x.empty())
        q.origem = {*std::min_element(x.begin(), x.end()), *std::min_element(y.begin(), y.end())};
    return q;
}

double meanLevel(int malid)
{
    return ConsultaValor(QStringLiteral("SELECT MALNIVELAGUAMEDIO FROM MALHA WHERE MALID=%1").arg(malid)).toDouble();
}

void insertNodes(int malid, const TMalhaLida& m, const std::vector<char>& vertice, TResultadoImportacao& r,
                 const std::function<void()>& step)
{
    // Prepared on the project connection's own handle, so the inserts belong to the transaction
    // opened by GravaMalha. One statement is reset and bound again for each node.
    corvane::SqliteStatement ins(ProjectConnection().handle(),
                                 QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY,"
                                                "NOCOORDENADAZ,NORUGOSIDADE,NOVERTICE) VALUES (?1,?2,?3,?4,?5,?6,?7)"));
    const TIntArray& perm = m.renumeracao.permutacao;
    for (int i = 0; i < r.nNos; ++i) {
        const Tno& n = m.nos[i];
        // perm[i] is the new number of the node read at position i, and the result arrays are
        // filled by new number. With perm = {3, 1, 2}, the first node read is stored as 3 and its
        // x goes to r.x[2].
        const int numero = perm[i];
        ins.reset();
        ins.bind(1, malid);
        ins.bind(2, numero);
        ins.bind(3, n.x);
        ins.bind(4, n.y);
        // A file without depths leaves both columns NULL rather than storing a made-up value.
        ins.bind(5, m.semProfundidade ? QVariant() : QVariant(n.profundidade));
        ins.bind(6, m.semProfundidade ? QVariant() : QVariant(n.rugosidade));
        // `vertice` follows the reading order, so it is indexed by i and not by the new number.
        ins.bind(7, QString(QChar::fromLatin1(vertice[i])));
        ins.step();
        r.x[numero - 1] = n.x;
        r.y[numero - 1] = n.y;
        r.h[numero - 1] = n.profundidade;
        step();
    }
}

void insertElements(int malid, const TMalhaLida& m, TResultadoImportacao& r, const std::function<void()>& step)
{
    corvane::SqliteStatement ins(ProjectConnection().handle(),
                                 QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, "
                                                "ELENO4, ELENO5, ELENO6, ELENO7, ELENO8, ELENO9) VALUES "
                                                "(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11)"));
    const TIntArray& perm = m.renumeracao.permutacao;
    // Stored column by column: slot k of element e is at e + nElem * k, both from 0. With 100
    // elements, slot 2 of element 4 is entry 204. Just the first nine of the eleven columns are
    // filled here; the last two stay 0.
    r.nod.assign(size_t(11) * r.nElem, 0);
    for (int e = 0; e < r.nElem; ++e) {
        const TIntArray& el = m.elementos[e];
        // The node count also decides the class counted below: 4 nodes, or 7 and more, is a
        // quadrilateral, anything else a triangle.
        const int n = static_cast<int>(el.size());
        ins.reset();
        ins.bind(1, malid);
        ins.bind(2, e + 1);
        for (int k = 0; k < 9; ++k) {
            // An absent slot becomes NULL in the table but 0 in r.nod. Present slots are
            // translated from the file's numbering to the new one.
            const bool present = k < n && el[k] >= 1;
            const int numero = present ? perm[el[k] - 1] : 0;
            ins.bind(3 + k, present ? QVariant(numero) : QVariant());
            r.nod[e + size_t(r.nElem) * k] = numero;
        }
        ins.step();
        (n == 4 || n >= 7 ? r.quadrilateros : r.triangulos)++;
        step();
    }
}

// Jacobians, volume, areas; advisory boxes for the user.
void computeFigures(int malid, TResultadoImportacao& r)
{
    const TGeoreferencia frame = frameOf(malid, r.x, r.y);
    // Copies are converted to metric coordinates, so r.x and r.y keep the values that were stored.
    TRealArray xc = r.x, yc = r.y;
    for (int i = 0; i < r.nNos; ++i)
        frame.ParaMetrico(xc[i], yc[i]);
    const auto& marquel = meshEngines();
    // Two passes, with thresholds 0 and 1e-8. The second runs only when the first finds nothing,
    // so at most one of the two messages is added. A Jacobian of 5e-9 passes the first and is
    // reported as ill-conditioned by the second.
    if (ConectividadeQuadratica(r.nElem, r.nod, r.nNos)) {
        int32_t flag = 0, elem = 0, no = 0;
        marquel.JACOBIANO(r.nElem, r.nNos, &flag, &elem, &no, r.nod.data(), xc.data(), yc.data(), 0.0);
        if (flag < 1) {
            marquel.JACOBIANO(r.nElem, r.nNos, &flag, &elem, &no, r.nod.data(), xc.data(), yc.data(), 1e-8);
            if (flag > 0)
                r.avisos.push_back(
                    {0, tr("Elemento mal condicionado. Jacobiano <= 1.0e-8 no elemento %1, nó %2.").arg(elem).arg(no)});
        } else {
            r.avisos.push_back({1, tr("Jacobiano <= 0 no elemento %1, nó %2.").arg(elem).arg(no)});
        }
    }
    const double nivel = meanLevel(malid);
    const TVolumeArea va = VolumeAreaElementos(r.nElem, r.nod, xc, yc, r.h, nivel);
    if (va.elementoRuim > 0)
        r.avisos.push_back({1, tr("Área do elemento %1 esta negativa.").arg(va.elementoRuim)});
    r.volume = va.volume;
    r.area = va.area;
    r.comFiguras = va.valido;
    // Has to come before SomaNos, which works on the nodal areas filled here.
    AreasInfluencia(r.nElem, r.nod, xc, yc, r.area_nos);
    r.areaMolhada = SomaNos(r.area_nos, r.h, nivel).areaMolhada;
    if (r.volume < 0)
        r.avisos.push_back({0, tr("O nivel da água médio deve estar errado!")});
}

void storeFigures(int malid, const TMalhaLida& m, const TResultadoImportacao& r)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("UPDATE MALHA SET MALBANDA=:MALBANDA, MALNUMELEMTRIAN=:MALNUMELEMTRIAN, "
                                 "MALNUMELEMQUAD=:MALNUMELEMQUAD, MALNUMELEMENTOS=:MALNUMELEMENTOS, "
                                 "MALNUMNOS=:MALNUMNOS, MALVOLUME=:MALVOLUME, MALAREA=:MALAREA, "
                                 "MALAREASECA=:MALAREASECA WHERE MALID=:MALID"));
    // The bandwidth is that of the renumbering; the element counts were gathered by
    // insertElements, so this runs after it.
    q.SetParam(QStringLiteral("MALBANDA"), m.renumeracao.banda, ftInteger);
    q.SetParam(QStringLiteral("MALNUMELEMTRIAN"), r.triangulos, ftInteger);
    q.SetParam(QStringLiteral("MALNUMELEMQUAD"), r.quadrilateros, ftInteger);
    q.SetParam(QStringLiteral("MALNUMELEMENTOS"), r.nElem, ftInteger);
    q.SetParam(QStringLiteral("MALNUMNOS"), r.nNos, ftInteger);
    // Linear elements give no figures: the columns stay empty.
    const auto figure = [&](double v) { return r.comFiguras ? QVariant(v) : QVariant(); };
    q.SetParam(QStringLiteral("MALVOLUME"), figure(r.volume), ftFloat);
    q.SetParam(QStringLiteral("MALAREA"), figure(r.area), ftFloat);
    q.SetParam(QStringLiteral("MALAREASECA"), figure(r.areaMolhada), ftFloat);
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.ExecSQL();
}

} // namespace

bool PreparaMalha(const QString& arquivo, bool juntaTriangulos, TMalhaLida& m, QString& mensagem)
{
    int nElem = 0, nNos = 0;
    if (!LeArquivoExp(arquivo, nElem, nNos, m.nos, m.elementos, m.semProfundidade, mensagem))
        return false;
    // Merging changes the elements, so it precedes both the bandwidth and the renumbering. The
    // node count is then taken from the list itself, not from the count the reader returned.
    if (juntaTriangulos)
        JuntaTriangulos(m.nos, m.elementos);
    m.bandaAntes = BandaElementos(m.elementos);
    m.renumeracao = RenumeraNos(static_cast<int>(m.nos.size()), m.elementos);
    // On failure `m` is already partly filled; the caller should rely on the answer and
    // `mensagem`.
    if (m.renumeracao.erro != 0) {
        mensagem = tr("Erro na conectividade da malha.");
        return false;
    }
    return true;
}

std::vector<char> VerticesNos(int nNos, const Telem& elementos)
{
    // Zero means not yet decided. The first element that holds a node settles its mark, and
    // numbers outside 1 to nNos are skipped.
    std::vector<char> v(nNos, 0);
    for (const TIntArray& e : elementos) {
        const int n = static_cast<int>(e.size());
        for (int j = 1; j <= n; ++j) {
            const int no = e[j - 1];
            if (no < 1 || no > nNos || v[no - 1])
                continue;
            // 'T' marks a corner and 'F' any other node. Up to four nodes are all corners; of six,
            // positions 1 to 3 are; of eight or nine, positions 1 to 4.
            v[no - 1] = (n <= 4 || (n == 6 && j <= 3) || (n != 6 && j <= 4)) ? 'T' : 'F';
        }
    }
    // Nodes that no element holds count as corners.
    for (char& c : v)
        if (!c)
            c = 'T';
    return v;
}

std::optional<TResultadoImportacao> GravaMalha(int malid, const TMalhaLida& m, bool removeModelos,
                                               const QString& diretorioBase, const TImportacaoUi& ui,
                                               const TProgressoImportacao& progresso)
{
    TResultadoImportacao r;
    r.nNos = static_cast<int>(m.nos.size());
    r.nElem = static_cast<int>(m.elementos.size());
    r.x.assign(r.nNos, 0.0);
    r.y.assign(r.nNos, 0.0);
    r.h.assign(r.nNos, 0.0);
    const int maximo = r.nNos + r.nElem + 2;
    int posicao = 0;
    auto step = [&] {
        if (progresso && (++posicao % 512 == 0 || posicao == maximo))
            progresso(QStringLiteral("Importando"), posicao, maximo);
    };
    // Checked before anything is deleted: later steps use these numbers, less one, as indexes into
    // the permutation and the node marks. A 0 used as a filler is refused too.
    for (const TIntArray& e : m.elementos)
        for (int v : e)
            if (v < 1 || v > r.nNos)
                throw corvane::ComponentError(tr("Erro na conectividade da malha."));
    if (int(m.renumeracao.permutacao.size()) != r.nNos)
        throw corvane::ComponentError(tr("Erro na conectividade da malha."));
    // The folders are listed while the models are still stored, but removed only after the
    // transaction succeeds, since a rollback could not bring files back.
    const QStringList pastas = removeModelos ? PastasModelosDaMalha(malid) : QStringList();
    const std::vector<char> vertice = VerticesNos(r.nNos, m.elementos);

    const auto ownWords = [](const std::exception& e) { return QString::fromUtf8(e.what()); };
    if (!ImportaEmTransacao(ProjectConnection(), ui, ownWords, [&] {
            if (removeModelos)
                ExecutaRemocaoModelos(malid);
            // Boundary rows carry a contour id and a node number, and elements carry node numbers,
            // so the referring rows go first and the nodes last.
            for (const char* sql : {"DELETE FROM FRONTEIRA WHERE MALID = %1", "DELETE FROM CONTORNO WHERE MALID = %1",
                                    "DELETE FROM ELEMENTO WHERE MALID = %1", "DELETE FROM [NO] WHERE MALID = %1"})
                ExecutaSQL(QString::fromLatin1(sql).arg(malid));
            insertNodes(malid, m, vertice, r, step);
            insertElements(malid, m, r, step);
            TIntArray contornos;
            // A failure here adds a notice and does not stop the import.
            if (!MontaContornos(r.nElem, r.nod, contornos))
                r.avisos.push_back({1, tr("Erro na conectividade da malha.")});
            GravaContornos(malid, contornos, static_cast<int>(contornos.size()) - 1, r.x, [&](int p, int max) {
                if (progresso && (p % 256 == 0 || p == max))
                    progresso(QStringLiteral("Fronteira"), p, max);
            });
            // Needs r.x, r.y, r.h and r.nod complete, so it follows both inserts; storeFigures
            // then writes what it left in `r`.
            computeFigures(malid, r);
            storeFigures(malid, m, r);
        }))
        return std::nullopt;
    RemovePastasResultados(pastas, diretorioBase);
    return r;
}

} // namespace importacao
