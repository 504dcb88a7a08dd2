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

// A table of models computed on the 2DH hydrodynamic run with that MDHID:
// its result folder, run state and title columns, and the kind named in the
// question that lists them.
struct Acoplado {
    const char* tabela;
    const char* diretorio;
    const char* estado;
    const char* titulo;
    const char* tipo;
};

const Acoplado kAcoplados[] = {
    {"MODELOHIDRODINAMICO", "MDHDIRETORIO", "MDHESTADOEXECUCAO", "MDHTITULORODADAMH", "hidrodinâmico 2DH"},
    {"MODELOLAGRANGEANO", "MTLDIRETORIO", "MTLESTADOEXECUCAO", "MTLTITULO", "lagrangeano"},
    {"MODELOTRANSPORTE2DH", "MT2DIRETORIO", "MT2ESTADOEXECUCAO", "MT2TITULO", "transporte 2DH"},
    {"MODELOSEDIMENTO", "MSDDIRETORIO", "MSDESTADOEXECUCAO", "MSDTITULO", "sedimentos"},
};

// The 1D transport models of the mesh: on its sections, or computed on one
// of its 1D hydrodynamic runs.
const QString kTransporte1D =
    QStringLiteral("FROM MODTRANSP1D WHERE M1DID=?1 OR MH1ID IN (SELECT MH1ID FROM KELVRA1D WHERE M1DID=?1)");

// The 2DH hydrodynamic models coupled to the 1D hydrodynamic models of the mesh.
const QString kHidro2DH = QStringLiteral(
    "SELECT DISTINCT A.MDHID FROM KELVRA1D K JOIN ACOPLAMENTO1D A ON K.MH1ID=A.MH1ID WHERE "
    "K.M1DID=?1 AND A.MDHID IS NOT NULL");

// The statements of the reset; the folders to delete afterwards go to `pastas`.
void reinicia(int m1did, QStringList& pastas)
{
    for (const QVariant& v : coluna(QStringLiteral("SELECT PRADUNIRETORIO FROM KELVRA1D WHERE M1DID=?1"), {m1did}))
        pastas << v.toString();
    for (const QVariant& v : coluna(QStringLiteral("SELECT MT1DIRETORIO ") + kTransporte1D, {m1did}))
        pastas << v.toString();
    for (const QVariant& mdhid : coluna(kHidro2DH, {m1did})) {
        for (const Acoplado& a : kAcoplados)
            pastasAcopladas(a.tabela, a.diretorio, mdhid, pastas);
        for (const Acoplado& a : kAcoplados)
            executa(QStringLiteral("UPDATE %1 SET %2=?2 WHERE MDHID=?1")
                        .arg(QLatin1String(a.tabela), QLatin1String(a.estado)),
                    {mdhid, QString(kEstadoNaoExecutado)});
    }
    executa(QStringLiteral("UPDATE MODTRANSP1D SET MT1ESTADOEXECUCAO=?2 WHERE MT1ID IN (SELECT MT1ID ") +
                kTransporte1D + QLatin1Char(')'),
            {m1did, QString(kEstadoNaoExecutado)});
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

TModelosAfetados1D ModelosAfetadosMalha1DPorTipo(int m1did)
{
    TModelosAfetados1D m;
    const auto lista = [](QStringList& nomes, const QString& sql, const QVariant& id, const QString& tipo) {
        for (const QVariant& v : coluna(sql, {id}))
            nomes << QStringLiteral("%1 (%2)").arg(v.toString().trimmed(), tipo);
    };
    lista(m.hidrodinamicos1D, QStringLiteral("SELECT MH1TITULO FROM KELVRA1D WHERE M1DID=?1 ORDER BY MH1TITULO"), m1did,
          QStringLiteral("hidrodinâmico 1D"));
    lista(m.transporte1D, QStringLiteral("SELECT MT1TITULO ") + kTransporte1D + QStringLiteral(" ORDER BY MT1TITULO"),
          m1did, QStringLiteral("transporte 1D"));
    for (const QVariant& mdhid : coluna(kHidro2DH, {m1did}))
        for (const Acoplado& a : kAcoplados)
            lista(m.acoplados,
                  QStringLiteral("SELECT %1 FROM %2 WHERE MDHID=?1 ORDER BY %1")
                      .arg(QLatin1String(a.titulo), QLatin1String(a.tabela)),
                  mdhid, QString::fromUtf8(a.tipo));
    return m;
}

QStringList ModelosAfetadosMalha1D(int m1did)
{
    const TModelosAfetados1D m = ModelosAfetadosMalha1DPorTipo(m1did);
    return m.hidrodinamicos1D + m.transporte1D + m.acoplados;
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
