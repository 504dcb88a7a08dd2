/*
 * Writes the result of an edit to the project database. After a structural edit,
 * PreparaNovaTopologia drops unused nodes and lays out the connectivity, and GravaNovaTopologia
 * then replaces the mesh rows and rebuilds the boundaries, carrying what must survive in a
 * TFronteirasAntigas. For an edit of values alone, GravaValoresAlterados updates the rows together
 * with the caller's arrays. RemoveResultadosAposEdicao sets the models back to the not-executed
 * state. Node and element numbers are 1-based throughout, with 0 for an empty slot. The installed
 * editing function is also kept here, for setAlteraMalha and alteraMalha.
 */
#include "MeshEditWriteBack.h"

#include "BoundaryContours.h"
#include "EstadosExecucao.h"
#include "MeshImport.h"
#include "MeshModels.h"
#include "MeshUnit.h"
#include "ProgramHooks.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>

#include <cmath>
#include <map>
#include <stdexcept>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

TAlteraMalha& instalada()
{
    // A local static is constructed on the first call, so the function can be installed or queried
    // during the start-up of other units, whatever their order.
    static TAlteraMalha fn;
    return fn;
}
// The hook reports whether a non-empty function has been installed.
PROGRAM_HOOK("setAlteraMalha", [] { return static_cast<bool>(instalada()); });

// A statement on the project connection with the mesh bound as :MALID.
struct Consulta : TADOQueryZv {
    Consulta(const QString& sql, int malid) : TADOQueryZv(&ProjectConnection(), sql)
    {
        // Bound once here and kept for repeated executions, so loops over a Consulta set only the
        // values that change.
        SetParam(QStringLiteral("MALID"), malid, ftInteger);
    }
};

struct TNoGravado {
    double x = 0, y = 0, h = 0, rh = 0;
    QString vertice;
};

std::vector<TNoGravado> nosGravados(int malid)
{
    // The order matters: gravaNos takes the row at index k to be node k + 1, which presumes
    // numbers from 1 without gaps.
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                                                       "NORUGOSIDADE, NOVERTICE FROM [NO] WHERE MALID=:MALID ORDER BY "
                                                       "NONUMERO"));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.Open();
    std::vector<TNoGravado> nos;
    for (q.First(); !q.Eof(); q.Next())
        nos.push_back({q.Fields(1).AsFloat(), q.Fields(2).AsFloat(), q.Fields(3).AsFloat(), q.Fields(4).AsFloat(),
                       q.Fields(5).AsString()});
    return nos;
}

// Node rows: those whose number, position, depth, roughness or vertex flag
// changed are updated, the new ones appended, the ones beyond the new count
// deleted.
void gravaNos(int malid, const TNovaTopologia& t, const std::vector<char>& vertices)
{
    const std::vector<TNoGravado> antigos = nosGravados(malid);
    const size_t nNew = t.x.size(), nOld = antigos.size();
    TADOQueryZv upd(&ProjectConnection(), QStringLiteral("UPDATE [NO] SET NOCOORDENADAX=:X, NOCOORDENADAY=:Y, "
                                                         "NOCOORDENADAZ=:Z, NORUGOSIDADE=:RUG, NOVERTICE=:V WHERE "
                                                         "MALID=:MALID AND NONUMERO=:NONUMERO"));
    TADOQueryZv ins(&ProjectConnection(),
                    QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, "
                                   "NOCOORDENADAY, NOCOORDENADAZ, NORUGOSIDADE, NOVERTICE) VALUES "
                                   "(:MALID, :NONUMERO, :X, :Y, :Z, :RUG, :V)"));
    for (size_t k = 0; k < nNew; ++k) {
        const QString v(QChar::fromLatin1(vertices[k]));
        if (k < nOld) {
            const TNoGravado& a = antigos[k];
            // NumNoNova[k] equal to k + 1 means the node kept its number. If node 7 became node 3,
            // NumNoNova[2] is 7 and the row is written. Positions may differ by up to 1e-6 before
            // they count as changed, while depth, roughness and vertex flag are compared exactly.
            const bool igual = t.NumNoNova[k] == int(k) + 1 && std::abs(a.x - t.x[k]) <= 1e-6 &&
                               std::abs(a.y - t.y[k]) <= 1e-6 && a.h == t.h[k] && a.rh == t.rh[k] && a.vertice == v;
            if (igual)
                continue;
        }
        // Both statements use the same parameter names, so one block fills either. With 10 old and
        // 12 new nodes, k = 10 and 11 go to the insert.
        TADOQueryZv& q = k < nOld ? upd : ins;
        q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
        q.SetParam(QStringLiteral("NONUMERO"), int(k) + 1, ftInteger);
        q.SetParam(QStringLiteral("X"), t.x[k], ftFloat);
        q.SetParam(QStringLiteral("Y"), t.y[k], ftFloat);
        q.SetParam(QStringLiteral("Z"), t.h[k], ftFloat);
        q.SetParam(QStringLiteral("RUG"), t.rh[k], ftFloat);
        q.SetParam(QStringLiteral("V"), v, ftString);
        q.ExecSQL();
    }
    // Has rows to delete only when the mesh shrank; after growth no number exceeds the new count.
    Consulta del(QStringLiteral("DELETE FROM [NO] WHERE MALID=:MALID AND NONUMERO > :N"), malid);
    del.SetParam(QStringLiteral("N"), int(nNew), ftInteger);
    del.ExecSQL();
}

void gravaElementos(int malid, const importacao::Telem& elementos)
{
    Consulta conta(QStringLiteral("SELECT COUNT(*) FROM ELEMENTO WHERE MALID=:MALID"), malid);
    conta.Open();
    // The count decides between update and insert, which presumes that the stored elements are
    // numbered from 1 to eOld.
    const int eOld = conta.Fields(0).AsInteger();
    const int nElem = int(elementos.size());
    TADOQueryZv upd(&ProjectConnection(),
                    QStringLiteral("UPDATE ELEMENTO SET ELENO1=:N1, ELENO2=:N2, ELENO3=:N3, ELENO4=:N4, ELENO5=:N5, "
                                   "ELENO6=:N6, ELENO7=:N7, ELENO8=:N8, ELENO9=:N9 WHERE MALID=:MALID AND "
                                   "ELENUMERO=:ELENUMERO"));
    TADOQueryZv ins(&ProjectConnection(),
                    QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, "
                                   "ELENO6, ELENO7, ELENO8, ELENO9) VALUES (:MALID, :ELENUMERO, :N1, :N2, :N3, :N4, "
                                   ":N5, :N6, :N7, :N8, :N9)"));
    for (int e = 0; e < nElem; ++e) {
        TADOQueryZv& q = e < eOld ? upd : ins;
        q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
        q.SetParam(QStringLiteral("ELENUMERO"), e + 1, ftInteger);
        const TIntArray& el = elementos[size_t(e)];
        // A triangle's row has six entries, so N7 to N9 are bound to null. Setting all nine each
        // time also keeps values of the previous element from staying in the statement.
        for (int s = 0; s < 9; ++s)
            q.SetParam(QStringLiteral("N%1").arg(s + 1), s < int(el.size()) ? QVariant(el[size_t(s)]) : QVariant(),
                       ftInteger);
        q.ExecSQL();
    }
    // Removes the surplus rows at the end of the numbering when there are fewer elements than
    // before.
    Consulta del(QStringLiteral("DELETE FROM ELEMENTO WHERE MALID=:MALID AND ELENUMERO > :N"), malid);
    del.SetParam(QStringLiteral("N"), nElem, ftInteger);
    del.ExecSQL();
}

// What the boundaries hold before they are cleaned: the new numbers of the
// open-boundary nodes in their order, and (old node, contour) of the rows of
// user contours.
struct TFronteirasAntigas {
    TIntArray abertos;
    std::vector<std::pair<int, int>> usuario;
};

TFronteirasAntigas limpaFronteiras(int malid, const TIntArray& NumNoNova)
{
    // NumNoNova leads from new to old; this is its inverse. With NumNoNova 1, 3 the map holds 1 ->
    // 1 and 3 -> 2.
    std::map<int, int> novo; // old number -> new number
    for (size_t k = 0; k < NumNoNova.size(); ++k)
        novo.emplace(NumNoNova[k], int(k) + 1);
    TFronteirasAntigas f;
    Consulta abertos(QStringLiteral("SELECT NONUMERO FROM FRONTEIRA WHERE MALID=:MALID AND "
                                    "FROPOSICAOCONABERTO > 0 AND FROTIPOFRONTEIRA<>'TE' ORDER BY "
                                    "FROPOSICAOCONABERTO"),
                     malid);
    abertos.Open();
    for (abertos.First(); !abertos.Eof(); abertos.Next()) {
        const auto it = novo.find(abertos.Fields(0).AsInteger());
        // A node that no longer exists enters as 0, which matches no boundary row, so
        // marcaFronteiraAberta passes over it.
        f.abertos.push_back(it == novo.end() ? 0 : it->second);
    }
    // These rows are kept under their old node numbers and translated only in
    // recolocaContornosUsuario.
    Consulta usuario(QStringLiteral("SELECT F.NONUMERO, F.CONID FROM FRONTEIRA F JOIN CONTORNO C ON "
                                    "C.CONID = F.CONID WHERE F.MALID=:MALID AND "
                                    "C.CONTIPOCONTORNO='IU' ORDER BY F.CONID, F.FROPOSICAO"),
                     malid);
    usuario.Open();
    for (usuario.First(); !usuario.Eof(); usuario.Next())
        f.usuario.emplace_back(usuario.Fields(0).AsInteger(), usuario.Fields(1).AsInteger());
    // Comes after both queries, which read the rows deleted here, and before the contours that
    // those rows refer to by CONID. The CONTORNO rows of user contours stay, so their nodes can be
    // put back under the same CONID.
    Consulta(QStringLiteral("DELETE FROM FRONTEIRA WHERE MALID=:MALID"), malid).ExecSQL();
    Consulta(QStringLiteral("DELETE FROM CONTORNO WHERE MALID=:MALID AND CONTIPOCONTORNO<>'IU'"), malid).ExecSQL();
    return f;
}

// The open boundary again on the generated contours: positions from 1 along
// it, junctions where the run breaks and at its end. A failure here leaves
// the marks as far as they went.
void marcaFronteiraAberta(int malid, const TIntArray& abertos)
{
    // An error in here is not passed on, so GravaNovaTopologia still goes on to the user contours.
    try {
        Consulta q(QStringLiteral("SELECT NONUMERO, FROPOSICAO FROM FRONTEIRA WHERE MALID=:MALID ORDER "
                                  "BY FROPOSICAO"),
                   malid);
        q.Open();
        std::map<int, int> posicao;
        // emplace keeps the first position if a node occurs more than once.
        for (q.First(); !q.Eof(); q.Next())
            posicao.emplace(q.Fields(0).AsInteger(), q.Fields(1).AsInteger());
        // Starts above the row count and drops to one below the lowest position found. For nodes
        // at 5, 6 and 7, base becomes 4 and they receive 1, 2 and 3.
        int base = q.RecordCount() + 1;
        for (int n : abertos)
            if (const auto it = posicao.find(n); it != posicao.end())
                base = std::min(base, it->second - 1);
        Consulta upd(QStringLiteral("UPDATE FRONTEIRA SET FROPOSICAOCONABERTO=:P, FROTIPOFRONTEIRA=:T "
                                    "WHERE MALID=:MALID AND NONUMERO=:N"),
                     malid);
        int anterior = -1;
        for (size_t i = 0; i < abertos.size(); ++i) {
            const auto it = posicao.find(abertos[i]);
            if (it == posicao.end())
                continue;
            const int p = it->second;
            // The first node found counts as a junction too, since anterior starts at -1 and no
            // position from 1 up can follow it directly. Positions 5, 6, 7 give TA, AG, TA.
            const bool juncao = p != anterior + 1 || i + 1 == abertos.size();
            upd.SetParam(QStringLiteral("P"), p - base, ftInteger);
            upd.SetParam(QStringLiteral("T"), juncao ? QStringLiteral("TA") : QStringLiteral("AG"), ftString);
            upd.SetParam(QStringLiteral("N"), abertos[i], ftInteger);
            upd.ExecSQL();
            // Skipped nodes do not reach this line, so the next comparison is with the last node
            // actually marked.
            anterior = p;
        }
    } catch (const std::exception&) {
    }
}

// The rows of user contours under the nodes' new numbers; a node that a
// generated contour already holds stays there.
void recolocaContornosUsuario(int malid, const std::vector<std::pair<int, int>>& usuario, const TIntArray& NumNoNova)
{
    std::map<int, int> novo;
    for (size_t k = 0; k < NumNoNova.size(); ++k)
        novo.emplace(NumNoNova[k], int(k) + 1);
    Consulta ins(QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, "
                                "FROPOSICAO) VALUES (:CONID, :MALID, :N, 'TE', :P)"),
                 malid);
    for (size_t j = 0; j < usuario.size(); ++j) {
        const auto it = novo.find(usuario[j].first);
        // A node dropped from the mesh leaves its user contour without a replacement.
        if (it == novo.end())
            continue;
        ins.SetParam(QStringLiteral("CONID"), usuario[j].second, ftInteger);
        ins.SetParam(QStringLiteral("N"), it->second, ftInteger);
        // The position counts through the whole list, across contours. Dropped nodes leave gaps,
        // but the order within each contour is kept.
        ins.SetParam(QStringLiteral("P"), int(j) + 1, ftInteger);
        // Caught row by row, so a refused insert costs only that node and the loop continues.
        try {
            ins.ExecSQL();
        } catch (const std::exception&) {
        }
    }
}

} // namespace

void setAlteraMalha(TAlteraMalha fn)
{
    // Replaces whatever was installed before; an empty function takes it out again.
    instalada() = std::move(fn);
}

const TAlteraMalha& alteraMalha()
{
    return instalada();
}

TNovaTopologia PreparaNovaTopologia(const TEdicaoVista& vista, const std::function<void(const QString&)>& log)
{
    const size_t nNew = vista.NumNoNova.size();
    // A node that no element holds has no area of influence: it goes, and
    // the nodes after it move down, in the elements as well.
    std::vector<char> usado(nNew + 1, 0);
    // Numbers below 1 or above the node count are ignored, so empty slots mark nothing. The array
    // has one extra place because it is indexed by the 1-based number.
    for (const TIntArray& el : vista.conecNova)
        for (int n : el)
            if (n >= 1 && size_t(n) <= nNew)
                usado[size_t(n)] = 1;
    TNovaTopologia t;
    TIntArray novoNumero(nNew + 1, 0);
    for (size_t k = 0; k < nNew; ++k) {
        // The logged number is the one before the shift. With node 2 of 4 unused, novoNumero
        // becomes 1, 0, 2, 3 for nodes 1 to 4, and the value lists keep three entries.
        if (!usado[k + 1]) {
            if (log)
                log(txt("Nó %1 com área de influência 0.").arg(k + 1));
            continue;
        }
        t.NumNoNova.push_back(vista.NumNoNova[k]);
        t.x.push_back(vista.x[k]);
        t.y.push_back(vista.y[k]);
        t.h.push_back(vista.h[k]);
        t.rh.push_back(vista.rh[k]);
        novoNumero[k + 1] = int(t.x.size());
    }
    const size_t nElem = vista.conecNova.size();
    // Stored slot by slot rather than element by element, with 11 slots. With three elements, the
    // second slot of the first one is at index 1 * 3 + 0 = 3. Slots an element does not use stay
    // 0. GravaValoresAlterados reads its nod argument in the same layout.
    t.nod.assign(11 * nElem, 0);
    for (size_t e = 0; e < nElem; ++e) {
        TIntArray el;
        // Empty or out-of-range entries become 0, which keeps the position of the other nodes
        // within the element.
        for (int n : vista.conecNova[e])
            el.push_back(n >= 1 && size_t(n) <= nNew ? novoNumero[size_t(n)] : 0);
        for (size_t s = 0; s < el.size() && s < 11; ++s)
            t.nod[s * nElem + e] = el[s];
        t.elementos.push_back(std::move(el));
    }
    return t;
}

void GravaNovaTopologia(int malid, const TNovaTopologia& t, const QString& diretorioBase)
{
    // The folders are asked for while the models are still in the database; ExecutaRemocaoModelos
    // follows below.
    const QStringList pastas = PastasModelosDaMalha(malid);
    TFronteirasAntigas fronteiras;
    {
        corvane::Savepoint transacao(ProjectConnection(), QStringLiteral("edicao_malha"));
        ExecutaRemocaoModelos(malid);
        // Must run before the contours are generated again, as it both saves and deletes the old
        // boundary rows.
        fronteiras = limpaFronteiras(malid, t.NumNoNova);
        // Elements go before nodes: once they carry the new numbers, no element row names a node
        // that gravaNos deletes at the end.
        gravaElementos(malid, t.elementos);
        gravaNos(malid, t, importacao::VerticesNos(int(t.x.size()), t.elementos));
        transacao.release();
    }
    // Files are removed only after the savepoint has been released; an exception in the block
    // above leaves the folders on disk.
    RemovePastasResultados(pastas, diretorioBase);
    const int nElem = int(t.elementos.size());
    // A mesh without elements has no outline, so the work ends with its old rows cleared.
    if (nElem == 0)
        return;
    TIntArray contornos;
    if (!MontaContornos(nElem, t.nod, contornos))
        throw std::runtime_error(txt("Erro na conectividade da malha.").toStdString());
    // The contours have a savepoint of their own, opened after the topology's was released.
    corvane::Savepoint transacao(ProjectConnection(), QStringLiteral("contornos_edicao"));
    GravaContornos(malid, contornos, int(contornos.size()) - 1, t.x);
    // Both steps need the contours just written: the first updates their rows, and the second
    // gives way to nodes they already hold.
    if (!fronteiras.abertos.empty())
        marcaFronteiraAberta(malid, fronteiras.abertos);
    if (t.x.size() >= 2)
        recolocaContornosUsuario(malid, fronteiras.usuario, t.NumNoNova);
    transacao.release();
}

void GravaValoresAlterados(int malid, const TEdicaoVista& vista, const TIntArray& nod, TRealArray& x, TRealArray& y,
                           TRealArray& h, TRealArray& rh)
{
    corvane::Savepoint transacao(ProjectConnection(), QStringLiteral("valores_edicao"));
    Consulta upd(QStringLiteral("UPDATE [NO] SET NOCOORDENADAX=:X, NOCOORDENADAY=:Y, NOCOORDENADAZ=:Z, "
                                "NORUGOSIDADE=:RUG WHERE NONUMERO=:N AND MALID=:MALID"),
                 malid);
    for (size_t i = 0; i < vista.NosAlterados.size(); ++i) {
        const int n = vista.NosAlterados[i];
        const auto k = size_t(n - 1);
        // Numbers outside the arrays are skipped. For n = 0 the index k wraps to a huge value, but
        // n < 1 is tested and k is not used.
        if (n < 1 || k >= x.size())
            continue;
        upd.SetParam(QStringLiteral("X"), vista.x[i], ftFloat);
        upd.SetParam(QStringLiteral("Y"), vista.y[i], ftFloat);
        upd.SetParam(QStringLiteral("Z"), vista.h[i], ftFloat);
        upd.SetParam(QStringLiteral("RUG"), vista.rh[i], ftFloat);
        upd.SetParam(QStringLiteral("N"), n, ftInteger);
        upd.ExecSQL();
        // The arrays change along with the rows, and the mid-side pass below takes its corner
        // positions from them.
        x[k] = vista.x[i];
        y[k] = vista.y[i];
        h[k] = vista.h[i];
        rh[k] = vista.rh[i];
    }
    // Quadrilaterals with a moved mid-side node get straight sides again.
    Consulta meio(QStringLiteral("UPDATE [NO] SET NOCOORDENADAX=:X, NOCOORDENADAY=:Y WHERE NONUMERO=:N "
                                 "AND MALID=:MALID"),
                  malid);
    const size_t nElem = nod.size() / 11;
    // Takes the slot from 1 and the element from 0, and returns a 1-based node number.
    auto slot = [&](size_t e, int s) { return nod[size_t(s - 1) * nElem + e]; };
    for (size_t e = 0; e < nElem; ++e) {
        // Without an eighth node the element is a triangle and is left as it is.
        if (slot(e, 8) == 0)
            continue;
        bool toca = false;
        // Only slots 5 to 8 count, so a moved corner alone does not trigger the pass. The view's
        // mid-side routine marks the middles next to a moved corner, which brings those elements
        // in.
        for (int n : vista.NosAlterados)
            for (int s = 5; s <= 8; ++s)
                toca = toca || slot(e, s) == n;
        if (!toca)
            continue;
        for (int s = 5; s <= 8; ++s) {
            // Slot 5 lies between corners 1 and 2, slot 6 between 2 and 3; slot 8 closes the ring
            // between 4 and 1.
            const auto a = size_t(slot(e, s - 4) - 1), b = size_t(slot(e, s == 8 ? 1 : s - 3) - 1);
            const int m = slot(e, s);
            x[size_t(m - 1)] = (x[a] + x[b]) / 2;
            y[size_t(m - 1)] = (y[a] + y[b]) / 2;
            meio.SetParam(QStringLiteral("X"), x[size_t(m - 1)], ftFloat);
            meio.SetParam(QStringLiteral("Y"), y[size_t(m - 1)], ftFloat);
            meio.SetParam(QStringLiteral("N"), m, ftInteger);
            meio.ExecSQL();
        }
    }
    transacao.release();
}

void RemoveResultadosAposEdicao(int malid, const QString& diretorioBase)
{
    RemoveDiretoriosModelos(malid, diretorioBase);
    // Pairs of table and state column. They are put into the SQL text because a bound parameter
    // can stand for a value but not for a name.
    static const char* const tabelas[][2] = {{"MODELOHIDRODINAMICO", "MDHESTADOEXECUCAO"},
                                             {"MODELOTRANSPORTE2DH", "MT2ESTADOEXECUCAO"},
                                             {"MODELOLAGRANGEANO", "MTLESTADOEXECUCAO"},
                                             {"MODELOSEDIMENTO", "MSDESTADOEXECUCAO"},
                                             {"MODGERACAOONDA", "MGOESTADOEXECUCAO"}};
    // One savepoint spans the updates of all the tables and is released after the last.
    corvane::Savepoint transacao(ProjectConnection(), QStringLiteral("estado_modelos"));
    for (const auto& t : tabelas) {
        Consulta q(QStringLiteral("UPDATE %1 SET %2=:ESTADO WHERE MALID=:MALID")
                       .arg(QString::fromLatin1(t[0]), QString::fromLatin1(t[1])),
                   malid);
        q.SetParam(QStringLiteral("ESTADO"), QString(kEstadoNaoExecutado));
        q.ExecSQL();
    }
    transacao.release();
}
