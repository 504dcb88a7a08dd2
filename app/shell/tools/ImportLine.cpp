/*
 * Reads one line of an import file field by field, splitting it on first use and keeping the
 * result. When a conversion fails, the line is checked for a decimal comma first, so the error can
 * name that cause instead of a general format error. Lines whose fields all convert are checked
 * only when the caller calls confere, which belongs after the reads.
 */
#include "ImportLine.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "u_str.h"

#include <QCoreApplication>

#include <algorithm>

ELinhaRecusada::ELinhaRecusada(int linha, const QString& causa)
    : EImportacaoRecusada(TextoFormatoIncorreto(linha, causa)), linha_(linha), causa_(causa)
{
}

EVirgulaDecimal::EVirgulaDecimal(int linha) : ELinhaRecusada(linha, TextoVirgulaDecimal())
{
}

ECamposAMais::ECamposAMais(int linha, int campos) : ELinhaRecusada(linha, TextoCamposAMais(campos))
{
}

QString TextoVirgulaDecimal()
{
    return QCoreApplication::translate("Corvane",
                                       "a vírgula entre dois algarismos separa campos, e os valores lidos "
                                       "seriam outros números. Use o ponto como separador decimal.");
}

QString TextoCamposAMais(int campos)
{
    return QCoreApplication::translate("Corvane", "a linha tem mais campos que os %1 do formato.").arg(campos);
}

double LeRealImportacao(const QString& texto)
{
    // The order matters for a text valid in both formats: the global settings win over the
    // program's own.
    double v = 0;
    if (TryStrToFloat(texto, v, FormatSettings()) || TryStrToFloat(texto, v, FormatoPrograma()))
        return v;
    throw corvane::ComponentError(FormatoArquivoIncorreto());
}

TLinhaImportacao::TLinhaImportacao(const QString& texto, int numero, QChar sep)
    : texto_(texto), numero_(numero), sep_(sep)
{
}

QString TLinhaImportacao::campo(int indice)
{
    // Remembers the highest field asked for, even one past the end, because confere passes it to
    // the comma check.
    lidos_ = std::max(lidos_, indice);
    if (!campos_)
        campos_ = GetFields(texto_, sep_);
    // Fields count from 1; an index outside the line gives a null string, not an error.
    return indice >= 1 && indice <= campos_->size() ? campos_->at(indice - 1) : QString();
}

int TLinhaImportacao::inteiro(int indice)
{
    try {
        return StrToInt(campo(indice));
    } catch (...) {
        // May throw EVirgulaDecimal, which then replaces the general error below.
        confere();
        throw corvane::ComponentError(FormatoArquivoIncorreto());
    }
}

double TLinhaImportacao::real(int indice)
{
    try {
        return LeRealImportacao(campo(indice));
    } catch (const corvane::ComponentError&) {
        confere();
        throw;
    }
}

void TLinhaImportacao::confere() const
{
    // Applies only when no explicit separator was given.
    if (sep_.isNull() && SplitsNumberAtComma(texto_, lidos_))
        throw EVirgulaDecimal(numero_);
}

int TLinhaImportacao::numeroCampos()
{
    if (!campos_)
        campos_ = GetFields(texto_, sep_);
    return static_cast<int>(campos_->size());
}

void TLinhaImportacao::confere(int campos)
{
    // The comma check goes first because a split number also adds a field, and would otherwise be
    // reported as one too many. Lines with fewer fields than campos pass.
    confere();
    if (numeroCampos() > campos)
        throw ECamposAMais(numero_, campos);
}
