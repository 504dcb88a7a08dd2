#include "ImportTransaction.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <QCoreApplication>

EImportacaoRecusada::EImportacaoRecusada(const QString& texto) : std::runtime_error(texto.toStdString())
{
}

QString TextoFormatoIncorreto(int linha)
{
    return Format(QCoreApplication::translate("Corvane", "Arquivo com formato incorreto. Erro encontrado na linha %d."),
                  {linha});
}

bool ImportaEmTransacao(const TImportacaoUi& ui, const int& linha, const std::function<void()>& corpo)
{
    return ImportaEmTransacao(
        ProjectConnection(), ui, [&linha](const std::exception&) { return TextoFormatoIncorreto(linha); }, corpo);
}

bool ImportaEmTransacao(TADOConnectionZV& db, const TImportacaoUi& ui,
                        const std::function<QString(const std::exception&)>& textoFalha,
                        const std::function<void()>& corpo)
{
    db.BeginTrans();
    try {
        corpo();
        db.CommitTrans();
        return true;
    } catch (const corvane::EAbort&) {
        db.RollbackTrans();
        if (ui.hourGlass)
            ui.hourGlass(false);
        return false;
    } catch (const std::exception& e) {
        db.RollbackTrans();
        if (ui.hourGlass)
            ui.hourGlass(false);
        if (ui.addLog)
            ui.addLog(QString::fromUtf8(e.what()));
        if (ui.showError)
            ui.showError(dynamic_cast<const EImportacaoRecusada*>(&e) ? QString::fromUtf8(e.what())
                                                                      : corvane::importFailureText(e, textoFalha(e)));
        return false;
    }
}
