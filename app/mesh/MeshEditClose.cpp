/*
 * Turns the state of a closed view into the answer its caller receives. CriaAlteraMalha shows the
 * view, has FechaEdicaoMalha fill a TEdicaoVista and copies that into the var arguments. Without
 * structural changes the answer is a list of changed nodes with their values; otherwise
 * fechaEstrutura builds a whole new mesh. That path uses three node numberings: the view's array,
 * the compact one of the live nodes, and the final one, with NumNoNova leading from the final
 * number back to the array's. Its log is opened before the structure is touched, so an unwritable
 * file stops the close early.
 */
#include "MeshEditClose.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ElementRemoval.h"
#include "MeshRenumbering.h"
#include "MessageDlg.h"

#include <QCoreApplication>
#include <QFile>

namespace meshview {

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// The diagnostic log: lines appended to a file created (or emptied) at the
// start; a failed write raises.
class TLogEdicao {
public:
    explicit TLogEdicao(const QString& caminho) : f_(caminho)
    {
        if (!f_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            falha();
    }
    void linha(const QString& s)
    {
        buffer_ += s.toUtf8();
        buffer_ += '\n';
        // Lines gather in memory and go to the file once they exceed 1 MiB, which spares a write
        // per node.
        if (buffer_.size() > (1 << 20))
            descarrega();
    }
    void descarrega()
    {
        // A short write and a failed flush both count as failure. The buffer is cleared only after
        // success.
        if (f_.write(buffer_) != buffer_.size() || !f_.flush())
            falha();
        buffer_.clear();
    }
    ~TLogEdicao()
    {
        // Writes what is left when an exception cut the work short. The result is ignored, because
        // raising from a destructor during unwinding would end the program.
        if (f_.isOpen() && !buffer_.isEmpty())
            f_.write(buffer_);
    }

private:
    [[noreturn]] void falha()
    {
        throw corvane::ComponentError(txt("Não foi possível gravar o arquivo %1.").arg(f_.fileName()));
    }
    QFile f_;
    QByteArray buffer_;
};

QString g(double v)
{
    return Format(QStringLiteral("%g"), {v});
}

void linhasMalha(TLogEdicao& log, const TNos& nos, const TElementos& els)
{
    // An empty node list is allowed and leaves only the element lines.
    for (size_t i = 0; i < nos.size(); ++i)
        log.linha(QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(nos[i].indRegiao)
                      .arg(i + 1)
                      .arg(g(nos[i].x), g(nos[i].y), g(nos[i].z)));
    for (size_t e = 0; e < els.size(); ++e) {
        QString s = QStringLiteral("%1 %2").arg(els[e].indRegiao).arg(e + 1);
        // An empty slot, -1 in the array, appears as 0 in the log.
        for (int v : els[e].vertice)
            s += QStringLiteral(" %1").arg(v + 1);
        log.linha(s);
    }
}

// Mid-side nodes at the midpoints of their corners, a quadrilateral's centre
// at the mean of the four (x and y only).
void recalculaIntermediarios(TNos& nos, const TElementos& els)
{
    // Each row gives the mid-side slot and then the two corner slots of its side.
    static constexpr int tri[3][3] = {{3, 0, 1}, {4, 1, 2}, {5, 2, 0}};
    static constexpr int quad[4][3] = {{4, 0, 1}, {5, 1, 2}, {6, 2, 3}, {7, 3, 0}};
    for (const TElemento& e : els) {
        if (e.indRegiao < 0)
            continue;
        const auto& v = e.vertice;
        auto meio = [&](int s, int a, int b) {
            if (v[s] < 0 || v[a] < 0 || v[b] < 0)
                return;
            // A node shared by two elements is computed twice with the same result, as both use
            // the same two corners.
            nos[v[s]].x = (nos[v[a]].x + nos[v[b]].x) / 2;
            nos[v[s]].y = (nos[v[a]].y + nos[v[b]].y) / 2;
        };
        if (e.numvertices == 3) {
            for (const auto& l : tri)
                meio(l[0], l[1], l[2]);
        } else {
            for (const auto& l : quad)
                meio(l[0], l[1], l[2]);
            // The centre is set only when all four corners exist; corner x values 0, 4, 4 and 0
            // put it at 2.
            if (v[8] >= 0 && v[0] >= 0 && v[1] >= 0 && v[2] >= 0 && v[3] >= 0) {
                nos[v[8]].x = (nos[v[0]].x + nos[v[1]].x + nos[v[2]].x + nos[v[3]].x) / 4;
                nos[v[8]].y = (nos[v[0]].y + nos[v[1]].y + nos[v[2]].y + nos[v[3]].y) / 4;
            }
        }
    }
}

// The live elements' nodes in compact numbering (0 for an empty slot).
importacao::Telem conectividadeCompacta(const TElementos& els, const TIntArray& compacto)
{
    importacao::Telem c;
    c.reserve(els.size());
    for (const TElemento& e : els) {
        // Removed elements get no row, so a row's position counts live elements only and can
        // differ from the index in the array.
        if (e.indRegiao < 0)
            continue;
        // The row length tells the shape: nine slots for a quadrilateral, six for a triangle.
        TIntArray linha(e.numvertices == 4 ? 9 : 6, 0);
        for (size_t k = 0; k < linha.size(); ++k)
            if (e.vertice[k] >= 0)
                linha[k] = compacto[size_t(e.vertice[k])];
        c.push_back(std::move(linha));
    }
    return c;
}

// Steps of a changed structure: unfinished last element removed, compact
// numbers, the question, the renumbering, the outputs in the new numbering.
void fechaEstrutura(TEstadoEdicao& estado, const TOpcoesFechamento& opcoes, TEdicaoVista& saida, TLogEdicao& log)
{
    TNos& nos = *estado.NosM;
    TElementos& els = *estado.Elementos;
    log.linha(QStringLiteral("---ANTES DE REMOVER ELEMENTOS FECHADOS"));
    // Only the last element is tested for being unfinished. The removal receives the node array as
    // well, so the compact numbers may be built only after it.
    if (!els.empty() && !els.back().fechado)
        RemoveElemento(nos, els, int(els.size()), nullptr, estado.otimiza);
    log.linha(QStringLiteral("---DEPOIS DE REMOVER ELEMENTOS FECHADOS"));

    // compacto leads from array index to compact number and original back to the 1-based array
    // number. With the second of three nodes deleted, compacto is 1, 0, 2 and original is 1, 3.
    TIntArray compacto(nos.size(), 0), original;
    for (size_t i = 0; i < nos.size(); ++i)
        if (nos[i].indRegiao >= 0) {
            original.push_back(int(i) + 1);
            compacto[i] = int(original.size());
        }
    const int n = int(original.size());
    // Both flags are set before the question; a No takes back only edicaoMalha, and otimizaMalha
    // stays true.
    saida.edicaoMalha = saida.otimizaMalha = true;
    const QString pergunta =
        txt("A malha foi alterada, se existirem, os modelos associados serão removidos. A malha "
            "será otimizada, pois elementos foram removidos/incluidos. Confirma as alterações?");
    // Without a confirma callback the answer counts as No.
    if (!opcoes.confirma || !opcoes.confirma(pergunta))
        saida.edicaoMalha = false;

    // Starts as the identity, which remains in force after a No or a renumbering error, so the
    // code below needs no special case.
    TIntArray permut(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c)
        permut[size_t(c)] = c + 1;
    importacao::Telem conec = conectividadeCompacta(els, compacto);
    // The band of the compact order, replaced further down only when the renumbering succeeds.
    saida.bandwd = importacao::BandaElementos(conec);
    if (saida.edicaoMalha) {
        for (size_t i = 0; i < nos.size(); ++i)
            log.linha(QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(nos[i].indRegiao)
                          .arg(compacto[i])
                          .arg(i + 1)
                          .arg(g(nos[i].x), g(nos[i].y), g(nos[i].z)));
        linhasMalha(log, {}, els);
        // Must run before the coordinates are copied to the answer; after a No they go out as the
        // view left them.
        recalculaIntermediarios(nos, els);
        log.linha(QStringLiteral("---DEPOIS DE RECALCULAR OS NOS INTERMEDIÁRIOS"));
        linhasMalha(log, nos, els);
        const importacao::TRenumeracao r = importacao::RenumeraNos(n, conec);
        if (r.erro == 0) {
            permut = r.permutacao;
            saida.bandwd = r.banda;
        } else {
            const QString erro = QStringLiteral(
                                     "GPSKCA: erro %1 na renumeração dos nós; a numeração compacta foi "
                                     "mantida.")
                                     .arg(r.erro);
            log.linha(erro);
            if (opcoes.logPrograma)
                opcoes.logPrograma(erro);
        }
    }
    saida.x.assign(size_t(n), 0);
    saida.y.assign(size_t(n), 0);
    saida.h.assign(size_t(n), 0);
    saida.rh.assign(size_t(n), 0);
    saida.NumNoNova.assign(size_t(n), 0);
    // Puts each live node in its final place. If compact node 2 was array node 3 and its final
    // number is 5, then k = 4, x[4] comes from nos[2] and NumNoNova[4] = 3.
    for (int c = 0; c < n; ++c) {
        const TNo& no = nos[size_t(original[size_t(c)] - 1)];
        const size_t k = size_t(permut[size_t(c)] - 1);
        saida.x[k] = no.x;
        saida.y[k] = no.y;
        saida.h[k] = no.z;
        saida.rh[k] = no.rugosidade;
        saida.NumNoNova[k] = original[size_t(c)];
    }
    // The rows still hold compact numbers and need the same permutation as the nodes; 0 stays an
    // empty slot.
    for (TIntArray& linha : conec)
        for (int& v : linha)
            v = v > 0 ? permut[size_t(v - 1)] : 0;
    saida.conecNova = std::move(conec);

    log.linha(QStringLiteral("MALHA APÓS OTIMIZAÇAO"));
    for (int k = 0; k < n; ++k)
        log.linha(QStringLiteral("%1 %2 %3 %4 ")
                      .arg(k + 1)
                      .arg(saida.NumNoNova[size_t(k)])
                      .arg(g(saida.x[size_t(k)]), g(saida.y[size_t(k)])));
    for (size_t m = 0; m < saida.conecNova.size(); ++m) {
        QString s = QStringLiteral("%1 ").arg(m + 1);
        for (int v : saida.conecNova[m])
            s += QStringLiteral("%1 ").arg(v);
        log.linha(s + QLatin1Char(' '));
    }
    // Writes the rest here, where a failure still raises; the destructor would pass over it.
    log.descarrega();
}

} // namespace

QString ArquivoLogEdicao(const QString& pastaRascunho, int malid)
{
    return pastaRascunho + QStringLiteral("/MalhaAlt%1.bak").arg(malid);
}

void FechaEdicaoMalha(TEstadoEdicao& estado, const TOpcoesFechamento& opcoes, TEdicaoVista& saida)
{
    const TNos& nos = *estado.NosM;
    // Filled before the log is opened, so the selection reaches the caller even when the log
    // fails.
    saida.NosSel = estado.nosSelecionados;
    if (estado.otimiza) {
        TLogEdicao log(opcoes.arquivoLog);
        linhasMalha(log, nos, *estado.Elementos);
        fechaEstrutura(estado, opcoes, saida, log);
        return;
    }
    saida.edicaoMalha = saida.otimizaMalha = false;
    saida.NosAlterados = estado.nosModificados;
    saida.x.clear();
    saida.y.clear();
    saida.h.clear();
    saida.rh.clear();
    // The value lists run parallel to NosAlterados: entry i of each belongs to the node at
    // position i there.
    for (int no : estado.nosModificados) {
        const TNo& r = nos[size_t(no - 1)];
        saida.x.push_back(r.x);
        saida.y.push_back(r.y);
        saida.h.push_back(r.z);
        saida.rh.push_back(r.rugosidade);
    }
}

TAlteraMalha CriaAlteraMalha(TMostraVistaEdicao mostra, std::function<QString()> pastaRascunho)
{
    return [mostra = std::move(mostra), pastaRascunho = std::move(pastaRascunho)](
               int MalID, TIntArray& NosAlterados, TIntArray& NosSel, TRealArray& x, TRealArray& y, TRealArray& h,
               TRealArray& rh, bool& edicaoMalha, bool& otimizaMalha, TIntArray& NumNoNova,
               importacao::Telem& conecNova, int& bandwd) {
        TEstadoEdicao estado;
        mostra(MalID, NosSel, estado);
        // Read before the close, since the removal of an unfinished element is handed
        // estado.otimiza and could change it.
        const bool estrutura = estado.otimiza;
        TOpcoesFechamento opcoes;
        opcoes.arquivoLog = ArquivoLogEdicao(pastaRascunho(), MalID);
        opcoes.confirma = [](const QString& pergunta) {
            return corvane::showMessageBox(nullptr, mtConfirmation, pergunta, mbYes | mbNo) == mrYes;
        };
        TEdicaoVista saida;
        // Seeded with the caller's values, so that copia gives them back unchanged if the close
        // fails before setting them.
        saida.edicaoMalha = edicaoMalha;
        saida.otimizaMalha = otimizaMalha;
        saida.bandwd = bandwd;
        auto copia = [&] {
            // After a structural edit the caller's NosAlterados keeps its content; the other
            // arguments are overwritten in both cases.
            if (!estrutura)
                NosAlterados = saida.NosAlterados;
            NosSel = saida.NosSel;
            x = saida.x;
            y = saida.y;
            h = saida.h;
            rh = saida.rh;
            edicaoMalha = saida.edicaoMalha;
            otimizaMalha = saida.otimizaMalha;
            NumNoNova = saida.NumNoNova;
            conecNova = saida.conecNova;
            bandwd = saida.bandwd;
        };
        try {
            FechaEdicaoMalha(estado, opcoes, saida);
        } catch (const std::exception& e) {
            // The partial answer is handed over before the box appears, and the exception goes no
            // further than this function.
            copia();
            corvane::showMessageBox(nullptr, mtError, QString::fromUtf8(e.what()));
            return;
        }
        copia();
    };
}

} // namespace meshview
