/*
 * Builds the SELECT behind each source list and runs the checks on a copy choice. Both work from
 * the item enum: sqlLista turns an item into table, key, title, mesh column and filter and joins
 * them into a query, while VerificaEscolha walks the items in enum order and returns at the first
 * failure. No query is run here; the SQL goes back to the caller as text. Nothing is kept between
 * calls.
 */
#include "VerificacaoCopia.h"

#include "DelphiFormat.h"
#include "DestinoCopia.h"

#include <QFileInfo>

namespace corvane::copy {

namespace {

// The pointers refer to string literals, so a row is returned by value and owns nothing. An absent
// part is "" and not null, because sqlLista dereferences `condicao` to test it.
struct TLista {
    const char* tabela;
    const char* chave;
    const char* titulo;
    const char* malha; // the mesh column ("" for none)
    const char* condicao;
};

// Three items share MODELOTRANSPORTE2DH and differ only by MT2TIPOMODELO: 0, 20, or any other
// positive value. MODTRANSP1D is split the same way into 0 and not 0. The filters must stay
// disjoint, or one model would be listed under two items.
TLista listaDe(TItemCopia item)
{
    switch (item) {
    case TItemCopia::Malha:
        return {"MALHA", "MALID", "MALNOME", "", ""};
    case TItemCopia::Hidrodinamico:
        return {"MODELOHIDRODINAMICO", "MDHID", "MDHTITULORODADAMH", "MALID", ""};
    case TItemCopia::QualidadeAgua:
        return {"MODELOTRANSPORTE2DH", "MT2ID", "MT2TITULO", "MALID", "MT2TIPOMODELO > 0 AND MT2TIPOMODELO <> 20"};
    case TItemCopia::Euleriano:
        return {"MODELOTRANSPORTE2DH", "MT2ID", "MT2TITULO", "MALID", "MT2TIPOMODELO = 0"};
    case TItemCopia::Lagrangeano:
        return {"MODELOLAGRANGEANO", "MTLID", "MTLTITULO", "MALID", ""};
    case TItemCopia::SedimentoCoesivo:
        return {"MODELOTRANSPORTE2DH", "MT2ID", "MT2TITULO", "MALID", "MT2TIPOMODELO = 20"};
    case TItemCopia::SedimentoNaoCoesivo:
        return {"MODELOSEDIMENTO", "MSDID", "MSDTITULO", "MALID", ""};
    case TItemCopia::GeracaoOnda:
        return {"MODGERACAOONDA", "MGOID", "MGOTITULO", "MALID", ""};
    case TItemCopia::PropagacaoOnda:
        return {"REFDIF", "RDFID", "RDFTITULO", "", ""};
    case TItemCopia::Malha1D:
        return {"MALHA1D", "M1DID", "M1DTITULO", "", ""};
    case TItemCopia::Hidrodinamico1D:
        return {"KELVRA1D", "MH1ID", "MH1TITULO", "M1DID", ""};
    case TItemCopia::Euleriano1D:
        return {"MODTRANSP1D", "MT1ID", "MT1TITULO", "M1DID", "MT1TIPOMODELO = 0"};
    case TItemCopia::QualidadeAgua1D:
        return {"MODTRANSP1D", "MT1ID", "MT1TITULO", "M1DID", "MT1TIPOMODELO <> 0"};
    }
    return {"", "", "", "", ""};
}

bool ehModelo(TItemCopia item)
{
    return item != TItemCopia::Malha && item != TItemCopia::Malha1D;
}

} // namespace

QString sqlLista(TItemCopia item, int estudo, int malha)
{
    const TLista l = listaDe(item);
    // The mesh query ignores `malha` and returns MALID again as the third column, so a mesh row
    // names itself as its mesh. The EXISTS test leaves out meshes without a row in NO.
    if (item == TItemCopia::Malha)
        return QStringLiteral(
                   "SELECT M.MALID, M.MALNOME, M.MALID FROM MALHA M WHERE M.ESTID=%1 AND EXISTS (SELECT 1 "
                   "FROM NO N WHERE N.MALID=M.MALID) ORDER BY M.MALNOME")
            .arg(estudo);
    const QString coluna = QString::fromLatin1(l.malha);
    // An item without a mesh column selects the constant 0, so the result has three columns for
    // each item. Hidrodinamico with malha 7 gives SELECT MDHID, MDHTITULORODADAMH, MALID FROM
    // MODELOHIDRODINAMICO WHERE MALID=7 ORDER BY MDHTITULORODADAMH.
    QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE ")
                      .arg(QString::fromLatin1(l.chave), QString::fromLatin1(l.titulo),
                           coluna.isEmpty() ? QStringLiteral("0") : coluna, QString::fromLatin1(l.tabela));
    // PropagacaoOnda and Malha1D have no mesh column and fall back to the study even when a mesh
    // is given.
    if (malha > 0 && !coluna.isEmpty())
        sql += QStringLiteral("%1=%2").arg(coluna).arg(malha);
    else
        sql += QStringLiteral("ESTID=%1").arg(estudo);
    // The WHERE clause already holds one condition, so AND can follow directly. A filter
    // containing OR would need its own parentheses.
    if (*l.condicao)
        sql += QStringLiteral(" AND ") + QString::fromLatin1(l.condicao);
    return sql + QStringLiteral(" ORDER BY ") + QString::fromLatin1(l.titulo);
}

TFalhaVerificacao VerificaEscolha(const TEscolhaCopia& e, const QString& arquivo, bool estudoEscolhido,
                                  const QString& baseProjeto)
{
    const TItemEscolhido& malha = e[TItemCopia::Malha];
    if (malha.conta() && malha.origem == 0)
        return {QStringLiteral("Especifique o nome da malha a ser copiada."), TCampoCopia::Nenhum, TItemCopia::Malha};

    // A model qualifies by its source alone, without asking conta(). One that has a source but no
    // new name thus passes here and gets the more exact message of the last loop.
    bool algum = malha.conta() || e[TItemCopia::Malha1D].conta();
    for (int i = 0; i < kNumItensCopia; ++i)
        algum = algum || (ehModelo(static_cast<TItemCopia>(i)) && e.itens[static_cast<size_t>(i)].origem != 0);
    if (!algum)
        return {QStringLiteral("Selecione um modelo, ou especifique o nome da malha nova."), TCampoCopia::MalhaNova,
                TItemCopia::Malha};

    if (e.outraBase) {
        if (arquivo.isEmpty())
            return {QStringLiteral("Especifique o nome do arquivo com a base Microsoft Access para onde serão "
                                   "copiados os dados."),
                    TCampoCopia::ArquivoDestino, TItemCopia::Malha};
        // A folder fails this test too. The comparison with the project's base comes after it, so
        // it runs only on a file that exists.
        if (!QFileInfo(arquivo).isFile())
            return {QStringLiteral("O arquivo especificado não existe"), TCampoCopia::ArquivoDestino,
                    TItemCopia::Malha};
        if (mesmoArquivo(arquivo, baseProjeto))
            return {QStringLiteral("A base de destino deve ser diferente da base do projeto."),
                    TCampoCopia::ArquivoDestino, TItemCopia::Malha};
        if (!estudoEscolhido)
            return {QStringLiteral("Selecione o nome do projeto da base destino para onde dados serão copiados."),
                    TCampoCopia::EstudoDestino, TItemCopia::Malha};
    }

    // For a model, conta() and a source go together: both false means it is not copied, and either
    // one alone is a failure. With several incomplete models, the first in enum order is reported.
    for (int i = 0; i < kNumItensCopia; ++i) {
        const auto item = static_cast<TItemCopia>(i);
        if (!ehModelo(item))
            continue;
        const TItemEscolhido& m = e[item];
        if (m.conta() && m.origem == 0)
            return {
                Format(QStringLiteral("Selecione o nome do %s do qual os dados serão copiados."), {nomeDoTipo(item)}),
                TCampoCopia::Origem, item};
        if (m.origem != 0 && !m.conta())
            return {Format(QStringLiteral("Selecione o nome do novo %s"), {nomeDoTipo(item)}), TCampoCopia::NovoNome,
                    item};
    }
    return {};
}

} // namespace corvane::copy
