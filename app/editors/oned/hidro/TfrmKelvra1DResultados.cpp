// The result page of the 1D hydrodynamic window: the network of the model's
// mesh, the profile of one time and the series of one station as tables of
// the result window.
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "PaginaResultados1D.h"
#include "ResultDataSource.h"
#include "ResultadosPradun.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TMalha1D.h"
#include "TfrmKelvra1D.h"
#include "TfrmResultado.h"

#include <QDir>
#include <QTableView>

const TMalha1D& TfrmKelvra1D::malha1D()
{
    if (!malha_ || malha_->id() != MALID())
        malha_ = std::make_unique<TMalha1D>(MALID());
    return *malha_;
}

void TfrmKelvra1D::liberaMalha()
{
    malha_.reset();
}

void TfrmKelvra1D::avisaForaDaRede(const QStringList& nomes)
{
    if (nomes.isEmpty())
        return;
    mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Não pertencem à rede da malha e foram ignorados: %s"))
                 .replace(QStringLiteral("%s"), nomes.join(QStringLiteral(", "))),
             mtWarning);
}

void TfrmKelvra1D::btnVeResultClick()
{
    if (!vieResultados || fonteResultados_->RecordCount() == 0)
        return;
    const int linha = std::max(0, vieResultados->currentIndex().row());
    // The time as stored, never its text: the list writes it with the
    // user's separators.
    const double tempo = fonteResultados_->TempoSegundos(linha);
    const QString texto = fonteResultados_->GetValue(linha, 0).toString();
    TCursorEspera espera;
    const TMalha1D& m = malha1D();
    QStringList fora;
    const TSecoesResultado r =
        LeResultadoEspacial(DiretorioResultados(campo(col::KELVRA1D::PRADUNIRETORIO).AsString()), tempo, m.secao(), &fora);
    GravaResultadoSecoes(QDir(DiretorioRascunho()).filePath(QStringLiteral("result.cds")), false, m.secao(),
                         m.massaEspAgua(), m.Local().CteGravidade(), r);
    avisaForaDaRede(fora);
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado do tempo %s")).replace(QStringLiteral("%s"), texto), 15);
}

void TfrmKelvra1D::btnVePerfilClick()
{
    auto* p = paginaDe<TPaginaResultados1D>();
    const auto e = p ? p->estacaoAtual() : TPaginaResultados1D::TEstacaoAtual{};
    if (e.numero == 0)
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione antes uma estação")));
    TCursorEspera espera;
    const TMalha1D& m = malha1D();
    QStringList fora;
    GravaSerieEstacoes(QDir(DiretorioRascunho()).filePath(QStringLiteral("result.cds")), {{e.nome, e.numero, e.secao}},
                       false, DiretorioResultados(campo(col::KELVRA1D::PRADUNIRETORIO).AsString()), m.secao(),
                       m.massaEspAgua(), m.Local().CteGravidade(), 0, &fora);
    if (!fora.isEmpty())
        return avisaForaDaRede(fora);
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado da estação %s")).replace(QStringLiteral("%s"), e.nome),
                    19);
}
