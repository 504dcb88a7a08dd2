// The results of the model as its record sees them: removal, the unlock of a
// model that ran, the debugging state and the lock files left by a run.
#include "ConstrutorForm.h"
#include "EstadosExecucao.h"
#include "ResultadosTransp1D.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "TfrmModTransporte1D.h"
#include "WindowParts.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>

int TfrmModTransporte1D::modeloAcoplamento() const
{
    if (MT1ID() <= 0)
        return 0;
    return ValorSql(ProjectConnection(), QStringLiteral("SELECT MIN(MT2ID) FROM ACOPLAMENTOMT1D WHERE MT1ID = :MT1ID"),
                    {{QStringLiteral("MT1ID"), MT1ID()}})
        .toInt();
}

void TfrmModTransporte1D::ApagaResultados(const QString& pasta, bool grava)
{
    TCursorEspera espera;
    corvane::deleteResultFiles(pasta);
    LimpaListaResultados();
    HabilitaResultados(false);
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).setValue(kEstadoNaoExecutado);
    if (grava)
        tabela_.Post();
}

QString TfrmModTransporte1D::textoAcoplados(int mt2id) const
{
    return mt2id > 0 ? traduz(QT_TRANSLATE_NOOP("Corvane",
                                                " Este modelo roda acoplado a um modelo 2D, os resultados dos "
                                                "modelos acoplados também serão removidos. "))
                     : QString();
}

TFormModelo::TLiberacao TfrmModTransporte1D::liberacao()
{
    TLiberacao l;
    l.acoplados = textoAcoplados(modeloAcoplamento());
    return l;
}

void TfrmModTransporte1D::liberaAcoplados(const TLiberacao&)
{
    if (const int mt2id = modeloAcoplamento(); mt2id > 0)
        ApagaResultadosAcoplamento(ProjectConnection(), mt2id, MT1ID());
}

void TfrmModTransporte1D::keyPressEvent(QKeyEvent* e)
{
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_D && tabela_.Active() &&
        !tabela_.IsEmpty()) {
        // The debugging state: the model opens for editing, its results stay.
        corvane::guarded(this, [this] {
            if (!corvane::isEditing(tabela_))
                tabela_.Edit();
            campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).setValue(kEstadoDebug);
            tabela_.Post();
        })();
        return;
    }
    TFormModelo::keyPressEvent(e);
}

void TfrmModTransporte1D::aoFechar()
{
    if (!tabela_.Active() || tabela_.IsEmpty())
        return;
    // The lock files of a run, only inside the model's own result folder.
    const auto pasta = corvane::resultFolderForDeletion(campo(col::MODTRANSP1D::MT1DIRETORIO).AsString());
    if (!pasta)
        return;
    QDir dir(*pasta);
    for (const QString& f : dir.entryList({QStringLiteral("*.LCK")}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(f));
}
