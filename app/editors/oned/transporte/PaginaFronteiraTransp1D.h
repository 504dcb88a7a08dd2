// The "Fronteira" page of the 1D transport window: the upstream, open and
// lateral sub-pages, each over its boundary header, the rows of its sections
// and the steps of the current section, all shown for the constituent
// chosen in the kind's boundary selector (re-bound by the entry's
// substance, data untouched); steps inserted, removed with the later ones
// numbered down, and imported from a text file.
#pragma once

#include "FronteiraTransp1D.h"
#include "PaginaEntradas.h"
#include "TiposTransporte1D.h"

#include <functional>
#include <vector>

class QLabel;
class QStackedWidget;
class TDBEditZv;
class TDBRadioGroupZv;
class TGridZv;
class TRadioGroupZv;

class TPaginaFronteiraTransp1D : public TPaginaEntradas {
public:
    explicit TPaginaFronteiraTransp1D(TJanelaModelo& janela);

    void abre() override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    // A new model's boundary rows were made after its first post.
    void depoisDeGravar(bool primeira) override;

    // One boundary: its header, section rows and steps, and their widgets.
    struct Fronteira {
        TFronteiraTransp1D tipo;
        TADOQueryZv* cabecalho = nullptr;
        TADOQueryZv* secoes = nullptr;
        TADOQueryZv* passos = nullptr;
        QWidget* aba = nullptr;
        TDBRadioGroupZv* rgrTipo = nullptr;
        QStackedWidget* subPaginas = nullptr;
        TDBEditZv* txtIntervalo = nullptr;
        TGridZv* grade = nullptr;
        TGridZv* gradePassos = nullptr;
        TBitBtnZv* btnInsere = nullptr;
        TBitBtnZv* btnRemove = nullptr;
        TBitBtnZv* btnImporta = nullptr;
    };
    Fronteira montante, aberta, lateral;
    Fronteira& fronteira(TFronteiraTransp1D tipo);

    // The selector's entries by the model's kind and calculation choices;
    // the constituent shown before stays chosen when it is still offered.
    void MontaListaConstituintes();
    // Every grid, choice and edit on the chosen entry's columns.
    void rgrTipoConstituinteFronteiraClick();
    TTipoSubstancia constituinte() const;

    // The step page of `f` while its stored choice is 1; the sub-page of a
    // boundary shown exactly when its header exists.
    void mostraTipo(Fronteira& f);
    // A step after the last of the current section (posted at once on the
    // lateral boundary, left for the value to be typed on the others).
    void inserePasso(Fronteira& f);
    // The current step, after a confirmation; the later ones numbered down.
    void removePasso(Fronteira& f);
    // The chosen constituent's series of the current section from a file
    // (tests replace `escolheArquivo`).
    void ImportaValoresFronteira(Fronteira& f);
    std::function<QString()> escolheArquivo;
    // The lateral boundary rebuilt from the hydrodynamic model's lateral
    // inflows (kept when it has none), its lists read again.
    void RecriaFronteiraLateral(int mt1id, int mh1id);

    // The model runs coupled to a 2DH transport model: the open boundary
    // takes its distribution kind instead of values.
    std::function<bool()> acoplado;

    TRadioGroupZv* rgrTipoConstituinteFronteira = nullptr;
    QLabel* lblAcoplamento = nullptr;

private:
    void monta(Fronteira& f, const char* nomeAba, const char* sufixo, const QStringList& tipos);
    void religa(Fronteira& f);
    void recusaNegativo(corvane::SqlDataset& ds, const char* coluna, TGridZv* grade);
    int tipo() const;
    std::vector<TEntradaSeletor1D> entradas_;
    bool montando_ = false;
};
