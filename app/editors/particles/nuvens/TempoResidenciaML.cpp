/*
 * Turns two result files into files for display. The residence-time reader takes one pass to
 * produce either a text file or a table, chosen by a flag, and gathers the region boxes and
 * longest time along the way. That time stays in seconds whatever the unit written, and the scale
 * function does its own conversion. The containment table is separate: it carries a running total
 * and the previous stop time from record to record, so the order of the records matters.
 */
#include "TempoResidenciaML.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "ImportTransaction.h"
#include "NuvemML.h"
#include "SharedRoutines.h"
#include "TextoCientificoPonto.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>
#include <stdexcept>

using corvane::ClientDataSet;
using corvane::FieldType;

namespace {

// Text already wider than the field is returned whole: the column shifts, but no digit is lost.
QByteArray alinhado(const QByteArray& texto, int largura)
{
    return texto.size() >= largura ? texto : QByteArray(largura - texto.size(), ' ') + texto;
}

} // namespace

TTempoResidencia LeTempoResidencia(const QString& pasta, const QString& arquivo, int regioes, bool texto, bool emHoras)
{
    TCursorEspera espera;
    ClientDataSet ds;
    ds.loadFromFile(QDir(pasta).filePath(QStringLiteral("TEMPORESIDENCIA.CDS")));
    const int cR = ColunaArquivo(ds, "REGIAO"), cX = ColunaArquivo(ds, "POSICAOX"), cY = ColunaArquivo(ds, "POSICAOY"),
              cT = ColunaArquivo(ds, "TEMPORESIDENCIA");
    const double divisor = emHoras ? 3600 : 86400;
    TTempoResidencia r;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    const std::size_t n = std::size_t(std::max(0, regioes));
    // A region that no record falls in keeps these starting values, so its minimum stays above its
    // maximum. Callers can tell such an empty box that way.
    r.xMin.assign(n, std::numeric_limits<double>::max());
    r.yMin.assign(n, std::numeric_limits<double>::max());
    r.xMax.assign(n, -1e200);
    r.yMax.assign(n, -1e200);
    // Stays at this value when the file has no records; registros is then 0.
    r.tempoMaximo = -1e200;
    QByteArray dados;
    ClientDataSet tabela;
    if (texto) {
        dados = (traduz(QT_TRANSLATE_NOOP("Corvane", "Posição_X")) + QString(9, QLatin1Char(' ')) +
                 traduz(QT_TRANSLATE_NOOP("Corvane", "Posição_Y")) + QString(9, QLatin1Char(' ')) +
                 traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo de Residência")) + QString(7, QLatin1Char(' ')) +
                 traduz(QT_TRANSLATE_NOOP("Corvane", "Região")))
                    .toUtf8() +
                '\n';
        // 61 bytes per record: 19 + 19 + 16 + 6 for the fields and 1 for the line end.
        dados.reserve(qsizetype(ds.rowCount()) * 61 + dados.size());
    } else {
        QFile::remove(arquivo);
        tabela.addFieldDef(QStringLiteral("REG"), FieldType::Integer);
        tabela.addFieldDef(QStringLiteral("POSICAO_X"), FieldType::Double);
        tabela.addFieldDef(QStringLiteral("POSICAO_Y"), FieldType::Double);
        tabela.addFieldDef(QStringLiteral("TEMPORESIDENCIA"), FieldType::Double);
        tabela.addFieldDef(QStringLiteral("REGIAO"), FieldType::Double);
        tabela.createDataSet();
        tabela.appendRows(ds.rowCount());
    }
    char buf[kTamanhoTextoCientifico + 24];
    for (std::size_t k = 0; k < ds.rowCount(); ++k) {
        const int regiao = ds.integerAt(k, cR);
        const double x = ds.floatAt(k, cX), y = ds.floatAt(k, cY), t = ds.floatAt(k, cT);
        if (texto) {
            // The argument is evaluated before append runs, so buf is already filled when it is
            // copied. The same buffer can then serve the next field.
            dados.append(buf, CampoCientificoPonto(x, 9, 19, buf));
            dados.append(buf, CampoCientificoPonto(y, 9, 19, buf));
            dados.append(buf, CampoCientificoPonto(t / divisor, 4, 16, buf));
            dados += alinhado(QByteArray::number(regiao), 6) + '\n';
        } else {
            tabela.setIntegerAt(k, 0, int(k) + 1);
            tabela.setFloatAt(k, 1, x);
            tabela.setFloatAt(k, 2, y);
            tabela.setFloatAt(k, 3, t / divisor);
            tabela.setFloatAt(k, 4, regiao);
        }
        // The test for at least 1 comes first, so the cast sees no negative number. With two
        // regions, a record of region 3 is still written and still counts in tempoMaximo and
        // registros.
        if (regiao >= 1 && std::size_t(regiao) <= n) {
            const std::size_t i = std::size_t(regiao - 1);
            r.xMin[i] = std::min(r.xMin[i], x), r.xMax[i] = std::max(r.xMax[i], x);
            r.yMin[i] = std::min(r.yMin[i], y), r.yMax[i] = std::max(r.yMax[i], y);
        }
        r.tempoMaximo = std::max(r.tempoMaximo, t);
        ++r.registros;
    }
    if (texto) {
        QFile f(arquivo);
        // A short write is treated as a failure too. Without the Text flag the line ends stay a
        // single LF on every platform.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size())
            throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(arquivo).toStdString());
    } else
        tabela.saveToFile(arquivo);
    return r;
}

double TopoEscalaResidencia(double tempoMaximo, bool emHoras)
{
    // In hours, 7920 s is 2.2, then 2.7, and gives 3. Exact halves go to the even number: 10800 s
    // gives 3.5 and so 4, but 7200 s gives 2.5 and so 2.
    return RoundHalfEven(tempoMaximo / (emHoras ? 3600 : 86400) + 0.5);
}

int TabelaContencao(const QString& arquivoRecolha, const QString& arquivo)
{
    TCursorEspera espera;
    ClientDataSet ds;
    ds.loadFromFile(arquivoRecolha);
    // Columns are read by position below, so three must exist. Checking before the removal keeps
    // the earlier table when the format is wrong.
    if (ds.fieldCount() < 3)
        throw std::runtime_error((TextoFormatoIncorreto() + QLatin1Char(' ') + arquivoRecolha).toStdString());
    QFile::remove(arquivo);
    ClientDataSet tabela;
    for (const char* c : {"TEMPO", "VRCL", "VTRCL", "TPPARADA"})
        tabela.addFieldDef(QString::fromLatin1(c), FieldType::Double);
    tabela.createDataSet();
    tabela.appendRows(ds.rowCount());
    double total = 0, paradaAnterior = 0;
    for (std::size_t k = 0; k < ds.rowCount(); ++k) {
        const double tempo = ds.floatAt(k, 0), volume = ds.floatAt(k, 1), parada = ds.floatAt(k, 2);
        // Only the change from zero to non-zero adds to the total; a boom that stays stopped adds
        // nothing more. A first record that is already stopped counts as such a change.
        if (paradaAnterior == 0 && parada != 0)
            total += volume;
        // Keeps a stopped volume from counting twice. Volumes 10, 15, 15, 4 with stop times 0, 0,
        // 60, 0 give VTRCL 10, 15, 15, 19; without this the third would be 30.
        const double atual = parada != 0 ? 0 : volume;
        tabela.setFloatAt(k, 0, tempo / 1000);
        tabela.setFloatAt(k, 1, volume);
        tabela.setFloatAt(k, 2, total + atual);
        tabela.setFloatAt(k, 3, parada);
        paradaAnterior = parada;
    }
    tabela.saveToFile(arquivo);
    return int(ds.rowCount());
}
