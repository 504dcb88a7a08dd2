// "Resultado..." of the initial-condition page: the values of a stored
// result time become the model's initial conditions and its start time.
#include "CondInicialResultadoTransp1D.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DialogosEntrada1D.h"
#include "EstadosExecucao.h"
#include "ExecucaoSorvel.h"
#include "PaginaCondInicialTransp1D.h"
#include "ResultadosTransp1D.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "TfrmModTransporte1D.h"
#include "WindowParts.h"

void TfrmModTransporte1D::btnImportaCondInicialResultadoClick()
{
    if (!tabela_.Active() || tabela_.IsEmpty() || tabela_.State() == dsInsert)
        return;
    btnCancelaExecucaoClick();
    if (const auto& exec = ExecucaoSorvelAtual(); exec && exec->executando())
        return;
    const std::vector<double> tempos = temposResultado();
    std::optional<double> tempo;
    if (escolheTempoCondInicial) {
        tempo = escolheTempoCondInicial(tempos);
    } else {
        // The list in seconds, as the result list's first column.
        QStringList textos;
        for (double t : tempos)
            textos << RealParaTexto(t);
        TdlgImportaCondInicial1D d(textos, tempos, this);
        if (d.exec() == QDialog::Accepted)
            tempo = d.tempo();
    }
    if (!tempo)
        return;
    const int mt2id = modeloAcoplamento();
    if (!confirmaRemocaoResultados(textoAcoplados(mt2id)))
        return;
    corvane::postPendingEdit(tabela_);
    const QString pasta = DiretorioResultados(campo(col::MODTRANSP1D::MT1DIRETORIO).AsString());
    // A failed copy has told the user and changed nothing: the results stay.
    if (!ImportaCondInicial1DDoResultado(tipoModelo, MT1ID(), IdMalha(), pasta, *tempo, erroCopia))
        return;
    if (auto* p = paginaCondInicial())
        p->sqlCondInicial.Requery();
    {
        TCursorEspera espera;
        if (mt2id > 0)
            ApagaResultadosAcoplamento(ProjectConnection(), mt2id, MT1ID());
        else
            corvane::deleteResultFiles(DiretorioAntes);
    }
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).setValue(kEstadoNaoExecutado);
    campo(col::MODTRANSP1D::MT1TEMPOINICIAL).setValue(*tempo);
    tabela_.Post();
    registroAtual();
}
