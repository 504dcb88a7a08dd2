// The tables and lists of the 3D results tab (`tab3d`): the field table of
// the focused 3D output time (`grpMapaFilme3D`, btnVeResultadosEspacial3D)
// and the occurrence table of the 3D clauses (btnVeResultadoProbabilidade3D
// in `grpProbabilidade3D`), both at the plane or depth chosen under
// "Seleção de Planos"; the profile-time items of cmbTempo in the unit of
// "Listagem"; the plane and depth items of the map combos (on entering the
// tab) and the level items of the graph group.
#pragma once

#include "CalculaCampos.h"
#include "PaginaModelo.h"
#include "VerificaResultados3D.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ListasTempos;
class QComboBox;
class QTableView;
class TBitBtnZv;
class TFonteResultadosHidro;
class TGroupBoxZv;
class TPaginaCamposResultado;
class TPaginaEstacoes;
class TPaginaResultados3D;
class TPaginaTemposResultado;

class TPaginaTabelas3D : public TPaginaModelo {
public:
    explicit TPaginaTabelas3D(TJanelaModelo& janela);
    ~TPaginaTabelas3D() override;

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    TGroupBoxZv* grpMapaFilme3D = nullptr;
    TBitBtnZv *btnVeResultadosEspacial3D = nullptr, *btnVeResultadoProbabilidade3D = nullptr;

    // The table of the fields at the focused 3D time (kind 2).
    void btnVeResultadosEspacial3DClick();
    // The table of % occurrence over the chosen 3D times (kind 13).
    void btnVeResultadoProbabilidade3D2Click();
    // cmbTempo: one item per row of vieResult3D in the unit checked under
    // "Listagem" (the list shows that unit's column already); no item chosen.
    void rgrTipoTempo3DClick();
    // On entering the 3D tab: the plane and depth items of the map combos.
    void bokResultadosChange();

    // The model's stored results: the plane or depth with the stored ones.
    std::shared_ptr<TFonteResultadosHidro> resultados;
    // The window's time lists, whose station times cmbTempo offers once
    // listed (null: the 3D list's times only). Set by the page's factory.
    ListasTempos* listas = nullptr;
    // The 3D results tab's plane, depth, graph-level and time combos and its
    // "Seleção de Planos"; linked by the window (null: none are filled, no
    // plane is chosen).
    TPaginaResultados3D* resultados3D = nullptr;
    // The field page: the model's mesh and values and the 3D clause grid
    // vieFiltro3d; linked by the window (null: an empty context, no clauses).
    TPaginaCamposResultado* campos = nullptr;
    // The configuration tab's stations page: the model's stored planes and
    // depths (grdPlano3D, grdProf3d); linked by the window (null: none).
    const TPaginaEstacoes* estacoes = nullptr;
    // Follows the station times of `listas` (the factory calls it).
    void segueListas(ListasTempos* l);
    // The time-list page's 3D list and its unit buttons, which the profile
    // times follow; linked by the window (LigaTabelas3D).
    void ligaTempos(const TPaginaTemposResultado& tempos);

private:
    void buildTab3d(QWidget* tab);
    void ligaListas(QWidget* tab);
    // The plane or depth check, the context with the vertical choice, and
    // the scratch "result.cds" written by CalculaCamposResultado.
    QString calcula(double tempo, bool probabilidade, TContextoCampos c);
    // cmbTempo from the 3D list in the shown unit; the chosen item kept
    // (when still there) or none.
    void preencheTempos(bool manterEscolha);
    void atualizaBotoes();
    void preencheNiveisGrafico();
    QTableView* lista() const;
    // Every time of vieResult3D in row order (s).
    std::vector<double> temposLista() const;
    // The focused row of vieResult3D (seconds, the text of the shown unit).
    std::optional<std::pair<double, QString>> tempoFocado() const;
    // The chosen rows' seconds of the time-list page (all when fewer than two
    // are selected); none without the page.
    std::vector<double> temposEscolhidos() const;
    // The stored planes and depths of the model (PLAPLANO, PROPROFUNDIDADE).
    std::vector<int> planos() const;
    std::vector<double> profundidades() const;
    TEscolhaMapa3D escolhaMapa() const;
    TContextoCampos contexto() const;
    // Re-reads the map choice after the plane and depth items change.
    void planosPreenchidos();
    const TPaginaTemposResultado* tempos_ = nullptr;
};

// Focuses the control a 3D check refused (by name; none when empty) and
// raises its message; nothing without a refusal.
void Recusa3D(TJanelaModelo& janela, const std::optional<TRecusa3D>& recusa);

// The unit checked under "Listagem" of the 3D tab on the time-list page (0
// seconds, 1 hours, 2 days, 3 date); 0 without the page or its buttons.
int UnidadeTempo3D(const TPaginaTemposResultado* tempos);

// Links the tables to the 3D page (its plane choice and FiltroMapaClick),
// the field page (context and 3D clauses), the stations page (stored planes
// and depths) and the time-list page (the 3D list, its unit buttons and
// chosen rows), pages among `paginas`.
void LigaTabelas3D(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
