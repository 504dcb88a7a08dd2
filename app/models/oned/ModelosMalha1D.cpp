#include "ModelosMalha1D.h"

#include "CascadeDelete.h"
#include "EstadosExecucao.h"
#include "ShellState.h"
#include "SqliteStatement.h"
#include "StudyFolders.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <vector>

namespace {

using corvane::SqliteStatement;

void executa(const QString& sql, const QVariantList& valores)
{
    SqliteStatement st(ProjectConnection().handle(), sql);
    for (int i = 0; i < valores.size(); ++i)
        st.bind(i + 1, valores[i]);
    while (st.step()) {
    }
}

std::vector<QVariant> coluna(const QString& sql, const QVariantList& valores)
{
    SqliteStatement st(ProjectConnection().handle(), sql);
    for (int i = 0; i < valores.size(); ++i)
        st.bind(i + 1, valores[i]);
    std::vector<QVariant> r;
    while (st.step())
        r.push_back(st.value(0));
    return r;
}

// The result folders of the rows of `tabela` with that MDHID.
void pastasAcopladas(const char* tabela, const char* diretorio, const QVariant& mdhid, QStringList& pastas)
{
    for (const QVariant& v :
         coluna(QStringLiteral("SELECT %1 FROM %2 WHERE MDHID=?1").arg(QLatin1String(diretorio), QLatin1String(tabela)),
                {mdhid}))
        pastas << v.toString();
}

// The statements of the reset; the folders to delete afterwards go to `pastas`.
void reinicia(int m1did, QStringList& pastas)
{
    SqliteStatement q(ProjectConnection().handle(),
                      QStringLiteral("SELECT K.PRADUNIRETORIO, A.MDHID FROM KELVRA1D K LEFT JOIN ACOPLAMENTO1D A "
                                     "ON K.MH1ID=A.MH1ID WHERE K.M1DID=?1"));
    q.bind(1, m1did);
    std::vector<std::pair<QString, QVariant>> linhas;
    while (q.step())
        linhas.emplace_back(q.value(0).toString(), q.value(1).isNull() ? QVariant(0) : q.value(1));
    struct Acoplado {
        const char* tabela;
        const char* diretorio;
        const char* estado;
    };
    static const Acoplado acoplados[] = {
        {"MODELOHIDRODINAMICO", "MDHDIRETORIO", "MDHESTADOEXECUCAO"},
        {"MODELOLAGRANGEANO", "MTLDIRETORIO", "MTLESTADOEXECUCAO"},
        {"MODELOTRANSPORTE2DH", "MT2DIRETORIO", "MT2ESTADOEXECUCAO"},
    };
    for (const auto& [pasta, mdhid] : linhas) {
        pastas << pasta;
        for (const Acoplado& a : acoplados)
            pastasAcopladas(a.tabela, a.diretorio, mdhid, pastas);
        for (const Acoplado& a : acoplados)
            executa(QStringLiteral("UPDATE %1 SET %2=?2 WHERE MDHID=?1")
                        .arg(QLatin1String(a.tabela), QLatin1String(a.estado)),
                    {mdhid, QString(kEstadoNaoExecutado)});
    }
    executa(QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO=?2 WHERE M1DID=?1"),
            {m1did, QString(kEstadoNaoExecutado)});
}

void apaga(const QString& base, const QStringList& pastas)
{
    for (const QString& p : pastas)
        ApagaDiretorioResultado(base, p);
}

bool mesmaPasta(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

} // namespace

bool ApagaDiretorioResultado(const QString& base, const QString& nome)
{
    const QString n = nome.trimmed();
    // One component: a name with a separator could reach a folder of another
    // model below "Resultados".
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || !mesmaPasta(base, DiretorioBase()))
        return false;
    const std::optional<QString> pasta = corvane::resultFolderForDeletion(n);
    if (!pasta || !corvane::deleteResultFiles(n))
        return false;
    return QDir().rmdir(*pasta);
}

void ReiniciaModelosMalha1D(int m1did, const QString& base)
{
    QStringList pastas;
    {
        corvane::Savepoint sp(ProjectConnection(), QStringLiteral("reinicia1d"));
        reinicia(m1did, pastas);
        sp.release();
    }
    apaga(base, pastas);
}

void RemoveModelosMalha1D(int m1did, const QString& base)
{
    QStringList pastas;
    {
        corvane::Savepoint sp(ProjectConnection(), QStringLiteral("remove1d"));
        reinicia(m1did, pastas);
        // The transport models first, then the hydrodynamic ones, each with
        // every row that refers to it (couplings, weather series, ...).
        for (const char* tabela : {"MODTRANSP1D", "KELVRA1D"}) {
            const QString t = QLatin1String(tabela);
            corvane::deleteWithChildren(ProjectConnection(), t, QStringLiteral("M1DID"), m1did,
                                        corvane::modelCascadeRules(t));
        }
        sp.release();
    }
    apaga(base, pastas);
}
