/*
 * Runs the page of initial conditions, one row per mesh section, which can be typed in the grid,
 * set through a dialog, or read from a file or a result. Dialog and file edits go to the database
 * by model number rather than through the grid's dataset, so each is followed by a new query and
 * by dropping the model's verification. The meaning of the second value, velocity or discharge, is
 * a column of the model and changes only captions here.
 */
#include "PaginaCondInicial1D.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DialogosEntrada1D.h"
#include "EntradasPradun.h"
#include "FileDialogs.h"
#include "GridZv.h"
#include "SchemaColumns.h"
#include "TdmKqz.h"
#include "TextFileLines.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace {

QString nome(const char* c)
{
    return QString::fromLatin1(c);
}

} // namespace

TPaginaCondInicial1D::TPaginaCondInicial1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlCondInicial(detalhe(QStringLiteral("SELECT C.*, S.SE1NOME, S.SE1DISTANCIA FROM CONDINICPRADUN C INNER JOIN "
                                            "SECAO1D S ON S.SE1ID = C.SE1ID WHERE C.MH1ID = :MH1ID ORDER BY S.SE1NOME, "
                                            "S.SE1DISTANCIA"),
                             InvalidaQuando::PostEDelete))
{
    // The dialog and the file choice are held as replaceable functions, and the click handlers go
    // through them. The edit is copied back only on acceptance, so a cancelled dialog leaves the
    // caller's values as they were.
    editaDialogo = [](TEdicaoCondInicial1D& e, const QString& rotulo, bool vazao) {
        TdlgEditaCondicaoInicial1D d(e, rotulo, vazao);
        if (d.exec() != QDialog::Accepted)
            return false;
        e = d.edicao();
        return true;
    };
    escolheArquivo = ArquivoDeEntrada;
    QWidget* tab = aba("tabCondicoesIniciais");
    auto* lay = new QVBoxLayout(tab);
    // The stored "0" and "1" match the order of the captions; the handlers test for 1 to mean
    // discharge.
    rgrTipoValorCI = radios(tab, janela.srcModelo(), "rgrTipoValorCI", col::KELVRA1D::MH1TIPOVALORCI,
                            QT_TRANSLATE_NOOP("Corvane", "Segundo valor"),
                            {traduz(QT_TRANSLATE_NOOP("Corvane", "Velocidade (m/s)")),
                             traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão (m³/s)"))},
                            {QStringLiteral("0"), QStringLiteral("1")});
    rgrTipoValorCI->setColumns(2);
    lay->addWidget(rgrTipoValorCI);
    // The order of the columns matters: campoAlterado changes the caption of the third one by its
    // index.
    grdCondInicial =
        grade(tab, "grdCondInicial", fonte(tab, sqlCondInicial),
              {coluna("SE1NOME", QT_TRANSLATE_NOOP("Corvane", "Seção")),
               coluna(col::CONDINICPRADUN::CIHELEVACAO, QT_TRANSLATE_NOOP("Corvane", "Elevação (m)")),
               coluna(col::CONDINICPRADUN::CIHVELOCIDADE, QT_TRANSLATE_NOOP("Corvane", "Velocidade (m/s)")),
               coluna("SE1DISTANCIA", QT_TRANSLATE_NOOP("Corvane", "Distância (m)"))});
    btnEditaCondicaoInicial = botao(tab, "btnEditaCondicaoInicial", QT_TRANSLATE_NOOP("Corvane", "Edita..."),
                                    QT_TRANSLATE_NOOP("Corvane", "Edita a condição inicial"),
                                    [this] { protegido([this] { btnEditaCondicaoInicialClick(); }); });
    btnImportaCondicaoInicial = botao(tab, "btnImportaCondicaoInicial", QT_TRANSLATE_NOOP("Corvane", "Arquivo..."),
                                      nullptr, [this] { protegido([this] { btnImportaCondicaoInicialClick(); }); });
    btnImportaResultado =
        botao(tab, "btnImportaResultado", QT_TRANSLATE_NOOP("Corvane", "Resultado..."), nullptr, [this] {
            // Looked at on each click, not when the button is built, so the function can be
            // supplied later; until then a click does nothing.
            if (importaResultado)
                protegido(importaResultado);
        });
    for (TBitBtnZv* b : {btnEditaCondicaoInicial, btnImportaCondicaoInicial})
        b->setProperty("ActionType", atChange);
    // Usable on a model with results only: the window grants it.
    btnImportaResultado->S()->setParentLevel(false);
    lay->addLayout(comBotoes(grdCondInicial, {btnEditaCondicaoInicial, btnImportaCondicaoInicial, btnImportaResultado}),
                   1);
}

void TPaginaCondInicial1D::campoAlterado(const QString& c)
{
    // An empty name passes as well and refreshes the caption without a particular column having
    // changed.
    if (!c.isEmpty() && c != nome(col::KELVRA1D::MH1TIPOVALORCI))
        return;
    const auto& r = janela.tblModelo();
    // A closed or empty model table falls back to the velocity caption.
    const bool vazao =
        r.Active() && !r.IsEmpty() && r.FieldByName(nome(col::KELVRA1D::MH1TIPOVALORCI)).AsInteger() == 1;
    // The stored values stay: only the caption says what they are.
    std::vector<TGridColumn> cols = grdCondInicial->Columns();
    cols[2].Caption = vazao ? traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão (m³/s)"))
                            : traduz(QT_TRANSLATE_NOOP("Corvane", "Velocidade (m/s)"));
    // The column list is a copy, so the new caption shows only once the list is set back.
    grdCondInicial->setColumns(cols);
}

void TPaginaCondInicial1D::aplicaEdicao(const TEdicaoCondInicial1D& e)
{
    TCursorEspera espera;
    // No value means no filter is on, and the edit isn't limited to listed sections. With a filter
    // on, the list holds just the sections shown, even if there are none, which differs from
    // having no list.
    std::optional<std::vector<int>> secoes;
    if (sqlCondInicial.Filtered()) {
        secoes.emplace();
        for (sqlCondInicial.First(); !sqlCondInicial.Eof(); sqlCondInicial.Next())
            secoes->push_back(sqlCondInicial.FieldByName(nome(col::SECAO1D::SE1ID)).AsInteger());
    }
    const int atual = sqlCondInicial.IsEmpty() ? 0 : sqlCondInicial.FieldByName(nome(col::SECAO1D::SE1ID)).AsInteger();
    EditaCondInicial1D(janela.IdModelo(), e, secoes);
    sqlCondInicial.Requery();
    // Zero marks a list that was empty, with no section to look for.
    if (atual)
        sqlCondInicial.Locate(nome(col::SECAO1D::SE1ID), {atual});
    janela.InvalidaVerificacao();
}

void TPaginaCondInicial1D::btnEditaCondicaoInicialClick()
{
    // Stores a cell still being typed, so that the values read below include it and the later
    // query doesn't discard it.
    corvane::postPendingEdit(sqlCondInicial);
    TEdicaoCondInicial1D e;
    // With exactly one row the dialog opens on its values. With several, no single row stands for
    // them all, so it opens on the defaults of the edit structure.
    if (sqlCondInicial.RecordCount() == 1) {
        e.elevacao = sqlCondInicial.FieldByName(nome(col::CONDINICPRADUN::CIHELEVACAO)).AsFloat();
        e.velocidade = sqlCondInicial.FieldByName(nome(col::CONDINICPRADUN::CIHVELOCIDADE)).AsFloat();
    }
    // The choice is read from the record, not from the buttons, and gives the dialog both the
    // caption and the kind of the second value.
    const bool vazao = janela.tblModelo().FieldByName(nome(col::KELVRA1D::MH1TIPOVALORCI)).AsInteger() == 1;
    if (!editaDialogo(e, rgrTipoValorCI->Items().value(vazao ? 1 : 0), vazao))
        return;
    aplicaEdicao(e);
}

void TPaginaCondInicial1D::btnImportaCondicaoInicialClick()
{
    const QString arquivo = escolheArquivo();
    // No file chosen: nothing is touched and the verification stays valid.
    if (arquivo.isEmpty())
        return;
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas))
        return;
    TCursorEspera espera;
    // An import error shows each of its texts and the work goes on, so the grid is read again and
    // the verification dropped whatever the import managed to write. Other exceptions leave the
    // function at once.
    try {
        ImportaCondInicialArquivo(linhas, janela.IdModelo(), janela.IdMalha());
    } catch (const TErroImportacao& e) {
        for (const QString& t : e.textos)
            erro(t);
    }
    sqlCondInicial.Requery();
    janela.InvalidaVerificacao();
}
