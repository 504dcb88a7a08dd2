// The open-boundary level series of one node over a time span, for the
// editor's tide curves: a client dataset or a tab-separated text file.
#include "THidro.h"

#include "ClientDataSet.h"
#include "DataPrograma.h"
#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "GradeTempos.h"
#include "SharedRoutines.h"
#include "TFronteiraAbertaMH.h"

#include <QFile>
#include <algorithm>

#include <memory>

namespace {

// The rows go to a dataset or to a text file; one writer per listing.
class SaidaNiveis {
public:
    SaidaNiveis(const QString& nomeArq, int32_t tipoSaida, int32_t tipoTempo, double dataInic)
        : fTipoSaida(tipoSaida), fTipoTempo(tipoTempo), fDataInic(dataInic)
    {
        if (fTipoSaida == 1) {
            fTabela = std::make_unique<corvane::ClientDataSet>(nomeArq);
            for (const char* c : {"TEMPO", "TEMPO_H", "TEMPO_DT", "ELEVACAO"})
                fTabela->addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
            fTabela->createDataSet();
            fTabela->setLogChanges(false);
            return;
        }
        fArquivo.setFileName(nomeArq);
        if (!fArquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw corvane::ComponentError(QStringLiteral("Não foi possível criar o arquivo %1.").arg(nomeArq));
        escreve(QStringLiteral("TEMPO\tELEVACAO"));
    }

    void linha(double tempo, double e)
    {
        const double data = fDataInic + tempo / 86400;
        if (fTabela) {
            fTabela->append();
            fTabela->fieldByName(QStringLiteral("TEMPO")).setAsFloat(tempo);
            fTabela->fieldByName(QStringLiteral("TEMPO_H")).setAsFloat(tempo / 3600);
            fTabela->fieldByName(QStringLiteral("TEMPO_DT")).setAsFloat(data);
            fTabela->fieldByName(QStringLiteral("ELEVACAO")).setAsFloat(e);
            fTabela->post();
            return;
        }
        if (fTipoTempo == 0 || fTipoTempo == 1) {
            escreve(FormataPonto(QStringLiteral("%g\t%g"), {fTipoTempo == 0 ? tempo : tempo / 3600, e}));
            return;
        }
        const QString quando = TextoDataPrograma(corvane::dateTimeFromDays(data), true);
        escreve(FormataPonto(QStringLiteral("%s\t%g"), {quando, e}));
    }

    void fecha()
    {
        if (fTabela)
            fTabela->close();
        else
            fArquivo.close();
    }

private:
    void escreve(const QString& s)
    {
        const QByteArray b = (s + QLatin1Char('\n')).toUtf8();
        if (fArquivo.write(b) != b.size())
            throw corvane::ComponentError(
                QStringLiteral("Não foi possível gravar o arquivo %1.").arg(fArquivo.fileName()));
    }

    int32_t fTipoSaida, fTipoTempo;
    double fDataInic;
    std::unique_ptr<corvane::ClientDataSet> fTabela;
    QFile fArquivo;
};

} // namespace

// A step that is not positive would never reach the final time, and a node
// that is not on the open boundary has no level: both are refused before
// the file is touched.
void THidro::GravaValoresFrontTerra(const QString& nomeArq, int32_t tipoSaida, int32_t no, int32_t tipoTempo,
                                    double dataInic, double tempoInicial, double tempoFinal, double intTempo)
{
    if (!(intTempo > 0))
        throw corvane::ComponentError(QStringLiteral("O intervalo de tempo da curva de maré deve ser maior que 0."));
    // The rows, counted before the file is touched: a span of days at an
    // interval of a microsecond, or times that a step cannot move, would
    // never reach the final time. The first row is always written.
    const long long linhas = std::max(1LL, ContaTempos(tempoInicial, tempoFinal, intTempo));
    if (linhas > kMaxTemposListados)
        throw corvane::ComponentError(
            QStringLiteral("O intervalo de tempo da curva de maré geraria mais de %1 linhas. Use um intervalo maior.")
                .arg(kMaxTemposListados));
    if (!TemposSeparados(tempoInicial, intTempo, linhas))
        throw corvane::ComponentError(
            QStringLiteral("O intervalo de tempo da curva de maré é pequeno demais para os tempos dados: dois tempos "
                           "seguidos seriam iguais. Use um intervalo maior."));
    const int32_t i = fFA->BuscaPosicaoNo(no);
    if (i < 0)
        throw corvane::ComponentError(QStringLiteral("O nó %1 não é um nó de fronteira aberta.").arg(no));
    if (QFile::exists(nomeArq))
        QFile::remove(nomeArq);
    SaidaNiveis saida(nomeArq, tipoSaida, tipoTempo, dataInic);
    fFA->DefinePassoPrevisao(intTempo);
    // Times by multiplication, so that a long curve does not drift.
    for (long long k = 0; k < linhas; ++k) {
        fTempo = TempoDaGrade(tempoInicial, intTempo, k);
        fFA->Recupera(fTempo, intTempo);
        saida.linha(fTempo, fFA->BV1[static_cast<size_t>(i)]);
    }
    // The model's clock stands one interval past the last row, as a walk leaves it.
    fTempo = TempoDaGrade(tempoInicial, intTempo, linhas);
    saida.fecha();
}
