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

#include <functional>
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

    // What the handlers use of the other groups and of the window; the pages
    // and the window bind them, tests replace them.
    std::function<TEscolhaMapa3D()> escolhaMapa;                // "Seleção de Planos"
    std::function<TContextoCampos()> contexto;                  // the model's mesh and values
    std::shared_ptr<TFonteResultadosHidro> resultados;          // the plane or depth with the stored ones
    std::function<std::vector<ClausulaOcorrencia>()> clausulas; // vieFiltro3d
    std::function<void()> planosPreenchidos;                    // FiltroMapaClick after the items change
    // The focused row of vieResult3D (seconds, the text of the shown unit)
    // and the chosen rows' seconds (all when fewer than two are selected:
    // the time-list page's, bound by LigaTabelas3D).
    std::function<std::optional<std::pair<double, QString>>()> tempoFocado;
    std::function<std::vector<double>()> temposEscolhidos;
    // The stored planes and depths of the model (PLAPLANO, PROPROFUNDIDADE).
    std::function<std::vector<int>()> planos;
    std::function<std::vector<double>()> profundidades;
    // The result window showing the file just written.
    std::function<void(const QString& arquivo, const QString& titulo, int tipo)> mostraResultado;
    // The window's time lists, whose station times cmbTempo offers once
    // listed (null: the 3D list's times only). Set by the page's factory.
    ListasTempos* listas = nullptr;
    // The 3D results tab's plane, depth, graph-level and time combos; linked
    // by the window (null: none are filled).
    const TPaginaResultados3D* resultados3D = nullptr;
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
    const TPaginaTemposResultado* tempos_ = nullptr;
};

// Focuses the control a 3D check refused (by name; none when empty) and
// raises its message; nothing without a refusal.
void Recusa3D(TJanelaModelo& janela, const std::optional<TRecusa3D>& recusa);

// The unit checked under "Listagem" of the 3D tab (0 seconds, 1 hours,
// 2 days, 3 date); 0 without the buttons.
int UnidadeTempo3D(const TJanelaModelo& janela);

// Binds the tables' hooks to the 3D page's plane choice and FiltroMapaClick,
// the field page's context and the time-list page's chosen 3D rows (pages
// among `paginas`).
void LigaTabelas3D(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
