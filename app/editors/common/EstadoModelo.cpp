#include "EstadoModelo.h"

#include "ConstrutorForm.h"
#include "ExecucoesNaBase.h"
#include "ExecucoesVivas.h"
#include "RunState.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>

namespace {
int executa(TADOConnectionZV& conn, const QString& sql, int mdhid)
{
    TADOQueryZv q(&conn, sql);
    q.SetParamIfExists(QStringLiteral("MDHID"), mdhid);
    return q.ExecSQL();
}
} // namespace

QString TextoEstadoExecucao(const QString& codigo)
{
    struct Estado {
        const char* codigo;
        const char* texto;
    };
    static const Estado estados[] = {
        {"NT", QT_TRANSLATE_NOOP("Corvane", "Não Executado")},
        {"VE", QT_TRANSLATE_NOOP("Corvane", "Não Executado & Verificado")},
        {"EX", QT_TRANSLATE_NOOP("Corvane", "Executando")},
        {"OK", QT_TRANSLATE_NOOP("Corvane", "Rodou sem Erros")},
        {"RP", QT_TRANSLATE_NOOP("Corvane", "Rodou Parcialmente")},
        {"AC", QT_TRANSLATE_NOOP("Corvane", "Resultados parciais aceitos")},
        {"TA", QT_TRANSLATE_NOOP("Corvane", "Execução interrompida")},
        {"CA", QT_TRANSLATE_NOOP("Corvane", "Cancelado pelo usuário")},
        {"DE", QT_TRANSLATE_NOOP("Corvane", "Debug")},
    };
    for (const Estado& e : estados)
        if (codigo == QLatin1String(e.codigo))
            return traduz(e.texto);
    return {};
}

bool PodeEditar(const QString& estado, bool executando, bool inserindo, bool vazio)
{
    const bool livre = estado == QLatin1String("NT") || estado == QLatin1String("VE") || estado == QLatin1String("DE");
    return (livre && !executando) || inserindo || vazio;
}

QStringList ItensNivelGrafico(int n)
{
    QStringList itens;
    if (n < 1)
        return itens;
    itens << traduz("Superfície");
    for (int i = 1; i < n; ++i)
        itens << QString::number(i);
    return itens;
}

QString PerfilPorPontosVerticais(int n)
{
    return n > 4 ? QStringLiteral("MA") : QStringLiteral("NC");
}

bool InvalidaVerificacaoGravada(TADOConnectionZV& conn, int mdhid, int mgoid)
{
    const int n = executa(conn,
                          QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='NT', MDHGEROUBASE='F' "
                                         "WHERE MDHID=:MDHID AND MDHESTADOEXECUCAO='VE'"),
                          mdhid);
    if (n == 0)
        return false;
    PropagaEstadoExecucao(mdhid, QStringLiteral("NT"), mgoid,
                          {{TModelos::Kelvradinamico, static_cast<uint32_t>(mdhid)}});
    return true;
}

void MarcaDebug(TADOConnectionZV& conn, int mdhid)
{
    const char* const comandos[] = {
        "UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='DE' WHERE MDHID=:MDHID",
        "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO='DE' WHERE MT2ID IN (SELECT MT2ID FROM "
        "MODELOHIDRODINAMICO WHERE MDHID=:MDHID AND MT2ID>0 AND MDHMQAACOPLADO=1)",
        "UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO='DE' WHERE MSDID IN (SELECT MSDID FROM "
        "MODELOHIDRODINAMICO WHERE MDHID=:MDHID)",
        "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO='DE' WHERE MT2ID IN (SELECT MDHMT2ID_MSEDCOESIVO FROM "
        "MODELOHIDRODINAMICO WHERE MDHID=:MDHID)",
        "UPDATE MODGERACAOONDA SET MGOESTADOEXECUCAO='DE' WHERE MGOID IN (SELECT MGOID FROM "
        "MODELOHIDRODINAMICO WHERE MDHID=:MDHID)",
        "UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='DE' WHERE MH1ID IN (SELECT MH1ID FROM ACOPLAMENTO1D WHERE "
        "MDHID=:MDHID)",
    };
    for (const char* sql : comandos)
        executa(conn, QString::fromLatin1(sql), mdhid);
}

void MarcaExecucoesInterrompidas(TADOConnectionZV& conn, const char* tabela, const char* coluna)
{
    // A live run of another instance may carry any model (its coupled ones
    // too): while one goes on, no "EX" is taken for a run left behind.
    if (OutraInstanciaExecutando(conn))
        return;
    executa(conn,
            QStringLiteral("UPDATE %1 SET %2='TA' WHERE %2='EX'").arg(QLatin1String(tabela), QLatin1String(coluna)), 0);
}

void MarcaExecucoesInterrompidas(TADOConnectionZV& conn, const char* tabela, const char* coluna, const char* chave)
{
    if (OutraInstanciaExecutando(conn))
        return;
    // This process's runs: those its threads hold and those it recorded in
    // the base (a run whose window shows again).
    QList<int> vivas = ChavesVivas(QLatin1String(tabela));
    for (int k : ChavesReservadas(conn, QLatin1String(tabela)))
        if (!vivas.contains(k))
            vivas << k;
    QString sql =
        QStringLiteral("UPDATE %1 SET %2='TA' WHERE %2='EX'").arg(QLatin1String(tabela), QLatin1String(coluna));
    TParametrosSql valores;
    if (!vivas.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < vivas.size(); ++i) {
            marcas << QStringLiteral(":K%1").arg(i);
            valores.emplace_back(QStringLiteral("K%1").arg(i), vivas[i]);
        }
        sql += QStringLiteral(" AND %1 NOT IN (%2)").arg(QLatin1String(chave), marcas.join(QLatin1Char(',')));
    }
    ExecutaSql(conn, sql, valores);
}

void MarcaExecucoesInterrompidas(TADOConnectionZV& conn)
{
    MarcaExecucoesInterrompidas(conn, "MODELOHIDRODINAMICO", "MDHESTADOEXECUCAO");
}
