#include "NosAcoplados.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "u_str.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace {

bool contem(const std::vector<int>& v, int n)
{
    return std::binary_search(v.begin(), v.end(), n);
}

void insereNo(corvane::SqliteStatement& ins, int malid, int no, int mdhid, int tipo)
{
    ins.reset();
    ins.bind(1, malid);
    ins.bind(2, no);
    ins.bind(3, mdhid);
    ins.bind(4, tipo);
    ins.step();
}

const QString kInsere =
    QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS (MALID, NONUMERO, MDHID, NOATIPO) VALUES (?1,?2,?3,?4)");

QString juntos(const std::vector<int>& nos, const QString& sep)
{
    QStringList l;
    for (int n : nos)
        l << QString::number(n);
    return l.join(sep);
}

// Moves nodes of the other list into list `tipo`.
void passaParaLista(int mdhid, int malid, int tipo, const std::vector<int>& nos)
{
    for (int n : nos)
        ExecutaVinculado(QStringLiteral("UPDATE NOSMODELOONDAACOPLADOS SET NOATIPO=?1 WHERE MALID=?2 AND "
                                        "NONUMERO=?3 AND MDHID=?4"),
                         {tipo, malid, n, mdhid});
}

// The nodes an import skipped, each once, in file order.
struct Anotados {
    std::vector<int> mesma, outra;
    static void anota(std::vector<int>& l, int n)
    {
        if (std::find(l.begin(), l.end(), n) == l.end())
            l.push_back(n);
    }
};

void relata(const Anotados& a, int mdhid, int malid, int tipo, const TImportacaoUi& ui,
            const TAvisosNosAcoplados& avisos)
{
    if (!a.mesma.empty() && avisos.aviso) {
        const QString lista = juntos(a.mesma, QStringLiteral(","));
        avisos.aviso(a.mesma.size() == 1
                         ? Format(traduz("O nó %s não foi inserido, pois já estava acoplado."), {lista})
                         : Format(traduz("Os nós %s não foram inseridos, pois já estavam acoplados."), {lista}));
    }
    if (a.outra.empty() || !ui.confirm)
        return;
    const QString lista = juntos(a.outra, QStringLiteral(","));
    const QString q =
        tipo == NosOnda::Geracao
            ? traduz(
                  "Os nó(s) %s não foi(ram) inserido(s), pois esta(o) acoplado(s) ao MPO. Deseja passa-lo(s) para o "
                  "MGO?")
            : traduz(
                  "Os nó(s) %s não foi(ram) inserido(s), pois esta(o) acoplado(s) ao MGO. Deseja passa-lo(s) para o "
                  "MPO?");
    if (ui.confirm(Format(q, {lista})))
        passaParaLista(mdhid, malid, tipo, a.outra);
}

} // namespace

std::vector<int> NosAcopladosDoTipo(int mdhid, int tipo)
{
    std::vector<int> r;
    for (const QVariant& v : ColunaVinculada(QStringLiteral("SELECT NONUMERO FROM NOSMODELOONDAACOPLADOS WHERE "
                                                            "MDHID=?1 AND NOATIPO=?2 ORDER BY NONUMERO"),
                                             {mdhid, tipo}))
        r.push_back(v.toInt());
    return r;
}

QString RecusaNoAcoplado(int mdhid, int no, int tipo)
{
    const int outro = NosOnda::Outro(tipo);
    if (!ValorVinculado(QStringLiteral("SELECT 1 FROM NOSMODELOONDAACOPLADOS WHERE MDHID=?1 AND NONUMERO=?2 AND "
                                       "NOATIPO=?3"),
                        {mdhid, no, outro})
             .isValid())
        return {};
    return Format(outro == NosOnda::Propagacao ? traduz("O nó %d já esta acoplado ao modelo de propagação de onda.")
                                               : traduz("O nó %d já esta acoplado ao modelo de geração de onda."),
                  {no});
}

std::vector<int> GravaSelecaoNosAcoplados(int mdhid, int malid, int tipo, const std::vector<int>& selecao,
                                          bool removeExistentes)
{
    TADOConnectionZV& db = ProjectConnection();
    const QString apaga = QStringLiteral("DELETE FROM NOSMODELOONDAACOPLADOS WHERE MDHID=?1 AND NOATIPO=?2");
    std::vector<int> conflitos;
    NumaTransacao(db, [&] {
        if (removeExistentes || selecao.empty())
            ExecutaVinculado(apaga, {mdhid, tipo});
        const std::vector<int> lista = NosAcopladosDoTipo(mdhid, tipo);
        const std::vector<int> outra = NosAcopladosDoTipo(mdhid, NosOnda::Outro(tipo));
        corvane::SqliteStatement ins(db.handle(), kInsere);
        for (int n : std::set<int>(selecao.begin(), selecao.end())) {
            if (contem(lista, n))
                continue;
            if (contem(outra, n))
                conflitos.push_back(n);
            else
                insereNo(ins, malid, n, mdhid, tipo);
        }
    });
    return conflitos;
}

void ResolveConflitosNosAcoplados(int mdhid, int malid, int tipo, const std::vector<int>& conflitos, int escolha)
{
    if (conflitos.empty())
        return;
    corvane::Savepoint sp(ProjectConnection());
    if (escolha == 3) {
        corvane::SqliteStatement ins(ProjectConnection().handle(), kInsere);
        for (int n : conflitos)
            insereNo(ins, malid, n, mdhid, tipo);
    } else {
        const int destino = escolha == 1 ? NosOnda::Propagacao : NosOnda::Geracao;
        if (destino == tipo)
            passaParaLista(mdhid, malid, tipo, conflitos);
    }
    sp.release();
}

bool ImportaNosAcoplados(const QStringList& linhas, int mdhid, int malid, int tipo, const TImportacaoUi& ui,
                         const TAvisosNosAcoplados& avisos)
{
    TADOConnectionZV& db = ProjectConnection();
    if (ui.waitStart)
        ui.waitStart(static_cast<int>(linhas.size()));
    if (ui.hourGlass)
        ui.hourGlass(true);
    Anotados anotados;
    int i = 0;
    // The nodes passed over are told, and may move, inside the import on a
    // success; after its rollback on a failure of the lines.
    bool relatado = false;
    const bool ok = ImportaEmTransacao(ui, i, [&] {
        if (!NosAcopladosDoTipo(mdhid, tipo).empty() && ui.confirm &&
            ui.confirm(traduz("Deseja remover os nós já existentes?")))
            ExecutaVinculado(QStringLiteral("DELETE FROM NOSMODELOONDAACOPLADOS WHERE MDHID=?1 AND MALID=?2 AND "
                                            "NOATIPO=?3"),
                             {mdhid, malid, tipo});
        std::vector<int> lista = NosAcopladosDoTipo(mdhid, tipo);
        const std::vector<int> outra = NosAcopladosDoTipo(mdhid, NosOnda::Outro(tipo));
        std::set<int> lidos(lista.begin(), lista.end());
        corvane::SqliteStatement ins(db.handle(), kInsere);
        for (const QString& l : linhas) {
            ++i;
            if (!l.startsWith(QLatin1Char('#'))) {
                TLinhaImportacao linha(l, i);
                const int n = linha.inteiro(1);
                linha.confere();
                if (lidos.count(n))
                    Anotados::anota(anotados.mesma, n);
                else if (contem(outra, n))
                    Anotados::anota(anotados.outra, n);
                else {
                    insereNo(ins, malid, n, mdhid, tipo);
                    lidos.insert(n);
                }
            }
            if (ui.waitStep)
                ui.waitStep();
        }
        relatado = true;
        relata(anotados, mdhid, malid, tipo, ui, avisos);
    });
    if (!relatado)
        relata(anotados, mdhid, malid, tipo, ui, avisos);
    if (ui.waitClose)
        ui.waitClose();
    if (ui.hourGlass)
        ui.hourGlass(false);
    return ok;
}
