/*
 * Builds an input page from a table of field groups and keeps its look-up lists in step with the
 * current model. The constructor makes the controls and the list queries, which it leaves
 * unopened. `abre` opens the lists ahead of the base page and `fecha` closes them after it, while
 * `registroAtual` opens them again when the model's key differs from the one they were last opened
 * for.
 */
#include "PaginaCamposMPO.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DBLookupCombo.h"
#include "LanguageChoice.h"
#include "PlainContainers.h"
#include "TdmKqz.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>

// Entries match as prefixes, so one serves a family: `RDFANGULO` covers both `RDFANGULONORTE` and
// `RDFANGULOLTCNORTE`. A new signed column needs an entry here unless a prefix already covers it.
bool AceitaNegativo(const char* coluna)
{
    // Coordinates, angles, levels and the offshore shift (which must be
    // negative) take a sign; counts and lengths do not.
    static const char* const comSinal[] = {"RDFPOSICAO", "RDFMINX",         "RDFMINY",  "RDFMAXX",          "RDFMAXY",
                                           "RDFANGULO",  "RDFDESLOCORIGEM", "RDFNIVEL", "RDFDIRECAOCENTRAL"};
    const QLatin1String c(coluna);
    for (const char* p : comSinal)
        if (c.startsWith(QLatin1String(p)))
            return true;
    return false;
}

TPaginaCamposMPO::TPaginaCamposMPO(TJanelaModelo& j, const char* nomeAba, const std::vector<TGrupoCamposMPO>& grupos)
    : TPaginaEntradas(j)
{
    QWidget* pagina = aba(nomeAba);
    auto* lay = new QGridLayout(pagina);
    TDataSource* src = janela.srcModelo();
    int n = 0;
    for (const TGrupoCamposMPO& g : grupos) {
        auto* grupo = nomeado<TGroupBoxZv>(pagina, g.nome);
        grupo->setTitle(traduz(g.titulo));
        auto* f = new QFormLayout(grupo);
        for (const TCampoMPO& c : g.campos) {
            switch (c.tipo) {
            case TCampoMPO::Edit:
                campo(f, src, c.nome, c.coluna, c.rotulo)->setNegativeAccepted(AceitaNegativo(c.coluna));
                break;
            case TCampoMPO::Chave: {
                auto* chk = nomeado<QCheckBox>(grupo, c.nome);
                chk->setText(traduz(c.rotulo));
                // The label cell stays blank because the check box carries its own text.
                f->addRow(QString(), chk);
                ligaChave(chk, QString::fromLatin1(c.coluna), QStringLiteral("1"), QStringLiteral("0"));
                break;
            }
            case TCampoMPO::Radios:
                f->addRow(radios(grupo, src, c.nome, c.coluna, c.rotulo, c.itens, c.valores));
                break;
            case TCampoMPO::Lista: {
                auto* cmb = campo<TDBLookupComboBoxZv>(f, src, c.nome, c.coluna, c.rotulo);
                // Each query is held by pointer, so its address stays put when `listas_` grows;
                // the reference below and the combo's data source rely on that.
                listas_.push_back(std::make_unique<TADOQueryZv>(&janela.conexao(), QString::fromLatin1(c.sqlLista)));
                TADOQueryZv& lista = *listas_.back();
                cmb->setListSource(fonte(cmb, lista));
                cmb->setKeyField(QString::fromLatin1(c.chaveLista));
                cmb->setListField(QString::fromLatin1(c.textoLista));
                // No choice is an empty QVariant, not a key such as 0.
                cmb->setEmptyValue(QVariant());
                break;
            }
            }
        }
        // Two groups side by side, the page scrolling when they are many.
        lay->addWidget(grupo, n / 2, n % 2, Qt::AlignTop);
        ++n;
    }
    // The first row past the groups takes the spare height: three groups fill rows 0 and 1, so row
    // 2 stretches and the groups stay at the top.
    lay->setRowStretch((n + 1) / 2, 1);
}

void TPaginaCamposMPO::abreListas()
{
    const int modelo = janela.IdModelo();
    for (const auto& l : listas_) {
        // Closing first makes the query run again with the new parameter values.
        l->Close();
        // Queries name different parameters, so each one is set just where the text has it; a list
        // of methods, for instance, may need the language alone.
        const QString sql = l->SQLText();
        if (sql.contains(QStringLiteral(":LINGUA")))
            l->SetParam(QStringLiteral("LINGUA"), corvane::languageTag(), ftString);
        // Without a data module the study is 0.
        if (sql.contains(QStringLiteral(":ESTID")))
            l->SetParam(QStringLiteral("ESTID"), dmKqz ? dmKqz->EstudoID() : 0, ftInteger);
        if (sql.contains(QStringLiteral(":RDFID")))
            l->SetParam(QStringLiteral("RDFID"), modelo, ftInteger);
        l->Open();
    }
    // Remembered so that `registroAtual` can skip the queries while the model stays the same.
    modeloListas_ = modelo;
}

void TPaginaCamposMPO::abre()
{
    // The lists go first, so their rows are loaded by the time the base class opens the page.
    abreListas();
    TPaginaEntradas::abre();
}

void TPaginaCamposMPO::fecha()
{
    TPaginaEntradas::fecha();
    for (const auto& l : listas_)
        l->Close();
}

void TPaginaCamposMPO::registroAtual()
{
    // The lists of other models leave out the current one.
    if (janela.IdModelo() != modeloListas_ && janela.tblModelo().Active())
        abreListas();
    // Runs on every call, whether or not the lists were opened again.
    mostraChaves();
}
