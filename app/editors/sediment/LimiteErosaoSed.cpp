#include "LimiteErosaoSed.h"

#include "ConstrutorForm.h"
#include "ImportLine.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

#include <exception>

void AplicaLimiteErosaoSed(TADOConnectionZV& c, int msdid, const std::optional<std::vector<int>>& nos, double valor)
{
    NumaTransacao(c, [&] {
        if (!nos) {
            ExecutaSql(c, QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE = :V WHERE MSDID = :MSDID"),
                       {{QStringLiteral("V"), valor}, {QStringLiteral("MSDID"), msdid}});
        } else {
            corvane::SqliteStatement up(c.handle(), QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE = ?1 "
                                                                   "WHERE MSDID = ?2 AND NONUMERO = ?3"));
            for (int no : *nos) {
                up.reset();
                VinculaValores(up, {valor, msdid, no});
                up.step();
            }
        }
    });
}

TImportacaoLimiteSed ImportaLimiteErosaoSed(TADOConnectionZV& c, int msdid, int malid, const QStringList& linhas)
{
    TImportacaoLimiteSed r;
    int linha = 0;
    try {
        NumaTransacao(c, [&] {
            corvane::SqliteStatement up(c.handle(), QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE = ?1 WHERE "
                                                                   "MSDID = ?2 AND MALID = ?3 AND NONUMERO = ?4"));
            for (const QString& texto : linhas) {
                ++linha;
                if (texto.startsWith(QLatin1Char('#')))
                    continue;
                TLinhaImportacao l(texto, linha);
                const int no = l.inteiro(1);
                const double limite = l.real(2);
                l.confere();
                up.reset();
                VinculaValores(up, {limite, msdid, malid, no});
                up.step();
            }
        });
    } catch (const std::exception& e) {
        r.linhaErro = linha;
        r.erro = QString::fromUtf8(e.what());
        r.mensagem = TextoDaFalha(e, TextoFormatoIncorreto(linha));
    }
    return r;
}
