/*
 * Runs an import body inside one database transaction and turns whatever it throws into a rollback
 * or a partial commit, a log entry and a message. The shorter ImportaEmTransacao overloads fill in
 * defaults and end in the one that takes TRegrasImportacao, where the transaction is opened and
 * closed. The overload with `falha` wraps that same one and diverts the message into a string. The
 * text of a failure goes through TextoDaFalha, whichever overload was called.
 */
#include "ImportTransaction.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <QCoreApplication>

EImportacaoRecusada::EImportacaoRecusada(const QString& texto) : corvane::ComponentError(texto)
{
}

QString TextoFormatoIncorreto()
{
    return QCoreApplication::translate("Corvane", "Arquivo com formato incorreto.");
}

QString TextoFormatoIncorreto(int linha)
{
    return TextoFormatoIncorreto() + QLatin1Char(' ') +
           Format(QCoreApplication::translate("Corvane", "Erro encontrado na linha %d."), {linha});
}

QString TextoFormatoIncorreto(int linha, const QString& causa)
{
    return TextoFormatoIncorreto() + QLatin1Char(' ') +
           Format(QCoreApplication::translate("Corvane", "Erro encontrado na linha %d: %s"), {linha, causa});
}

QString TextoDaFalha(const std::exception& e, const QString& textoDaImportacao)
{
    return dynamic_cast<const EImportacaoRecusada*>(&e) ? QString::fromUtf8(e.what())
                                                        : corvane::importFailureText(e, textoDaImportacao);
}

TImportacaoUi EsperaFechadaNaFalha(const TImportacaoUi& ui)
{
    TImportacaoUi u = ui;
    // Captures `ui` by value, because the returned copy may outlive the argument. The wait window
    // closes after any hourGlass(false), whoever makes that call.
    u.hourGlass = [ui](bool ligado) {
        if (ui.hourGlass)
            ui.hourGlass(ligado);
        if (!ligado && ui.waitClose)
            ui.waitClose();
    };
    return u;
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
    // With the other two rules empty, a failure is never rethrown and never keeps rows.
    return ImportaEmTransacao(db, ui, TRegrasImportacao{textoFalha, {}, {}}, corpo);
}

bool ImportaEmTransacao(TADOConnectionZV& db, const TImportacaoUi& ui, const TRegrasImportacao& regras,
                        const std::function<void()>& corpo)
{
    // Stands outside the try, so a transaction that cannot begin reaches the caller with no
    // rollback attempted; the overload with `falha` relies on this.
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
        // Asked before anything is logged or shown; the caller gets the original exception, with
        // the wait cursor left as it was.
        if (regras.antesDaPrimeiraLinha && regras.antesDaPrimeiraLinha()) {
            db.RollbackTrans();
            throw;
        }
        // The cast also matches classes derived from ELinhaRecusada, so a line with too many
        // fields keeps nothing either. In these cases naUltimaLinha is not even asked.
        const bool nadaFica = corvane::isBusyDatabaseError(e) || corvane::isReadOnlyDatabaseError(e) ||
                              dynamic_cast<const ELinhaRecusada*>(&e);
        const bool guarda = !nadaFica && regras.naUltimaLinha && regras.naUltimaLinha();
        if (guarda)
            db.CommitTrans();
        else
            db.RollbackTrans();
        if (ui.hourGlass)
            ui.hourGlass(false);
        // The log gets the raw exception text, while the user sees the one TextoDaFalha chooses.
        if (ui.addLog)
            ui.addLog(QString::fromUtf8(e.what()));
        if (ui.showError)
            ui.showError(TextoDaFalha(e, regras.texto ? regras.texto(e) : QString()));
        // True here means the earlier rows were kept although an error was told, so a true result
        // alone does not prove a complete import.
        return guarda;
    }
}

bool ImportaEmTransacao(TADOConnectionZV& db, const TImportacaoUi& ui, const TRegrasImportacao& regras, QString& falha,
                        const std::function<void()>& corpo)
{
    TImportacaoUi u = ui;
    // `falha` is written only on a failure and is not cleared here; whatever it held before stays
    // when the import succeeds.
    u.showError = [&falha](const QString& texto) { falha = texto; };
    // Tells apart the two exceptions that can leave the inner call: still false when BeginTrans
    // threw, true when the rules rethrew a failure of `corpo`.
    bool comecou = false;
    try {
        return ImportaEmTransacao(db, u, regras, [&] {
            comecou = true;
            corpo();
        });
    } catch (const std::exception& e) {
        if (comecou)
            throw; // raised by the rules: a failure before the file's first line
        // The base refused the transaction itself (held, read-only).
        if (u.addLog)
            u.addLog(QString::fromUtf8(e.what()));
        falha = TextoDaFalha(e, regras.texto ? regras.texto(e) : QString());
        return false;
    }
}
