/*
 * Removes a model's rows inside a savepoint and only then its result files, because deleted files
 * cannot be rolled back.
 */
#include "RemocaoModelo.h"

#include "StudyFolders.h"
#include "TADOConnectionZV.h"

#include <QDir>

corvane::CascadeRules RegrasRemocao(const QString& tabela, const QStringList& mantidas)
{
    return corvane::modelCascadeRules(tabela, mantidas);
}

void RemoveModeloComFilhas(TADOConnectionZV& conn, const QString& tabela, const QString& chave, const QVariant& id,
                           const QString& pasta, const corvane::CascadeRules& regras,
                           const std::function<void()>& antes)
{
    {
        // An exception from `antes` or the delete leaves before release() and skips the file
        // removal below.
        corvane::Savepoint sp(conn, QStringLiteral("remove_modelo"));
        if (antes)
            antes();
        corvane::deleteWithChildren(conn, tabela, chave, id, regras);
        sp.release();
    }
    const QString nome = pasta.trimmed();
    if (const auto pastaModelo = corvane::resultFolderForDeletion(nome)) {
        corvane::deleteResultFiles(nome);
        QDir().rmdir(*pastaModelo);
    }
}
