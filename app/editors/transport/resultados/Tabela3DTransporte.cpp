/*
 * Cuts one level or one depth out of the 3D result file of a time and writes it as a spatial
 * table, and words the title of that cut. One test, a level that is valid and not null, picks the
 * file, the key column and the key value, so the three agree. Matching rows are paired with the
 * mesh nodes purely by their order in the file.
 */
#include "Tabela3DTransporte.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TabelaResultadoTransporte.h"

#include <QDir>

namespace {

bool porNivel(const TPedidoTabela3D& p)
{
    return p.nivel.isValid() && !p.nivel.isNull();
}

} // namespace

void GeraTabela3D(const TPedidoTabela3D& p, const TNosEstatistico& nos)
{
    const bool nivel = porNivel(p);
    corvane::ClientDataSet fonte, tabela;
    fonte.loadFromFile(
        QDir(p.pasta).filePath(NomeArquivoResultado(nivel ? QStringLiteral("CNI") : QStringLiteral("CPL"), p.tempo)));
    const QString chave = nivel ? QStringLiteral("NIVEL") : QStringLiteral("PLANO");
    // A depth is looked up by its integer key: 2.5 m is sought as PLANO 250000.
    const double procurado = nivel ? p.nivel.toDouble() : PlanoDaProfundidade(p.profundidade.toDouble());
    CriaTabelaResultado(p.tipoModelo, p.saida, true, tabela);
    std::size_t no = 0;
    // Stops at the last node even if more rows match; nos.y is read at the same index, so it must
    // be as long as nos.x.
    for (std::size_t r = 0; r < fonte.rowCount() && no < nos.x.size(); ++r) {
        fonte.setRecordIndex(static_cast<int>(r));
        if (fonte.fieldByName(chave).asFloat() != procurado)
            continue;
        AdicionaLinhaResultado(p.tipoModelo, fonte, p.altitude, tabela);
        // Nodes are numbered from 1: the first matching row gets NO 1 and the coordinates at index
        // 0.
        tabela.fieldByName(QStringLiteral("NO")).setAsInteger(static_cast<int>(no + 1));
        tabela.fieldByName(QStringLiteral("X")).setAsFloat(nos.x[no]);
        tabela.fieldByName(QStringLiteral("Y")).setAsFloat(nos.y[no]);
        tabela.post();
        ++no;
    }
    tabela.close();
}

QString TituloTabela3D(double tempo, const QVariant& nivel, const QVariant& profundidade, int numPontosVertical)
{
    const QString t = RealParaTexto(tempo);
    if (nivel.isValid() && !nivel.isNull())
        return Format(traduz("Resultado do tempo %s - Nível Z = %s"), {t, TextoNivel3D(nivel, numPontosVertical)});
    return Format(traduz("Resultado do tempo %s - Profundidade = %g"), {t, profundidade.toDouble()});
}
